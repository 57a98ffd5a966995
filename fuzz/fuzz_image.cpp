// The image decoder of downloaded pictures (logos, avatars): any bytes give
// an image or a null image, within the fuzzer's time and memory limits (an
// image that declares huge dimensions must not be allocated in full).

#include "fuzz_support.h"

#include "core/widgets/network_image.h"

QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first two bytes are the width to decode to (as a signed number:
    // zero and below decode at full size); the rest is the file.
    if (size < 2)
        return 0;
    const int decodeWidth = int(int16_t(uint16_t(data[0] << 8 | data[1])));
    const QImage image = qv::widgets::decodeImage(qv::fuzz::bytes(data + 2, size - 2), decodeWidth);
    if (!image.isNull() && (image.width() <= 0 || image.height() <= 0))
        qv::fuzz::contractBroken("decodeImage", "an image without pixels that is not null");
    return 0;
}
