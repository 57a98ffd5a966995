/*
 * Follows the notifications feed into a list of rows and sends the mark-all-read request. Each
 * feed the watcher reports goes through show(), which replaces the rows and the unread flag, and
 * then updateMarkAllRead() works out whether the app bar action shows. markAllRead() edits no row
 * itself: it invalidates the feed, and the new read state comes back through show().
 */
#include "notifications_controller.h"

#include "core/errors/errors.h"
#include "core/routing/router.h"
#include "core/widgets/snack_host.h"
#include "features/notifications/data/notification_providers.h"

namespace qv {

// The values are positional, so they must follow the order in which NoticeRow declares its fields.
// Most are strings, and a swapped pair would still compile.
NoticeRow NoticeRow::of(const NotificationItem &item)
{
    return NoticeRow{item.type,  item.title,  item.body,        item.timeLabel,
                     item.route, item.unread, item.colorName(), NotificationsController::iconFor(item.type)};
}

QString NoticeRow::keyOf(const NoticeRow &row)
{
    // A control character between the parts keeps "ab" + "c" and "a" + "bc" from giving the same
    // key.
    const QChar separator(0x1e);
    return row.type + separator + row.route + separator + row.title + separator + row.body + separator + row.timeLabel;
}

NotificationsController::NotificationsController(QObject *parent) : ScreenController(parent)
{
    // The action depends on the watcher's showsValue() as well as on the unread flag, so a state
    // change must recompute it too.
    connect(&m_feed, &state::ProviderWatcher::stateChanged, this, &NotificationsController::updateMarkAllRead);
}

NotificationsController::~NotificationsController() = default;

void NotificationsController::start()
{
    m_feed.watch(
        container(), notificationsFeedProvider, [this](const NotificationsFeed *feed) { show(feed); },
        [](const NotificationsFeed &feed) { return feed.items.isEmpty(); });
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

void NotificationsController::show(const NotificationsFeed *feed)
{
    // A null feed leaves the list empty and the unread flag false.
    QList<NoticeRow> rows;
    if (feed) {
        rows.reserve(feed->items.size());
        for (const NotificationItem &item : feed->items)
            rows.append(NoticeRow::of(item));
    }
    m_items.setRows(std::move(rows));
    m_hasUnread = feed && feed->hasUnread();
    updateMarkAllRead();
}

void NotificationsController::updateMarkAllRead()
{
    const bool shows = showsMarkAllRead();
    // exchange() stores the new value and returns the old one, so the signal goes out only on a
    // flip: false to true emits, true to true does not.
    if (std::exchange(m_showedMarkAllRead, shows) != shows)
        emit showsMarkAllReadChanged();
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
    // Set before the request starts, so that a second tap returns at the check above. The done
    // step clears it after success and failure alike.
    setMarking(true);
    run("Mark all read",
        {
            .request = [](state::Container &c) -> QCoro::Task<void> {
                // The local pointer keeps the API object alive while the coroutine is suspended.
                const std::shared_ptr<NotificationsApi> api = c.read(notificationsApiProvider);
                co_await api->markAllRead();
            },
            .invalidate = [](state::Container &c) { c.invalidate(notificationsFeedProvider); },
            .done =
                [this](const ActionOutcome &outcome) {
                    SnackHost::instance()->enqueue(outcome.ok ? tr("All notifications marked as read") : outcome.message());
                    setMarking(false);
                    emit markAllReadFinished();
                },
        });
}

void NotificationsController::open(const QString &route) { openServerRoute(route); }

} // namespace qv
