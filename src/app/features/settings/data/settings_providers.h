#pragma once
// Providers of the business settings and billing. Without a signed-in branch
// both fail with "Not ready" and nothing is requested; a sign-out or another
// branch invalidates them (session caches).

#include "core/state/provider_container.h"
#include "features/auth/data/session_cache.h"
#include "features/settings/data/settings_api.h"

#include <memory>

namespace qv::settings {

extern const state::Provider<std::shared_ptr<SettingsApi>> settingsApiProvider;
extern const SessionProvider<AppSettings> settingsProvider;
extern const SessionProvider<BillingInfo> billingProvider;

} // namespace qv::settings
