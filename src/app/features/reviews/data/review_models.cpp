/*
 * Turns the reply of the reviews list into plain value types and formats the average for the
 * summary. ReviewsPayload::fromJson walks "data" and hands each element to ReviewItem::fromJson,
 * so an element that cannot be read fails the whole reading and no partial list comes out.
 */
#include "features/reviews/data/review_models.h"

#include "core/errors/errors.h"
#include "core/api/json_reader.h"

#include <cmath>

namespace qv {

ReviewItem ReviewItem::fromJson(const boost::json::object &json)
{
    ReviewItem item;
    item.id = json::textFormOf(json, "id");
    item.clientName = json::text(json, "client_name");
    item.rating = json::count(json, "rating");
    item.comment = json::optionalText(json, "comment");
    // Visible unless the service says exactly false.
    const auto *visible = json.if_contains("is_visible");
    item.isVisible = !(visible && visible->is_bool() && !visible->get_bool());
    item.createdLabel = json::text(json, "created_label");
    return item;
}

ReviewsPayload ReviewsPayload::fromJson(const boost::json::object &reply)
{
    ReviewsPayload payload;
    const boost::json::object &meta = json::objectOf(reply, "meta");
    for (const auto &element : json::arrayOf(reply, "data"))
        payload.data.append(ReviewItem::fromJson(json::asObject(element, "review")));
    // Read after the loop, because the default is the number of elements just appended: three
    // elements and no "count" give 3.
    payload.count = json::count(meta, "count", int(payload.data.size()));
    // A missing or null average stays nullopt, which averageRatingText shows as a dash; read as a
    // number it would look like a real rating.
    if (meta.if_contains("average_rating") && !meta.at("average_rating").is_null()) {
        const double average = json::real(meta, "average_rating");
        if (!std::isfinite(average))
            throw FormatError(QStringLiteral("\"average_rating\" is out of range"));
        payload.averageRating = average;
    }
    return payload;
}

QString averageRatingText(const std::optional<double> &average)
{
    if (!average)
        return QStringLiteral("—");
    // Fixed notation rounds the exact value with halves away from zero
    // (printf would round 4.25 to even).
    return QString::number(*average, 'f', 1);
}

} // namespace qv
