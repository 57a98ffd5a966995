// The count-up number parser: any text gives its first number or none, the
// number renders back in its own format, and a counter shown that text (its
// count run to any point) never fails.

#include "fuzz_support.h"

#include "core/motion/count_up.h"

#include <cmath>
#include <cstring>

QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using qv::motion::Num;
    // An optional first line holds a progress value for the counter.
    double progress = 0.5;
    if (size >= sizeof(double) + 1 && data[0] == 0xFF) {
        std::memcpy(&progress, data + 1, sizeof(double));
        data += sizeof(double) + 1;
        size -= sizeof(double) + 1;
    }
    const QString text = QString::fromUtf8(qv::fuzz::bytes(data, size));
    if (const std::optional<Num> num = Num::parse(text)) {
        if (num->decimals < 0 || num->decimals > 2)
            qv::fuzz::contractBroken("Num::parse", "decimals outside 0-2");
        (void)qv::fuzz::touch(num->render(num->value));
        (void)qv::fuzz::touch(num->render(0));
        (void)qv::fuzz::touch(num->render(num->value / 3));
    }
    CountUpCounter counter;
    counter.setText(QStringLiteral("1.234"));
    counter.setText(text);
    counter.setProgress(progress);
    (void)qv::fuzz::touch(counter.displayText());
    counter.setProgress(1);
    (void)qv::fuzz::touch(counter.displayText());
    return 0;
}
