/*
 * Fetches the business settings and billing through one shared SettingsApi. Each compute function
 * reads that API from its provider and awaits a single call, and the session providers at the end
 * wrap these functions with their cache rank.
 */
#include "features/settings/data/settings_providers.h"

#include "core/api/api_providers.h"

namespace qv::settings {

const state::Provider<std::shared_ptr<SettingsApi>> settingsApiProvider{
    [](state::Ref ref) { return std::make_shared<SettingsApi>(ref.watch(apiClientProvider)); }};

namespace {
// The session argument stays unnamed because show() is called without any session data.
QCoro::Task<AppSettings> computeSettings(state::AsyncRef<AppSettings> ref, AuthSession)
{
    const std::shared_ptr<SettingsApi> api = ref.read(settingsApiProvider);
    co_return co_await api->show();
}

QCoro::Task<BillingInfo> computeBilling(state::AsyncRef<BillingInfo> ref, AuthSession)
{
    const std::shared_ptr<SettingsApi> api = ref.read(settingsApiProvider);
    co_return co_await api->billing();
}
} // namespace

const SessionProvider<AppSettings> settingsProvider{SessionCacheRank::settings, WhenNotReady::fail, &computeSettings};
const SessionProvider<BillingInfo> billingProvider{SessionCacheRank::billing, WhenNotReady::fail, &computeBilling};

} // namespace qv::settings
