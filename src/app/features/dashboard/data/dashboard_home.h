#pragma once
// The "home" block of the dashboard summary: today's schedule, the upcoming
// list, revenue per period, top services and new customers. Plain immutable
// values, read strictly: a member of the wrong JSON type fails the whole
// summary with TypeError; non-object list elements are skipped.

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <boost/json.hpp>

#include <optional>

namespace qv {

struct HomeAppointment {
    int id = 0;
    std::optional<QDateTime> startsAt;
    QString time;
    int duration = 0;
    QString status = QStringLiteral("confirmed");
    QString client;
    QString service;
    QString staff;

    static HomeAppointment fromJson(const boost::json::object &json);

    // startsAt plus duration minutes; none without a start.
    std::optional<QDateTime> endsAt() const;
    // Running now: status exactly "pending" or "confirmed" and now in [start, end).
    bool inProgress() const;
    bool inProgress(const QDateTime &now) const;

    bool operator==(const HomeAppointment &) const = default;
};

struct RevenueBar {
    std::optional<QString> label;
    double value = 0.0;
    bool operator==(const RevenueBar &) const = default;
};

struct RevenueOverview {
    QString totalFormatted = QStringLiteral("€0");
    std::optional<int> changePercent;
    QList<RevenueBar> bars;

    static RevenueOverview fromJson(const boost::json::object &json);
    bool operator==(const RevenueOverview &) const = default;
};

struct TopService {
    QString name;
    int bookings = 0;
    QString revenueFormatted = QStringLiteral("€0");

    static TopService fromJson(const boost::json::object &json);
    bool operator==(const TopService &) const = default;
};

struct DashboardHome {
    QList<HomeAppointment> schedule;
    int upcomingCount = 0;
    QList<HomeAppointment> upcomingItems;
    // Keyed by period, in the order the reply sends them.
    QList<QPair<QString, RevenueOverview>> revenueOverview;
    QList<QPair<QString, QList<TopService>>> topServices;
    int newCustomersThisMonth = 0;
    int newCustomersPreviousMonth = 0;
    QStringList recentCustomers;

    // The empty value stands for a missing or null "home".
    static const DashboardHome &empty();
    static DashboardHome fromJson(const boost::json::object *home);

    std::optional<RevenueOverview> overviewFor(const QString &period) const;
    QList<TopService> topServicesFor(const QString &period) const;

    bool operator==(const DashboardHome &) const = default;
};

// Up to two initials of a dashboard row's name, upper-cased; empty for a blank name.
QString initialsOf(const QString &name);
// A stable palette index for a name: a 31-bit ×31 hash of its UTF-16 units modulo count (0 for count 0).
int avatarColorIndex(const QString &name, int count);

} // namespace qv
