#pragma once
// The test programs: each folder of tests builds into one program, and each test file registers
// its test class under the class's name. `<folder>_tests <name> [QtTest options]` runs that test,
// as its own process with its own application object, exactly as a program of its own would.
//
// A test file ends with CORVANE_TEST_MAIN(test_x) where a QtTest file would say QTEST_MAIN(test_x)
// (CORVANE_TEST_GUILESS_MAIN likewise), or with CORVANE_TEST_RUNNER(test_x) { ... } for a test
// that builds its application itself; the block sees argc and argv.
#include <QtTest/qtest.h>

namespace corvane::test {

using test_runner = int (*)(int argc, char** argv);

struct registered_test {
    registered_test(const char* name, test_runner run);
};

// Runs the test named by argv[1] with the other arguments; lists the tests on no argument.
int run_registered_test(int argc, char** argv);

} // namespace corvane::test

#define CORVANE_TEST_RUNNER(TestObject)                                                                \
    static int corvane_run_##TestObject(int argc, char** argv);                                        \
    static const ::corvane::test::registered_test corvane_registered_##TestObject(                     \
        #TestObject, &corvane_run_##TestObject);                                                       \
    static int corvane_run_##TestObject(int argc, char** argv)

#define CORVANE_TEST_WRAPPER(TestObject, ...)                                                          \
    CORVANE_TEST_RUNNER(TestObject) {                                                                  \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                            \
        __VA_ARGS__                                                                                    \
        TestObject tc;                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                          \
    }

#define CORVANE_TEST_MAIN(TestObject) CORVANE_TEST_WRAPPER(TestObject, QTEST_MAIN_SETUP())
#define CORVANE_TEST_GUILESS_MAIN(TestObject)                                                          \
    CORVANE_TEST_WRAPPER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
