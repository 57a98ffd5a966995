// The route/location parser: any address text reads as a location, and the
// location's own text form reads back as the same location.

#include "fuzz_support.h"

#include "core/routing/location.h"

QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv::routing;
    const QString text = QString::fromUtf8(qv::fuzz::bytes(data, size));
    const Location location = Location::parse(text);
    const QString uri = location.uri();
    (void)qv::fuzz::touch(decodePercent(text));
    (void)qv::fuzz::touch(encodeSegment(text));
    const Location again = Location::parse(uri);
    if (again.uri() != uri)
        qv::fuzz::contractBroken("Location", "the text form does not read back as itself");
    return 0;
}
