// The business settings ("settings") and the subscription with its invoices
// ("billing").

#include "fuzz_support.h"

#include "features/settings/data/settings_api.h"
#include "features/settings/data/settings_models.h"

// Parses the input once and gives its data object to two readers; the seed folder holds both kinds
// of reply, so each reader also meets the other's.
QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    if (!reply)
        return 0;
    // Keep the settings qualifier: qv::AppSettings is another type, the one fuzz_settings_file.cpp
    // loads.
    qv::fuzz::expectReaderContract("AppSettings::fromJson",
                                   [&] { (void)qv::settings::AppSettings::fromJson(json::dataObject(*reply)); });
    qv::fuzz::expectReaderContract("SettingsApi::parseBilling",
                                   [&] { (void)qv::settings::SettingsApi::parseBilling(json::dataObject(*reply)); });
    return 0;
}
