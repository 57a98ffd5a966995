#pragma once
// The dashboard figures per period ("today", "week", "month", "year"; the text
// is sent unchanged).
//
// The first load of a period shows the copy on disk at once (when there is a
// readable one) and replaces it with the fresh figures when they arrive. Later
// loads fetch directly and fall back to the disk copy on any ApiException (the
// service unreachable, any error status); a malformed reply is the provider's
// error. Without a signed-in branch the provider fails with ApiException
// "Not ready" and sends nothing.

#include "core/state/provider_container.h"
#include "features/auth/data/auth_models.h"
#include "features/auth/data/session_cache.h"
#include "features/dashboard/data/dashboard_summary.h"

#include <QString>

namespace qv {

extern const SessionFamily<DashboardSummary> dashboardSummaryProvider;

// The disk copy's key: "dashboard_" + branch id + "_" + period. Copies are
// kept per branch; the folder is emptied at every sign-in and sign-out, so
// they never serve another user.
QString dashboardDiskKey(const AuthSession &session, const QString &period);

} // namespace qv
