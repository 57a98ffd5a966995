/*
 * Maps one summary reply onto a flat value whose money amounts are already formatted text. The
 * figures come from the revenue and stats objects, and the nested block is left to
 * DashboardHome::fromJson. Exceptions pass through, so no half-filled summary is returned.
 */
#include "features/dashboard/data/dashboard_summary.h"

#include "core/api/json_reader.h"

namespace qv {

DashboardSummary DashboardSummary::fromJson(const boost::json::object &data)
{
    const boost::json::object &revenue = json::objectOf(data, "revenue");
    const boost::json::object &stats = json::objectOf(data, "stats");
    (void)json::optionalText(data, "period");
    (void)json::optionalText(data, "period_label");

    // The two period texts read above are discarded: reading them only checks their type.
    DashboardSummary s;
    s.revenueFormatted = json::text(revenue, "formatted", QStringLiteral("€0"));
    s.bookingsCount = json::count(revenue, "bookings_count");
    s.newCustomers = json::count(revenue, "new_customers");
    s.todayBookings = json::count(stats, "today_bookings");
    s.upcomingToday = json::count(stats, "upcoming_today");
    s.pendingPaymentsFormatted = json::text(stats, "pending_payments_formatted", QStringLiteral("€0"));
    s.totalCustomers = json::count(stats, "total_customers");
    s.newCustomersMonth = json::count(stats, "new_customers_month");
    s.monthRevenueFormatted = json::text(stats, "month_revenue_formatted", QStringLiteral("€0"));
    // Passed as a pointer so that an absent block can arrive as null and become the empty home.
    s.home = DashboardHome::fromJson(json::optionalObject(data, "home"));
    return s;
}

} // namespace qv
