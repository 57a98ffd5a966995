// The dashboard summary: its strict reader, the "home" block, and the
// provider's disk-first loading against the fake service.

#include "test_main.h"

#include "session_fixture.h"

#include "await.h"
#include "fake_secure_store.h"
#include "fake_service.h"

#include "core/api/api_providers.h"
#include "core/api/json_reader.h"
#include "core/api/token_storage.h"
#include "core/cache/disk_cache.h"
#include "core/errors/errors.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/session_cache.h"
#include "features/dashboard/data/dashboard_providers.h"

#include <QFile>

#include <memory>

// Scripted replies name only the fields a case changes.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qv;
using namespace qv::test;
using namespace std::chrono_literals;

namespace {
// Parses the literal with the json reader and not by hand, so a fragment such as 7 or 7.0 reaches
// the summary reader as the kind of number the text names.
boost::json::object obj(const char *text) { return json::parseObject(QByteArray(text)); }

// Reads the fragment as the contents of the reply's "data" member. The envelope around it belongs
// to the request and is not part of what fromJson takes.
DashboardSummary read(const char *text) { return DashboardSummary::fromJson(obj(text)); }

// Runs the call and hands back the text of whatever it threw. A call that throws nothing gives an
// empty string, so a caller that looks for a part of the message fails in that case too.
QString errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (...) {
        return errorText(std::current_exception());
    }
    return {};
}

// The service's own reply, held back until `gate` opens.
ScriptedReply heldButNormal(std::shared_ptr<qv::test::ReplyGate> gate)
{
    ScriptedReply reply;
    reply.gate = std::move(gate);
    // The edit changes nothing: the figures stay the service's own and only the moment of arrival
    // is controlled.
    reply.edit = [](boost::json::object &) {};
    return reply;
}

// A copy in the stored shape, without the "data" envelope. Only the revenue text is set and the
// reader fills in the rest, so a text such as "€DISK" is enough to tell a value from disk from one
// the service sent.
boost::json::object diskCopy(const char *revenue)
{
    boost::json::object data;
    data["revenue"] = boost::json::object{{"formatted", revenue}};
    return data;
}
} // namespace

// Reader tests call fromJson on literals and need no session. Provider tests sign in first, then
// await the provider's future through the fixture's container and compare three things: the value
// delivered, the number of summary requests and the copy on disk.
class TestDashboardSummary : public QObject {
    Q_OBJECT

    SessionFixture m_session;

    AuthSession session() { return m_session.session(); }
    AuthSessionNotifier &holder() { return m_session.holder(); }
    int summaryRequests() { return m_session.requestCount("GET", "/dashboard/summary"); }

    // Signed in at that branch, restored from the store.
    void signInAtBranch(int branchIndex = 0)
    {
        // The sign-in has to be in the store before the restore is settled, because the restore is
        // what turns it into a session.
        m_session.storeSignIn(branchIndex);
        m_session.settleRestore();
        // Without a salon in the session the provider answers "Not ready" and sends nothing, so
        // the provider tests rest on this.
        QVERIFY(session().hasSalon());
    }

    // Worked out from the session at the moment of the call. After a branch switch or a sign-out
    // it names another copy, so a test that still needs the old one keeps the key in a variable
    // first.
    QString todayKey() { return dashboardDiskKey(session(), QStringLiteral("today")); }

private slots:
    // The store is installed once for the whole class, while init and cleanup run around every
    // test function and every data row, so each row starts from a fresh set-up.
    void initTestCase() { m_session.installStore(); }
    void init() { m_session.setUp(); }
    void cleanup() { m_session.tearDown(); }

    // ---- Reading ----

