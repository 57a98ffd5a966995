#pragma once
// QTEST_MAIN for our tests: a GUI application with the app's QML plug-in linked in.
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest/QtTest>

Q_IMPORT_QML_PLUGIN(QuilvanePlugin)

#define QV_TEST_MAIN(TestClass)                                                     \
    int main(int argc, char **argv)                                                 \
    {                                                                               \
        QGuiApplication app(argc, argv);                                            \
        QGuiApplication::setApplicationName(QStringLiteral("quilvane-orv"));       \
        TestClass test;                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                  \
        return QTest::qExec(&test, argc, argv);                                     \
    }
