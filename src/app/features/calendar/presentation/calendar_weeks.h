#pragma once
// The calendar's week arithmetic and the events it builds from a day's
// bookings. Every step is in calendar days (QDate), never in hours, so a week
// with a daylight-saving change still runs from Monday to Sunday.

#include "features/bookings/data/booking_models.h"
#include "features/calendar/data/calendar_mock.h"
#include "features/catalog/data/catalog_models.h"

#include <QDate>
#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

namespace qv::calendar {

// The pager's page of the opening week.
inline constexpr int basePage = 5000;

QDate mondayOf(const QDate &day);
QDate weekForPage(const QDate &baseMonday, int page);
int pageForWeek(const QDate &baseMonday, const QDate &monday);
// The day of `monday`'s week with the weekday of `day`.
QDate sameWeekday(const QDate &monday, const QDate &day);

// The staff chips' names: "All", then the loaded staff in list order.
QStringList staffChipNames(const QList<StaffMember> &staff);
// The filter in force: `chosen` when a chip has that name, else "All" (the
// choice itself is kept, so it comes back with the name).
QString effectiveStaff(const QString &chosen, const QList<StaffMember> &staff);
// A chip's dot: the first member of that name's colour.
std::optional<QRgb> chipColor(const QString &name, const QList<StaffMember> &staff);

// One event per booking, sorted by start (stable): a booking without a start
// sits on `day` at its time text ("HH:mm"; hour 9 and minute 0 when unreadable);
// the colour is the last staff member of that name's, else the booking's own.
QList<CalendarEvent> toEvents(const QList<BookingItem> &bookings, const QDate &day, const QList<StaffMember> &staff);
// The events of one staff name; all of them for "All".
QList<CalendarEvent> filterByStaff(const QList<CalendarEvent> &events, const QString &staff);

} // namespace qv::calendar
