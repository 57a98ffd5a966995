/*
 * Turns the two payment calls into requests on the shared ApiClient: a GET whose reply is parsed
 * into the unpaid appointments, and a POST whose body comes from recordBody.
 */
#include "features/payments/data/payments_api.h"

#include "core/api/api_client.h"
#include "core/api/json_reader.h"

namespace qv {

QCoro::Task<QList<UnpaidAppointment>> PaymentsApi::unpaid() const
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/payments/unpaid"));
    co_return UnpaidAppointment::listFromReply(reply);
}

boost::json::object PaymentsApi::recordBody(qint64 appointmentId, double amount, const QString &method)
{
    boost::json::object body;
    body["appointment_id"] = std::int64_t(appointmentId);
    body["amount"] = amount; // written as a plain decimal ("12.5") by the client's serializer
    body["method"] = json::fromQString(method);
    return body;
}

// The strings are taken by value, so the suspended coroutine owns them while the request runs.
QCoro::Task<void> PaymentsApi::record(qint64 appointmentId, double amount, QString method, QString idempotencyKey) const
{
    (void)co_await m_client->post(QStringLiteral("/payments"), recordBody(appointmentId, amount, method), idempotencyKey);
}

} // namespace qv
