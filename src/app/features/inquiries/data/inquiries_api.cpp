/*
 * Sends the inquiries requests through the shared ApiClient; the list reply is parsed after the
 * await, so a value of the wrong type reaches the awaiting caller as an exception.
 */
#include "features/inquiries/data/inquiries_api.h"

#include "core/api/api_client.h"
#include "core/api/api_path.h"

namespace qv {

QCoro::Task<InquiriesPayload> InquiriesApi::list() const
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/inquiries"));
    co_return InquiriesPayload::fromJson(reply);
}

QCoro::Task<void> InquiriesApi::toggleRead(QString id) const
{
    const QString path = recordPath(QStringLiteral("/inquiries/"), id, QStringLiteral("/read"));
    co_await m_client->patch(path);
}

} // namespace qv
