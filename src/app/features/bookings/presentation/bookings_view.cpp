#include "features/bookings/presentation/bookings_view.h"

#include "core/state/row_list_model.h"

#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace qv {

QString bookingsFilterName(BookingsFilter filter)
{
    switch (filter) {
    case BookingsFilter::all:
        return QStringLiteral("all");
    case BookingsFilter::today:
        return QStringLiteral("today");
    case BookingsFilter::upcoming:
        return QStringLiteral("upcoming");
    case BookingsFilter::completed:
        return QStringLiteral("completed");
    case BookingsFilter::cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}

std::optional<BookingsFilter> parseBookingsFilter(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    for (BookingsFilter f : {BookingsFilter::all, BookingsFilter::today, BookingsFilter::upcoming, BookingsFilter::completed,
                             BookingsFilter::cancelled}) {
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
// Whether two bookings share an id: an open-addressed table of positions
// (a plain set of thousands of ids costs more than the rest of the sort).
bool repeatsAnId(const QList<BookingItem> &bookings)
{
    size_t capacity = 16;
    while (capacity < size_t(bookings.size()) * 2)
        capacity *= 2;
    std::vector<qsizetype> table(capacity, -1);
    for (qsizetype i = 0; i < bookings.size(); ++i) {
        const QString &id = bookings.at(i).id;
        for (size_t at = state::keyHash(id) & (capacity - 1);; at = (at + 1) & (capacity - 1)) {
            if (table[at] < 0) {
                table[at] = i;
                break;
            }
            if (bookings.at(table[at]).id == id)
                return true;
        }
    }
    return false;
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
    m_bookings = std::make_shared<const QList<BookingItem>>(bookings);
    m_order = sortOrder(bookings, filter);
    m_keys.clear();
    m_keys.reserve(size_t(bookings.size()));
    for (const BookingItem &b : bookings)
        m_keys.push_back(QLatin1Char('b') + b.id);
    // A booking id the service sent twice still gets a key of its own (see
    // lines()); finding out here spares every keystroke a set of keys.
    m_repeatedIds = repeatsAnId(bookings);
    m_lowered.clear();
    if (!m_query.isEmpty())
        lowerNames();
}

void BookingsView::setQuery(const QString &query)
{
    m_query = query.trimmed().toLower();
    if (!m_query.isEmpty() && m_lowered.empty())
        lowerNames();
}

void BookingsView::lowerNames()
{
    // Names repeat (a handful of services and staff, returning clients),
    // and the reader makes equal texts of a reply share one string: each
    // shared string is lower-cased once. (Looked up by where its characters
    // are and how many, which the list keeps alive; equal texts apart are
    // merely done twice.)
    QHash<std::pair<const QChar *, qsizetype>, QString> lowered;
    lowered.reserve(256);
    const auto lower = [&lowered](const QString &name) {
        const std::pair<const QChar *, qsizetype> at(name.constData(), name.size());
        auto it = lowered.constFind(at);
        if (it == lowered.cend())
            it = lowered.insert(at, name.toLower());
        return *it;
    };
    m_lowered.clear();
    m_lowered.reserve(size_t(m_bookings->size()));
    for (const BookingItem &b : *m_bookings)
        m_lowered.push_back({lower(b.clientName), lower(b.serviceName), lower(b.staffName)});
}

bool BookingsView::matches(qsizetype booking) const
{
    if (m_query.isEmpty())
        return true;
    for (const QString &name : m_lowered[size_t(booking)])
        if (name.contains(m_query))
            return true;
    return false;
}

QList<BookingItem> BookingsView::matching() const
{
    QList<BookingItem> out;
    for (const qsizetype i : m_order)
        if (matches(i))
            out.append(m_bookings->at(i));
    return out;
}

std::vector<BookingsView::Line> BookingsView::lines() const
{
    // Groups in the order their label first occurs in the sorted, searched list.
    struct Group {
        qsizetype label; // the position of the booking whose label it is
        std::vector<qsizetype> bookings;
    };
    const QList<BookingItem> &all = *m_bookings;
    std::vector<Group> groups;
    qsizetype cards = 0;
    for (const qsizetype i : m_order) {
        if (!matches(i))
            continue;
        ++cards;
        const QString &label = all.at(i).dateLabel;
        // Sorted by start, a booking nearly always joins the last group.
        auto it = std::find_if(groups.rbegin(), groups.rend(),
                               [&](const Group &g) { return all.at(g.label).dateLabel == label; });
        if (it == groups.rend()) {
            groups.push_back(Group{i, {}});
            groups.back().bookings.push_back(i);
        } else {
            it->bookings.push_back(i);
        }
    }
    std::vector<Line> lines;
    lines.reserve(groups.size() + size_t(cards));
    QSet<QString> keys; // only when the reply repeats an id
    if (m_repeatedIds)
        keys.reserve(cards);
    for (const Group &g : groups) {
        Line header;
        header.header = true;
        header.label = all.at(g.label).dateLabel;
        header.key = QLatin1Char('h') + header.label;
        header.count = int(g.bookings.size());
        lines.push_back(std::move(header));
        int index = 0;
        for (const qsizetype b : g.bookings) {
            Line line;
            line.booking = b;
            line.indexInGroup = index++;
            line.key = m_keys[size_t(b)];
            if (m_repeatedIds) {
                for (int n = 2; keys.contains(line.key); ++n)
                    line.key = m_keys[size_t(b)] + QLatin1Char('#') + QString::number(n);
                keys.insert(line.key);
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

QList<BookingRow> BookingsView::rows() const
{
    const std::vector<Line> shown = lines();
    QList<BookingRow> rows;
    rows.reserve(qsizetype(shown.size()));
    for (const Line &line : shown) {
        BookingRow row;
        row.key = line.key;
        if (line.header) {
            row.kind = BookingRow::Kind::header;
            row.label = line.label;
            row.count = line.count;
        } else {
            row.kind = BookingRow::Kind::booking;
            row.indexInGroup = line.indexInGroup;
            row.booking = m_bookings->at(line.booking);
        }
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace qv
