#pragma once
// The inquiries endpoints.

#include "features/inquiries/data/inquiry_models.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace qv {

class ApiClient;

class InquiriesApi {
public:
    explicit InquiriesApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    // GET "/inquiries".
    QCoro::Task<InquiriesPayload> list() const;
    // PATCH "/inquiries/<id>/read": the service flips read and unread; the reply's content is not used.
    QCoro::Task<void> toggleRead(QString id) const;

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv
