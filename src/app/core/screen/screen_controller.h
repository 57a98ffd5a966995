#pragma once
// The base of every screen controller (and of the small action objects that
// screens hold): it gets the state container and the router once, from its
// QML engine's ScreenContext, and starts when its component is complete. It
// runs user actions under the one error rule (user_action.h), so no
// controller writes that catch itself.
//
//   class NotificationsController : public qv::ScreenController {
//       Q_OBJECT
//       QML_ELEMENT
//       Q_PROPERTY(qv::state::ProviderWatcher *feed READ feed CONSTANT)
//   protected:
//       void start() override { m_feed.watch(container(), notificationsFeedProvider, ...); }
//   };
//
//   void NotificationsController::markAllRead()
//   {
//       run("Mark all read", {
//           .request = [](state::Container &c) -> QCoro::Task<void> {
//               // c is valid until the first co_await: read what you need before it
//               const auto api = c.read(notificationsApiProvider);
//               co_await api->markAllRead();
//           },
//           .invalidate = [](state::Container &c) { c.invalidate(notificationsFeedProvider); },
//           .done = [this](const ActionOutcome &outcome) {      // only while the controller lives
//               SnackHost::instance()->enqueue(outcome.ok ? tr("All notifications marked as read")
//                                                         : outcome.message());
//           },
//       });
//   }
//
//   // Navigation: goTo, pushTo, goBack(result) and openServerRoute never
//   // throw (a missing router or a failing step is logged as a warning).
//   void BookingsController::openBooking(const QString &id)
//   {
//       if (const std::optional<QString> path = routing::bookingPath(id))
//           pushTo(*path);
//   }
//   void AddClientController::back() { goBack(); }
//
// Name the base in full (qv::ScreenController, as above): the QML type
// registrar of Qt 6.4 finds a base class only by its qualified name, and
// without it the QML tools know none of the base's members.
//
// In QML a controller is declared inside its screen and needs nothing set:
//   NotificationsController { id: controller }
// Tests either install a ScreenContext on their engine or call attach().

#include "core/screen/user_action.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace qv::state {
class Container;
}
namespace qv::routing {
class Router;
}

namespace qv {

class ScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    // Known to QML as every controller's base, never declared by itself.
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)

public:
    ~ScreenController() override;

    // QML: takes the engine's container and router, then start().
    void classBegin() override;
    void componentComplete() override;

    // Outside QML (tests, tools): works on these and starts now. A controller
    // starts once; a second call does nothing.
    void attach(state::Container &container, routing::Router *router = nullptr);
    bool isStarted() const { return m_started; }

    // A user action: what it sends, what it changes, and what the screen
    // shows when it has ended.
    struct Action {
        // The request. The container is valid until the first co_await: read
        // the providers you need before it.
        std::function<QCoro::Task<void>(state::Container &)> request{};
        // Invalidates what the action changes: after a success, and after a
        // failure that was not the service's refusal (it may have gone through).
        std::function<void(state::Container &)> invalidate{};
        // Runs when the action has ended, only while the controller exists.
        // Without it a failure shows its message in the snack host.
        std::function<void(const ActionOutcome &)> done{};
    };

protected:
    explicit ScreenController(QObject *parent = nullptr);

    // The container and router of this controller; both throw StateError when
    // there is none (an engine without a context), which run() and the
    // watchers' callers treat as any other failure.
    state::Container &container() const;
    routing::Router &router() const;

    // Runs once, when the container is known: follow providers here.
    virtual void start() {}
    // After a language switch: recompute the texts made in C++ (QML's qsTr
    // bindings follow by themselves).
    virtual void retranslate() {}

    // Navigation through router() that never throws, for methods that QML
    // calls: without a router, or when the step throws, it logs a warning and
    // answers false. Otherwise each answers as the router does (false when
    // it refused the navigation).
    bool goTo(const QString &uri, const QVariant &extra = {});
    bool pushTo(const QString &uri, const QVariant &extra = {});
    // Pops the top page; whoever pushed it for a result gets `result`.
    bool goBack(const QVariant &result = {});
    // A route sent by the service (Router::openServerRoute).
    bool openServerRoute(const QString &route);

    // Runs `action` detached under the one error rule; `what` names it in the log.
    void run(const char *what, Action action);

    // Starts `helper` (an action object this controller owns, such as a
    // SignOutAction it exposes) on this controller's container and router.
    void share(ScreenController &helper) const;

private:
    static QCoro::Task<void> runAction(QPointer<ScreenController> self, QPointer<state::Container> container, const char *what,
                                       Action action);
    static QCoro::Task<void> sendRequest(QPointer<state::Container> container,
                                         std::function<QCoro::Task<void>(state::Container &)> request);
    void takeContext();
    void begin();

    QPointer<state::Container> m_container;
    QPointer<routing::Router> m_router;
    bool m_started = false;
    bool m_complete = false;
};

} // namespace qv
