#pragma once
// The branch's reviews as the service lists them.
//
// Reading is strict (core/api/json_reader.h): a text member takes a JSON
// string, a count any JSON number cut toward zero, missing or null takes the
// default, and any other JSON type fails the whole reading.

#include <boost/json.hpp>

#include <QList>
#include <QString>

#include <optional>

namespace qv {

struct ReviewItem {
    QString id; // the text form of whatever "id" holds
    QString clientName;
    int rating = 0;
    std::optional<QString> comment;
    bool isVisible = true; // only a JSON false hides it
    QString createdLabel;

    // One element of the list's "data".
    static ReviewItem fromJson(const boost::json::object &json);
    bool operator==(const ReviewItem &) const = default;
};

struct ReviewsPayload {
    QList<ReviewItem> data;
    int count = 0;
    std::optional<double> averageRating;

    // The whole "/reviews" reply: "data" (a list) and "meta" (an object with
    // "count", defaulting to the number of elements, and "average_rating").
    static ReviewsPayload fromJson(const boost::json::object &reply);
    bool operator==(const ReviewsPayload &) const = default;
};

// The average with one decimal, halves up (4.25 gives "4.3"), or "—" for none.
QString averageRatingText(const std::optional<double> &average);

} // namespace qv
