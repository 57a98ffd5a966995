/*
 * Drives the calendar screen: a pager of weeks, a selected day with its timeline, and a staff
 * filter. Choosing a day watches that day's bookings, and each new list, staff change or timeline
 * width runs rebuild(), which filters and lays out the blocks. Pages are counted from
 * m_baseMonday, so that date, m_page and m_weekStart have to change together. Moving the pager is
 * only asked for by signal; the state follows when weekChanged() reports the page. A second
 * controller builds the seven days of one week strip and watches that week's counts itself.
 */
#include "calendar_controller.h"

#include "core/errors/errors.h"
#include "core/l10n/app_date_format.h"
#include "core/l10n/app_locales.h"
#include "core/routing/app_routes.h"
#include "core/routing/router.h"
#include "core/theme/app_colors.h"
#include "core/utils/log_categories.h"
#include "features/bookings/data/booking_providers.h"
#include "features/calendar/presentation/calendar_weeks.h"
#include "features/catalog/data/catalog_providers.h"

namespace qv {

namespace {
// Pages above the opening week; far more than anyone pages.
constexpr int pagesAhead = 100000;

// A malformed key gives an invalid date, which setSelected() and the week strip both check for.
QDate dayOfKey(const QString &key) { return QDate::fromString(key, QStringLiteral("yyyy-MM-dd")); }
} // namespace

CalendarController::CalendarController(QObject *parent)
    : ScreenController(parent), m_now([] { return QDateTime::currentDateTime(); }), m_page(calendar::basePage)
{
    m_selected = today();
    m_baseMonday = calendar::mondayOf(m_selected);
    m_weekStart = m_baseMonday;
    // A chip without a colour of its own takes the theme's soft text colour when it is built, so a
    // new palette needs new chips.
    connect(theme::AppColors::instance(), &theme::AppColors::paletteChanged, this, &CalendarController::showChips);
}

CalendarController::~CalendarController() = default;

// Starts the calendar over at the new clock's today: the base week moves, so the page has to
// return to basePage with it. Before start() only the values change, as there is no container to
// watch yet.
void CalendarController::setClock(std::function<QDateTime()> now)
{
    m_now = std::move(now);
    m_selected = today();
    m_baseMonday = calendar::mondayOf(m_selected);
    m_weekStart = m_baseMonday;
    m_page = calendar::basePage;
    emit selectedChanged();
    emit pageChanged();
    if (isStarted())
        followDay();
}

int CalendarController::basePage() const { return calendar::basePage; }
int CalendarController::pageCount() const { return calendar::basePage + pagesAhead; }

void CalendarController::start()
{
    // The staff list feeds both the chips and the blocks, so both are made again; a null list
    // counts as no staff.
    m_staffWatcher.watch(container(), apiStaffProvider, [this](const QList<StaffMember> *staff) {
        m_staffList = staff ? *staff : QList<StaffMember>{};
        showChips();
        rebuild();
    });
    followDay();
}

// The titles and the count are put together when read, so the signals alone bring them into the
// new language.
void CalendarController::retranslate()
{
    emit selectedChanged();
    emit dayChanged();
}

void CalendarController::followDay()
{
    m_day.watch(container(), dayAppointmentsProvider(dayKey(m_selected)), [this](const QList<BookingItem> *bookings) {
        // Null means that there is no list to show, which is kept apart from a loaded day without
        // bookings.
        m_hasDay = bookings != nullptr;
        m_bookings = bookings ? *bookings : QList<BookingItem>{};
        rebuild();
    });
    // Whether the now line shows depends on the selected day, so this runs without waiting for the
    // watcher's callback.
    rebuild();
}

void CalendarController::rebuild()
{
    const bool loaded = m_hasDay;
    // showChips() asks the same function, so the marked chip and the filter agree.
    const QString staff = calendar::effectiveStaff(m_staff, m_staffList);
    const QList<CalendarEvent> events = loaded
        ? calendar::filterByStaff(calendar::toEvents(m_bookings, m_selected, m_staffList), staff)
        : QList<CalendarEvent>{};
    QList<TimelineBlockRow> rows;
    rows.reserve(events.size());
    QHash<QString, int> seen;
    for (const timeline::Block &b : timeline::layoutBlocks(events, m_width)) {
        const CalendarEvent &e = b.placed.event;
        TimelineBlockRow row;
        // Row keys have to differ even when an id comes twice: two blocks with id "a" get the keys
        // "a" and "a#2", while eventId stays "a" for opening.
        const int n = seen[e.id]++;
        row.key = n == 0 ? e.id : e.id + QLatin1Char('#') + QString::number(n + 1);
        row.eventId = e.id;
        row.blockX = b.x;
        row.blockY = b.y;
        row.blockWidth = b.width;
        row.blockHeight = b.height;
        row.compact = b.compact;
        row.content = int(b.content);
        row.innerHeight = b.innerHeight;
        row.client = e.client;
        row.service = e.service;
        row.staff = e.staff;
        row.price = e.price;
        row.timeRange = e.timeRange();
        row.color = QColor::fromRgba(e.color);
        rows.append(row);
    }
    m_blocks.setRows(std::move(rows));
    const int filteredCount = int(events.size());
    // A day that is still loading or has failed is not called empty.
    const bool showsEmptyDay = loaded && events.isEmpty();
    // Placed when the timeline is laid out; no timer moves it.
    const QDateTime now = m_now();
    const bool showNow = m_selected == now.date();
    const double nowTop = timeline::topFor(now.time());
    // Told only when one of them moved: a new timeline width changes the
    // blocks alone, and the timeline reports its width while it is being
    // made for a day that shows (a change notice then would loop back into
    // the condition that made it).
    if (filteredCount == m_filteredCount && showsEmptyDay == m_showsEmptyDay && showNow == m_showNow
        && qFuzzyCompare(nowTop + 1, m_nowTop + 1))
        return;
    m_filteredCount = filteredCount;
    m_showsEmptyDay = showsEmptyDay;
    m_showNow = showNow;
    m_nowTop = nowTop;
    emit dayChanged();
}

void CalendarController::showChips()
{
    const QString effective = calendar::effectiveStaff(m_staff, m_staffList);
    QList<CalendarStaffChip> chips;
    const QStringList names = calendar::staffChipNames(m_staffList);
    for (qsizetype i = 0; i < names.size(); ++i) {
        CalendarStaffChip chip;
        chip.name = names.at(i);
        // The index keeps the keys apart when two staff members share a name: "1:Ana" and "2:Ana".
        chip.key = QString::number(i) + QLatin1Char(':') + chip.name;
        chip.isAll = chip.name == QLatin1String("All");
        chip.dotColor = calendar::chipColor(chip.name, m_staffList).has_value()
            ? QColor::fromRgba(*calendar::chipColor(chip.name, m_staffList))
            : theme::AppColors::textSoft();
        chip.chosen = chip.name == effective;
        chips.append(chip);
    }
    m_chips.setRows(std::move(chips));
}

QString CalendarController::monthTitle() const { return AppDateFormat::monthYear(m_selected); }
QString CalendarController::dayTitle() const { return AppDateFormat::weekdayDayMonth(m_selected); }

QString CalendarController::countText() const
{
    if (pluralCategory(AppDateFormat::localeName(), m_filteredCount) == PluralCategory::One)
        return tr("1 booking");
    return QString::number(m_filteredCount) + tr(" bookings");
}

// Until this is true, goToWeek() does nothing, so no page request goes out to a pager that cannot
// follow it.
void CalendarController::setPagerReady(bool ready)
{
    if (m_pagerReady == ready)
        return;
    m_pagerReady = ready;
    emit pagerReadyChanged();
}

void CalendarController::setTimelineWidth(double width)
{
    width = std::max(0.0, width);
    // qFuzzyCompare does not work against zero, and a width may be 0, so both sides are raised by
    // one.
    if (qFuzzyCompare(m_width + 1, width + 1))
        return;
    m_width = width;
    emit timelineWidthChanged();
    rebuild();
}

QString CalendarController::mondayKeyForPage(int page) const { return dayKey(calendar::weekForPage(m_baseMonday, page)); }

// Changes the day but never the page; callers that want the week to follow also call goToWeek().
// An invalid day or the current one is ignored. Before start() the day is only stored, and start()
// then watches it.
void CalendarController::setSelected(const QDate &day)
{
    if (!day.isValid() || day == m_selected)
        return;
    m_selected = day;
    emit selectedChanged();
    if (isStarted())
        followDay();
}

// Called when the pager has settled on a page. The selection moves to the same weekday of that
// week: with Wednesday 5 March 2025 selected, the week of 10 March selects Wednesday 12 March. A
// selected day already in that week stays, which goToday() relies on.
void CalendarController::weekChanged(int page)
{
    if (page < 0 || page >= pageCount())
        return;
    const QDate week = calendar::weekForPage(m_baseMonday, page);
    m_page = page;
    m_weekStart = week;
    emit pageChanged();
    if (calendar::mondayOf(m_selected) != week)
        setSelected(calendar::sameWeekday(week, m_selected));
}

// Asks the pager to move and changes no state itself. A target up to three pages away is animated,
// one four or more away is jumped to, and the current page needs no signal.
void CalendarController::goToWeek(const QDate &monday)
{
    if (!m_pagerReady)
        return;
    const int target = calendar::pageForWeek(m_baseMonday, monday);
    if (target < 0 || target >= pageCount())
        return;
    if (std::abs(target - m_page) > 3)
        emit jumpToPage(target);
    else if (target != m_page)
        emit animateToPage(target);
}

void CalendarController::shiftWeek(int weeks) { goToWeek(m_weekStart.addDays(qint64(weeks) * 7)); }

void CalendarController::goToday()
{
    const QDate now = today();
    // Selected before the pager moves, so that weekChanged() finds the day already in the arriving
    // week and leaves it alone.
    setSelected(now);
    goToWeek(calendar::mondayOf(now));
}

void CalendarController::selectDay(const QString &key) { setSelected(dayOfKey(key)); }

// Filters the bookings already loaded; no request is made.
void CalendarController::chooseStaff(const QString &name)
{
    if (name == m_staff)
        return;
    m_staff = name;
    showChips();
    rebuild();
}

void CalendarController::openEvent(const QString &id)
{
    // An id that gives no path opens nothing.
    if (const std::optional<QString> path = routing::bookingPath(id))
        pushTo(*path);
}

void CalendarController::refresh()
{
    try {
        // The counts belong to the week on show and are watched by the week strip, not here, so
        // they are invalidated in the container; the day has its own watcher.
        container().invalidate(weekBookingCountsProvider(dayKey(m_weekStart)));
        m_day.refresh();
    } catch (...) {
        qCWarning(lcCalendar).noquote() << "The calendar could not refresh:" << errorText(std::current_exception());
    }
}

WeekStripController::WeekStripController(QObject *parent) : ScreenController(parent) {}

WeekStripController::~WeekStripController() = default;

void WeekStripController::setMondayKey(const QString &key)
{
    if (m_monday == key)
        return;
    m_monday = key;
    emit mondayKeyChanged();
    if (isStarted())
        follow();
}

// The counts do not depend on the selected day, so the rows are rebuilt without watching anew.
void WeekStripController::setSelectedKey(const QString &key)
{
    if (m_selected == key)
        return;
    m_selected = key;
    emit selectedKeyChanged();
    rebuild();
}

void WeekStripController::start() { follow(); }

void WeekStripController::follow()
{
    // The former week's counts go first, and the rebuild at the end shows the new days at once,
    // without dots until their counts arrive.
    m_dayCounts.clear();
    if (dayOfKey(m_monday).isValid()) {
        m_counts.watch(container(), weekBookingCountsProvider(m_monday), [this](const DayCounts *counts) {
            m_dayCounts = counts ? *counts : DayCounts{};
            rebuild();
        });
    } else {
        // Without this the former week's watcher would go on calling back under an invalid key.
        m_counts.stop();
    }
    rebuild();
}

void WeekStripController::rebuild()
{
    const QDate monday = dayOfKey(m_monday);
    QList<WeekDayRow> rows;
    if (monday.isValid()) {
        const QDate now = QDate::currentDate();
        const QString locale = AppDateFormat::localeName();
        for (int i = 0; i < 7; ++i) {
            const QDate day = monday.addDays(i);
            WeekDayRow row;
            // The key is the weekday's position from 0 to 6, not the date, so the seven rows keep
            // their identity when the week changes.
            row.key = QString::number(i);
            row.day = dayKey(day);
            row.letter = AppDateFormat::weekdayLetter(day, locale);
            row.dayNumber = day.day();
            // Loading or failed counts (none handed) show no dots.
            for (const auto &[key, count] : m_dayCounts)
                if (key == row.day)
                    row.hasDot = count >= 1;
            row.isToday = day == now;
            // Compared as text, so the selected key has to be written the way dayKey() writes it.
            row.isSelected = row.day == m_selected;
            row.spoken = AppDateFormat::weekdayDayMonth(day, locale);
            rows.append(row);
        }
    }
    m_days.setRows(std::move(rows));
}

} // namespace qv
