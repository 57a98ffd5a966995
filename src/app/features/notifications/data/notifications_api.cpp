/*
 * Fetches the feed with a GET whose "data" object becomes a NotificationsFeed, and marks
 * everything read with a POST that sends no body.
 */
#include "notifications_api.h"

#include "core/api/api_client.h"
#include "core/api/json_reader.h"

namespace qv {

QCoro::Task<NotificationsFeed> NotificationsApi::feed() const
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/notifications"));
    co_return NotificationsFeed::fromJson(json::dataObject(reply));
}

QCoro::Task<void> NotificationsApi::markAllRead() const
{
    co_await m_client->post(QStringLiteral("/notifications/mark-all-read"));
}

} // namespace qv
