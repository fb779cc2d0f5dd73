/*
 * Keeps a caller-owned set of ids in slots 1 to count, behind a slot 0 that holds 0.
 */
#include "app/bag.h"

#include <algorithm>

namespace corvane {

void bag_initialise(bag_record& bag) {
    bag.values.assign(1, 0);
    bag.count = 0;
}

void bag_add(bag_record& bag, int value) {
    // Resizing to count + 1 first puts the new value at slot count + 1: with count 2, it lands at
    // index 3.
    bag.values.resize(static_cast<std::size_t>(bag.count) + 1);
    bag.values.push_back(value);
    ++bag.count;
}

bool bag_contains(const bag_record& bag, int value) {
    const auto end = bag.values.begin() + std::min<std::ptrdiff_t>(bag.count + 1, std::ssize(bag.values));
    return std::find(bag.values.begin(), end, value) != end;
}

} // namespace corvane
