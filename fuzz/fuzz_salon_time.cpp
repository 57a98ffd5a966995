// The date-time parsers: the salon-time reader (and the quick reader of the
// booking lists, which must always agree with it: same digits, same instant),
// the ISO reader of the clients' dates, and the day keys of the calendar.
// The machine's zone is one with clock changes, where the readers differ most.

#include "fuzz_support.h"

#include "core/l10n/app_date_format.h"
#include "features/bookings/data/bookings_api.h"
#include "features/clients/data/client_models.h"

#include <ctime>

QV_FUZZ_INIT(qputenv("TZ", "Europe/Athens"); tzset();)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const QString text = QString::fromUtf8(qv::fuzz::bytes(data, size));
    const std::optional<QDateTime> exact = parseSalonTime(text);
    // A fresh reader each time: its per-day cache must not change a reading either.
    static SalonTimeReader shared;
    SalonTimeReader fresh;
    for (SalonTimeReader *reader : {&fresh, &shared}) {
        const std::optional<QDateTime> quick = reader->read(std::optional<QString>(text));
        if (quick.has_value() != exact.has_value())
            qv::fuzz::contractBroken(
                "SalonTimeReader",
                qPrintable(QStringLiteral("reads %1 where parseSalonTime %2: %3")
                               .arg(QLatin1String(quick ? "a time" : "none"), QLatin1String(exact ? "a time" : "none"), text)));
        if (exact
            && (quick->date() != exact->date() || quick->time() != exact->time()
                || quick->toMSecsSinceEpoch() != exact->toMSecsSinceEpoch()))
            qv::fuzz::contractBroken("SalonTimeReader",
                                     qPrintable(QStringLiteral("reads another time than parseSalonTime: ") + text));
    }
    if (exact && !exact->isValid())
        qv::fuzz::contractBroken("parseSalonTime", "gave an invalid date-time");
    if (const std::optional<QDateTime> iso = parseIsoDateTime(text); iso && !iso->isValid())
        qv::fuzz::contractBroken("parseIsoDateTime", "gave an invalid date-time");
    return 0;
}
