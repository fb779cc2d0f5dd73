/*
 * Runs the one registered test that the first argument names.
 */
#include "support/test_registry.h"

int main(int argc, char** argv) {
    return corvane::test::run_registered_test(argc, argv);
}
