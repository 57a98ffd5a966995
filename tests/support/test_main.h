#pragma once
// QTEST_MAIN for our tests. The test files of one folder build into one program
// (tests/CMakeLists.txt); each file ends with QV_TEST_MAIN(TestClass), which
// registers its class under the file's name, and the program runs the one its
// first argument names, in a fresh process with a GUI application:
//     tests_core_api tst_json_reader [QtTest options]
// (CTest runs every file so.) Keep a file's helpers in an anonymous namespace:
// the files of a folder share one program.
#include "patience.h"

#include <QGuiApplication>
#include <QtTest/QtTest>

namespace qv::test {

struct RegisteredTest {
    const char *file; // __FILE__ of the test; its base name is the test's name
    const char *className; // two tests of one program must not share a class name
    void (*beforeApplication)(); // or nullptr: runs before the application object exists
    int (*run)(int argc, char **argv);
};

// Adds a test to the program's list; called once per file, before main().
bool registerTest(const RegisteredTest &test);

} // namespace qv::test

#define QV_TEST_MAIN(TestClass) QV_TEST_MAIN_BEFORE_APPLICATION(TestClass, nullptr)

// As QV_TEST_MAIN, with a function that runs before the application object is
// made (process-wide settings such as the environment).
#define QV_TEST_MAIN_BEFORE_APPLICATION(TestClass, beforeApplication)                                                          \
    namespace {                                                                                                                \
    int qvRunTest(int argc, char **argv)                                                                                       \
    {                                                                                                                          \
        TestClass test;                                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                             \
        return QTest::qExec(&test, argc, argv);                                                                                \
    }                                                                                                                          \
    [[maybe_unused]] const bool qvTestRegistered = qv::test::registerTest(                                                     \
        {__FILE__, #TestClass, beforeApplication, &qvRunTest});                                                                \
    }
