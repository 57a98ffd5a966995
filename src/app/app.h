#pragma once
// Start-up steps and the root view.

#include <QCoro/QCoroTask>
#include <QString>

#include "core/routing/router.h"
#include "core/state/provider_container.h"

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
// The same, and makes `container` and `router` those of every screen
// controller that the engine creates (its ScreenContext).
void prepareEngine(QQmlEngine &engine, state::Container &container, routing::Router &router);

// Joins a container and a router for a run of the root view: the session-cache
// guard, push sync, the language in force, and the router's redirect following
// the session while the returned subscription lives.
[[nodiscard]] state::Subscription connectRootView(state::Container &container, routing::Router &router);

// Loads the root view into the host's window: its first frame shows the
// start-up splash alone; the fonts and the root view itself follow right
// after that frame (StartupRoot.qml).
void showRootView(QQuickView &view);

// Loads the TLS back end and the bundled fonts on threads of their own, while
// the first frame is being made, so that neither that frame nor the session's
// first request waits for them; finishWarmUps waits for those threads (until
// they are done) when the run ends.
void startWarmUps();
void finishWarmUps();

// Destroys the application's container made by the root view (its providers,
// the REST client and its connections), if it is still the app's. Nothing
// else may use it afterwards.
void releaseAppContainer();

// The application's container while it exists (null before the first start and
// after releaseAppContainer).
state::Container *madeAppContainer();

inline const QString applicationTitle = QStringLiteral("Quilvane Orv");

} // namespace qv
