// Runs the fake Quilvane service on 127.0.0.1 until it is killed, and writes
// what a client needs into the state folder: endpoint, app_key, ca.pem, login.

#include "fake_service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>

namespace {

bool writeText(const QString &path, const QByteArray &text)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(text);
    return f.commit();
}

// A signal only writes a byte; the event loop then quits in its own time, so
// the service's temporary files are removed on the way out.
int signalPipe[2] = {-1, -1};
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qv-demo-service"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Quilvane demo service on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption stateDir(QStringLiteral("state-dir"), QStringLiteral("Folder for endpoint, app_key, ca.pem and login."),
                                      QStringLiteral("DIR"));
    parser.addOption(stateDir);
    parser.process(app);
    if (!parser.isSet(stateDir)) {
        std::fprintf(stderr, "qv-demo-service: --state-dir DIR is required\n");
        return 2;
    }
    const QDir dir(parser.value(stateDir));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "qv-demo-service: cannot create the state folder\n");
        return 1;
    }

    try {
        qv::test::FakeService service;
        const QByteArray login = (service.ownerEmail() + QStringLiteral(" / ") + service.ownerPassword()).toUtf8();
        // The endpoint goes last: its presence tells the demo script that the rest is there.
        if (!service.writeCaFile(dir.filePath(QStringLiteral("ca.pem"))) ||
            !writeText(dir.filePath(QStringLiteral("app_key")), service.appKey().toUtf8() + '\n') ||
            !writeText(dir.filePath(QStringLiteral("login")), login + '\n') ||
            !writeText(dir.filePath(QStringLiteral("endpoint")), service.host().toUtf8() + '\n')) {
            std::fprintf(stderr, "qv-demo-service: cannot write into the state folder\n");
            return 1;
        }
        if (::pipe(signalPipe) == 0) {
            auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
            QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
            std::signal(SIGINT, onSignal);
            std::signal(SIGTERM, onSignal);
        }
        std::fprintf(stderr, "qv-demo-service: listening on https://%s\n", qPrintable(service.host()));
        return app.exec();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "qv-demo-service: %s\n", e.what());
        return 1;
    }
}
