// The reviews reply ("reviews": the list and its average).

#include "fuzz_support.h"

#include "features/reviews/data/review_models.h"

// Tries each parsed object as a whole list reply and, through its data object, as a single review.
QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    if (!reply)
        return 0;
    qv::fuzz::expectReaderContract("ReviewsPayload::fromJson", [&] { (void)ReviewsPayload::fromJson(*reply); });
    // The seeds include the reply to a created review, which suits this reader.
    qv::fuzz::expectReaderContract("ReviewItem::fromJson", [&] { (void)ReviewItem::fromJson(json::dataObject(*reply)); });
    return 0;
}
