// The notification feed ("notifications"' data) and its items.

#include "fuzz_support.h"

#include "features/notifications/data/notification_models.h"

// Feeds one parsed JSON object to both readers in turn; a TypeError or FormatError from the first
// is swallowed, so the second still runs.
QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    if (!reply)
        return 0;
    // dataObject runs inside the lambda, so its TypeError or FormatError counts as a permitted
    // refusal too.
    qv::fuzz::expectReaderContract("NotificationsFeed::fromJson",
                                   [&] { (void)NotificationsFeed::fromJson(json::dataObject(*reply)); });
    qv::fuzz::expectReaderContract("NotificationItem::fromJson", [&] { (void)NotificationItem::fromJson(*reply); });
    return 0;
}
