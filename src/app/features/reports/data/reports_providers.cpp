/*
 * Wires the reports into the provider container. The compute functions read the shared ReportsApi
 * and await one call each, and the session providers at the end decide when they run.
 */
#include "features/reports/data/reports_providers.h"

#include "core/api/api_providers.h"

namespace qv {

const state::Provider<std::shared_ptr<ReportsApi>> reportsApiProvider{
    [](state::Ref ref) { return std::make_shared<ReportsApi>(ref.watch(apiClientProvider)); }};

namespace {
QCoro::Task<OverallReport> computeOverall(state::AsyncRef<OverallReport> ref, AuthSession)
{
    const std::shared_ptr<ReportsApi> api = ref.read(reportsApiProvider);
    co_return co_await api->overall();
}

// The family's key arrives as day and goes to the API unchanged, so each day is loaded and held
// separately.
QCoro::Task<DailyReport> computeDaily(state::AsyncRef<DailyReport> ref, AuthSession, QString day)
{
    const std::shared_ptr<ReportsApi> api = ref.read(reportsApiProvider);
    co_return co_await api->daily(day);
}
} // namespace

// Failing keeps a missing session apart from a real report whose figures are all zero.
const SessionProvider<OverallReport> overallReportProvider{SessionCacheRank::overallReport, WhenNotReady::fail, &computeOverall};
const SessionFamily<DailyReport> dailyReportProvider{SessionCacheRank::dailyReport, WhenNotReady::fail, &computeDaily};

} // namespace qv
