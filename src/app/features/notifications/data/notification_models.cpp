/*
 * Builds the feed from the server's JSON and derives what the screens need from it, the colour of
 * a notice and whether something is unread.
 */
#include "notification_models.h"

#include "core/api/json_reader.h"

#include <algorithm>

namespace qv {

QString NotificationItem::colorName() const
{
    if (type == QLatin1String("booking"))
        return QStringLiteral("teal");
    if (type == QLatin1String("order"))
        return QStringLiteral("purple");
    if (type == QLatin1String("review"))
        return QStringLiteral("orange");
    return QStringLiteral("blue");
}

NotificationItem NotificationItem::fromJson(const boost::json::object &json)
{
    NotificationItem item;
    item.type = json::text(json, "type");
    item.title = json::text(json, "title");
    item.body = json::text(json, "body");
    item.timeLabel = json::text(json, "time_label");
    // The same fallback as the field's default, so a notice without a route still leads somewhere.
    item.route = json::text(json, "route", QStringLiteral("/home"));
    item.unread = json::isTrue(json, "unread");
    return item;
}

bool NotificationsFeed::hasUnread() const
{
    // Either source is enough: a count of 0 with one unread item still gives true.
    return unreadCount > 0 || std::any_of(items.begin(), items.end(), [](const NotificationItem &i) { return i.unread; });
}

NotificationsFeed NotificationsFeed::fromJson(const boost::json::object &data)
{
    NotificationsFeed feed;
    for (const auto &element : json::arrayOf(data, "items"))
        feed.items.append(NotificationItem::fromJson(json::asObject(element, "notification")));
    // The server's count wins, even where it differs from the list. Without one the unread items
    // are counted: three items, two of them unread, give 2.
    const auto counted = json::optionalCount(data, "unread_count");
    feed.unreadCount = counted
        ? *counted
        : int(std::count_if(feed.items.begin(), feed.items.end(), [](const NotificationItem &i) { return i.unread; }));
    return feed;
}

} // namespace qv
