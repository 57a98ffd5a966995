// Process entry of Quilvane Orv: the application object, then the host's run
// (main window, plug-ins, the call into the application library).
#include "host_program.h"
#include "startup_probe.h"

#include "core/motion/frame_pacing.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuilvanePlugin)

int main(int argc, char **argv)
{
    qv::motion::prepareFramePacing();
    QGuiApplication app(argc, argv);
    qv::host::configureApplication();

    qv::host::HostProgram program;
    // Only for the start-up benchmark: inert without QV_STARTUP_PROBE.
    qv::host::StartupProbe::installFromEnvironment(program.window());
    program.start();
    return app.exec();
}
