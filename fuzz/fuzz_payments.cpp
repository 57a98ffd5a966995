// The unpaid appointments the payment form offers ("payments/unpaid").

#include "fuzz_support.h"

#include "features/payments/data/payment_models.h"

// Parses the input into a JSON object and hands it whole to a single list reader.
QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    // 0, not -1: libFuzzer may still keep such an input in its corpus.
    if (!reply)
        return 0;
    qv::fuzz::expectReaderContract("UnpaidAppointment::listFromReply", [&] { (void)UnpaidAppointment::listFromReply(*reply); });
    return 0;
}
