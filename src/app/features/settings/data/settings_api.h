#pragma once
// The business settings and billing endpoints: "/settings" (GET, PATCH),
// "/billing" and "/billing/cancel".

#include "features/settings/data/settings_models.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace qv {
class ApiClient;
}

namespace qv::settings {

class SettingsApi {
public:
    explicit SettingsApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    QCoro::Task<AppSettings> show() const;
    // PATCH "/settings" with one of the four change bodies; the reply is read like show()'s.
    QCoro::Task<AppSettings> update(boost::json::object body) const;
    QCoro::Task<BillingInfo> billing() const;
    // POST "/billing/cancel" without a body or idempotency key.
    QCoro::Task<BillingInfo> cancelSubscription() const;

    // The reader shared by the two billing replies, given their "data".
    static BillingInfo parseBilling(const boost::json::object &data);

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv::settings
