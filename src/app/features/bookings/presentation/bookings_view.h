#pragma once
// What the bookings list shows, worked out from the provider's list, the
// filter and the search text: sorted, searched and grouped under date labels.
//
// The sort is computed once per list and filter (a keystroke only searches),
// and each booking's searchable names are lower-cased once.

#include "features/bookings/data/booking_models.h"

#include <QList>
#include <QString>

#include <optional>

namespace qv {

// The list filters, in chip order. A filter's name is the provider key and
// the "filter" value sent to the service.
enum class BookingsFilter { all, today, upcoming, completed, cancelled };

QString bookingsFilterName(BookingsFilter filter);
// "all", "today", ... exactly (case-sensitive); anything else gives none.
std::optional<BookingsFilter> parseBookingsFilter(const std::optional<QString> &text);
// Newest first for all, completed and cancelled; earliest first for today and upcoming.
bool newestFirst(BookingsFilter filter);

// Sorts by start in the filter's direction. A total order: bookings without a
// start come after those with one, and equal starts keep the reply's order.
QList<BookingItem> sortedBookings(const QList<BookingItem> &bookings, BookingsFilter filter);

// One row of the list: a date header or a booking card.
struct BookingRow {
    enum class Kind { header, booking };
    Kind kind = Kind::booking;
    // Stable identity: "h" + label for a header, "b" + id for a card.
    QString key;
    // Header: the service's label (translated when shown) and the group's size.
    QString label;
    int count = 0;
    // Card: its position within its own date group (entrance animation).
    int indexInGroup = 0;
    BookingItem booking;

    bool operator==(const BookingRow &) const = default;
};

class BookingsView {
public:
    // A new list from the provider, or another filter: sorts again.
    void setBookings(const QList<BookingItem> &bookings, BookingsFilter filter);
    // Trimmed and lower-cased here; matched against client, service and staff names.
    void setQuery(const QString &query);

    const QString &query() const { return m_query; }
    // The rows for the current list, filter and search; no rows at all when
    // nothing matches (the screen shows its empty block then).
    QList<BookingRow> rows() const;
    // The bookings that match, in sorted order (no headers).
    QList<BookingItem> matching() const;

private:
    struct Entry {
        BookingItem booking;
        QString haystack[3]; // lower-cased client, service and staff names
    };
    bool matches(const Entry &entry) const;

    QList<Entry> m_sorted;
    QString m_query;
};

} // namespace qv
