#pragma once
// Offers: the client only publishes them (no list, edit or delete here).

#include <boost/json.hpp>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

#include <memory>
#include <optional>

namespace qv {

class ApiClient;

// What one publish attempt sends.
struct OfferBody {
    QString title; // trimmed
    int discountPercent = 0;
    QDate endsOn; // the last day of the offer
    std::optional<qint64> serviceId; // none: all services
    bool operator==(const OfferBody &) const = default;
};

// The discount typed in the form: a whole number from 1 to 100 (trimmed); none otherwise.
std::optional<int> parseDiscount(const QString &typed);

class OffersApi {
public:
    explicit OffersApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    // POST "/offers" with the key; the reply's content is not read.
    QCoro::Task<void> create(OfferBody offer, QString idempotencyKey) const;

    // {"title", "discount_percent", "ends_on": "yyyy-MM-dd", "service_id"}, in this
    // order; "service_id" is left out for all services.
    static boost::json::object createBody(const OfferBody &offer);

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv
