// The inquiries reply ("inquiries").

#include "fuzz_support.h"

#include "features/inquiries/data/inquiry_models.h"

// Reads the same parsed object twice: whole as the payload, then its data object as a single item,
// so the item reader is also reached without a list around it.
QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    if (!reply)
        return 0;
    qv::fuzz::expectReaderContract("InquiriesPayload::fromJson", [&] { (void)InquiriesPayload::fromJson(*reply); });
    qv::fuzz::expectReaderContract("InquiryItem::fromJson", [&] { (void)InquiryItem::fromJson(json::dataObject(*reply)); });
    return 0;
}
