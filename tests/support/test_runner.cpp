// main() of every test program: runs the one test that the first argument
// names (see test_main.h), or lists them.
#include "test_main.h"

#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

Q_IMPORT_QML_PLUGIN(QuilvanePlugin)

namespace qv::test {
namespace {

std::vector<RegisteredTest> &tests()
{
    static std::vector<RegisteredTest> list;
    return list;
}

QByteArray nameOf(const char *file)
{
    QByteArray name(file);
    name = name.mid(name.lastIndexOf('/') + 1);
    return name.left(name.lastIndexOf('.'));
}

} // namespace

bool registerTest(const RegisteredTest &test)
{
    for (const RegisteredTest &other : tests()) {
        // One class name twice in one program is two definitions of one class:
        // the linker keeps one of them, silently.
        if (nameOf(other.file) == nameOf(test.file) || std::strcmp(other.className, test.className) == 0) {
            std::fprintf(stderr, "%s and %s register the same test or class (%s): rename one\n", other.file, test.file,
                         test.className);
            std::abort();
        }
    }
    tests().push_back(test);
    return true;
}

} // namespace qv::test

int main(int argc, char **argv)
{
    using qv::test::tests;
    const qv::test::RegisteredTest *test = nullptr;
    if (argc >= 2) {
        for (const auto &candidate : tests()) {
            if (qv::test::nameOf(candidate.file) == argv[1])
                test = &candidate;
        }
    }
    if (!test) {
        std::fprintf(stderr, "usage: %s TEST [QtTest options]\ntests:\n", argv[0]);
        for (const auto &candidate : tests())
            std::fprintf(stderr, "  %s\n", qv::test::nameOf(candidate.file).constData());
        return 2;
    }
    if (test->beforeApplication)
        test->beforeApplication();

    // QtTest sees the program without the test's name.
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    int count = int(arguments.size()) - 1;

    QGuiApplication app(count, arguments.data());
    QGuiApplication::setApplicationName(QStringLiteral("quilvane-orv"));
    return test->run(count, arguments.data());
}
