#include "features/bookings/presentation/bookings_view.h"

#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace qv {

QString bookingsFilterName(BookingsFilter filter)
{
    switch (filter) {
    case BookingsFilter::all: return QStringLiteral("all");
    case BookingsFilter::today: return QStringLiteral("today");
    case BookingsFilter::upcoming: return QStringLiteral("upcoming");
    case BookingsFilter::completed: return QStringLiteral("completed");
    case BookingsFilter::cancelled: return QStringLiteral("cancelled");
    }
    return {};
}

std::optional<BookingsFilter> parseBookingsFilter(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    for (BookingsFilter f : {BookingsFilter::all, BookingsFilter::today, BookingsFilter::upcoming,
                             BookingsFilter::completed, BookingsFilter::cancelled}) {
        if (*text == bookingsFilterName(f))
            return f;
    }
    return std::nullopt;
}

bool newestFirst(BookingsFilter filter)
{
    return filter == BookingsFilter::all || filter == BookingsFilter::completed || filter == BookingsFilter::cancelled;
}

namespace {
// The positions of the bookings in the filter's order.
std::vector<qsizetype> sortOrder(const QList<BookingItem> &bookings, BookingsFilter filter)
{
    const bool descending = newestFirst(filter);
    // Starts as milliseconds, worked out once; none sorts last.
    std::vector<std::pair<std::optional<qint64>, qsizetype>> keys;
    keys.reserve(size_t(bookings.size()));
    for (qsizetype i = 0; i < bookings.size(); ++i) {
        const auto &start = bookings.at(i).startsAt;
        keys.emplace_back(start ? std::optional<qint64>(start->toMSecsSinceEpoch()) : std::nullopt, i);
    }
    std::stable_sort(keys.begin(), keys.end(), [descending](const auto &a, const auto &b) {
        if (!a.first || !b.first)
            return a.first.has_value() && !b.first.has_value();
        return descending ? *a.first > *b.first : *a.first < *b.first;
    });
    std::vector<qsizetype> order;
    order.reserve(keys.size());
    for (const auto &k : keys)
        order.push_back(k.second);
    return order;
}
} // namespace

QList<BookingItem> sortedBookings(const QList<BookingItem> &bookings, BookingsFilter filter)
{
    QList<BookingItem> out;
    out.reserve(bookings.size());
    for (const qsizetype i : sortOrder(bookings, filter))
        out.append(bookings.at(i));
    return out;
}

void BookingsView::setBookings(const QList<BookingItem> &bookings, BookingsFilter filter)
{
    m_sorted.clear();
    m_sorted.reserve(bookings.size());
    for (const qsizetype i : sortOrder(bookings, filter)) {
        const BookingItem &b = bookings.at(i);
        m_sorted.append(Entry{b, {b.clientName.toLower(), b.serviceName.toLower(), b.staffName.toLower()}});
    }
}

void BookingsView::setQuery(const QString &query) { m_query = query.trimmed().toLower(); }

bool BookingsView::matches(const Entry &entry) const
{
    if (m_query.isEmpty())
        return true;
    for (const QString &name : entry.haystack)
        if (name.contains(m_query))
            return true;
    return false;
}

QList<BookingItem> BookingsView::matching() const
{
    QList<BookingItem> out;
    for (const Entry &e : m_sorted)
        if (matches(e))
            out.append(e.booking);
    return out;
}

QList<BookingRow> BookingsView::rows() const
{
    // Groups in the order their label first occurs in the sorted, searched list.
    struct Group {
        QString label;
        std::vector<const BookingItem *> bookings;
    };
    std::vector<Group> groups;
    for (const Entry &e : m_sorted) {
        if (!matches(e))
            continue;
        const QString &label = e.booking.dateLabel;
        auto it = std::find_if(groups.rbegin(), groups.rend(), [&label](const Group &g) { return g.label == label; });
        if (it == groups.rend()) {
            groups.push_back(Group{label, {}});
            groups.back().bookings.push_back(&e.booking);
        } else {
            it->bookings.push_back(&e.booking);
        }
    }
    qsizetype cards = 0;
    for (const Group &g : groups)
        cards += qsizetype(g.bookings.size());
    QList<BookingRow> rows;
    rows.reserve(qsizetype(groups.size()) + cards);
    QSet<QString> keys; // a booking id the service sent twice still gets a key of its own
    keys.reserve(cards);
    for (const Group &g : groups) {
        BookingRow header;
        header.kind = BookingRow::Kind::header;
        header.key = QLatin1Char('h') + g.label;
        header.label = g.label;
        header.count = int(g.bookings.size());
        rows.append(header);
        int index = 0;
        for (const BookingItem *b : g.bookings) {
            BookingRow row;
            row.kind = BookingRow::Kind::booking;
            row.key = QLatin1Char('b') + b->id;
            for (int n = 2; keys.contains(row.key); ++n)
                row.key = QLatin1Char('b') + b->id + QLatin1Char('#') + QString::number(n);
            keys.insert(row.key);
            row.indexInGroup = index++;
            row.booking = *b;
            rows.append(std::move(row));
        }
    }
    return rows;
}

} // namespace qv
