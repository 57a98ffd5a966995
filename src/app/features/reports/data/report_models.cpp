/*
 * Reads the two report replies into plain structs, each fromJson taking one JSON object and
 * handing nested objects to the reader of their own type. The values are copied as sent, with no
 * sums or checks between them. Some members are read and thrown away, so that their type is still
 * checked. Lists are appended in a single pass, which keeps the reply's order.
 */
#include "features/reports/data/report_models.h"

#include "core/api/json_reader.h"

namespace qv {

namespace {
// The fallback for the money texts that are shown, equal to the default of those members in the
// structs.
const QString noMoney = QStringLiteral("€0");
} // namespace

NamedStat NamedStat::fromJson(const boost::json::object &o)
{
    NamedStat stat;
    stat.name = json::text(o, "name");
    stat.count = json::count(o, "count");
    // The fallback is given here as well because this assignment overwrites the member's default.
    stat.revenueFormatted = json::text(o, "revenue_formatted", noMoney);
    return stat;
}

OverallReport OverallReport::fromJson(const boost::json::object &data)
{
    OverallReport report;
    report.rangeLabel = json::text(data, "range_label");
    // The figures sit one level down, in "summary", while the range label and the lists are direct
    // members of data.
    const boost::json::object &summary = json::objectOf(data, "summary");
    report.total = json::count(summary, "total");
    report.completed = json::count(summary, "completed");
    report.cancelled = json::count(summary, "cancelled");
    report.revenueFormatted = json::text(summary, "revenue_formatted", noMoney);
    for (const boost::json::value &v : json::arrayOf(data, "top_services"))
        report.topServices.append(NamedStat::fromJson(json::asObject(v, "top service")));
    for (const boost::json::value &v : json::arrayOf(data, "top_staff"))
        report.topStaff.append(NamedStat::fromJson(json::asObject(v, "top staff member")));
    // No per-day figures are shown, but a malformed day still fails the report.
    for (const boost::json::value &v : json::arrayOf(data, "per_day")) {
        // Both lists are already filled at this point, but a throw here discards the whole local
        // report, so no half-read one gets out.
        const boost::json::object &day = json::asObject(v, "day");
        (void)json::text(day, "date");
        (void)json::count(day, "bookings");
        (void)json::text(day, "revenue_formatted");
    }
    return report;
}

DailyAppointmentRow DailyAppointmentRow::fromJson(const boost::json::object &o)
{
    DailyAppointmentRow row;
    // The id is kept as text, which serves as the row's key and in the booking path later.
    row.id = json::textFormOf(o, "id");
    row.time = json::text(o, "time");
    row.client = json::text(o, "client");
    row.service = json::text(o, "service");
    row.staff = json::text(o, "staff");
    row.priceFormatted = json::text(o, "price_formatted", noMoney);
    (void)json::text(o, "status");
    // The status read just above is dropped: no field of the row holds it.
    return row;
}

DailyReport DailyReport::fromJson(const boost::json::object &data)
{
    DailyReport report;
    report.dateLabel = json::text(data, "date_label");
    const boost::json::object &stats = json::objectOf(data, "stats");
    report.bookings = json::count(stats, "bookings");
    report.completed = json::count(stats, "completed");
    report.cancelled = json::count(stats, "cancelled");
    // The stats also carry "upcoming", which is read below for its type alone and kept nowhere.
    report.revenueFormatted = json::text(stats, "revenue_formatted", noMoney);
    (void)json::count(stats, "upcoming");
    for (const boost::json::value &v : json::arrayOf(data, "appointments"))
        report.appointments.append(DailyAppointmentRow::fromJson(json::asObject(v, "appointment")));
    return report;
}

} // namespace qv
