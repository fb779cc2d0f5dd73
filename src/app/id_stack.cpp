/*
 * Implements id_stack: slot 0 holds 0 and the pushed ids follow it.
 */
#include "app/id_stack.h"

#include <algorithm>

namespace corvane {

void id_stack::initialise() {
    values.assign(1, 0);
    count = 0;
}

void id_stack::push(int value) {
    values.resize(static_cast<std::size_t>(count) + 1);
    values.push_back(value);
    ++count;
}

bool id_stack::contains(int value) const {
    // The min keeps the search inside the vector when count + 1 exceeds its size.
    const auto end = values.begin() + std::min<std::ptrdiff_t>(count + 1, std::ssize(values));
    return std::find(values.begin(), end, value) != end;
}

} // namespace corvane
