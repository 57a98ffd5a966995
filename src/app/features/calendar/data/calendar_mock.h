#pragma once
// One booking as the calendar's day timeline shows it. Times are the salon's
// wall-clock values: the end and the time range are worked out on the clock's
// own digits, so a daylight-saving change neither shifts nor drops a block.

#include <QDateTime>
#include <QRgb>
#include <QString>

namespace qv {

struct CalendarEvent {
    QString id;
    QString client;
    QString service;
    QString staff;
    QDateTime start;
    int durationMinutes = 0;
    QRgb color = 0;
    QString price;

    // Minutes since the start of the Julian calendar, on the clock's digits.
    qint64 startMinute() const;
    qint64 endMinute() const { return startMinute() + durationMinutes; }
    // The start plus the duration, on the clock's digits.
    QDateTime end() const;
    // "HH:mm – HH:mm" (24-hour); "23:30 – 00:15" across midnight.
    QString timeRange() const;

    bool operator==(const CalendarEvent &) const = default;
};

} // namespace qv
