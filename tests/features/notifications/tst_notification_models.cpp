/*
 * Turns short JSON texts into a notifications feed and checks what the reader accepts, what it
 * fills in and what it refuses. Each text goes through feedOf(), which parses the object and hands
 * it to NotificationsFeed::fromJson(). Absent or null fields get defaults, while values of the
 * wrong kind throw and no feed results. The unread count and the unread flag are checked
 * separately, because they can disagree. The last test needs no JSON and sets an item's type
 * directly.
 */
#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/errors/errors.h"
#include "features/notifications/data/notification_models.h"

using namespace qv;

namespace {
// Errors from parsing and from reading both pass through to the caller, which
// wrongKindsFailTheWholeFeed() relies on.
NotificationsFeed feedOf(const char *dataJson) { return NotificationsFeed::fromJson(json::parseObject(dataJson)); }
} // namespace

class NotificationModelsTest : public QObject {
    Q_OBJECT
private slots:
    void readsItemsWithDefaults()
    {
        const auto feed = feedOf(R"({"items": [
            {"type": "booking", "title": "Νέα κράτηση", "body": "Ελένη · 10:30", "time_label": "2 min", "route": "/bookings/41", "unread": true},
            {"title": "Quiet"},
            {"type": "review", "unread": "yes", "route": null}
        ]})");
        QCOMPARE(feed.items.size(), 3);
        QCOMPARE(feed.items[0].title, QStringLiteral("Νέα κράτηση"));
        QCOMPARE(feed.items[0].timeLabel, QStringLiteral("2 min"));
        QCOMPARE(feed.items[0].route, QStringLiteral("/bookings/41"));
        QVERIFY(feed.items[0].unread);
        QCOMPARE(feed.items[1].type, QString());
        // A notice without a route still has somewhere to go: a missing route, and the null one in
        // the third item, both become /home.
        QCOMPARE(feed.items[1].route, QStringLiteral("/home"));
        QVERIFY(!feed.items[1].unread);
        QVERIFY(!feed.items[2].unread); // only the boolean true counts
        QCOMPARE(feed.items[2].route, QStringLiteral("/home"));
        QCOMPARE(feed.unreadCount, 1); // counted from the items without "unread_count"
    }

    void unreadCountAndFallback_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("hasUnread");
        QTest::newRow("two unread, no count") << R"({"items": [{"unread": true}, {"unread": true}, {}]})" << 2 << true;
        // A count sent by the service is kept even when the items contradict it, so the count is 0
        // here. hasUnread() also looks at the items and is true because one of them is unread.
        QTest::newRow("count zero but one unread item") << R"({"unread_count": 0, "items": [{"unread": true}]})" << 0 << true;
        // The fraction is cut off, not rounded: 3.9 gives 3. A count above zero is enough for
        // hasUnread(), even with an empty list.
        QTest::newRow("count truncated") << R"({"unread_count": 3.9, "items": []})" << 3 << true;
        // Null is treated like a missing count, so the items are counted. The one item has no
        // "unread" field and the result is 0.
        QTest::newRow("null count counts items") << R"({"unread_count": null, "items": [{}]})" << 0 << false;
        QTest::newRow("empty data") << R"({})" << 0 << false;
    }
    void unreadCountAndFallback()
    {
        QFETCH(QString, data);
        QFETCH(int, count);
        QFETCH(bool, hasUnread);
        const auto feed = feedOf(data.toUtf8().constData());
        QCOMPARE(feed.unreadCount, count);
        QCOMPARE(feed.hasUnread(), hasUnread);
    }

    // One bad value rejects the feed as a whole; the reader neither skips the element nor replaces
    // it with a default. Compare the null values above, which are accepted.
    void wrongKindsFailTheWholeFeed_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("element not an object") << R"({"items": ["hello"]})";
        QTest::newRow("title a number") << R"({"items": [{"title": 5}]})";
        QTest::newRow("items an object") << R"({"items": {}})";
        QTest::newRow("count a text") << R"({"unread_count": "2", "items": []})";
    }
    void wrongKindsFailTheWholeFeed()
    {
        QFETCH(QString, data);
        // Either error type counts as a refusal, so the rows do not fix which one a given fault
        // raises. An exception of another type is not caught here and fails the test.
        bool failed = false;
        try {
            feedOf(data.toUtf8().constData());
        } catch (const TypeError &) {
            failed = true;
        } catch (const FormatError &) {
            failed = true;
        }
        QVERIFY(failed);
    }

    void colourByType()
    {
        NotificationItem item;
        // Three types have a colour of their own. An unknown type and an empty one both fall back
        // to blue.
        const QList<QPair<QString, QString>> table{
            {"booking", "teal"}, {"order", "purple"}, {"review", "orange"}, {"other", "blue"}, {"", "blue"}};
        for (const auto &[type, colour] : table) {
            item.type = type;
            QCOMPARE(item.colorName(), colour);
        }
    }
};

QV_TEST_MAIN(NotificationModelsTest)
#include "tst_notification_models.moc"
