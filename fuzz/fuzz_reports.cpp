// The overall and daily report replies ("reports/overall", "reports/daily").

#include "fuzz_support.h"

#include "features/reports/data/report_models.h"

// Runs two report readers over the same data object, whichever report the input resembles, so each
// also meets the other's fields.
QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    if (!reply)
        return 0;
    // A TypeError or FormatError ends only this reader; the daily one below still runs.
    qv::fuzz::expectReaderContract("OverallReport::fromJson", [&] { (void)OverallReport::fromJson(json::dataObject(*reply)); });
    qv::fuzz::expectReaderContract("DailyReport::fromJson", [&] { (void)DailyReport::fromJson(json::dataObject(*reply)); });
    return 0;
}
