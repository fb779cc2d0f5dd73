#pragma once
#include <vector>

namespace corvane {

// A list of ids kept in slots 1 to count; slot 0 always holds 0. The roster day pushes the ids of
// its employees into its week's stack (its count sizes the editor's employee grids), and the
// employee pickers offer only employees not in it.
struct id_stack {
    std::vector<int> values{0};
    int count = 0;

    // Empties the stack: slot 0 only, count 0.
    void initialise();
    // Adds the value in a new slot at the end.
    void push(int value);
    // True when the value is in slot 0 or in slots 1 to count: 0 always counts as present.
    bool contains(int value) const;
};

} // namespace corvane
