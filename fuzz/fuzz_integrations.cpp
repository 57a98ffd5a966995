// The integrations reply ("integrations"): the booking link, the embed, WhatsApp,
// Google and Stripe blocks.

#include "fuzz_support.h"

#include "features/integrations/data/integrations_api.h"

QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    if (!reply)
        return 0;
    qv::fuzz::expectReaderContract("IntegrationsPayload::fromJson",
                                   [&] { (void)integrations::IntegrationsPayload::fromJson(json::dataObject(*reply)); });
    return 0;
}
