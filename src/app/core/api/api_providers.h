#pragma once
// The providers of the REST client and the secure storage wrapper.

#include "core/api/api_client.h"
#include "core/api/token_storage.h"
#include "core/config/app_settings.h"
#include "core/state/provider_container.h"

#include <memory>
#include <optional>

namespace qv {

// The secure storage wrapper (a small value; every copy reaches the same store).
extern const state::Provider<TokenStorage> tokenStorageProvider;

// The service settings: the settings file over the build defaults, read once
// per container. setAppSettingsOverride replaces them (tests, the demo).
extern const state::Provider<AppSettings> appSettingsProvider;
void setAppSettingsOverride(std::optional<AppSettings> settings);

// The one REST client. Shared, so a request in flight keeps it alive.
extern const state::Provider<std::shared_ptr<ApiClient>> apiClientProvider;

} // namespace qv
