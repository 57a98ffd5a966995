// The company profile (the "settings" reply's data).

#include "fuzz_support.h"

#include "features/company/data/company_profile.h"

// Parses the fuzzer's bytes into a JSON object and hands its data part to the profile reader;
// input that yields no object ends the run early.
QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    if (!reply)
        return 0;
    qv::fuzz::expectReaderContract("CompanyProfile::fromJson",
                                   [&] { (void)CompanyProfile::fromJson(json::dataObject(*reply)); });
    return 0;
}
