/*
 * Declares a thin client for the feed and its read state; the shared pointer keeps the ApiClient
 * alive as long as this object.
 */
#pragma once
// The notifications endpoints.

#include "notification_models.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace qv {

class ApiClient;

class NotificationsApi {
public:
    explicit NotificationsApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    QCoro::Task<NotificationsFeed> feed() const;
    QCoro::Task<void> markAllRead() const;

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv
