#pragma once
// The dashboard's warm-up of the other front-desk tabs: today's and the
// upcoming bookings, today's day list, this week's day counts and the whole
// clients list start loading while the owner looks at the dashboard, so
// those tabs open with their data. Results and failures are ignored here;
// each tab shows its own error when opened. Providers that already hold a
// value are not fetched again.

#include <QDate>
#include <QString>
#include <QStringList>

namespace qv::state {
class Container;
}

namespace qv {

// The keys of the five loads for `today`: "today" and "upcoming" bookings,
// today's day key, the day key of this week's Monday, and the empty client
// search.
struct FrontDeskWarmUpKeys {
    QString todayFilter = QStringLiteral("today");
    QString upcomingFilter = QStringLiteral("upcoming");
    QString dayKey;
    QString weekMondayKey;
    QString clientSearch;
    bool operator==(const FrontDeskWarmUpKeys &) const = default;
};
FrontDeskWarmUpKeys frontDeskWarmUpKeys(const QDate &today);

// Starts the five loads (reading a provider starts it; one that holds a
// value is not fetched again); never throws.
void warmUpFrontDesk(state::Container &container, const QDate &today);

} // namespace qv
