/*
 * Sends the review requests through the shared ApiClient and reads their replies. list() lets a
 * reading error out to its caller, while create() falls back on the values it sent, because by the
 * time its reply is read the service has already accepted the review. A request that fails still
 * throws out of each method's co_await.
 */
#include "features/reviews/data/reviews_api.h"

#include "core/api/api_client.h"
#include "core/api/api_path.h"
#include "core/api/json_reader.h"

namespace qv {

namespace {
// The created review: the reply's own members where they read, else the sent values.
ReviewItem createdReview(const boost::json::object &reply, const ReviewItem &sent)
{
    ReviewItem item = sent;
    try {
        const boost::json::object &data = json::dataObject(reply);
        item.id = json::textFormOf(data, "id");
        // The checks for presence keep the sent value when the reply leaves a member out; the
        // reader alone would put its own default there, such as an empty name.
        if (data.contains("client_name"))
            item.clientName = json::text(data, "client_name");
        if (data.contains("rating"))
            item.rating = json::count(data, "rating");
        if (data.contains("comment"))
            item.comment = json::optionalText(data, "comment");
        if (const auto *visible = data.if_contains("is_visible"))
            item.isVisible = !(visible->is_bool() && !visible->get_bool());
        item.createdLabel = json::text(data, "created_label", sent.createdLabel);
    } catch (const std::exception &) {
        // Some members may already be overwritten when a later one throws, so the whole item goes
        // back to what was sent rather than staying a mix of both.
        item = sent;
    }
    return item;
}
} // namespace

QCoro::Task<ReviewsPayload> ReviewsApi::list() const
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/reviews"));
    co_return ReviewsPayload::fromJson(reply);
}

QCoro::Task<ReviewItem> ReviewsApi::create(QString clientName, int rating, QString comment, bool isVisible) const
{
    boost::json::object body;
    body["client_name"] = json::fromQString(clientName);
    body["rating"] = rating;
    if (!comment.isEmpty())
        body["comment"] = json::fromQString(comment);
    body["is_visible"] = isVisible;
    const boost::json::object reply = co_await m_client->post(QStringLiteral("/reviews"), std::move(body));

    // Only reached when the POST succeeded. The parameters are taken by value, so they are still
    // alive in the coroutine's frame after the wait.
    ReviewItem sent;
    sent.id = QStringLiteral("null");
    sent.clientName = clientName;
    sent.rating = rating;
    if (!comment.isEmpty())
        sent.comment = comment;
    sent.isVisible = isVisible;
    sent.createdLabel = QStringLiteral("Just now");
    co_return createdReview(reply, sent);
}

QCoro::Task<void> ReviewsApi::remove(QString id) const
{
    const QString path = recordPath(QStringLiteral("/reviews/"), id);
    co_await m_client->del(path);
}

QCoro::Task<void> ReviewsApi::toggleVisibility(QString id) const
{
    const QString path = recordPath(QStringLiteral("/reviews/"), id, QStringLiteral("/visibility"));
    co_await m_client->patch(path);
}

} // namespace qv
