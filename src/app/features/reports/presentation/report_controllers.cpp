/*
 * Feeds the two report screens: each controller watches a provider, copies the report it gets, or
 * an empty one, into m_value, rebuilds its row models and then emits changed. The daily one also
 * runs a timer that compares the clock's date with the day being watched and moves the watch to a
 * new key when they differ. The overall one rebuilds its rows on a language change too, since
 * their count texts are translated.
 */
#include "report_controllers.h"

#include "core/errors/errors.h"
#include "core/l10n/app_date_format.h"
#include "core/l10n/app_locales.h"
#include "core/routing/app_routes.h"
#include "core/routing/router.h"
#include "core/utils/log_categories.h"
#include "features/bookings/data/booking_models.h"
#include "features/reports/data/reports_providers.h"

namespace qv {

namespace {
// How often an open daily report looks at the clock: a screen left open over
// midnight moves to the new day within this time.
constexpr int dayCheckMs = 15'000;
} // namespace

DailyReportController::DailyReportController(QObject *parent)
    : ScreenController(parent), m_now([] { return QDateTime::currentDateTime(); })
{
    m_dayTimer.setInterval(dayCheckMs);
    connect(&m_dayTimer, &QTimer::timeout, this, &DailyReportController::checkDay);
}

// Before the start the clock is merely stored, as there is no container to watch yet; afterwards
// the day is checked at once.
void DailyReportController::setClock(std::function<QDateTime()> now)
{
    m_now = std::move(now);
    if (isStarted())
        checkDay();
}

void DailyReportController::start()
{
    // The first check starts the watch; the timer alone would leave the screen without a report
    // for 15 seconds.
    checkDay();
    m_dayTimer.start();
}

void DailyReportController::checkDay()
{
    // The qv:: is needed: inside the class, plain dayKey finds the getter, which takes no
    // argument.
    const QString key = qv::dayKey(m_now().date());
    // Both halves count: the same day without a running watch goes on, so the first check and one
    // after a failed watch still try. A check at 23:59:50 and the next at 00:00:05 give different
    // keys, and the watch moves.
    if (key == m_dayKey && m_report.isWatching())
        return;
    m_dayKey = key;
    emit dayChanged();
    try {
        m_report.watch(container(), dailyReportProvider(key), [this](const DailyReport *report) { show(report); });
    } catch (...) {
        // Caught here because this also runs as a timer slot, and an exception must not leave a
        // slot into Qt's event loop.
        qCWarning(lcReports).noquote() << "The daily report could not be followed:" << errorText(std::current_exception());
    }
}

void DailyReportController::show(const DailyReport *report)
{
    // A null report empties the figures and the cards, so the day before does not stay on show
    // while the new day loads.
    m_value = report ? *report : DailyReport{};
    QList<DailyAppointmentCardRow> rows;
    rows.reserve(m_value.appointments.size());
    for (const DailyAppointmentRow &a : std::as_const(m_value.appointments))
        rows.append({a.id, a.time, a.client, a.service + QStringLiteral(" · ") + a.staff, a.priceFormatted});
    m_rows.setRows(std::move(rows));
    emit changed();
}

void DailyReportController::openBooking(const QString &id)
{
    // An id that yields no path is ignored.
    if (const std::optional<QString> path = routing::bookingPath(id))
        pushTo(*path);
}

OverallReportController::OverallReportController(QObject *parent) : ScreenController(parent) {}

void OverallReportController::start()
{
    m_report.watch(container(), overallReportProvider, [this](const OverallReport *report) {
        m_value = report ? *report : OverallReport{};
        applyRows();
    });
}

QString OverallReportController::bookingCountText(qint64 count)
{
    if (pluralCategory(AppDateFormat::localeName(), count) == PluralCategory::One)
        return tr("1 booking");
    return tr("%1 bookings").arg(count);
}

QString OverallReportController::summaryLineOf(int total, int completed, int cancelled)
{
    // Each arg() fills the lowest place number left, so the calls must keep this order; a
    // translation may still move the places about.
    return tr("%1 bookings · %2 completed · %3 cancelled").arg(total).arg(completed).arg(cancelled);
}

QString OverallReportController::summaryLine() const
{
    return summaryLineOf(m_value.total, m_value.completed, m_value.cancelled);
}

void OverallReportController::applyRows()
{
    // The count text is built into the row, so rows must be made again when the language changes.
    const auto rowsOf = [](const QList<NamedStat> &stats) {
        QList<RankRow> rows;
        rows.reserve(stats.size());
        for (const NamedStat &s : stats)
            rows.append({s.name, bookingCountText(s.count), s.revenueFormatted});
        return rows;
    };
    m_services.setRows(rowsOf(m_value.topServices));
    m_staff.setRows(rowsOf(m_value.topStaff));
    emit changed();
}

} // namespace qv
