/*
 * Checks a typed discount and publishes an offer through the API client, with createBody() turning
 * the offer into the JSON that is sent.
 */
#include "features/offers/data/offers_api.h"

#include "core/api/api_client.h"
#include "core/api/json_reader.h"
#include "features/bookings/data/booking_models.h"

#include <QRegularExpression>

namespace qv {

std::optional<int> parseDiscount(const QString &typed)
{
    const QString text = typed.trimmed();
    // Nine digits at most always fit an int, so toInt() cannot overflow. "+15" passes and gives
    // 15; "12.5" does not match.
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d{1,9}$"));
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    // "0" and "-5" match the pattern and are refused here.
    if (value < 1 || value > 100)
        return std::nullopt;
    return value;
}

boost::json::object OffersApi::createBody(const OfferBody &offer)
{
    boost::json::object body;
    body["title"] = json::fromQString(offer.title);
    body["discount_percent"] = offer.discountPercent;
    body["ends_on"] = json::fromQString(dayKey(offer.endsOn));
    if (offer.serviceId)
        body["service_id"] = std::int64_t(*offer.serviceId);
    return body;
}

// The parameters are taken by value so that they live in the coroutine's frame while it is
// suspended.
QCoro::Task<void> OffersApi::create(OfferBody offer, QString idempotencyKey) const
{
    (void)co_await m_client->post(QStringLiteral("/offers"), createBody(offer), idempotencyKey);
}

} // namespace qv
