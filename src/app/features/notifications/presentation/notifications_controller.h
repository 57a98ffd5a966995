#pragma once
// The controller of the notifications screen: follows the feed, marks it all
// read and opens a notice's route.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/notifications/data/notification_models.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qv {

// One notice as its card shows it.
struct NoticeRow {
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString timeLabel MEMBER timeLabel)
    Q_PROPERTY(QString route MEMBER route)
    Q_PROPERTY(bool unread MEMBER unread)
    // An AppColors entry.
    Q_PROPERTY(QString colorName MEMBER colorName)
    // A Material icon name.
    Q_PROPERTY(QString icon MEMBER icon)
public:
    QString type, title, body, timeLabel, route;
    bool unread = false;
    QString colorName, icon;

    static NoticeRow of(const NotificationItem &item);
    // Notices carry no id: what they say identifies them, so marking them
    // read changes rows in place.
    static QString keyOf(const NoticeRow &row);
    bool operator==(const NoticeRow &) const = default;
};

class NotificationsController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Loading / Error / Empty / Content of the feed; retry() and refresh().
    Q_PROPERTY(qv::state::ProviderWatcher *feed READ feed CONSTANT)
    // The notices (roles: NoticeRow's properties).
    Q_PROPERTY(qv::state::RowListModel *items READ items CONSTANT)
    // The app bar's "Mark all read" action is shown.
    Q_PROPERTY(bool showsMarkAllRead READ showsMarkAllRead NOTIFY showsMarkAllReadChanged)
    // A mark-all-read request is in flight.
    Q_PROPERTY(bool marking READ marking NOTIFY markingChanged)

public:
    explicit NotificationsController(QObject *parent = nullptr);
    ~NotificationsController() override;

    state::ProviderWatcher *feed() { return &m_feed; }
    state::RowListModel *items() { return &m_items; }
    QList<NoticeRow> rows() const { return m_items.rows(); }
    bool hasUnread() const { return m_hasUnread; }
    bool showsMarkAllRead() const { return m_feed.showsValue() && m_hasUnread; }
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
    void showsMarkAllReadChanged();
    void markingChanged();
    // A mark-all-read request has ended (tests wait for it).
    void markAllReadFinished();

protected:
    void start() override;

private:
    void show(const NotificationsFeed *feed);
    void updateMarkAllRead();
    void setMarking(bool marking);

    state::ProviderWatcher m_feed;
    state::RowModel<NoticeRow> m_items{&NoticeRow::keyOf};
    bool m_hasUnread = false;
    bool m_marking = false;
    bool m_showedMarkAllRead = false;
};

} // namespace qv
