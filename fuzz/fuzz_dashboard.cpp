// The dashboard's readers: the summary ("dashboard/summary"'s data, also its
// copy on disk) and the home part inside it.

#include "fuzz_support.h"

#include "features/dashboard/data/dashboard_home.h"
#include "features/dashboard/data/dashboard_summary.h"

// Runs one parsed object through two readers at two depths each, so that wrapped and bare forms
// are both tried on the same bytes.
QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    if (!reply)
        return 0;
    qv::fuzz::expectReaderContract("DashboardSummary::fromJson(data)",
                                   [&] { (void)DashboardSummary::fromJson(json::dataObject(*reply)); });
    // Here the object itself is taken as the summary, without the dataObject step, so input needs
    // no wrapper to reach the reader's fields.
    qv::fuzz::expectReaderContract("DashboardSummary::fromJson", [&] { (void)DashboardSummary::fromJson(*reply); });
    qv::fuzz::expectReaderContract("DashboardHome::fromJson", [&] { (void)DashboardHome::fromJson(&*reply); });
    qv::fuzz::expectReaderContract("DashboardHome::fromJson(home)", [&] {
        (void)DashboardHome::fromJson(json::optionalObject(json::dataObject(*reply), "home"));
    });
    return 0;
}
