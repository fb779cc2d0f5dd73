#pragma once
#include <vector>

namespace corvane {

// A small set of ids owned by its caller, kept in slots 1 to count; slot 0 always holds 0.
struct bag_record {
    std::vector<int> values{0};
    int count = 0;
};

// Empties the bag: slot 0 only, count 0.
void bag_initialise(bag_record& bag);
// Adds the value in a new slot at the end.
void bag_add(bag_record& bag, int value);
// True when the value is in slot 0 or in slots 1 to count: 0 always counts as present.
bool bag_contains(const bag_record& bag, int value);

} // namespace corvane
