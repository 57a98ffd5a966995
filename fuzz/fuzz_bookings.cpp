// The bookings readers: the list ("appointments"), one booking, the counts per
// day of the calendar's week strip, and the date groups made from the list.

#include "fuzz_support.h"

#include "features/bookings/data/bookings_api.h"

QV_FUZZ_INIT(qputenv("TZ", "Europe/Athens");)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    if (!reply)
        return 0;
    qv::fuzz::expectReaderContract("BookingsApi::bookingsFromReply", [&] {
        const QList<BookingItem> list = BookingsApi::bookingsFromReply(*reply);
        (void)BookingsMock::grouped(list);
    });
    qv::fuzz::expectReaderContract("BookingsApi::bookingFromJson",
                                   [&] { (void)BookingsApi::bookingFromJson(json::dataObject(*reply)); });
    qv::fuzz::expectReaderContract("BookingsApi::countsFromReply", [&] {
        for (const auto &day : BookingsApi::countsFromReply(*reply))
            (void)qv::fuzz::touch(day.first);
    });
    return 0;
}
