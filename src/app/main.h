#pragma once
// The application's one entry, called by the host once per process after it
// has created the main window and registered its plug-ins.

#include <QCoro/QCoroTask>

class QQuickView;

namespace qv {

// Start-up in order: locale data for date formatting, the one push attempt,
// then the root view inside the state container, shown in `view`.
QCoro::Task<void> appMain(QQuickView &view);

// Ends the library's run once the host's window is gone: its state and the
// network connections it holds are released while the application object
// still exists (a TLS connection closed after it has gone writes warnings).
void appShutdown();

} // namespace qv
