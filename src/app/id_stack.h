#pragma once
#include <vector>

namespace corvane {

// A list of ids kept in slots 1 to g_stack_count; slot 0 always holds 0. The roster day pushes
// the ids of its employees here (its count sizes the editor's employee grids), the employee
// pickers offer only employees not in it, the class windows keep the pay rates they listed.
extern std::vector<int> g_stack;
extern int g_stack_count;

// Empties the stack: slot 0 only, count 0.
void initialise_stack();
// Adds the value in a new slot at the end.
void push_stack(int value);
// True when the value is in slot 0 or in slots 1 to g_stack_count: 0 always counts as present
// (the class windows treat a pay rate of 0 as already listed).
bool is_in_stack(int value);

} // namespace corvane
