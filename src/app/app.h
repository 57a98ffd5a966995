#pragma once
// Start-up steps and the root view.

#include <QCoro/QCoroTask>
#include <QString>

class QQuickView;
class QQmlEngine;

namespace qv {

// The push back end's options for this platform. None exist on the desktop:
// always throws std::logic_error ("unsupported operation").
struct PushServiceOptions {
    [[noreturn]] static void currentPlatform();
};

// Everything before the first frame: locale data, then one push attempt.
QCoro::Task<void> prepareStartUp();

// Makes the app's QML types and settings known to an engine (also used by
// tests and tools that load screens on their own engine).
void prepareEngine(QQmlEngine &engine);

// Loads the root view into the host's window.
void showRootView(QQuickView &view);

inline const QString applicationTitle = QStringLiteral("Quilvane Orv");

} // namespace qv
