#pragma once
// What every controller of one QML engine works on: the state container and
// the router. Installed once where the engine is prepared (prepareEngine);
// tests install their own.
//
//   ScreenContext::install(*view.engine(), container, &router);

#include <QObject>
#include <QPointer>

class QQmlEngine;

namespace qv::state {
class Container;
}
namespace qv::routing {
class Router;
}

namespace qv {

class ScreenContext : public QObject {
    Q_OBJECT
public:
    // Makes `container` and `router` (either may be null: none) those of
    // `engine`'s controllers, replacing what was installed before.
    static void install(QQmlEngine &engine, state::Container *container, routing::Router *router);
    // The context of `engine`; null when none was installed.
    static ScreenContext *of(const QQmlEngine *engine);

    state::Container *container() const;
    routing::Router *router() const;

private:
    explicit ScreenContext(QQmlEngine &engine);
    QPointer<state::Container> m_container;
    QPointer<routing::Router> m_router;
};

} // namespace qv
