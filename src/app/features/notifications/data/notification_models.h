#pragma once
// The notifications feed the server keeps for the signed-in branch.

#include <boost/json.hpp>

#include <QList>
#include <QString>

namespace qv {

struct NotificationItem {
    QString type;
    QString title;
    QString body;
    QString timeLabel;
    QString route = QStringLiteral("/home");
    bool unread = false;

    // The palette entry of the notice's type: booking teal, order purple,
    // review orange, anything else blue.
    QString colorName() const;

    static NotificationItem fromJson(const boost::json::object &json);
};

struct NotificationsFeed {
    QList<NotificationItem> items;
    int unreadCount = 0;

    bool hasUnread() const;

    // Reads a "/notifications" reply's "data" member.
    static NotificationsFeed fromJson(const boost::json::object &data);
};

} // namespace qv
