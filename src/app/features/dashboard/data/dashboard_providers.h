#pragma once
// The dashboard figures per period ("today", "week", "month", "year"; the text
// is sent unchanged).
//
// The first load of a period shows the copy on disk at once (when there is a
// readable one) and replaces it with the fresh figures when they arrive. Later
// loads fetch directly and fall back to the disk copy only when the service
// cannot be reached or fails on its side (5xx); a 4xx or a malformed reply is
// the provider's error. Without a signed-in branch the provider fails with
// ApiException "Not ready" and sends nothing.

#include "core/state/provider_container.h"
#include "features/auth/data/auth_models.h"
#include "features/auth/data/session_cache.h"
#include "features/dashboard/data/dashboard_summary.h"

#include <QString>

namespace qv {

extern const SessionFamily<DashboardSummary> dashboardSummaryProvider;

// The disk copy's key: the branch, the period and a tag of the user and
// business, so one user's or branch's figures never serve another.
QString dashboardDiskKey(const AuthSession &session, const QString &period);

} // namespace qv
