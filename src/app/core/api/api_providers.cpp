/*
 * Wires up the settings, the token storage and the REST client as providers. The client is built
 * from the other two, and building it also hands its TLS configuration to the image widgets.
 */
#include "core/api/api_providers.h"

#include "core/widgets/network_image.h"

namespace qv {

namespace {
std::optional<AppSettings> &settingsOverride()
{
    // One value for the whole process, made on first use.
    static std::optional<AppSettings> value;
    return value;
}

AppSettings computeSettings(state::Ref)
{
    // Looked at only while the settings are computed, so an override has to be set before that.
    if (settingsOverride())
        return *settingsOverride();
    return AppSettings::load();
}

std::shared_ptr<ApiClient> computeApiClient(state::Ref ref)
{
    auto client = std::make_shared<ApiClient>(ref.watch(tokenStorageProvider), ref.watch(appSettingsProvider));
    // The service's images (a logo, say) are checked against the same authorities.
    widgets::setImageTlsConfiguration(client->tlsConfiguration());
    return client;
}
} // namespace

void setAppSettingsOverride(std::optional<AppSettings> settings) { settingsOverride() = std::move(settings); }

const state::Provider<TokenStorage> tokenStorageProvider{[](state::Ref) { return TokenStorage(); }};
const state::Provider<AppSettings> appSettingsProvider{&computeSettings};
const state::Provider<std::shared_ptr<ApiClient>> apiClientProvider{&computeApiClient};

} // namespace qv
