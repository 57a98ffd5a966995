#pragma once
// The host program's run, apart from the process entry so tests can drive it:
// the application's settings, the main window, the plug-ins registered before
// the application library starts, and the window shown once the library's
// entry has finished, also when it failed.

#include "main_window.h"
#include "plugins/host_plugins.h"
#include "quit_signals.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class QQuickView;

namespace qv::host {

// The application library's entry as the host calls it (qv::appMain).
using AppEntry = std::function<QCoro::Task<void>(QQuickView &)>;

// Names of the application (its folders and desktop id) and quitting when the
// main window closes. Call once, right after the application object exists.
void configureApplication();

class HostProgram {
public:
    // `entry` defaults to the application library's; `stateFile` as MainWindow's.
    explicit HostProgram(AppEntry entry = {}, QString stateFile = {});
    ~HostProgram();
    HostProgram(const HostProgram &) = delete;
    HostProgram &operator=(const HostProgram &) = delete;

    MainWindow &window() { return *m_window; }

    // Registers the plug-ins, then runs the entry in the window; the window is
    // shown when the entry has finished or failed. Returns at the entry's
    // first wait; nothing escapes. From here on SIGTERM, SIGINT and SIGHUP
    // quit as Ctrl+Q does (the changes waiting in an undo window go out
    // first); a second one while that runs is ignored, since that wait is short.
    void start();

private:
    static QCoro::Task<void> run(HostProgram *self);

    AppEntry m_entry;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<HostPlugins> m_plugins;
    std::unique_ptr<QuitSignals> m_quitSignals;
};

} // namespace qv::host
