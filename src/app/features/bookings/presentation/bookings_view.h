#pragma once
// What the bookings list shows, worked out from the provider's list, the
// filter and the search text: sorted, searched and grouped under date labels.
//
// The view shares the provider's list (it copies no booking): the sort is an
// order of positions computed once per list and filter, from start times read
// once; a keystroke only searches. The lower-cased names the search reads are
// made on the first search of a list, once per distinct name.

#include "features/bookings/data/booking_models.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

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
    // The rows as positions into the shared list: what the list model is
    // built from without copying a booking.
    struct Line {
        bool header = false;
        QString key;
        // Header: the service's date label and the group's size.
        QString label;
        int count = 0;
        // Card: the booking's position in bookings(), and its place in its group.
        qsizetype booking = -1;
        int indexInGroup = 0;
    };

    // A new list from the provider, or another filter: sorts again. The list
    // is shared, not copied.
    void setBookings(const QList<BookingItem> &bookings, BookingsFilter filter);
    // Trimmed and lower-cased here; matched against client, service and staff names.
    void setQuery(const QString &query);

    const QString &query() const { return m_query; }
    // The list the lines point into, held for as long as anything shares it.
    const std::shared_ptr<const QList<BookingItem>> &bookings() const { return m_bookings; }
    // The lines for the current list, filter and search; none at all when
    // nothing matches (the screen shows its empty block then).
    std::vector<Line> lines() const;
    // The same as full rows (each booking copied).
    QList<BookingRow> rows() const;
    // The bookings that match, in sorted order (no headers).
    QList<BookingItem> matching() const;

private:
    bool matches(qsizetype booking) const;
    void lowerNames();

    std::shared_ptr<const QList<BookingItem>> m_bookings = std::make_shared<const QList<BookingItem>>();
    std::vector<qsizetype> m_order; // positions into *m_bookings, in the filter's order
    std::vector<QString> m_keys; // "b" + id per booking (by position), made once per list
    bool m_repeatedIds = false;
    // Lower-cased client, service and staff names per booking (by
    // position); empty until a search needs them.
    std::vector<std::array<QString, 3>> m_lowered;
    QString m_query;
};

} // namespace qv
