#pragma once
// The business's figures for one period, from GET "/dashboard/summary".

#include "features/dashboard/data/dashboard_home.h"

#include <QString>

#include <boost/json.hpp>

namespace qv {

struct DashboardSummary {
    QString revenueFormatted = QStringLiteral("€0");
    int bookingsCount = 0;
    int newCustomers = 0;
    int todayBookings = 0;
    int upcomingToday = 0;
    QString pendingPaymentsFormatted = QStringLiteral("€0");
    int totalCustomers = 0;
    int newCustomersMonth = 0;
    QString monthRevenueFormatted = QStringLiteral("€0");
    DashboardHome home;

    // From the reply's "data" object. Counts truncate toward zero; a member of
    // the wrong JSON type fails with TypeError, a count out of range with FormatError.
    static DashboardSummary fromJson(const boost::json::object &data);

    bool operator==(const DashboardSummary &) const = default;
};

} // namespace qv
