// The two reports as read from the service: defaults for what is missing,
// strict types (also in the per-day figures that are dropped), reply order,
// the daily request's date query, and the providers ("Not ready" without a
// signed-in branch; one cached value per day key).

#include "await.h"
#include "session_fixture.h"
#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/errors/errors.h"
#include "features/reports/data/reports_providers.h"

using namespace qv;
using qv::test::ScriptedReply;

namespace {
// Tests the reports at two levels. Literal JSON goes through these helpers straight into fromJson,
// which shows defaults, conversions and refusals without a request. The provider tests instead
// sign in through the session fixture, await a provider's future from its container and count the
// requests the service received, which tells a held value from a new fetch. Those exact counts
// rely on setUp() and tearDown() framing each test, so that it starts with no requests of an
// earlier one.
OverallReport overallOf(const char *data) { return OverallReport::fromJson(json::parseObject(QByteArray(data))); }
DailyReport dailyOf(const char *data) { return DailyReport::fromJson(json::parseObject(QByteArray(data))); }
} // namespace

// One fixture serves all the tests. The store is installed once, before the first setUp(), while
// session and container state must end with each tearDown().
class ReportsDataTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;

private slots:
    void initTestCase() { m_session.installStore(); }
    void init() { m_session.setUp(); }
    void cleanup() { m_session.tearDown(); }

    void overallDefaultsAndOrder()
    {
        const OverallReport empty = overallOf("{}");
        QCOMPARE(empty.rangeLabel, QString());
        QCOMPARE(empty.total, 0);
        QCOMPARE(empty.completed, 0);
        QCOMPARE(empty.cancelled, 0);
        QCOMPARE(empty.revenueFormatted, QStringLiteral("€0"));
        QVERIFY(empty.topServices.isEmpty());
        QVERIFY(empty.topStaff.isEmpty());
        // Null members read like absent ones. Comparing with a default-built report also ties the
        // type's own defaults to those of the reader, such as €0 for the revenue.
        QCOMPARE(overallOf(R"({"summary": null, "top_services": null, "per_day": null})"), OverallReport{});

        // The counts arrive as decimals on purpose, to show how they become integers. The per_day
        // entry is well formed and leaves nothing to compare; the next test covers malformed ones.
        const OverallReport r = overallOf(R"({"range_label": "Last 30 days",
            "summary": {"total": 12.0, "completed": 9.7, "cancelled": -1.5, "revenue_formatted": "€1,240"},
            "top_services": [{"name": "Mens cut", "count": 2}, {"name": "Balayage", "count": 7, "revenue_formatted": "€840"}],
            "top_staff": [{}],
            "per_day": [{"date": "2026-12-01", "bookings": 3, "revenue_formatted": "€90"}]})");
        QCOMPARE(r.rangeLabel, QStringLiteral("Last 30 days"));
        QCOMPARE(r.total, 12);
        QCOMPARE(r.completed, 9); // truncated toward zero
        // Rounding down would give -2. The negative count is also kept as it is, not raised to 0.
        QCOMPARE(r.cancelled, -1);
        QCOMPARE(r.revenueFormatted, QStringLiteral("€1,240"));
        QCOMPARE(r.topServices.size(), 2);
        QCOMPARE(r.topServices[0].name, QStringLiteral("Mens cut")); // reply order, not by count
        QCOMPARE(r.topServices[0].revenueFormatted, QStringLiteral("€0"));
        QCOMPARE(r.topServices[1].count, 7);
        // An empty object is still an entry: it yields one stat with defaults instead of being
        // skipped.
        QCOMPARE(r.topStaff, QList<NamedStat>{NamedStat{}});
    }

    void malformedMembersFailTheWholeReport_data()
    {
        QTest::addColumn<QByteArray>("data");
        // Chooses the reader: true sends the row to DailyReport, false to OverallReport. A member
        // placed under the wrong reader would not test its type.
        QTest::addColumn<bool>("daily");
        QTest::newRow("per_day element a text") << QByteArray(R"({"per_day": ["2026-12-01"]})") << false;
        QTest::newRow("per_day bookings a text") << QByteArray(R"({"per_day": [{"bookings": "3"}]})") << false;
        QTest::newRow("summary an array") << QByteArray(R"({"summary": []})") << false;
        QTest::newRow("total a text") << QByteArray(R"({"summary": {"total": "12"}})") << false;
        QTest::newRow("top staff not a list") << QByteArray(R"({"top_staff": {}})") << false;
        QTest::newRow("top service name a number") << QByteArray(R"({"top_services": [{"name": 5}]})") << false;
        // 1e300 is a valid double, but no integer type can hold it, and converting it in C++ is
        // undefined. The range therefore has to be checked before the value is truncated.
        QTest::newRow("total out of range") << QByteArray(R"({"summary": {"total": 1e300}})") << false;
        QTest::newRow("upcoming a text") << QByteArray(R"({"stats": {"upcoming": "2"}})") << true;
        QTest::newRow("status a number") << QByteArray(R"({"appointments": [{"status": 1}]})") << true;
        QTest::newRow("appointment a number") << QByteArray(R"({"appointments": [7]})") << true;
        QTest::newRow("date_label a bool") << QByteArray(R"({"date_label": true})") << true;
    }
    void malformedMembersFailTheWholeReport()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, daily);
        bool failed = false;
        try {
            // Parsing shares the try block, so a new row must be well-formed JSON with an object
            // at the top. Otherwise an exception from the parser would count as the expected
            // failure.
            const boost::json::object o = json::parseObject(data);
            if (daily)
                (void)DailyReport::fromJson(o);
            else
                (void)OverallReport::fromJson(o);
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY(failed);
    }

    void dailyDefaults()
    {
        // The two appointments leave out different members, so between them they show the defaults
        // for client, time and price. The id is accepted in both forms: 57 becomes the text "57",
        // and "a-1" stays as it is.
        const DailyReport r = dailyOf(R"({"date_label": "Thursday", "stats": {"bookings": 4, "completed": 2, "upcoming": 1},
            "appointments": [{"id": 57, "time": "09:30", "service": "Cut", "staff": "Maria", "status": "completed"},
                             {"id": "a-1", "client": "Eleni", "price_formatted": "€45"}]})");
        QCOMPARE(r.dateLabel, QStringLiteral("Thursday"));
        QCOMPARE(r.bookings, 4);
        // The stats object is present but has no cancelled member; the default applies to each
        // member and not just to a missing object.
        QCOMPARE(r.cancelled, 0);
        QCOMPARE(r.revenueFormatted, QStringLiteral("€0"));
        QCOMPARE(r.appointments.size(), 2);
        QCOMPARE(r.appointments[0].id, QStringLiteral("57"));
        QCOMPARE(r.appointments[0].client, QString());
        QCOMPARE(r.appointments[0].priceFormatted, QStringLiteral("€0"));
        QCOMPARE(r.appointments[1].id, QStringLiteral("a-1"));
        QCOMPARE(r.appointments[1].time, QString());
        QCOMPARE(r.appointments[1].priceFormatted, QStringLiteral("€45"));
    }

    void notReadyWithoutABranch()
    {
        // The argument false gives a session without a branch, the state in which both providers
        // must refuse.
        m_session.signIn(false);
        for (int which = 0; which < 2; ++which) {
            try {
                if (which == 0)
                    (void)qv::test::await(m_session.container().future(overallReportProvider));
                else
                    (void)qv::test::await(m_session.container().future(dailyReportProvider(QStringLiteral("2026-12-17"))));
                // Reached only when await() returned a value. QFAIL leaves the function by
                // returning, not by throwing, so the handler below does not catch it.
                QFAIL("expected Not ready");
            } catch (const ApiException &e) {
                QCOMPARE(e.message(), QStringLiteral("Not ready"));
            }
        }
        // The refusal has to come before anything is sent, so neither path may have been
        // requested.
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/reports/overall")), 0);
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/reports/daily")), 0);
    }

    // A day key goes out as the "date" query, the empty key without a query;
    // each key keeps its own value, and invalidating one leaves the others.
    void dayKeysAreQueriedAndCachedApart()
    {
        m_session.signIn();
        state::Container &c = m_session.container();
        const DailyReport day = qv::test::await(c.future(dailyReportProvider(QStringLiteral("2025-03-09"))));
        // The label shows that the service answered for the day asked, not for its current one.
        QVERIFY(day.dateLabel.contains(QStringLiteral("9 March 2025")));
        auto daily = m_session.service().requestsTo("GET", QStringLiteral("/reports/daily"));
        QCOMPARE(daily.size(), 1);
        QCOMPARE(daily[0].query, QStringLiteral("date=2025-03-09"));

        (void)qv::test::await(c.future(dailyReportProvider(QString())));
        daily = m_session.service().requestsTo("GET", QStringLiteral("/reports/daily"));
        QCOMPARE(daily.size(), 2);
        // hasQuery tells a request without a query from one that sends an empty date.
        QVERIFY(!daily[1].hasQuery);

        (void)qv::test::await(c.future(dailyReportProvider(QStringLiteral("2025-03-10"))));
        // Drops the value of this key alone. The next read of the 10th sends a fourth request,
        // while the read of the 9th after it is answered from its held value.
        c.invalidate(dailyReportProvider(QStringLiteral("2025-03-10")));
        (void)qv::test::await(c.future(dailyReportProvider(QStringLiteral("2025-03-10"))));
        (void)qv::test::await(c.future(dailyReportProvider(QStringLiteral("2025-03-09"))));
        daily = m_session.service().requestsTo("GET", QStringLiteral("/reports/daily"));
        QCOMPARE(daily.size(), 4); // 09 once, "" once, 10 twice
        // The 9th was read last, yet the last request is for the 10th, which confirms that
        // invalidating one key left the other in place.
        QCOMPARE(daily.last().query, QStringLiteral("date=2025-03-10"));
    }

    void overallFromTheService()
    {
        m_session.signIn();
        const OverallReport r = qv::test::await(m_session.container().future(overallReportProvider));
        QCOMPARE(r.rangeLabel, QStringLiteral("Last 30 days"));
        // Only presence is checked for the figures, so the test does not depend on how many
        // bookings the service is seeded with.
        QVERIFY(r.total > 0);
        QVERIFY(!r.topServices.isEmpty());
        QVERIFY(!r.topStaff.isEmpty());
        const auto requests = m_session.service().requestsTo("GET", QStringLiteral("/reports/overall"));
        QCOMPARE(requests.size(), 1);
        QVERIFY(!requests[0].hasQuery);
        (void)qv::test::await(m_session.container().future(overallReportProvider)); // held, no new request
        // Still one request after two reads: the provider keeps its value between them, although
        // nothing watches it here.
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/reports/overall")), 1);
    }
};

QV_TEST_MAIN(ReportsDataTest)
#include "tst_reports_data.moc"