    void defaultsAndTruncation()
    {
        // An empty object must equal a default-made summary, and the money texts then read "€0",
        // not an empty text.
        const DashboardSummary empty = read("{}");
        QCOMPARE(empty, DashboardSummary());
        QCOMPARE(empty.revenueFormatted, QStringLiteral("€0"));
        QCOMPARE(empty.home, DashboardHome::empty());

        // A null section counts as a missing one and gives the defaults. A section of the wrong
        // type is an error instead, see wrongTypesFail.
        const DashboardSummary nullStats = read(R"({"stats": null, "revenue": null, "home": null, "period": "today"})");
        QCOMPARE(nullStats.todayBookings, 0);
        QCOMPARE(nullStats.pendingPaymentsFormatted, QStringLiteral("€0"));
        QCOMPARE(nullStats.monthRevenueFormatted, QStringLiteral("€0"));

        // Counts sent with a fraction are cut towards zero: 3.7 becomes 3 and -3.2 becomes -3,
        // where rounding down would give -4.
        const DashboardSummary s = read(R"({"revenue": {"formatted": "€1,200", "bookings_count": 3.7, "new_customers": -3.2},
            "stats": {"today_bookings": 5, "upcoming_today": 2, "pending_payments_formatted": "€45.50",
            "total_customers": 120, "new_customers_month": 9, "month_revenue_formatted": "€9,000"}})");
        QCOMPARE(s.revenueFormatted, QStringLiteral("€1,200"));
        QCOMPARE(s.bookingsCount, 3);
        QCOMPARE(s.newCustomers, -3);
        QCOMPARE(s.todayBookings, 5);
        QCOMPARE(s.upcomingToday, 2);
        QCOMPARE(s.pendingPaymentsFormatted, QStringLiteral("€45.50"));
        QCOMPARE(s.totalCustomers, 120);
        QCOMPARE(s.newCustomersMonth, 9);
        QCOMPARE(s.monthRevenueFormatted, QStringLiteral("€9,000"));
    }

    // Each row breaks one field and names a part of the message that must point to it, so an error
    // about some other field doesn't pass.
    void wrongTypesFail_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("error"); // a part of the message
        QTest::newRow("revenue array") << R"({"revenue": []})"
                                       << "\"revenue\" must be an object";
        QTest::newRow("count as text") << R"({"stats": {"today_bookings": "3"}})"
                                       << "\"today_bookings\" must be a number";
        QTest::newRow("money as number") << R"({"revenue": {"formatted": 5}})"
                                         << "\"formatted\" must be a text";
        QTest::newRow("period number") << R"({"period": 1})"
                                       << "\"period\"";
        QTest::newRow("period_label bool") << R"({"period_label": true})"
                                           << "\"period_label\"";
        QTest::newRow("home not object") << R"({"home": []})"
                                         << "\"home\"";
        QTest::newRow("upcoming not object") << R"({"home": {"upcoming": 3}})"
                                             << "\"upcoming\"";
        QTest::newRow("schedule not list") << R"({"home": {"schedule": {}}})"
                                           << "\"schedule\"";
        // A period of the ranking that isn't a list is an error, whereas homeBlock shows that a
        // period of the revenue overview that isn't an object is skipped.
        QTest::newRow("top services entry text") << R"({"home": {"top_services": {"week": "x"}}})"
                                                 << "\"week\"";
        QTest::newRow("appointment id text") << R"({"home": {"schedule": [{"id": "7"}]}})"
                                             << "\"id\"";
        // The bar is an object, so it is read and its text value is refused. A bar that is no
        // object at all is dropped without an error, as in homeBlock.
        QTest::newRow("bar value text") << R"({"home": {"revenue_overview": {"week": {"bars": [{"value": "1"}]}}}})"
                                        << "\"value\"";
        QTest::newRow("recent not list") << R"({"home": {"new_customers": {"recent": "a"}}})"
                                         << "\"recent\"";
        // 1e12 is a valid number but lies far above 2,147,483,647, the largest 32-bit int. It must
        // be refused, not wrapped or clamped.
        QTest::newRow("count out of range") << R"({"stats": {"total_customers": 1e12}})"
                                            << "out of range";
    }
    void wrongTypesFail()
    {
        QFETCH(QString, json);
        QFETCH(QString, error);
        // The row's text is passed as UTF-8 bytes. If the reader accepts the fragment, the message
        // is empty and the check below fails.
        const QString message = errorOf([&] { read(json.toUtf8().constData()); });
        QVERIFY2(message.contains(error), qPrintable(message));
    }

    void homeBlock()
    {
        // One block mixes good entries with odd ones. List entries that aren't objects are
        // dropped: "text" from the schedule, 7 from the bars and "x" from the month's services,
        // which leaves 2, 2 and 1 entries.
        const DashboardHome h = read(R"({"home": {
            "schedule": ["text", {"id": 4, "starts_at": "2026-03-14T10:30:00Z", "time": "10:30", "duration": 45.9,
                                  "client": "Ana", "service": "Cut", "staff": "Maria"}, {"status": null}],
            "upcoming": {"count": 12, "items": [{"id": 9}]},
            "revenue_overview": {"week": 5, "month": {}, "last30": {"total_formatted": "€10", "change_percent": 0,
                                 "bars": [{"label": "Mon", "value": 2.5}, 7, {"value": 3}]}},
            "top_services": {"week": null, "month": [{"id": 1, "name": "Cut", "bookings": 4, "revenue_formatted": "€80"}, "x"]},
            "new_customers": {"month": 6, "previous_month": 8, "recent": ["Ana", 7, 7.0]}}})")
                                    .home;
        QCOMPARE(h.schedule.size(), 2);
        const HomeAppointment &a = h.schedule.first();
        QCOMPARE(a.id, 4);
        QCOMPARE(a.duration, 45);
        // The clock time is the one written in the text, 10:30, whatever the time zone of the
        // machine. The duration of 45.9 is cut to 45, so the end falls at 11:15.
        QCOMPARE(a.startsAt->time(), QTime(10, 30));
        QCOMPARE(a.endsAt()->time(), QTime(11, 15));
        // A missing status and a null one both read as "confirmed"; the second entry of the
        // schedule covers the null.
        QCOMPARE(a.status, QStringLiteral("confirmed"));
        QCOMPARE(h.schedule.at(1).status, QStringLiteral("confirmed"));
        // Without a start there is no end to work out, so the result is empty and not a time
        // counted from some default.
        QVERIFY(!h.schedule.at(1).endsAt());
        // The count is taken from the reply and not from the length of the list: 12 are upcoming
        // though one item is sent.
        QCOMPARE(h.upcomingCount, 12);
        QCOMPARE(h.upcomingItems.size(), 1);

        QCOMPARE(h.revenueOverview.size(), 2); // "week" is not an object: skipped
        QCOMPARE(h.revenueOverview.at(0).first, QStringLiteral("month"));
        QCOMPARE(h.overviewFor("month")->totalFormatted, QStringLiteral("€0"));
        // An absent change and a change of 0 are kept apart: the empty "month" has none, while
        // "last30" really has 0.
        QVERIFY(!h.overviewFor("month")->changePercent);
        QCOMPARE(h.overviewFor("last30")->changePercent, std::optional<int>(0));
        QCOMPARE(h.overviewFor("last30")->bars.size(), 2);
        QCOMPARE(h.overviewFor("last30")->bars.at(0).label, std::optional<QString>("Mon"));
        QCOMPARE(h.overviewFor("last30")->bars.at(1).value, 3.0);
        QVERIFY(!h.overviewFor("week"));

        // Unlike the overview's "week", a null period stays in the ranking as an entry with an
        // empty list, so the size is 2.
        QCOMPARE(h.topServices.size(), 2);
        QVERIFY(h.topServicesFor("week").isEmpty());
        QCOMPARE(h.topServicesFor("month").size(), 1);
        QCOMPARE(h.topServicesFor("month").first().revenueFormatted, QStringLiteral("€80"));
        QCOMPARE(h.newCustomersThisMonth, 6);
        QCOMPARE(h.newCustomersPreviousMonth, 8);
        // Recent customers that aren't texts are turned into texts, not dropped, and 7.0 keeps its
        // decimal.
        QCOMPARE(h.recentCustomers, (QStringList{"Ana", "7", "7.0"}));
    }

    // An appointment runs from its start, included, to its end, excluded, and only with a status
    // that allows it. The rows sit on these edges.
    void inProgress_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("startedMinutesAgo"); // -1: no start
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("running");
        QTest::newRow("pending, started a minute ago") << "pending" << 1 << 30 << true;
        QTest::newRow("confirmed at its start") << "confirmed" << 0 << 30 << true;
        // The status is compared with its exact case, so "Confirmed" doesn't count as "confirmed".
        QTest::newRow("Confirmed in another case") << "Confirmed" << 1 << 30 << false;
        QTest::newRow("completed") << "completed" << 1 << 30 << false;
        // Started at 9:30 for 30 minutes, it ends at 10:00, which is the test's now and already
        // outside the range.
        QTest::newRow("ended exactly now") << "pending" << 30 << 30 << false;
        // Start and end are the same moment, so the range is empty and even its own start isn't
        // inside.
        QTest::newRow("zero duration") << "pending" << 0 << 0 << false;
        QTest::newRow("no start") << "pending" << -1 << 30 << false;
    }
    void inProgress()
    {
        QFETCH(QString, status);
        QFETCH(int, startedMinutesAgo);
        QFETCH(int, duration);
        QFETCH(bool, running);
        // A fixed moment passed as an argument keeps the edge rows exact; with the real clock
        // "ended exactly now" could not be hit.
        const QDateTime now(QDate(2026, 3, 14), QTime(10, 0));
        HomeAppointment a;
        a.status = status;
        a.duration = duration;
        // The -1 rows leave the start unset. Otherwise the start is counted back from now, so 30
        // gives 9:30.
        if (startedMinutesAgo >= 0)
            a.startsAt = now.addSecs(-60 * startedMinutesAgo);
        QCOMPARE(a.inProgress(now), running);
        // An end exists exactly when a start does, also for a duration of zero and for a status
        // that isn't running.
        QCOMPARE(a.endsAt().has_value(), startedMinutesAgo >= 0);
    }

    // The initials are the first letters of the first two words in upper case. Runs of spaces
    // count as one break, a third word is ignored, and a name without letters gives an empty text.
    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("blank") << QStringLiteral("   ") << QString();
        QTest::newRow("three words, extra spaces") << QStringLiteral("maria  del   carmen") << QStringLiteral("MD");
        QTest::newRow("one word") << QStringLiteral("ana") << QStringLiteral("A");
        // Words also break at Unicode spaces, not just at the ASCII one. Splitting on ' ' alone
        // would give "M" here.
        QTest::newRow("no-break space") << QStringLiteral("maria\u00A0lopez") << QStringLiteral("ML");
        QTest::newRow("ideographic space") << QStringLiteral("maria\u3000lopez") << QStringLiteral("ML");
        QTest::newRow("em space and tab") << QStringLiteral("\u2003maria\t\u2003lopez ") << QStringLiteral("ML");
        QTest::newRow("only no-break spaces") << QStringLiteral("\u00A0\u00A0") << QString();
    }
    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(initialsOf(name), initials);
    }

    void avatarColours()
    {
        // Pins the index for a known name, so a change to the hash that would give people other
        // colours shows up. An empty name and a palette of size 0 both give 0, the latter without
        // a division by zero.
        QCOMPARE(avatarColorIndex(QStringLiteral("ab"), 6), 3);
        QCOMPARE(avatarColorIndex(QString(), 6), 0);
        QCOMPARE(avatarColorIndex(QStringLiteral("anything"), 0), 0);
        // The hash keeps 31 bits at each step and stays non-negative for long names.
        const QString longName(200, QChar(0xffff));
        // 200 characters of the highest code unit push the hash far past its range, and a negative
        // value would make the remainder, and so the index, negative.
        const int index = avatarColorIndex(longName, 7);
        QVERIFY(index >= 0 && index < 7);
    }

    // ---- The provider ----

    void notReadyWithoutBranch()
    {
        m_session.container().read(sessionCacheGuardProvider);
        // Nobody signed in, so the restore ends without a branch. Waiting for it makes the load
        // meet a settled session and not one still being restored.
        QTRY_VERIFY_WITH_TIMEOUT(!session().isRestoring, qv::test::patienceMs);
        try {
            await(m_session.container().future(dashboardSummaryProvider(QStringLiteral("today"))));
            QFAIL("no error");
        } catch (const ApiException &e) {
            QCOMPARE(e.message(), QStringLiteral("Not ready"));
            // No status code means the error was made on this side; together with the count of
            // zero below it shows that the service was never asked.
            QVERIFY(!e.statusCode());
        }
        QCOMPARE(summaryRequests(), 0);
    }

    void freshLoadWritesTheCopy()
    {
        signInAtBranch();
        const DashboardSummary s = await(m_session.container().future(dashboardSummaryProvider(QStringLiteral("week"))));
        QCOMPARE(summaryRequests(), 1);
        QCOMPARE(m_session.service().lastRequest().queryValue(QStringLiteral("period")), QStringLiteral("week"));
        // The seed's number of clients proves that the figures came from the service and not from
        // the reader's default of 0.
        QCOMPARE(s.totalCustomers, int(m_session.service().seed().clients.size()));
        QVERIFY(!s.home.schedule.isEmpty() || !s.home.upcomingItems.isEmpty());
        const auto copy = DiskCache::read(dashboardDiskKey(session(), QStringLiteral("week")));
        QVERIFY(copy);
        // The copy must read back to the very summary that was delivered, so nothing the reader
        // uses may be lost in storing it.
        QCOMPARE(DashboardSummary::fromJson(*copy), s);
    }

    void firstLoadShowsDiskCopyThenFresh()
    {
        signInAtBranch();
        // The copy and the held reply must both be in place before the listener starts the load,
        // or the first value could come from the network.
        DiskCache::write(todayKey(), diskCopy("€DISK"));
        const auto gate = std::make_shared<qv::test::ReplyGate>();
        m_session.service().script("GET", "/dashboard/summary", heldButNormal(gate));
        const auto p = dashboardSummaryProvider(QStringLiteral("today"));
        QStringList shown;
        // Becomes true if a state without a settled value follows the first shown one. The fetch
        // behind a shown copy must not send the screen back to loading.
        bool loadingAfterValue = false;
        state::Subscription sub = m_session.container().listen(
            p,
            [&](const auto &, const state::AsyncValue<DashboardSummary> &v) {
                if (v.hasValue() && !v.isLoading())
                    shown << v.value().revenueFormatted;
                else if (!shown.isEmpty())
                    loadingAfterValue = true;
            },
            true);
        // The gate is still shut, so only the disk can have completed this future.
        QCOMPARE(await(m_session.container().future(p)).revenueFormatted, QStringLiteral("€DISK"));
        gate->open();
        QTRY_COMPARE(shown.size(), 2);
        QCOMPARE(shown.first(), QStringLiteral("€DISK"));
        QVERIFY(shown.last() != QStringLiteral("€DISK"));
        QVERIFY(!loadingAfterValue);
        // One request serves both values: the copy is shown while that same fetch is under way.
        QCOMPARE(summaryRequests(), 1);
        // The fresh reply replaced the copy.
        QCOMPARE(DashboardSummary::fromJson(*DiskCache::read(todayKey())).revenueFormatted, shown.last());
    }

    void offlineFirstLoadShowsDiskCopyWithoutError()
    {
        signInAtBranch();
        DiskCache::write(todayKey(), diskCopy("€DISK"));
        m_session.service().script("GET", "/dashboard/summary", ScriptedReply{.drop = FakeResponse::Drop::BeforeReply});
        const auto p = dashboardSummaryProvider(QStringLiteral("today"));
        state::Subscription sub = m_session.container().listen(p, [](const auto &, const auto &) {});
        QCOMPARE(await(m_session.container().future(p)).revenueFormatted, QStringLiteral("€DISK"));
        QTRY_VERIFY(summaryRequests() >= 1); // the network stack may retry a dropped GET
        // Gives the failed fetch time to be reported. Reading the state straight after the request
        // was counted could pass before the failure had arrived.
        QTest::qWait(100);
        const state::AsyncValue<DashboardSummary> v = m_session.container().read(p);
        // A fetch that fails behind a shown copy leaves both the value and the file as they were.
        QVERIFY(!v.hasError());
        QCOMPARE(v.value().revenueFormatted, QStringLiteral("€DISK"));
        QCOMPARE(DashboardSummary::fromJson(*DiskCache::read(todayKey())).revenueFormatted, QStringLiteral("€DISK"));
    }

    // After the first load, any ApiException (unreachable or any error
    // status) is answered from the disk copy; without a copy it is the error.
    void laterLoadFallsBackOnAnyApiException_data()
    {
        QTest::addColumn<int>("status"); // 0: connection dropped
        QTest::addColumn<bool>("withCopy");
        // Seven failures, each with and without a copy, make 14 rows. Refusals such as 401 and 404
        // fall back just as an unreachable service does.
        for (const int status : {0, 500, 503, 401, 403, 404, 422}) {
            const QByteArray name = status ? QByteArray::number(status) : QByteArray("unreachable");
            QTest::newRow(name + ", copy on disk") << status << true;
            QTest::newRow(name + ", no copy") << status << false;
        }
    }
    void laterLoadFallsBackOnAnyApiException()
    {
        QFETCH(int, status);
        QFETCH(bool, withCopy);
        signInAtBranch();
        const auto p = dashboardSummaryProvider(QStringLiteral("today"));
        // Uses up the first load, which shows the disk copy before the network. The refresh
        // further down then takes the later path, where the copy is read only after a failure.
        await(m_session.container().future(p));
        // The first load has just stored the service's reply. It is replaced by a recognisable
        // copy or removed, so the result can't come from that leftover.
        if (withCopy)
            DiskCache::write(todayKey(), diskCopy("€DISK"));
        else
            DiskCache::clear();
        ScriptedReply failure;
        if (status)
            failure.status = status;
        else
            failure.drop = FakeResponse::Drop::BeforeReply;
        m_session.service().script("GET", "/dashboard/summary", failure);
        if (withCopy) {
            QCOMPARE(await(m_session.container().refresh(p)).revenueFormatted, QStringLiteral("€DISK"));
            QVERIFY(!m_session.container().read(p).hasError());
        } else {
            try {
                await(m_session.container().refresh(p));
                QFAIL("no error");
            } catch (const ApiException &e) {
                // Without a copy the original failure comes through with its own status, or with
                // none when the connection was dropped.
                QCOMPARE(e.statusCode(), status ? std::optional<int>(status) : std::nullopt);
            }
        }
    }

    void malformedReplyIsAnErrorAndKeepsTheGoodCopy()
    {
        signInAtBranch();
        const auto p = dashboardSummaryProvider(QStringLiteral("today"));
        const DashboardSummary good = await(m_session.container().future(p));
        // Turns a count into a text, so the reply arrives with success but the strict reader
        // refuses it.
        m_session.service().script("GET", "/dashboard/summary", ScriptedReply{.edit = [](boost::json::object &body) {
                                       body["data"].as_object()["stats"].as_object()["today_bookings"] = "many";
                                   }});
        // The fallback to disk covers ApiException only. A reply that can't be read surfaces as a
        // TypeError even though a good copy is at hand.
        QVERIFY_THROWS_EXCEPTION(TypeError, await(m_session.container().refresh(p)));
        const state::AsyncValue<DashboardSummary> v = m_session.container().read(p);
        QVERIFY(v.hasError());
        QVERIFY2(v.errorText().contains("today_bookings"), qPrintable(v.errorText()));
        // Parsed before written: the last good copy is still there.
        QCOMPARE(DashboardSummary::fromJson(*DiskCache::read(todayKey())), good);
    }

    // Three ways to be unreadable: valid JSON that isn't an object, JSON cut off in the middle,
    // and an object that fails only when it is read into a summary.
    void unreadableCopyCountsAsNone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("array") << QByteArray("[1, 2]");
        QTest::newRow("broken") << QByteArray("{\"revenue\": ");
        QTest::newRow("wrong-typed member") << QByteArray("{\"stats\": {\"today_bookings\": \"x\"}}");
    }
    void unreadableCopyCountsAsNone()
    {
        QFETCH(QByteArray, content);
        signInAtBranch();
        // Writes the raw bytes to the path the cache uses for this key, since broken content can't
        // be expressed as the object DiskCache::write is given.
        QFile file(DiskCache::folder() + "/" + DiskCache::safe(todayKey()) + ".json");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the bytes, so the provider finds the full content and not an empty file.
        file.close();
        const DashboardSummary s = await(m_session.container().future(dashboardSummaryProvider(QStringLiteral("today"))));
        // The bad copy must neither be shown nor end the load: the seed's count shows that the
        // service's reply was delivered.
        QCOMPARE(s.totalCustomers, int(m_session.service().seed().clients.size()));
        QCOMPARE(summaryRequests(), 1);
    }

    void branchSwitchShowsLoadingNotTheOldBranch()
    {
        signInAtBranch(0);
        const auto p = dashboardSummaryProvider(QStringLiteral("today"));
        state::Subscription sub = m_session.container().listen(p, [](const auto &, const auto &) {});
        await(m_session.container().future(p));
        // Taken before the switch, because todayKey() follows the session to the new branch.
        const QString firstKey = todayKey();
        // A copy of the second branch on disk is never the first branch's and vice versa.
        const QList<SalonOption> branches = await(m_session.container().future(branchesProvider));
        const QString oldRevenue = m_session.container().read(p).value().revenueFormatted;
        // What a screen bound to the provider sees from the switch on.
        QList<state::AsyncValue<DashboardSummary>> seen;
        // Added after the first load has finished, so the list holds only what happens from the
        // switch on.
        state::Subscription after = m_session.container().listen(
            p, [&seen](const auto &, const state::AsyncValue<DashboardSummary> &v) { seen << v; });
        await(holder().selectSalon(branches.at(1)));
        QVERIFY(todayKey() != firstKey);
        QTRY_VERIFY(!seen.isEmpty());
        // The very first state after the switch must already show loading; one frame with the
        // first branch's figures would be wrong.
        QVERIFY(seen.first().showsLoading());
        await(m_session.container().future(p));
        // One request per branch. The short wait and the second check catch a further reload that
        // would come late.
        QTRY_COMPARE(summaryRequests(), 2);
        QTest::qWait(50);
        QCOMPARE(summaryRequests(), 2);
        // Each state either shows loading or is settled. A reload that runs behind figures still
        // on display fails here.
        for (const auto &v : seen)
            QVERIFY(v.showsLoading() || !v.isLoading());
        QVERIFY(!seen.last().isLoading());
        Q_UNUSED(oldRevenue);
        // The switch leaves the first branch's copy alone, so both branches have theirs side by
        // side.
        QVERIFY(DiskCache::read(firstKey));
        QVERIFY(DiskCache::read(todayKey()));
    }

    // One file per branch and period, named "dashboard_<branch>_<period>.json".
    void diskCopyIsNamedByBranchAndPeriod_data()
    {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("file");
        QTest::newRow("numeric branch") << "1"
                                        << "today"
                                        << "dashboard_1_today.json";
        QTest::newRow("another period") << "12"
                                        << "month"
                                        << "dashboard_12_month.json";
        // The slash and the space each become an underscore, so a branch id can't lead into
        // another folder: "a/b c" gives "a_b_c".
        QTest::newRow("unsafe characters") << "a/b c"
                                           << "week"
                                           << "dashboard_a_b_c_week.json";
    }
    void diskCopyIsNamedByBranchAndPeriod()
    {
        QFETCH(QString, branch);
        QFETCH(QString, period);
        QFETCH(QString, file);
        // A session filled in by hand is enough, as the key is worked out from its fields without
        // a store or a service.
        AuthSession s;
        s.isAuthenticated = true;
        s.email = QStringLiteral("a@x");
        s.salonId = branch;
        QCOMPARE(DiskCache::safe(dashboardDiskKey(s, period)) + ".json", file);
    }

    void signOutThenSignInFindsNoCopy()
    {
        signInAtBranch(0);
        const auto p = dashboardSummaryProvider(QStringLiteral("today"));
        await(m_session.container().future(p));
        // Kept before the sign-out, since the session then no longer has the branch the key is
        // made from.
        const QString oldKey = todayKey();
        QVERIFY(DiskCache::read(oldKey));
        await(holder().logout());
        QVERIFY(!DiskCache::read(oldKey));
        await(holder().login(m_session.service().ownerEmail(), m_session.service().ownerPassword()));
        const QList<SalonOption> branches = await(m_session.container().future(branchesProvider));
        // The same branch as before, so a copy that had outlived the sign-out would be found again
        // under its key.
        await(holder().selectSalon(branches.at(0)));
        QVERIFY(!DiskCache::read(todayKey()));
        // With the service failing, a leftover copy would complete the future with old figures.
        // The exception shows that there was nothing to fall back on.
        m_session.service().script("GET", "/dashboard/summary", ScriptedReply{.status = 503});
        QVERIFY_THROWS_EXCEPTION(ApiException, await(m_session.container().future(p)));
    }
};

QV_TEST_MAIN(TestDashboardSummary)
#include "tst_dashboard_summary.moc"
