#include "bookings_controller.h"

#include "core/errors/errors.h"
#include "core/l10n/app_date_format.h"
#include "core/routing/app_routes.h"
#include "core/routing/router.h"
#include "core/theme/app_colors.h"
#include "features/bookings/data/booking_providers.h"
#include "features/dashboard/data/dashboard_providers.h"

#include <QDebug>

namespace qv {

namespace {
const QString noValue = QStringLiteral("—");
} // namespace

BookingStatusLook BookingStatusLook::current()
{
    BookingStatusLook look;
    for (int i = 0; i < 6; ++i) {
        const auto status = BookingStatus(i);
        const auto colors = bookingStatusColors(status);
        look.labels[i] = bookingStatusLabel(status);
        look.backgrounds[i] = colors.first;
        look.foregrounds[i] = colors.second;
    }
    return look;
}

BookingListRow BookingListRow::of(const BookingRow &row) { return of(row, BookingStatusLook::current()); }

BookingListRow BookingListRow::of(const BookingRow &row, const BookingStatusLook &look)
{
    BookingListRow out;
    out.key = row.key;
    if (row.kind == BookingRow::Kind::header) {
        out.isHeader = true;
        out.headerLabel = mockRelativeDateLabel(row.label);
        out.groupCount = row.count;
        return out;
    }
    const BookingItem &b = row.booking;
    out.indexInGroup = row.indexInGroup;
    out.bookingId = b.id;
    out.clientName = b.clientName;
    out.clientInitials = b.clientInitials();
    out.serviceName = b.serviceName;
    out.staffName = b.staffName;
    out.staffInitial = b.staffInitial();
    out.time = b.time;
    out.durationLabel = b.durationLabel;
    out.priceFormatted = b.priceFormatted;
    const int status = int(b.status);
    out.statusLabel = look.labels[status];
    out.statusBackground = look.backgrounds[status];
    out.statusForeground = look.foregrounds[status];
    out.accent = QColor::fromRgba(b.accent);
    out.staffColor = QColor::fromRgba(b.staffColor);
    out.hasNote = b.notes.has_value();
    out.note = b.notes.value_or(QString());
    return out;
}

BookingsController::BookingsController(QObject *parent)
    : ScreenController(parent), m_today(noValue), m_upcoming(noValue), m_revenue(noValue)
{
    // Status pills take the colours of the theme in force: a flip repaints them in place.
    connect(theme::AppColors::instance(), &theme::AppColors::paletteChanged, this, &BookingsController::updateRows);
    connect(&m_list, &state::ProviderWatcher::stateChanged, this, &BookingsController::updateRows);
}

BookingsController::~BookingsController() = default;

void BookingsController::start()
{
    followFilter();
    m_summary.watch(container(), dashboardSummaryProvider(QStringLiteral("today")),
                    [this](const DashboardSummary *summary) {
                        m_today = summary ? QString::number(summary->todayBookings) : noValue;
                        m_upcoming = summary ? QString::number(summary->upcomingToday) : noValue;
                        m_revenue = summary ? summary->revenueFormatted : noValue;
                        emit summaryChanged();
                    });
}

void BookingsController::retranslate() { updateRows(); }

void BookingsController::followFilter()
{
    m_list.watch(container(), appointmentsProvider(bookingsFilterName(m_filter)),
                 [this](const QList<BookingItem> *bookings) { show(bookings); },
                 [](const QList<BookingItem> &bookings) { return bookings.isEmpty(); });
}

void BookingsController::show(const QList<BookingItem> *bookings)
{
    m_view.setBookings(bookings ? *bookings : QList<BookingItem>{}, m_filter);
    updateRows();
}

void BookingsController::updateRows()
{
    const QList<BookingRow> rows = m_view.rows();
    const BookingStatusLook look = BookingStatusLook::current();
    QList<BookingListRow> shown;
    shown.reserve(rows.size());
    for (const BookingRow &row : rows)
        shown.append(BookingListRow::of(row, look));
    m_rows.setRows(std::move(shown));
    const bool empty = m_list.showsValue() && m_rows.count() == 0;
    if (std::exchange(m_showsEmpty, empty) != empty)
        emit showsEmptyChanged();
}

void BookingsController::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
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
    if (filter < All || filter > Cancelled)
        return;
    setFilter(BookingsFilter(filter));
}

void BookingsController::setRouteFilter(const QVariant &text)
{
    const std::optional<QString> next =
        text.isValid() && !text.isNull() ? std::optional<QString>(text.toString()) : std::nullopt;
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
    m_routeText = next;
}

void BookingsController::openBooking(const QString &id)
{
    try {
        if (const std::optional<QString> path = routing::bookingPath(id))
            router().push(*path);
    } catch (...) {
        qDebug().noquote() << "A booking could not be opened:" << errorText(std::current_exception());
    }
}

void BookingsController::newBooking()
{
    try {
        router().push(QStringLiteral("/bookings/new"));
    } catch (...) {
        qDebug().noquote() << "The new-booking form could not be opened:" << errorText(std::current_exception());
    }
}

} // namespace qv
