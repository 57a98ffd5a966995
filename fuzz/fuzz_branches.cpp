// The branch list ("branches") read into branch details.

#include "fuzz_support.h"

#include "core/api/data_list.h"
#include "features/branches/data/branch_detail.h"

// Feeds the fuzzer's bytes, once they parse into a JSON object, to the branch reader through the
// shared list helper and drops the list: only how the reading ends matters.
QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    if (!reply)
        return 0;
    qv::fuzz::expectReaderContract("BranchDetail::fromJson",
                                   [&] { (void)json::dataList<BranchDetail>(*reply, &BranchDetail::fromJson); });
    return 0;
}
