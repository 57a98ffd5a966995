#include "features/dashboard/data/dashboard_providers.h"

#include "core/cache/disk_cache.h"
#include "core/errors/errors.h"
#include "core/utils/detached.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/session_cache.h"

#include <memory>
#include <optional>

namespace qv {

namespace {
using SummaryRef = state::AsyncRef<DashboardSummary>;

std::optional<DashboardSummary> readDiskCopy(const QString &key)
{
    const std::optional<boost::json::object> copy = DiskCache::read(key);
    if (!copy)
        return std::nullopt;
    try {
        return DashboardSummary::fromJson(*copy);
    } catch (...) {
        return std::nullopt; // an unreadable copy counts as none
    }
}

// Parses before it writes, so a malformed reply never replaces a good copy,
// and writes only while this computation is current.
QCoro::Task<DashboardSummary> fetchStep(SummaryRef ref, std::shared_ptr<AuthApi> api, QString period, QString key)
{
    const boost::json::object data = co_await api->dashboardSummaryJson(period);
    DashboardSummary summary = DashboardSummary::fromJson(data);
    if (ref.isAlive())
        DiskCache::write(key, data);
    co_return summary;
}

QCoro::Task<void> refreshAfterDiskCopy(SummaryRef ref, std::shared_ptr<AuthApi> api, QString period, QString key)
{
    try {
        DashboardSummary fresh = co_await fetchStep(ref, api, period, key);
        if (ref.isAlive())
            ref.setValue(std::move(fresh));
    } catch (...) {
        // The disk copy stays the value; a failed background refresh shows nothing.
    }
}

QCoro::Task<DashboardSummary> computeSummary(SummaryRef ref, AuthSession session, QString period)
{
    const QString key = dashboardDiskKey(session, period);
    const std::shared_ptr<AuthApi> api = ref.read(authApiProvider);

    if (!ref.state().hasValue()) {
        if (std::optional<DashboardSummary> copy = readDiskCopy(key)) {
            detach(refreshAfterDiskCopy(ref, api, period, key), "Dashboard refresh");
            co_return std::move(*copy);
        }
    }

    // Any refusal of the service (unreachable, an error status) is answered
    // from the disk copy when there is one; a malformed reply is not.
    std::optional<ApiException> failure;
    try {
        co_return co_await fetchStep(ref, api, period, key);
    } catch (const ApiException &e) {
        failure = e;
    }
    if (std::optional<DashboardSummary> copy = readDiskCopy(key))
        co_return std::move(*copy);
    throw *failure;
}
} // namespace

QString dashboardDiskKey(const AuthSession &session, const QString &period)
{
    // The copies belong to the signed-in user alone: the folder is emptied at
    // every sign-in and whenever the session ends.
    return QStringLiteral("dashboard_") + session.salonId.value_or(QString()) + QLatin1Char('_') + period;
}

const SessionFamily<DashboardSummary> dashboardSummaryProvider{SessionCacheRank::dashboardSummary, WhenNotReady::fail,
                                                               &computeSummary};

} // namespace qv
