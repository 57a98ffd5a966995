#pragma once
// The controller of the notifications screen: follows the feed, marks it all
// read and opens a notice's route.

#include "core/state/provider_watcher.h"
#include "features/notifications/data/notification_models.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace qv::routing {
class Router;
}

namespace qv {

class NotificationsController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // loading / hasError / hasValue of the feed; retry() and refresh() for the screen.
    Q_PROPERTY(qv::state::ProviderWatcher *feed READ feed CONSTANT)
    // One map per notice: type, title, body, timeLabel, route, unread,
    // colorName (an AppColors entry) and icon (a Material icon name).
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(bool hasUnread READ hasUnread NOTIFY itemsChanged)
    // The app bar's "Mark all read" action is shown.
    Q_PROPERTY(bool showsMarkAllRead READ showsMarkAllRead NOTIFY itemsChanged)
    // A mark-all-read request is in flight.
    Q_PROPERTY(bool marking READ marking NOTIFY markingChanged)

public:
    explicit NotificationsController(QObject *parent = nullptr);
    ~NotificationsController() override;

    void classBegin() override {}
    void componentComplete() override;

    // Starts following the feed in `container` (QML: the app's container, at
    // component completion). Tests call it with their own.
    void start(state::Container &container);
    // Where open() navigates (the application's router unless set).
    void setRouter(routing::Router *router) { m_router = router; }

    state::ProviderWatcher *feed() { return &m_feed; }
    QVariantList items() const { return m_items; }
    bool hasUnread() const { return m_hasUnread; }
    bool showsMarkAllRead() const { return m_feed.hasValue() && m_hasUnread; }
    bool marking() const { return m_marking; }

    // The Material icon of a notice type.
    static QString iconFor(const QString &type);

    // Sends one mark-all-read request (nothing while one is in flight).
    Q_INVOKABLE void markAllRead();
    // Opens a notice's route: a booking, "/payments/new" and "/reviews" are
    // pushed (back returns here), other routes gone to, and a route outside
    // the route table goes to "/home".
    Q_INVOKABLE void open(const QString &route);

signals:
    void itemsChanged();
    void markingChanged();
    // A mark-all-read request has ended (tests wait for it).
    void markAllReadFinished();

private:
    void setFeed(const state::AsyncValue<NotificationsFeed> &value);
    void setMarking(bool marking);
    QCoro::Task<void> runMarkAllRead();

    state::ProviderWatcher m_feed;
    QPointer<state::Container> m_container;
    QPointer<routing::Router> m_router;
    QVariantList m_items;
    bool m_hasUnread = false;
    bool m_marking = false;
};

} // namespace qv
