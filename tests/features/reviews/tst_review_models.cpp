// Reading the reviews and inquiries replies, and the average's text.

#include "test_main.h"

#include "core/errors/errors.h"
#include "core/api/json_reader.h"
#include "features/inquiries/data/inquiry_models.h"
#include "features/reviews/data/review_models.h"

using namespace qv;

namespace {
// Checks how reviews and inquiries replies become payload objects, with no service or session
// involved: a test parses a JSON text and hands it to the payload's fromJson(). Missing and null
// members take defaults, while a member of the wrong kind makes the whole read throw.
// failsToRead() turns that into a yes or no for the table rows; parsing and reading share one try
// block, and an exception other than TypeError or FormatError still escapes into the test. The
// text of the average rating is checked on its own.
template<class Payload>
bool failsToRead(const QString &reply)
{
    try {
        (void)Payload::fromJson(json::parseObject(reply.toUtf8()));
    } catch (const TypeError &) {
        return true;
    } catch (const FormatError &) {
        return true;
    }
    return false;
}
} // namespace

// The tests share no state and need no init() or cleanup(), so a row can be run alone or in
// another order.
class ReviewModelsTest : public QObject {
    Q_OBJECT
private slots:
    void readsReviews()
    {
        // The elements run from complete to empty so that each default shows. A numeric id becomes
        // text as it was written: 42 gives "42" and 7.0 keeps its decimal as "7.0".
        const auto payload = ReviewsPayload::fromJson(json::parseObject(R"({"data": [
            {"id": 42, "client_name": "Ελένη Μ.", "rating": 4.9, "comment": "Υπέροχα!", "is_visible": false, "created_label": "2 days ago"},
            {"id": "r-7", "comment": null, "is_visible": null},
            {"id": 7.0, "is_visible": "no", "comment": ""},
            {}
        ], "meta": {"count": 40, "average_rating": 4.25}})"));
        QCOMPARE(payload.data.size(), 4);
        const ReviewItem &first = payload.data[0];
        QCOMPARE(first.id, QStringLiteral("42"));
        QCOMPARE(first.clientName, QStringLiteral("Ελένη Μ."));
        QCOMPARE(first.rating, 4); // cut toward zero
        QCOMPARE(first.comment, std::optional<QString>(QStringLiteral("Υπέροχα!")));
        QVERIFY(!first.isVisible);
        QCOMPARE(first.createdLabel, QStringLiteral("2 days ago"));
        const ReviewItem &second = payload.data[1];
        QCOMPARE(second.id, QStringLiteral("r-7"));
        QCOMPARE(second.clientName, QString());
        QCOMPARE(second.rating, 0);
        QCOMPARE(second.comment, std::nullopt);
        QVERIFY(second.isVisible); // only a JSON false hides
        QCOMPARE(payload.data[2].id, QStringLiteral("7.0"));
        QVERIFY(payload.data[2].isVisible);
        // An empty comment is present but empty, while the null one above reads as no value. Code
        // that tests has_value() sees two different cases.
        QCOMPARE(payload.data[2].comment, std::optional<QString>(QString()));
        // A missing id becomes the text "null" instead of failing the list. The reviews API
        // refuses to send that text as an id, as unusableIdsAreNeverSent() checks.
        QCOMPARE(payload.data[3].id, QStringLiteral("null"));
        QCOMPARE(payload.count, 40); // the service's, not the list's length
        QCOMPARE(payload.averageRating, std::optional<double>(4.25));
    }

    // The count falls back to the list's length when it is missing or null, so two elements
    // without meta give 2. A count in meta wins even with no list at all: 2.7 gives 2. The average
    // has no fallback and stays without a value.
    void countAndAverageDefaults_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("hasAverage");
        QTest::newRow("no meta counts the list") << R"({"data": [{}, {}]})" << 2 << false;
        QTest::newRow("meta without count") << R"({"data": [{}], "meta": {"average_rating": 5}})" << 1 << true;
        QTest::newRow("null count and average")
            << R"({"data": [{}], "meta": {"count": null, "average_rating": null}})" << 1 << false;
        QTest::newRow("count cut toward zero") << R"({"meta": {"count": 2.7}})" << 2 << false;
        QTest::newRow("null data and meta") << R"({"data": null, "meta": null})" << 0 << false;
        QTest::newRow("empty reply") << R"({})" << 0 << false;
    }
    void countAndAverageDefaults()
    {
        QFETCH(QString, reply);
        QFETCH(int, count);
        QFETCH(bool, hasAverage);
        const auto payload = ReviewsPayload::fromJson(json::parseObject(reply.toUtf8()));
        QCOMPARE(payload.count, count);
        QCOMPARE(payload.averageRating.has_value(), hasAverage);
    }

    void averageText_data()
    {
        // Qt Test checks the type of each value against its column, which is why the rows below
        // spell out std::optional<double> even for plain numbers.
        QTest::addColumn<std::optional<double>>("average");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << std::optional<double>() << QStringLiteral("—");
        QTest::newRow("whole") << std::optional<double>(4.0) << QStringLiteral("4.0");
        // 4.25 has an exact binary value, so it is a true half: it must give 4.3, where rounding
        // halves to even would give 4.2. Further down, 4.96 shows the carry into the whole part,
        // with the decimal kept as "5.0".
        QTest::newRow("half goes up") << std::optional<double>(4.25) << QStringLiteral("4.3");
        QTest::newRow("another half") << std::optional<double>(0.75) << QStringLiteral("0.8");
        QTest::newRow("below half") << std::optional<double>(4.24) << QStringLiteral("4.2");
        QTest::newRow("rounds to five") << std::optional<double>(4.96) << QStringLiteral("5.0");
        QTest::newRow("zero") << std::optional<double>(0.0) << QStringLiteral("0.0");
    }
    void averageText()
    {
        QFETCH(std::optional<double>, average);
        QFETCH(QString, text);
        QCOMPARE(averageRatingText(average), text);
    }

    // Each row holds a single fault, and that one fault rejects the whole list instead of dropping
    // the element. Null is not a wrong kind: readsReviews() passes with a null comment.
    void wrongKindsFailTheWholeReviewList_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("data an object") << R"({"data": {}})";
        QTest::newRow("meta a list") << R"({"meta": []})";
        QTest::newRow("element a text") << R"({"data": ["x"]})";
        QTest::newRow("name a number") << R"({"data": [{"client_name": 5}]})";
        QTest::newRow("rating a text") << R"({"data": [{"rating": "5"}]})";
        QTest::newRow("comment a number") << R"({"data": [{"comment": 1}]})";
        QTest::newRow("label a bool") << R"({"data": [{"created_label": true}]})";
        QTest::newRow("count a text") << R"({"meta": {"count": "3"}})";
        QTest::newRow("average a text") << R"({"meta": {"average_rating": "4.5"}})";
        // The kind is right here but the size is not: 1e12 is beyond a 32-bit int, and the read
        // fails instead of cutting the value as it does for 4.9.
        QTest::newRow("rating out of range") << R"({"data": [{"rating": 1e12}]})";
    }
    void wrongKindsFailTheWholeReviewList()
    {
        QFETCH(QString, reply);
        QVERIFY(failsToRead<ReviewsPayload>(reply));
    }

    // The read flag leans the other way from a review's visibility: "yes" and a missing member
    // both leave an inquiry unread, while for a review they leave it visible. A null email has no
    // value, and an empty one is kept as empty text.
    void readsInquiries()
    {
        const auto payload = InquiriesPayload::fromJson(json::parseObject(R"({"data": [
            {"id": 901, "name": "Blerina", "email": "b@mail.example", "phone": "+355", "message": "A jeni hapur?", "is_read": true, "created_label": "Yesterday"},
            {"id": "x", "email": null, "phone": null, "is_read": "yes"},
            {"email": ""}
        ], "meta": {"unread": 3.6}})"));
        QCOMPARE(payload.data.size(), 3);
        QCOMPARE(payload.data[0].id, QStringLiteral("901"));
        QCOMPARE(payload.data[0].name, QStringLiteral("Blerina"));
        QCOMPARE(payload.data[0].email, std::optional<QString>(QStringLiteral("b@mail.example")));
        QCOMPARE(payload.data[0].message, QStringLiteral("A jeni hapur?"));
        QVERIFY(payload.data[0].isRead);
        QCOMPARE(payload.data[0].createdLabel, QStringLiteral("Yesterday"));
        QCOMPARE(payload.data[1].email, std::nullopt);
        QVERIFY(!payload.data[1].isRead); // only a JSON true
        QCOMPARE(payload.data[2].id, QStringLiteral("null"));
        QCOMPARE(payload.data[2].email, std::optional<QString>(QString()));
        QVERIFY(!payload.data[2].isRead);
        QCOMPARE(payload.unread, 3); // the service's count, cut toward zero
    }

    // Unlike the review count, this number has no fallback to the list. Two listed items without
    // meta give 0, and an empty list with 3 in meta gives 3.
    void inquiryUnreadIsTheServicesCount_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("unread");
        QTest::newRow("missing, though items are unread") << R"({"data": [{"is_read": false}, {}]})" << 0;
        QTest::newRow("zero") << R"({"meta": {"unread": 0}})" << 0;
        QTest::newRow("null meta") << R"({"meta": null})" << 0;
        QTest::newRow("more than listed") << R"({"data": [], "meta": {"unread": 3}})" << 3;
    }
    void inquiryUnreadIsTheServicesCount()
    {
        QFETCH(QString, reply);
        QFETCH(int, unread);
        QCOMPARE(InquiriesPayload::fromJson(json::parseObject(reply.toUtf8())).unread, unread);
    }

    void wrongKindsFailTheWholeInquiryList_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("data an object") << R"({"data": {}})";
        QTest::newRow("meta a text") << R"({"meta": "x"})";
        QTest::newRow("element a number") << R"({"data": [1]})";
        // The kind check covers the phone as well: a number fails the list, while the null phone
        // in readsInquiries() is accepted.
        QTest::newRow("phone a number, though dropped") << R"({"data": [{"phone": 306900}]})";
        QTest::newRow("email a bool") << R"({"data": [{"email": false}]})";
        QTest::newRow("message an object") << R"({"data": [{"message": {}}]})";
        QTest::newRow("unread a text") << R"({"meta": {"unread": "2"}})";
    }
    void wrongKindsFailTheWholeInquiryList()
    {
        QFETCH(QString, reply);
        QVERIFY(failsToRead<InquiriesPayload>(reply));
    }
};

QV_TEST_MAIN(ReviewModelsTest)
#include "tst_review_models.moc"
