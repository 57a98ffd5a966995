#pragma once
// The reviews endpoints.

#include "features/reviews/data/review_models.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace qv {

class ApiClient;

class ReviewsApi {
public:
    explicit ReviewsApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    // GET "/reviews".
    QCoro::Task<ReviewsPayload> list() const;
    // POST "/reviews" without an idempotency key; "comment" only when not
    // empty. The created review is read from the reply's "data" where it can
    // be, else from what was sent: a created review is never reported as a
    // failure because of a member nobody uses.
    QCoro::Task<ReviewItem> create(QString clientName, int rating, QString comment, bool isVisible) const;
    // DELETE "/reviews/<id>"; the reply's content is not used.
    QCoro::Task<void> remove(QString id) const;
    // PATCH "/reviews/<id>/visibility": the service flips it.
    QCoro::Task<void> toggleVisibility(QString id) const;

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv
