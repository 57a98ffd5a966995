#pragma once
// The controller of the Bookings tab: the list of one filter, narrowed by the
// search and grouped under date headers, and the summary strip of today's
// figures. The filter comes from the chips, or from the route's "filter" when
// that changes to a filter name.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/bookings/presentation/bookings_view.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace qv {

// One row of the list: a date header or a booking card.
//
// A row holds what identifies it and shares its booking with the provider's
// list; the card's other roles are worked out when a view reads them (only
// for the rows it shows), in the language and theme in force then.
struct BookingListRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(bool isHeader MEMBER isHeader)
    // Header: the date label in the language in force, and the group's size.
    Q_PROPERTY(QString headerLabel READ headerLabel)
    Q_PROPERTY(int groupCount MEMBER groupCount)
    // Card: its place in its own date group (the entrance's stagger).
    Q_PROPERTY(int indexInGroup MEMBER indexInGroup)
    Q_PROPERTY(QString bookingId MEMBER bookingId)
    Q_PROPERTY(QString clientName MEMBER clientName)
    Q_PROPERTY(QString clientInitials READ clientInitials)
    Q_PROPERTY(QString serviceName MEMBER serviceName)
    Q_PROPERTY(QString staffName MEMBER staffName)
    Q_PROPERTY(QString staffInitial READ staffInitial)
    Q_PROPERTY(QString time READ time)
    Q_PROPERTY(QString durationLabel READ durationLabel)
    Q_PROPERTY(QString priceFormatted READ priceFormatted)
    Q_PROPERTY(QString statusLabel READ statusLabel)
    Q_PROPERTY(QColor statusBackground READ statusBackground)
    Q_PROPERTY(QColor statusForeground READ statusForeground)
    Q_PROPERTY(QColor accent READ accent)
    Q_PROPERTY(QColor staffColor READ staffColor)
    // A note line shows whenever the booking has a note, even an empty one.
    Q_PROPERTY(bool hasNote READ hasNote)
    Q_PROPERTY(QString note READ note)
public:
    QString key;
    bool isHeader = false;
    // Header: the service's date label (translated when read) and the group's size.
    QString label;
    int groupCount = 0;
    int indexInGroup = 0;
    // Card: the booking, shared with the list it came from (none for a header).
    std::shared_ptr<const BookingItem> booking;
    QString bookingId, clientName, serviceName, staffName;

    // A line of the view, sharing the booking with the view's list.
    static BookingListRow of(const BookingsView::Line &line, const std::shared_ptr<const QList<BookingItem>> &bookings);

    QString headerLabel() const;
    QString clientInitials() const;
    QString staffInitial() const;
    QString time() const;
    QString durationLabel() const;
    QString priceFormatted() const;
    QString statusLabel() const;
    QColor statusBackground() const;
    QColor statusForeground() const;
    QColor accent() const;
    QColor staffColor() const;
    bool hasNote() const;
    QString note() const;

    // Equal rows show the same: the same key and place, and equal bookings.
    bool operator==(const BookingListRow &other) const;
};

// The list model's rows for what the view shows now.
QList<BookingListRow> bookingListRows(const BookingsView &view);

class BookingsController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Loading / Error / Empty / Content of the current filter's list; retry(), refresh().
    Q_PROPERTY(qv::state::ProviderWatcher *list READ list CONSTANT)
    // Headers and cards (roles: BookingListRow's properties).
    Q_PROPERTY(qv::state::RowListModel *rows READ rows CONSTANT)
    // The list loaded but nothing is left to show (no bookings, or none matches the search).
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY showsEmptyChanged)
    Q_PROPERTY(Filter filter READ filter NOTIFY filterChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // The route's "filter" text (undefined without one); bound by the screen.
    Q_PROPERTY(QVariant routeFilter READ routeFilter WRITE setRouteFilter NOTIFY routeFilterChanged)
    // Today's figures from the dashboard summary; "—" until loaded, and after a failure.
    Q_PROPERTY(QString todayValue READ todayValue NOTIFY summaryChanged)
    Q_PROPERTY(QString upcomingValue READ upcomingValue NOTIFY summaryChanged)
    Q_PROPERTY(QString revenueValue READ revenueValue NOTIFY summaryChanged)

public:
    // The chips, in order (the provider keys "all", "today", ...).
    enum Filter { All, Today, Upcoming, Completed, Cancelled };
    Q_ENUM(Filter)

    explicit BookingsController(QObject *parent = nullptr);
    ~BookingsController() override;

    state::ProviderWatcher *list() { return &m_list; }
    state::RowListModel *rows() { return &m_rows; }
    QList<BookingListRow> rowList() const { return m_rows.rows(); }
    bool showsEmpty() const { return m_showsEmpty; }
    Filter filter() const { return Filter(m_filter); }
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QVariant routeFilter() const { return m_routeFilter; }
    void setRouteFilter(const QVariant &text);
    QString todayValue() const { return m_today; }
    QString upcomingValue() const { return m_upcoming; }
    QString revenueValue() const { return m_revenue; }

    // A chip: switches to that filter (the selected one stays selected).
    Q_INVOKABLE void selectFilter(int filter);
    // Opens a booking's detail (never one without a usable id).
    Q_INVOKABLE void openBooking(const QString &id);
    // Opens the new-booking form.
    Q_INVOKABLE void newBooking();

signals:
    void showsEmptyChanged();
    void filterChanged();
    void queryChanged();
    void routeFilterChanged();
    void summaryChanged();

protected:
    void start() override;
    void retranslate() override;

private:
    void followFilter();
    void show(const QList<BookingItem> *bookings);
    void updateRows();
    // The language or theme changed: the same rows read differently.
    void restyleRows();
    void setFilter(BookingsFilter filter);

    state::ProviderWatcher m_list;
    state::ProviderWatcher m_summary;
    state::RowModel<BookingListRow> m_rows{[](const BookingListRow &row) { return row.key; }};
    BookingsView m_view;
    BookingsFilter m_filter = BookingsFilter::today;
    QString m_query;
    QVariant m_routeFilter;
    std::optional<QString> m_routeText;
    bool m_routeSeen = false;
    bool m_showsEmpty = false;
    QString m_today, m_upcoming, m_revenue;
};

} // namespace qv
