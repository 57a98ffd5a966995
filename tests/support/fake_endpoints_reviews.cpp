// The fake service's reviews and inquiries endpoints, answered from the seed.

#include "core/api/json_reader.h"
#include "fake_service.h"

#include <QLocale>

#include <cmath>

namespace qv::test {

namespace {

boost::json::string js(const QString &s) { return json::fromQString(s); }
// Turns an empty string into JSON null, so an optional field with no text reaches the client as
// null and not as "". Fields that must stay strings go through js() instead.
boost::json::value jsOrNull(const QString &s)
{
    if (s.isEmpty())
        return nullptr;
    return js(s);
}

// The service's own label for when something arrived.
QString createdLabel(const QDateTime &at, const QDateTime &now)
{
    // Counts calendar dates, not spans of 24 hours: a review from 22:00 seen at 08:00 the next
    // morning gives 1 and reads "Yesterday", though only ten hours have passed.
    const qint64 days = at.date().daysTo(now.date());
    // Tested before the date rules, so 23:59:30 seen at 00:00:30 is still "Just now". A time later
    // than now gives a negative number of seconds and ends here too.
    if (at.secsTo(now) < 120)
        return QStringLiteral("Just now");
    if (days <= 0)
        return QStringLiteral("Today");
    if (days == 1)
        return QStringLiteral("Yesterday");
    // Covers 2 to 6 days; from the seventh day on the date itself is shown.
    if (days < 7)
        return QStringLiteral("%1 days ago").arg(days);
    // The fixed English locale keeps month names the same whatever the language of the machine
    // running the tests.
    return QLocale(QLocale::English).toString(at.date(), QStringLiteral("d MMM yyyy"));
}

boost::json::object reviewJson(const FakeSeed &seed, const SeedReview &r)
{
    // A name stored on the review wins, as for those added through POST. Otherwise the name comes
    // from the linked client, and an unknown client id gives an empty string, not null.
    QString name = r.clientName;
    if (name.isEmpty()) {
        const SeedClient *client = seed.client(r.clientId);
        name = client ? client->name : QString();
    }
    return boost::json::object{{"id", r.id},
                               {"client_name", js(name)},
                               {"rating", r.rating},
                               {"comment", jsOrNull(r.comment)},
                               {"is_visible", r.visible},
                               {"created_label", js(createdLabel(r.createdAt, seed.now))}};
}

boost::json::object inquiryJson(const FakeSeed &seed, const SeedInquiry &i)
{
    return boost::json::object{{"id", i.id},
                               {"name", js(i.name)},
                               {"email", jsOrNull(i.email)},
                               {"phone", jsOrNull(i.phone)},
                               {"message", js(i.message)},
                               {"is_read", i.read},
                               {"created_label", js(createdLabel(i.createdAt, seed.now))}};
}

// An id that is not a number gives null just like an unknown one, so callers answer 404 for both.
// The result points into the list, so it must not be used after items are added or removed.
template<class T>
T *byIdText(QList<T> &list, const QString &id)
{
    bool ok = false;
    const int n = id.toInt(&ok);
    if (!ok)
        return nullptr;
    for (T &item : list)
        if (item.id == n)
            return &item;
    return nullptr;
}

FakeResponse notFound(const char *what)
{
    return FakeResponse::error(404, QStringLiteral("%1 not found.").arg(QLatin1String(what)));
}

} // namespace

void registerReviewEndpoints(FakeService &service)
{
    // The handlers copy this pointer and use it on later requests, so the service must still exist
    // then. They fetch the seed anew on each call, which is how a change made by one request shows
    // up in the next.
    FakeService *svc = &service;
    service.route("GET", QStringLiteral("/reviews"), [svc](const RecordedRequest &, const QStringList &) {
        const FakeSeed &seed = svc->seed();
        boost::json::array data;
        int sum = 0;
        for (const SeedReview &r : seed.reviews) {
            data.emplace_back(reviewJson(seed, r));
            sum += r.rating;
        }
        boost::json::object meta;
        meta["count"] = int(seed.reviews.size());
        // An empty list has no average, so null is sent and the division by zero is avoided.
        // Otherwise the mean is rounded to two decimals: ratings 4, 5 and 5 give 1400 / 3 =
        // 466.67, rounded to 467, so 4.67.
        if (seed.reviews.isEmpty())
            meta["average_rating"] = nullptr;
        else
            meta["average_rating"] = std::round(100.0 * sum / double(seed.reviews.size())) / 100.0;
        return FakeResponse::json(boost::json::object{{"data", std::move(data)}, {"meta", std::move(meta)}});
    });

    service.route("POST", QStringLiteral("/reviews"), [svc](const RecordedRequest &request, const QStringList &) {
        const boost::json::object body = request.json();
        const auto *name = body.if_contains("client_name");
        const auto *rating = body.if_contains("rating");
        const auto *comment = body.if_contains("comment");
        const auto *visible = body.if_contains("is_visible");
        // The checks don't stop at the first problem, so one reply can report several fields.
        // Their order matters, because the first entry also becomes the reply's main message.
        FieldErrors errors;
        if (!name || !name->is_string() || json::toQString(name->get_string()).trimmed().isEmpty())
            errors.append({QStringLiteral("client_name"), {QStringLiteral("The client name field is required.")}});
        // Only whole JSON numbers pass: 4.5 or "4" is refused just like 0 or 6. The short-circuit
        // order makes sure the value is read only once its type is known.
        if (!rating || !rating->is_int64() || rating->get_int64() < 1 || rating->get_int64() > 5)
            errors.append({QStringLiteral("rating"), {QStringLiteral("The rating must be between 1 and 5.")}});
        // Leaving the comment out is fine, but an explicit null is not a string and gets a 422.
        if (comment && !comment->is_string())
            errors.append({QStringLiteral("comment"), {QStringLiteral("The comment must be a string.")}});
        if (visible && !visible->is_bool())
            errors.append({QStringLiteral("is_visible"), {QStringLiteral("The is visible field must be true or false.")}});
        if (!errors.isEmpty())
            return FakeResponse::error(422, errors.first().second.first(), errors);
        FakeSeed &seed = svc->seed();
        SeedReview review;
        // New reviews go to the front, so the highest id can be anywhere and the whole list is
        // scanned. Ids 801 to 824 give 825; an empty list gives 801.
        int next = 801;
        for (const SeedReview &r : std::as_const(seed.reviews))
            next = std::max(next, r.id + 1);
        review.id = next;
        // Needs at least one branch in the seed, since the request names none.
        review.branchId = seed.branches.first().id;
        review.clientName = json::toQString(name->get_string());
        review.rating = int(rating->get_int64());
        review.comment = comment ? json::toQString(comment->get_string()) : QString();
        review.visible = visible ? visible->get_bool() : true;
        // Uses the seed's clock, not the real one, so the reply's label is "Just now" however late
        // the test runs.
        review.createdAt = seed.now;
        // Placed in front to keep the list newest first, the order in which the seed builds it.
        seed.reviews.prepend(review);
        return FakeResponse::json(boost::json::object{{"data", reviewJson(seed, review)}, {"message", "Review added."}}, 201);
    });

    service.route("DELETE", QStringLiteral("/reviews/:id"), [svc](const RecordedRequest &, const QStringList &args) {
        FakeSeed &seed = svc->seed();
        for (qsizetype i = 0; i < seed.reviews.size(); ++i) {
            // Compares the ids as text, so "0801" does not match 801 here, while the lookup by
            // number used for the visibility change would accept it.
            if (QString::number(seed.reviews[i].id) == args.value(0)) {
                // Returning right after the removal means the loop never goes on with an index
                // that the removal has shifted.
                seed.reviews.removeAt(i);
                return FakeResponse::json(boost::json::object{{"message", "Review deleted."}});
            }
        }
        return notFound("Review");
    });

    service.route("PATCH", QStringLiteral("/reviews/:id/visibility"), [svc](const RecordedRequest &, const QStringList &args) {
        SeedReview *review = byIdText(svc->seed().reviews, args.value(0));
        if (!review)
            return notFound("Review");
        // The request body is not read: each call flips the flag, so a second call restores the
        // first state.
        review->visible = !review->visible;
        return FakeResponse::json(boost::json::object{{"data", reviewJson(svc->seed(), *review)}});
    });
}

void registerInquiryEndpoints(FakeService &service)
{
    FakeService *svc = &service;
    service.route("GET", QStringLiteral("/inquiries"), [svc](const RecordedRequest &, const QStringList &) {
        const FakeSeed &seed = svc->seed();
        boost::json::array data;
        int unread = 0;
        for (const SeedInquiry &i : seed.inquiries) {
            data.emplace_back(inquiryJson(seed, i));
            // Counted afresh on each request, so the number follows the read flags without a
            // separate counter to maintain.
            unread += i.read ? 0 : 1;
        }
        return FakeResponse::json(
            boost::json::object{{"data", std::move(data)}, {"meta", boost::json::object{{"unread", unread}}}});
    });

    service.route("PATCH", QStringLiteral("/inquiries/:id/read"), [svc](const RecordedRequest &, const QStringList &args) {
        SeedInquiry *inquiry = byIdText(svc->seed().inquiries, args.value(0));
        if (!inquiry)
            return notFound("Inquiry");
        // Flips the flag like the review visibility does, so calling it on a read inquiry makes it
        // unread again.
        inquiry->read = !inquiry->read;
        return FakeResponse::json(boost::json::object{{"data", inquiryJson(svc->seed(), *inquiry)}});
    });
}

} // namespace qv::test
