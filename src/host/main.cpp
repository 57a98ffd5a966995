// Process entry of Quilvane Orv: the application object, the main window, the
// plug-ins, then the call into the application library.
#include "main.h"

#include "main_window.h"
#include "plugins/host_plugins.h"
#include "startup_probe.h"

#include <QDebug>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <QCoro/QCoroTask>

#include <exception>

Q_IMPORT_QML_PLUGIN(QuilvanePlugin)

namespace {
// Runs the application in the window, then shows it; a failed start still
// shows the window rather than leaving an invisible process behind.
QCoro::Task<void> runApplication(qv::host::MainWindow &window)
{
    try {
        co_await qv::appMain(window);
    } catch (const std::exception &error) {
        qWarning().noquote() << "Start-up failed:" << error.what();
    } catch (...) {
        qWarning().noquote() << "Start-up failed with an unknown error";
    }
    window.show();
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quilvane-orv"));
    QGuiApplication::setOrganizationName(QString());
    QGuiApplication::setDesktopFileName(QStringLiteral("app.quilvane.Orv"));
    QGuiApplication::setQuitOnLastWindowClosed(true);

    qv::host::MainWindow window;
    qv::host::HostPlugins plugins(&window);
    plugins.registerAll();
    // Only for the start-up benchmark: inert without QV_STARTUP_PROBE.
    qv::host::StartupProbe::installFromEnvironment(window);

    runApplication(window);
    return app.exec();
}
