#include "notifications_controller.h"

#include "core/errors/errors.h"
#include "core/routing/router.h"
#include "core/utils/detached.h"
#include "core/widgets/snack_host.h"
#include "features/notifications/data/notification_providers.h"

#include <QDebug>

namespace qv {

NotificationsController::NotificationsController(QObject *parent) : QObject(parent)
{
    connect(&m_feed, &state::ProviderWatcher::changed, this, &NotificationsController::itemsChanged);
}

NotificationsController::~NotificationsController() = default;

void NotificationsController::componentComplete()
{
    if (m_container)
        return;
    if (state::Container *app = state::Container::app())
        start(*app);
    else
        qWarning() << "NotificationsController: no application container";
}

void NotificationsController::start(state::Container &container)
{
    m_container = &container;
    m_feed.watch(container, notificationsFeedProvider,
                 [this](const state::AsyncValue<NotificationsFeed> &value) { setFeed(value); });
}

QString NotificationsController::iconFor(const QString &type)
{
    if (type == QLatin1String("booking"))
        return QStringLiteral("event_available");
    if (type == QLatin1String("order"))
        return QStringLiteral("shopping_bag");
    if (type == QLatin1String("review"))
        return QStringLiteral("star_outline");
    return QStringLiteral("notifications_none");
}

void NotificationsController::setFeed(const state::AsyncValue<NotificationsFeed> &value)
{
    // A refresh keeps showing what was there; only a settled value replaces it.
    if (!value.hasValue() || value.isLoading())
        return;
    const NotificationsFeed &feed = value.value();
    QVariantList items;
    items.reserve(feed.items.size());
    for (const NotificationItem &item : feed.items) {
        items.append(QVariantMap{
            {QStringLiteral("type"), item.type},
            {QStringLiteral("title"), item.title},
            {QStringLiteral("body"), item.body},
            {QStringLiteral("timeLabel"), item.timeLabel},
            {QStringLiteral("route"), item.route},
            {QStringLiteral("unread"), item.unread},
            {QStringLiteral("colorName"), item.colorName()},
            {QStringLiteral("icon"), iconFor(item.type)},
        });
    }
    m_items = std::move(items);
    m_hasUnread = feed.hasUnread();
}

void NotificationsController::setMarking(bool marking)
{
    if (m_marking == marking)
        return;
    m_marking = marking;
    emit markingChanged();
}

void NotificationsController::markAllRead()
{
    if (m_marking)
        return;
    setMarking(true);
    detach(runMarkAllRead(), "Mark all notifications read");
}

QCoro::Task<void> NotificationsController::runMarkAllRead()
{
    QPointer<NotificationsController> self(this);
    QPointer<state::Container> container = m_container;
    bool succeeded = false;
    bool unexpected = false;
    QString failure;
    try {
        if (!container)
            throw StateError(QStringLiteral("Not ready"));
        const std::shared_ptr<NotificationsApi> api = container->read(notificationsApiProvider);
        co_await api->markAllRead();
        succeeded = true;
    } catch (const ApiException &error) {
        failure = error.displayMessage();
    } catch (...) {
        qDebug().noquote() << "Mark all read failed:" << errorText(std::current_exception());
        unexpected = true;
    }

    // After an unexpected failure the request may still have changed the feed.
    if ((succeeded || unexpected) && container)
        container->invalidate(notificationsFeedProvider);
    if (!self)
        co_return;
    if (succeeded)
        SnackHost::instance()->enqueue(tr("All notifications marked as read"));
    else if (unexpected)
        SnackHost::instance()->enqueue(tr("Something went wrong. Please try again."));
    else
        SnackHost::instance()->enqueue(failure);
    self->setMarking(false);
    emit self->markAllReadFinished();
}

void NotificationsController::open(const QString &route)
{
    routing::Router *router = m_router ? m_router.data() : routing::Router::create(nullptr, nullptr);
    if (router)
        router->openServerRoute(route);
}

} // namespace qv
