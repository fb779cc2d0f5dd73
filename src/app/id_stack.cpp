#include "app/id_stack.h"

#include <algorithm>

namespace corvane {

std::vector<int> g_stack{0};
int g_stack_count = 0;

void initialise_stack() {
    g_stack.assign(1, 0);
    g_stack_count = 0;
}

void push_stack(int value) {
    g_stack.resize(static_cast<std::size_t>(g_stack_count) + 1);
    g_stack.push_back(value);
    ++g_stack_count;
}

bool is_in_stack(int value) {
    const auto end = g_stack.begin() + std::min<std::ptrdiff_t>(g_stack_count + 1, std::ssize(g_stack));
    return std::find(g_stack.begin(), end, value) != end;
}

} // namespace corvane
