/*
 * Feeds the list model of bookings and a strip of three summary figures. A list delivered for the
 * current filter goes through show() into m_view, which sorts, searches and groups it, and
 * updateRows() turns the view's lines into model rows. A search works on the list already held,
 * while a new filter watches another provider. Language and palette changes rebuild nothing: they
 * only make the rows' roles be read again.
 */
#include "bookings_controller.h"

#include "core/errors/errors.h"
#include "core/l10n/app_date_format.h"
#include "core/routing/app_routes.h"
#include "core/routing/router.h"
#include "core/theme/app_colors.h"
#include "features/bookings/data/booking_providers.h"
#include "features/dashboard/data/dashboard_providers.h"

namespace qv {

namespace {
const QString noValue = QStringLiteral("—");
} // namespace

// The line must come from the view that holds this list, because line.booking is a position in it
// and at() needs it in range.
BookingListRow BookingListRow::of(const BookingsView::Line &line, const std::shared_ptr<const QList<BookingItem>> &bookings)
{
    BookingListRow row;
    row.key = line.key;
    if (line.header) {
        row.isHeader = true;
        row.label = line.label;
        row.groupCount = line.count;
        // A header leaves with booking null, which is why the card getters below test it before
        // reading.
        return row;
    }
    row.indexInGroup = line.indexInGroup;
    // Shares the list's ownership: no booking is copied.
    row.booking = std::shared_ptr<const BookingItem>(bookings, &bookings->at(line.booking));
    row.bookingId = row.booking->id;
    row.clientName = row.booking->clientName;
    row.serviceName = row.booking->serviceName;
    row.staffName = row.booking->staffName;
    return row;
}

QString BookingListRow::headerLabel() const { return isHeader ? mockRelativeDateLabel(label) : QString(); }
QString BookingListRow::clientInitials() const { return booking ? booking->clientInitials() : QString(); }
QString BookingListRow::staffInitial() const { return booking ? booking->staffInitial() : QString(); }
QString BookingListRow::time() const { return booking ? booking->time : QString(); }
QString BookingListRow::durationLabel() const { return booking ? booking->durationLabel : QString(); }
QString BookingListRow::priceFormatted() const { return booking ? booking->priceFormatted : QString(); }
QString BookingListRow::statusLabel() const { return booking ? bookingStatusLabel(booking->status) : QString(); }
QColor BookingListRow::statusBackground() const { return booking ? bookingStatusColors(booking->status).first : QColor(); }
QColor BookingListRow::statusForeground() const { return booking ? bookingStatusColors(booking->status).second : QColor(); }
QColor BookingListRow::accent() const { return booking ? QColor::fromRgba(booking->accent) : QColor(); }
QColor BookingListRow::staffColor() const { return booking ? QColor::fromRgba(booking->staffColor) : QColor(); }
bool BookingListRow::hasNote() const { return booking && booking->notes.has_value(); }
QString BookingListRow::note() const { return booking ? booking->notes.value_or(QString()) : QString(); }

bool BookingListRow::operator==(const BookingListRow &other) const
{
    if (key != other.key || isHeader != other.isHeader || label != other.label || groupCount != other.groupCount
        || indexInGroup != other.indexInGroup)
        return false;
    // Two headers (both null) or two cards pointing at the same item end here without comparing
    // fields. Other cards are compared by value, so an equal booking from a newer list still makes
    // an equal row.
    if (booking == other.booking)
        return true;
    return booking && other.booking && *booking == *other.booking;
}

QList<BookingListRow> bookingListRows(const BookingsView &view)
{
    const std::vector<BookingsView::Line> lines = view.lines();
    QList<BookingListRow> rows;
    rows.reserve(qsizetype(lines.size()));
    for (const BookingsView::Line &line : lines)
        rows.append(BookingListRow::of(line, view.bookings()));
    return rows;
}

BookingsController::BookingsController(QObject *parent)
    : ScreenController(parent), m_today(noValue), m_upcoming(noValue), m_revenue(noValue)
{
    // Status pills take the colours of the theme in force: a flip repaints them in place.
    connect(theme::AppColors::instance(), &theme::AppColors::paletteChanged, this, &BookingsController::restyleRows);
    // The empty flag also depends on the watcher's state, which can change while the rows stay the
    // same.
    connect(&m_list, &state::ProviderWatcher::stateChanged, this, &BookingsController::updateRows);
}

BookingsController::~BookingsController() = default;

void BookingsController::start()
{
    followFilter();
    m_summary.watch(container(), dashboardSummaryProvider(QStringLiteral("today")), [this](const DashboardSummary *summary) {
        m_today = summary ? QString::number(summary->todayBookings) : noValue;
        m_upcoming = summary ? QString::number(summary->upcomingToday) : noValue;
        m_revenue = summary ? summary->revenueFormatted : noValue;
        emit summaryChanged();
    });
}

void BookingsController::retranslate() { restyleRows(); }

// Rows store the untranslated label and no colours, so after a language or palette change they
// would still compare equal; their roles have to be announced as changed instead.
void BookingsController::restyleRows() { m_rows.rolesChanged(); }

void BookingsController::followFilter()
{
    m_list.watch(
        container(), appointmentsProvider(bookingsFilterName(m_filter)),
        [this](const QList<BookingItem> *bookings) { show(bookings); },
        [](const QList<BookingItem> &bookings) { return bookings.isEmpty(); });
}

void BookingsController::show(const QList<BookingItem> *bookings)
{
    // Null becomes an empty list, so rows of an earlier filter or load don't stay. The view keeps
    // its search text and applies it to the new list.
    m_view.setBookings(bookings ? *bookings : QList<BookingItem>{}, m_filter);
    updateRows();
}

void BookingsController::updateRows()
{
    m_rows.setRows(bookingListRows(m_view));
    // Counted after setRows(), and only when the watcher shows a value: zero rows while loading
    // aren't an empty result.
    const bool empty = m_list.showsValue() && m_rows.count() == 0;
    // The exchange stores the new flag and returns the old one: false to true emits once, true to
    // true emits nothing.
    if (std::exchange(m_showsEmpty, empty) != empty)
        emit showsEmptyChanged();
}

void BookingsController::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    // The view trims and lower-cases its own copy: " Anna " stays as typed in m_query but searches
    // as "anna".
    m_view.setQuery(query);
    updateRows();
    emit queryChanged();
}

