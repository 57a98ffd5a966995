#pragma once
// Payments: the branch's unpaid appointments, and recording one payment.

#include "features/payments/data/payment_models.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace qv {

class ApiClient;

class PaymentsApi {
public:
    explicit PaymentsApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    QCoro::Task<QList<UnpaidAppointment>> unpaid() const;
    // POST "/payments" with the key; the reply's content is not read.
    QCoro::Task<void> record(qint64 appointmentId, double amount, QString method, QString idempotencyKey) const;

    // {"appointment_id": integer, "amount": number, "method": code}, in this order.
    static boost::json::object recordBody(qint64 appointmentId, double amount, const QString &method);

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv
