// The bookings and clients providers and API against the fake service: the
// session guard, the queries sent, ids in paths, the week's calendar days
// across a daylight-saving change, errors passing through, and writes that
// the service accepted staying successes.

#include "await.h"
#include "session_fixture.h"
#include "test_main.h"

#include "core/errors/errors.h"
#include "core/api/json_reader.h"
#include "features/bookings/data/booking_providers.h"
#include "features/clients/data/client_providers.h"

#include <ctime>

using namespace qv;
using qv::test::FakeResponse;
using qv::test::ScriptedReply;

namespace {
// Sets the process's time zone for one test.
class ZoneScope {
public:
    // Both members are read before the body changes TZ, so they hold the caller's setting and not
    // the one given here.
    explicit ZoneScope(const char *zone) : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps the zone it last worked out. Without this call local times could go
        // on following the earlier TZ value even though the variable has changed.
        tzset();
    }
    // Runs on every way out of the test, including the early return a failed QCOMPARE makes, so a
    // failure here does not leave the next test in a foreign zone.
    ~ZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        // Needed a second time: putting the variable back does not by itself make the C library
        // read it again.
        tzset();
    }

private:
    QByteArray m_old;
    // qgetenv gives empty bytes both for an unset TZ and for one set to nothing. This flag tells
    // them apart, so a TZ that was unset is removed again and not left behind as an empty one.
    bool m_had;
};
} // namespace

// One fixture serves all tests, but init and cleanup run around every data row, so request counts
// such as "exactly 1" are meant for a single row and never add up over rows.
class BookingProvidersTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;

    test::FakeService &service() { return m_session.service(); }
    state::Container &container() { return m_session.container(); }
    int appointmentRequests() { return m_session.requestCount("GET", QStringLiteral("/appointments")); }
    // Every request to the appointments resource (whatever else the session asks for meanwhile).
    QList<test::RecordedRequest> bookingRequests()
    {
        // Matches on the start of the path as received, so an id that was encoded wrongly and
        // landed on some other path below the resource is still collected. A lookup by one exact
        // path would miss it.
        QList<test::RecordedRequest> out;
        for (const auto &r : service().requests())
            if (r.path.startsWith(QLatin1String("/api/v1/appointments")))
                out << r;
        return out;
    }

private slots:
    void initTestCase() { m_session.installStore(); }
    void init() { m_session.setUp(); }
    void cleanup() { m_session.tearDown(); }

    // Without a signed-in branch the lists are empty and nothing is sent; the
    // providers keyed by an id still ask.
    void guardWithoutBranch()
    {
        m_session.settleRestore();
        QVERIFY(test::await(container().future(appointmentsProvider(QStringLiteral("today")))).isEmpty());
        QVERIFY(test::await(container().future(dayAppointmentsProvider(QStringLiteral("2025-03-14")))).isEmpty());
        QVERIFY(test::await(container().future(weekBookingCountsProvider(QStringLiteral("2025-03-10")))).isEmpty());
        QVERIFY(test::await(container().future(clientsListProvider(QString()))).isEmpty());
        // Second half of the guard: the session changes here, and the reads below must still come
        // back empty.
        m_session.signIn(false);
        // Uses the key "all" because "today" was read above. Under the same key an empty list
        // could simply be the value already held, which would prove nothing about the state after
        // signIn(false).
        QVERIFY(test::await(container().future(appointmentsProvider(QStringLiteral("all")))).isEmpty());
        // The count covers the whole test so far, so one zero speaks for the reads before and
        // after signIn(false) alike.
        QCOMPARE(appointmentRequests(), 0);
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/clients")), 0);

        // An id taken from the seed, so the service has a booking to answer with and the reply can
        // be checked against it.
        const int id = service().seed().bookings.first().id;
        const BookingItem b = test::await(container().future(appointmentProvider(QString::number(id))));
        QCOMPARE(b.id, QString::number(id));
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/appointments/%1").arg(id)), 1);
    }

    void listSendsTheFilter_data()
    {
        QTest::addColumn<QString>("filter");
        for (const char *f : {"all", "today", "upcoming", "completed", "cancelled"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void listSendsTheFilter()
    {
        QFETCH(QString, filter);
        m_session.signIn();
        const QList<BookingItem> list = test::await(container().future(appointmentsProvider(filter)));
        const auto sent = service().requestsTo("GET", QStringLiteral("/appointments"));
        // Also guards the first() calls below: a failed QCOMPARE leaves the test before first() is
        // called on an empty list.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().query, QStringLiteral("filter=") + filter);
        QVERIFY(sent.first().hasHeader("Authorization"));
        QVERIFY(!list.isEmpty());
        // The loop says something only because the list was just found not to be empty; over an
        // empty list it would pass without comparing anything.
        if (filter == QLatin1String("completed")) {
            for (const BookingItem &b : list)
                QCOMPARE(b.status, BookingStatus::completed);
        }
        // The same key shares one value: no second request.
        (void)test::await(container().future(appointmentsProvider(filter)));
        QCOMPARE(appointmentRequests(), 1);
    }

    void dayQuery()
    {
        m_session.signIn();
        // The day comes from the service's clock, not the machine's, so the query and the seed's
        // count below speak of the same day whenever the test runs.
        const QDate today = service().now().date();
        const QList<BookingItem> list = test::await(container().future(dayAppointmentsProvider(dayKey(today))));
        // A single day is sent as a range whose two ends are equal; arg() fills both %1 places
        // with the one date. The size check below then shows that the range includes its last day.
        QCOMPARE(service().lastRequest().query, QStringLiteral("filter=all&from=%1&to=%1").arg(today.toString(Qt::ISODate)));
        QCOMPARE(list.size(), service().seed().bookingsBetween(today, today).size());
    }

    // The week ends six calendar days after its Monday, also where the clocks
    // go back at midnight on the Saturday (six times 24 hours would end on the
    // Saturday and lose the Sunday).
    void weekEndsOnSundayAcrossDaylightSaving()
    {
        // Must come before the first QDateTime is built, and lives to the end of the function so
        // that the provider also works out the week in this zone.
        const ZoneScope zone("America/Santiago");
        // Monday 31 March 2025 at local midnight. Adding 144 hours would reach Sunday 6 April
        // 00:00 in a week of plain days, but the repeated hour makes it Saturday 5 April 23:00,
        // which is the date the next line expects.
        const QDateTime monday(QDate(2025, 3, 31), QTime(0, 0));
        QCOMPARE(monday.addSecs(144 * 3600).date(), QDate(2025, 4, 5)); // the trap is live in this zone

        m_session.signIn();
        ScriptedReply reply;
        // Three rows fall on Sunday 6 April, yet its expected count is 2, so counting each row as
        // it comes would fail. The row ending in Z is 11:00 on the same Sunday in this zone, so
        // its day does not depend on whether it is read as UTC or as local time.
        reply.json = json::parseObject(R"({"data": [
            {"starts_at": "2025-04-06T10:00:00", "status": "confirmed"},
            {"starts_at": "2025-04-05T23:30:00", "status": "pending"},
            {"starts_at": "2025-04-06T12:00:00", "status": "no_show"},
            {"starts_at": "2025-04-06T15:00:00Z", "status": "completed"}]})");
        // The script has to be in place before the provider is read, because reading it is what
        // sends the request.
        service().script("GET", QStringLiteral("/appointments"), reply);
        const DayCounts counts = test::await(container().future(weekBookingCountsProvider(QStringLiteral("2025-03-31"))));
        QCOMPARE(service().lastRequest().query, QStringLiteral("filter=all&from=2025-03-31&to=2025-04-06"));
        // Only days that have bookings are expected in the result; Monday to Friday are absent,
        // not present with a zero.
        QCOMPARE(counts, (DayCounts{{QStringLiteral("2025-04-06"), 2}, {QStringLiteral("2025-04-05"), 1}}));
    }

    void weekKeyThatIsNoDateFails()
    {
        m_session.signIn();
        // The key is checked before anything is sent: the error must reach the caller and the
        // request count below must stay at 0.
        QVERIFY_THROWS_EXCEPTION(FormatError,
                                 test::await(container().future(weekBookingCountsProvider(QStringLiteral("next week")))));
        QCOMPARE(appointmentRequests(), 0);
    }

    void idsInPaths_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("rawPath"); // as received; empty: nothing may be sent
        // Left as it is, this id would add a path segment and address the booking's status
        // resource. Encoding the slash as %2F keeps the id one segment, so the service looks for a
        // booking of that odd name and answers 404.
        QTest::newRow("slash encoded") << "12/status"
                                       << "/api/v1/appointments/12%2Fstatus";
        // A raw question mark would end the path, and the service would see booking 12 with a
        // query x=1.
        QTest::newRow("query mark encoded") << "12?x=1"
                                            << "/api/v1/appointments/12%3Fx%3D1";
        // Encoding cannot help here: dots are ordinary path characters, and URL handling folds a
        // ".." segment into the parent path. The id has to be refused before a request is built.
        QTest::newRow("dot-dot never sent") << ".."
                                            << "";
        // "null" is what the id of a reply without one reads as (see clientDetail), so it can turn
        // up as a key and must not become a path.
        QTest::newRow("null") << "null"
                              << "";
        // An empty id would leave just the resource's own path with a slash after it, which names
        // no booking.
        QTest::newRow("empty") << ""
                               << "";
    }
    void idsInPaths()
    {
        QFETCH(QString, id);
        QFETCH(QString, rawPath);
        m_session.signIn();
        // Drops what signing in has sent, so the counts below belong to the one read under test.
        service().clearRequests();
        if (rawPath.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(StateError, test::await(container().future(appointmentProvider(id))));
            // Runs the event loop for a moment, so that a request sent late would be recorded
            // before the list is checked for being empty.
            QTest::qWait(20);
            QVERIFY(bookingRequests().isEmpty());
            return;
        }
        try {
            test::await(container().future(appointmentProvider(id)));
            // QFAIL returns from the test and throws nothing, so the catch below sees only what
            // the provider raised.
            QFAIL("no such booking");
        } catch (const ApiException &e) {
            QCOMPARE(e.statusCode(), std::optional<int>(404));
        }
        const auto sent = bookingRequests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().path, rawPath);
    }

    // Failures reach the provider as the error types the screens tell apart.
    void failuresPassThrough_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("display");
        // The text under "errors" must win over the general "Invalid." in "message", since it
        // tells the user what to change.
        QTest::newRow("field error") << 422
                                     << QByteArray(R"({"message": "Invalid.", "errors": {"filter": ["Pick a filter."]}})")
                                     << "api"
                                     << "Pick a filter.";
        // With no JSON to take a message from, the text is built from the status code alone.
        QTest::newRow("error page not JSON") << 502 << QByteArray("<html>Bad gateway</html>") << "api"
                                             << "Request failed (502)";
        // A 200 whose body cannot be parsed is a FormatError, not an ApiException. The display
        // text is compared only for the "api" rows, so it stays empty here and in the next row.
        QTest::newRow("success not JSON") << 200 << QByteArray("<html>") << "format"
                                          << "";
        // Valid JSON of the wrong shape: the client's name is an array where a text belongs, which
        // must raise a TypeError and not give a booking with a blank name.
        QTest::newRow("wrong member kind") << 200 << QByteArray(R"({"data": [{"client": {"name": ["Era"]}}]})") << "type"
                                           << "";
    }
    void failuresPassThrough()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, kind);
        QFETCH(QString, display);
        m_session.signIn();
        ScriptedReply reply;
        reply.status = status;
        reply.rawBody = body;
        service().script("GET", QStringLiteral("/appointments"), reply);
        // Each handler compares its own kind with the row's, so an error of another listed type
        // fails with both names shown. An unlisted type would leave the test as an unhandled
        // exception.
        try {
            test::await(container().future(appointmentsProvider(QStringLiteral("today"))));
            QFAIL("the load should fail");
        } catch (const ApiException &e) {
            QCOMPARE(kind, QStringLiteral("api"));
            QCOMPARE(e.displayMessage(), display);
        } catch (const FormatError &) {
            QCOMPARE(kind, QStringLiteral("format"));
        } catch (const TypeError &) {
            QCOMPARE(kind, QStringLiteral("type"));
        }
        // Besides throwing through the future, the provider must keep the error as its state,
        // which is what a read made later sees.
        QVERIFY(container().read(appointmentsProvider(QStringLiteral("today"))).hasError());
    }

    void droppedConnectionIsUnreachable()
    {
        m_session.signIn();
        ScriptedReply reply;
        reply.edit = [](boost::json::object &) {};
        reply.drop = FakeResponse::Drop::InBody;
        service().script("GET", QStringLiteral("/appointments/5001"), reply);
        try {
            // Goes to the API object directly, so the error seen is the one show() raises, with no
            // provider in between.
            test::await(container().read(bookingsApiProvider)->show(QStringLiteral("5001")));
            QFAIL("a cut reply must fail");
        } catch (const ApiException &e) {
            // A missing status code is how a lost connection is told from an answer that carries
            // an error status.
            QVERIFY(!e.statusCode());
        }
    }

    // The POST carries the key and the body in order; the same key and body
    // again creates nothing more, another body under that key is refused.
    void createIsIdempotent()
    {
        m_session.signIn();
        const auto api = container().read(bookingsApiProvider);
        // A reference, not a copy: the size checks below rely on seeing the bookings the service
        // adds while the test runs. That is also why the size before is saved as a number.
        const auto &seed = service().seed();
        NewBookingRequest request;
        request.serviceId = seed.services.first().id;
        request.staffId = seed.staff.first().id;
        request.day = service().now().date().addDays(2);
        request.time = QTime(14, 30);
        request.clientName = QStringLiteral("Jonida Çuni");
        const qsizetype before = seed.bookings.size();
        test::await(api->create(request, QStringLiteral("key-1")));
        // Must return normally like the first call. It does reach the service, as the two recorded
        // POSTs show, yet adds no second booking.
        test::await(api->create(request, QStringLiteral("key-1")));
        QCOMPARE(seed.bookings.size(), before + 1);
        const auto posts = service().requestsTo("POST", QStringLiteral("/appointments"));
        QCOMPARE(posts.size(), 2);
        QCOMPARE(posts.first().header("Idempotency-Key"), QByteArray("key-1"));
        // The position counts as well as the value: the key has to come directly after X-App-Key
        // in the order the headers were received.
        QCOMPARE(posts.first().headerNames().indexOf("Idempotency-Key"), posts.first().headerNames().indexOf("X-App-Key") + 1);
        // Boost.JSON objects keep the order in which members were read, so this list shows the
        // body's own order. Day and time travel as the one member starts_at, and the unset client
        // id and notes are left out, not sent as null.
        QStringList keys;
        for (const auto &m : posts.first().json())
            keys << json::toQString(m.key());
        QCOMPARE(keys, (QStringList{"service_id", "staff_id", "starts_at", "client_name"}));

        request.notes = QStringLiteral("Με ραντεβού στις 14:30");
        try {
            test::await(api->create(request, QStringLiteral("key-1")));
            QFAIL("one key with two bodies must be refused");
        } catch (const ApiException &e) {
            QCOMPARE(e.statusCode(), std::optional<int>(409));
        }
        // The same changed body goes through under a fresh key. The total of before + 2 also
        // proves that the refused attempt stored nothing.
        test::await(api->create(request, QStringLiteral("key-2")));
        QCOMPARE(seed.bookings.size(), before + 2);
    }

    // A write the service accepted is a success even when its reply's unused
    // members are malformed.
    void acceptedWritesAreSuccesses_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("status change") << QByteArray("PATCH");
        QTest::newRow("new booking") << QByteArray("POST");
        QTest::newRow("new client") << QByteArray("POST /clients");
    }
    void acceptedWritesAreSuccesses()
    {
        QFETCH(QByteArray, method);
        m_session.signIn();
        const auto &seed = service().seed();
        const QString id = QString::number(seed.bookings.last().id);
        ScriptedReply malformed;
        // Overwrites "data" in the reply with members of the wrong kinds: an array as id, a text
        // as client, a number as name. Code that read a booking from it would throw, although the
        // write had been accepted.
        malformed.edit = [](boost::json::object &reply) {
            reply["data"] = boost::json::object{{"id", boost::json::array{}}, {"client", "not an object"}, {"name", 7}};
        };
        if (method == "PATCH") {
            service().script("PATCH", QStringLiteral("/appointments/%1/status").arg(id), malformed);
            test::await(container().read(bookingsApiProvider)->updateStatus(id, QStringLiteral("cancelled")));
            // Shows that the call really sent the new status, so the success is not that of a call
            // that did nothing.
            QCOMPARE(json::text(service().lastRequest().json(), "status"), QStringLiteral("cancelled"));
        } else if (method == "POST") {
            service().script("POST", QStringLiteral("/appointments"), malformed);
            NewBookingRequest request;
            request.serviceId = seed.services.first().id;
            request.staffId = seed.staff.first().id;
            request.day = QDate(2030, 1, 7);
            request.time = QTime(9, 0);
            // Names an existing client by id, where createIsIdempotent gives a new client's name.
            request.clientId = seed.clients.first().id;
            test::await(container().read(bookingsApiProvider)->create(request, QStringLiteral("k")));
        } else {
            service().script("POST", QStringLiteral("/clients"), malformed);
            const CreatedClient created = test::await(
                container().read(clientsApiProvider)->create(QStringLiteral("Era"), {}, {}, {}, QStringLiteral("k")));
            // Of a new client's reply the id is used, so it is read whatever its kind: the empty
            // array becomes its JSON text "[]". The number in "name" is not looked at as a text
            // and raises nothing.
            QCOMPARE(created.id, QStringLiteral("[]"));
        }
    }

    void clientsQuery_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("query");
        // Tells a URL without a question mark from one that ends in a bare one; the query text is
        // empty in both cases.
        QTest::addColumn<bool>("hasQuery");
        QTest::newRow("all") << ""
                             << "" << false;
        QTest::newRow("blanks only send no q") << "   "
                                               << "" << false;
        QTest::newRow("trimmed word") << "  era "
                                      << "q=era" << true;
        // Form encoding writes the blank as "+" and every Greek letter as its two UTF-8 bytes, so
        // Ε becomes %CE%95.
        QTest::newRow("Greek, form-encoded") << "Ελένη Ο"
                                             << "q=%CE%95%CE%BB%CE%AD%CE%BD%CE%B7+%CE%9F" << true;
    }
    void clientsQuery()
    {
        QFETCH(QString, search);
        QFETCH(QString, query);
        QFETCH(bool, hasQuery);
        m_session.signIn();
        (void)test::await(container().future(clientsListProvider(search)));
        QCOMPARE(service().lastRequest().apiPath, QStringLiteral("/clients"));
        QCOMPARE(service().lastRequest().hasQuery, hasQuery);
        QCOMPARE(service().lastRequest().query, query);
        // Every search text is its own member, even one of blanks only.
        (void)test::await(container().future(clientsListProvider(QString())));
        // A null QString equals an empty one, so the "all" row shares its member with this read
        // and one request is enough. The row of blanks sends the same bare request but is a
        // different key, hence 2.
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/clients")), search.isEmpty() ? 1 : 2);
    }

    void clientDetail()
    {
        m_session.signIn();
        const auto &first = service().seed().clients.first();
        const ClientItem c = test::await(container().future(clientDetailProvider(QString::number(first.id))));
        QCOMPARE(c.name, first.name);

        ScriptedReply empty;
        // A reply with no members at all still gives a client: the absent id reads as the text
        // "null" and the absent phone as a dash, with no error raised.
        empty.json = boost::json::object{};
        service().script("GET", QStringLiteral("/clients/999"), empty);
        const ClientItem none = test::await(container().future(clientDetailProvider(QStringLiteral("999"))));
        QCOMPARE(none.id, QStringLiteral("null"));
        QCOMPARE(none.phone, QStringLiteral("—"));
    }
};

QV_TEST_MAIN(BookingProvidersTest)
#include "tst_booking_providers.moc"
