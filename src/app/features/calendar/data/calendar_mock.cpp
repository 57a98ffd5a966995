/*
 * Does a booking's time arithmetic on whole minutes of the wall clock, counted from Julian day 0,
 * so that no time-zone rule takes part until the end is turned back into a QDateTime.
 */
#include "features/calendar/data/calendar_mock.h"

namespace qv {

namespace {
constexpr qint64 minutesPerDay = 24 * 60;

// Floor division, for minutes before the epoch of the count as well.
qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Drops the whole days first: minute 1455 becomes 15 and reads "00:15", and -15 becomes 1425 and
// reads "23:45".
QString clock(qint64 minute)
{
    const qint64 inDay = minute - floorDiv(minute, minutesPerDay) * minutesPerDay;
    return QStringLiteral("%1:%2").arg(inDay / 60, 2, 10, QLatin1Char('0')).arg(inDay % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

// Seconds are dropped.
qint64 CalendarEvent::startMinute() const
{
    const QTime t = start.time();
    return start.date().toJulianDay() * minutesPerDay + t.hour() * 60 + t.minute();
}

QDateTime CalendarEvent::end() const
{
    // A start at 23:30 plus 45 minutes is minute 1455 of that day, which gives the next day at
    // 00:15.
    const qint64 e = endMinute();
    const qint64 day = floorDiv(e, minutesPerDay);
    const qint64 inDay = e - day * minutesPerDay;
    return QDateTime(QDate::fromJulianDay(day), QTime(int(inDay / 60), int(inDay % 60)), start.timeSpec());
}

QString CalendarEvent::timeRange() const { return clock(startMinute()) + QStringLiteral(" – ") + clock(endMinute()); }

} // namespace qv
