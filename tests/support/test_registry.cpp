#include "support/test_registry.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace corvane::test {

namespace {

// Filled while the program's objects are initialised, before main runs.
std::map<std::string, test_runner>& registry() {
    static std::map<std::string, test_runner> tests;
    return tests;
}

} // namespace

registered_test::registered_test(const char* name, test_runner run) {
    registry().emplace(name, run);
}

int run_registered_test(int argc, char** argv) {
    const auto& tests = registry();
    const auto found = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (found == tests.end()) {
        if (argc > 1)
            std::fprintf(stderr, "No test named %s in this program.\n", argv[1]);
        std::fprintf(stderr, "Usage: %s <test> [QtTest options]\nTests:\n", argc > 0 ? argv[0] : "tests");
        for (const auto& [name, run] : tests)
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The test sees the program's name and its own options, as a program of its own would.
    std::vector<char*> arguments{argv[0]};
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    return found->second(argc - 1, arguments.data());
}

} // namespace corvane::test