void BookingsController::setFilter(BookingsFilter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    emit filterChanged();
    if (isStarted())
        followFilter();
}

void BookingsController::selectFilter(int filter)
{
    // Checked before the cast, so -1 or 5 does nothing. Filter and BookingsFilter are converted by
    // value, so both must keep the same order.
    if (filter < All || filter > Cancelled)
        return;
    setFilter(BookingsFilter(filter));
}

void BookingsController::setRouteFilter(const QVariant &text)
{
    const std::optional<QString> next = text.isValid() && !text.isNull() ? std::optional<QString>(text.toString())
                                                                         : std::nullopt;
    m_routeFilter = text;
    emit routeFilterChanged();
    const std::optional<BookingsFilter> parsed = parseBookingsFilter(next);
    // The first text picks the filter (today without one); later only a
    // filter name that differs from the previous text switches, so returning
    // to the tab's own address keeps a chip picked since.
    if (!isStarted() && !m_routeSeen) {
        m_routeSeen = true;
        setFilter(parsed.value_or(BookingsFilter::today));
    } else if (parsed && next != m_routeText) {
        setFilter(*parsed);
    }
    // Remembered even when it names no filter. Once started, with "completed" applied and the all
    // chip picked since, "completed" again keeps all; a change to no text in between makes the
    // next "completed" differ, and it switches.
    m_routeText = next;
}

void BookingsController::openBooking(const QString &id)
{
    if (const std::optional<QString> path = routing::bookingPath(id))
        pushTo(*path);
}

void BookingsController::newBooking() { pushTo(QStringLiteral("/bookings/new")); }

} // namespace qv
