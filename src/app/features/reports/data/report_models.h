#pragma once
// The branch's two reports as the service computes and formats them. The
// client shows every figure and money text as sent; it never adds them up.
// Reading is strict (json_reader.h): one member of the wrong type, even in
// the per-day figures that are read and then dropped, fails the whole report.

#include <boost/json.hpp>

#include <QList>
#include <QString>

namespace qv {

// One entry of the overall report's top services or top staff.
struct NamedStat {
    QString name;
    int count = 0;
    QString revenueFormatted = QStringLiteral("€0");
    bool operator==(const NamedStat &) const = default;

    static NamedStat fromJson(const boost::json::object &o);
};

struct OverallReport {
    QString rangeLabel;
    int total = 0;
    int completed = 0;
    int cancelled = 0;
    QString revenueFormatted = QStringLiteral("€0");
    QList<NamedStat> topServices; // in reply order
    QList<NamedStat> topStaff; // in reply order
    bool operator==(const OverallReport &) const = default;

    // Reads the "data" member of a "/reports/overall" reply.
    static OverallReport fromJson(const boost::json::object &data);
};

// One appointment of the daily report.
struct DailyAppointmentRow {
    QString id; // the text form of the reply's id
    QString time; // the service's text, shown as sent
    QString client;
    QString service;
    QString staff;
    QString priceFormatted = QStringLiteral("€0");
    bool operator==(const DailyAppointmentRow &) const = default;

    static DailyAppointmentRow fromJson(const boost::json::object &o);
};

struct DailyReport {
    QString dateLabel;
    int bookings = 0;
    int completed = 0;
    int cancelled = 0;
    QString revenueFormatted = QStringLiteral("€0");
    QList<DailyAppointmentRow> appointments; // in reply order
    bool operator==(const DailyReport &) const = default;

    // Reads the "data" member of a "/reports/daily" reply.
    static DailyReport fromJson(const boost::json::object &data);
};

} // namespace qv
