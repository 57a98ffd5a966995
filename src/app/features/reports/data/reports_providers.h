#pragma once
// Providers of the report screens. Without a signed-in branch both fail with
// "Not ready" and nothing is requested. A loaded report stays held until a
// refresh, a Retry or a change of session or branch: no write elsewhere
// invalidates it.

#include "features/auth/data/session_cache.h"
#include "features/reports/data/reports_api.h"

#include <memory>

namespace qv {

extern const state::Provider<std::shared_ptr<ReportsApi>> reportsApiProvider;
extern const SessionProvider<OverallReport> overallReportProvider;
// Keyed by the day, "yyyy-MM-dd"; the empty key asks without a date.
extern const SessionFamily<DailyReport> dailyReportProvider;

} // namespace qv
