/*
 * Converts pager pages to Mondays and back, and turns a day's bookings into the sorted, coloured
 * events that the timeline lays out. Pages and weeks are tied together by one Monday that sits at
 * basePage, so the two conversions undo each other only when both get the same Monday. Staff
 * filtering compares names exactly, so a chosen name should pass through effectiveStaff before
 * filterByStaff, or a name no longer loaded would leave an empty day.
 */
#include "features/calendar/presentation/calendar_weeks.h"

#include <algorithm>
#include <cmath>

namespace qv::calendar {

namespace {
const QString all = QStringLiteral("All");
} // namespace

// dayOfWeek runs from 1 for Monday to 7 for Sunday, so Thursday 17 December goes back three days
// to the 14th and a Sunday goes back six.
QDate mondayOf(const QDate &day) { return day.addDays(-(day.dayOfWeek() - 1)); }

QDate weekForPage(const QDate &baseMonday, int page) { return baseMonday.addDays(qint64(page - basePage) * 7); }

int pageForWeek(const QDate &baseMonday, const QDate &monday)
{
    // Rounds to the nearest week, so a date off a Monday still gets a page: 3 days after the base
    // gives 5000, 4 days gives 5001.
    const qint64 days = baseMonday.daysTo(monday);
    return basePage + int(std::round(double(days) / 7.0));
}

QDate sameWeekday(const QDate &monday, const QDate &day) { return monday.addDays(day.dayOfWeek() - 1); }

QStringList staffChipNames(const QList<StaffMember> &staff)
{
    QStringList names{all};
    for (const StaffMember &m : staff)
        names.append(m.name);
    return names;
}

QString effectiveStaff(const QString &chosen, const QList<StaffMember> &staff)
{
    if (chosen == all)
        return all;
    for (const StaffMember &m : staff)
        if (m.name == chosen)
            return chosen;
    return all;
}

std::optional<QRgb> chipColor(const QString &name, const QList<StaffMember> &staff)
{
    for (const StaffMember &m : staff)
        if (m.name == name)
            return m.color;
    return std::nullopt;
}

namespace {
QDateTime startOf(const BookingItem &b, const QDate &day)
{
    // A real start wins over the time text, and its own date is kept even if it differs from the
    // given day.
    if (b.startsAt)
        return *b.startsAt;
    const QStringList parts = b.time.split(QLatin1Char(':'));
    bool ok = false;
    int hour = parts.value(0).toInt(&ok);
    // Hour and minute fall back separately: "25:10" becomes 09:10 and "14:75" becomes 14:00. Empty
    // text fails toInt and gives 09:00.
    if (!ok || hour < 0 || hour > 23)
        hour = 9;
    int minute = 0;
    if (parts.size() > 1) {
        minute = parts.at(1).toInt(&ok);
        if (!ok || minute < 0 || minute > 59)
            minute = 0;
    }
    return QDateTime(day, QTime(hour, minute));
}
} // namespace

QList<CalendarEvent> toEvents(const QList<BookingItem> &bookings, const QDate &day, const QList<StaffMember> &staff)
{
    QList<CalendarEvent> events;
    events.reserve(bookings.size());
    for (const BookingItem &b : bookings) {
        CalendarEvent e;
        e.id = b.id;
        e.client = b.clientName;
        e.service = b.serviceName;
        e.staff = b.staffName;
        e.start = startOf(b, day);
        e.durationMinutes = b.durationMinutes;
        e.price = b.priceFormatted;
        e.color = b.staffColor;
        // Of two members with one name the later wins.
        for (const StaffMember &m : staff)
            if (m.name == b.staffName)
                e.color = m.color;
        events.append(e);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const CalendarEvent &a, const CalendarEvent &b) { return a.startMinute() < b.startMinute(); });
    return events;
}

QList<CalendarEvent> filterByStaff(const QList<CalendarEvent> &events, const QString &staff)
{
    if (staff == all)
        return events;
    QList<CalendarEvent> kept;
    for (const CalendarEvent &e : events)
        if (e.staff == staff)
            kept.append(e);
    return kept;
}

} // namespace qv::calendar
