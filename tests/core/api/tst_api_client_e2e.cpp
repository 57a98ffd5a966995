// The REST client against the fake service over real TLS on loopback.

#include "test_main.h"

#include "await.h"
#include "core/api/api_client.h"
#include "core/api/idempotency_key.h"
#include "core/api/json_reader.h"
#include "core/errors/errors.h"
#include "core/platform/method_channel.h"
#include "fake_secure_store.h"
#include "fake_service.h"
#include "log_capture.h"

#include <QRegularExpression>
#include <QTcpServer>

using namespace qv;
using qv::test::FakeResponse;
using qv::test::FakeService;
using qv::test::LogCapture;
using qv::test::ScriptedReply;

namespace {

// Runs the task to its end and hands back a copy of the ApiException it threw, so a test can look
// at status, message and field errors with plain compares. Another exception type is not caught
// here and goes on to the caller.
ApiException expectApiException(QCoro::Task<boost::json::object> task)
{
    try {
        test::await(std::move(task));
    } catch (const ApiException &e) {
        return e;
    }
    // Reached when the task ended without throwing. It throws because QVERIFY and QFAIL return
    // without a value, which a function returning an ApiException cannot do.
    throw std::runtime_error("expected an ApiException");
}

// What the tests mean by "unreachable": the fixed message, no status code and no field errors,
// even if a status line had already arrived. A failed compare returns from this helper, not from
// the calling test.
void expectUnreachable(QCoro::Task<boost::json::object> task)
{
    const ApiException e = expectApiException(std::move(task));
    QCOMPARE(e.message(), unreachableMessage);
    QVERIFY(!e.statusCode());
    QVERIFY(!e.errors());
}

} // namespace

// Each test scripts a reply on the fake service or uses its seeded answers, awaits a client call,
// then checks the result and the request as the service received it. Tokens are put straight into
// the store's entries, which is where the client finds them. The client's settings come from the
// service, so the two are made anew together for each test.
class ApiClientEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeService> service;
    // Tied to one service through its settings. Tests that need other settings copy them, change
    // one field and build a second client instead of altering this one.
    std::unique_ptr<ApiClient> client;
    test::FakeSecureStore store;

    // Builds a reply from JSON text. The text must be valid, as the parser throws on anything else
    // and the test then ends before a request is made.
    ScriptedReply jsonReply(const char *json, int status = 200)
    {
        ScriptedReply r;
        r.status = status;
        r.json = boost::json::parse(json);
        return r;
    }

private slots:
    void init()
    {
        // Cleared before the store installs itself, so that nothing registered by the test before
        // remains.
        platform::ChannelRegistry::instance().clear();
        // A fresh store drops the entries and the failing flag the last test left behind.
        // aStoreFailureStopsTheRequest leaves that flag set, so without this the tests after it
        // would fail too.
        store = test::FakeSecureStore();
        store.install();
        // The service comes before the client, whose constructor needs its settings.
        service = std::make_unique<FakeService>();
        client = std::make_unique<ApiClient>(TokenStorage(), service->settings());
    }
    void cleanup()
    {
        // The reverse of init: the client goes while the service it talks to still exists.
        client.reset();
        service.reset();
    }

    void greekAndAlbanianArriveIntact()
    {
        ScriptedReply r;
        r.rawBody = QStringLiteral(R"({"data":{"title":"Νέα κράτηση","body":"Shërbim i shkëlqyer, çdo ditë"}})").toUtf8();
        // No charset is named here, so the body has to be read as UTF-8; read as Latin-1, each
        // Greek letter would turn into two wrong characters.
        r.contentType = "application/json";
        service->script("GET", "/texts", r);
        // The path has no leading slash although the reply is scripted for "/texts": the client
        // must supply it.
        const auto reply = test::await(client->get(QStringLiteral("texts")));
        const auto &data = json::dataObject(reply);
        QCOMPARE(json::text(data, "title"), QStringLiteral("Νέα κράτηση"));
        QCOMPARE(json::text(data, "body"), QStringLiteral("Shërbim i shkëlqyer, çdo ditë"));
    }

    void namedCharsetsAreHonoured_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // The "e" is written as \x65 because a hex escape takes in all hex digits that follow:
        // \xC7 with a plain "e" after it would be read as one escape too large for a char.
        QTest::newRow("iso-8859-1") << QByteArray("application/json; charset=ISO-8859-1")
                                    << QByteArray("{\"n\":\"\xC7\x65l\xEB\"}") << QStringLiteral("Çelë");
        // 0xF6 is "ö" in Latin-1 but cannot occur in UTF-8, so this row passes only if the short
        // name is recognised as well.
        QTest::newRow("latin1 alias") << QByteArray("application/json; charset=latin1") << QByteArray("{\"n\":\"Bj\xF6rk\"}")
                                      << QStringLiteral("Björk");
        QTest::newRow("named utf-8") << QByteArray("application/json; charset=utf-8")
                                     << QStringLiteral("{\"n\":\"Ζωή\"}").toUtf8() << QStringLiteral("Ζωή");
        // No charset and not a JSON type: here the fallback is Latin-1, where 0xE9 is "é". As
        // UTF-8 the byte would open a three-byte sequence that the quote after it breaks.
        QTest::newRow("text/plain is latin1")
            << QByteArray("text/plain") << QByteArray("{\"n\":\"\xE9\"}") << QStringLiteral("é");
    }
    void namedCharsetsAreHonoured()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        ScriptedReply r;
        r.rawBody = body;
        r.contentType = contentType;
        service->script("GET", "/c", r);
        QCOMPARE(json::text(test::await(client->get(QStringLiteral("/c"))), "n"), expected);
    }

    void invalidUtf8InASuccessIsAFormatError()
    {
        ScriptedReply r;
        // 0xC3 opens a two-byte sequence and needs a byte from 0x80 to 0xBF next, but 0x28 is "(".
        // The JSON around it is well formed, so it is the decoding that must fail, and as a
        // FormatError rather than an ApiException.
        r.rawBody = QByteArray("{\"n\":\"\xC3\x28\"}");
        service->script("GET", "/bad", r);
        QVERIFY_THROWS_EXCEPTION(FormatError, test::await(client->get(QStringLiteral("/bad"))));
    }

    void emptyAndArrayBodiesGiveTheEmptyObject()
    {
        // A reply with no body and no content type still counts as a success and must not reach
        // the JSON parser as an error.
        ScriptedReply empty;
        empty.status = 204;
        empty.contentType = QByteArray();
        service->script("DELETE", "/reviews/1", empty);
        QVERIFY(test::await(client->del(QStringLiteral("/reviews/1"))).empty());
        // Valid JSON, but not an object. The call's result type is an object, so the three
        // elements are dropped and the caller gets an empty one.
        service->script("GET", "/list", jsonReply("[1,2,3]"));
        QVERIFY(test::await(client->get(QStringLiteral("/list"))).empty());
    }

    void fieldErrorsKeepTheirOrder()
    {
        ScriptedReply r;
        r.status = 422;
        r.message = QStringLiteral("The given data was invalid.");
        // The names are out of alphabetical order on purpose: a sorted container would put "alpha"
        // first and fail the compare. "mid" has no messages and must still be kept.
        r.errors = FieldErrors{{"zeta", {"Zeta first.", "Zeta second."}}, {"alpha", {"Alpha."}}, {"mid", {}}};
        service->script("POST", "/clients", r);
        boost::json::object body{{"name", "x"}};
        const ApiException e = expectApiException(client->post(QStringLiteral("/clients"), body));
        QCOMPARE(e.statusCode(), std::optional<int>(422));
        QCOMPARE(e.message(), QStringLiteral("The given data was invalid."));
        QCOMPARE(*e.errors(), (FieldErrors{{"zeta", {"Zeta first.", "Zeta second."}}, {"alpha", {"Alpha."}}, {"mid", {}}}));
        // The first message of the first field wins over the reply's general message. This is why
        // the order matters: sorted, the user would read "Alpha." instead.
        QCOMPARE(e.displayMessage(), QStringLiteral("Zeta first."));
    }

    void wrongPasswordIsRefusedWithTheServersMessage()
    {
        boost::json::object body{
            {"email", json::fromQString(service->ownerEmail())}, {"password", "wrong"}, {"device_name", "quilvane-brands"}};
        // The last argument keeps the stored token off the request, and the empty string means no
        // idempotency key. Nothing is scripted, so the refusal is the fake service's own sign-in
        // logic.
        const ApiException e = expectApiException(client->post(QStringLiteral("/auth/login"), body, QString(), false));
        QCOMPARE(e.statusCode(), std::optional<int>(422));
        QCOMPARE(e.displayMessage(), QStringLiteral("These credentials do not match our records."));
    }

    void serverErrorsWithoutJson_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        // Three ways to have no usable message: no body at all, a body that is not JSON, and JSON
        // whose "message" is an object. All must end in the same fallback text, without a parse
        // error hiding the status.
        QTest::newRow("500 without body") << 500 << QByteArray("application/json") << QByteArray();
        QTest::newRow("502 html page") << 502 << QByteArray("text/html; charset=utf-8")
                                       << QByteArray("<html><h1>502 Bad Gateway</h1></html>");
        QTest::newRow("503 message not text") << 503 << QByteArray("application/json") << QByteArray(R"({"message":{"x":1}})");
    }
    void serverErrorsWithoutJson()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        ScriptedReply r;
        r.status = status;
        r.contentType = contentType;
        r.rawBody = body;
        service->script("GET", "/fail", r);
        const ApiException e = expectApiException(client->get(QStringLiteral("/fail")));
        QCOMPARE(e.statusCode(), std::optional<int>(status));
        // The fallback is built from the status alone, so the 502 row gives "Request failed (502)"
        // and nothing of the HTML page.
        QCOMPARE(e.message(), QStringLiteral("Request failed (%1)").arg(status));
        QVERIFY(!e.errors());
        // With no field errors to choose from, the text to display is the message itself.
        QCOMPARE(e.displayMessage(), e.message());
    }

    void headersGoInTheirOrder()
    {
        // Stored before the call, since the client reads the token when it sends; without it there
        // would be no Authorization header to place in the order.
        store.entries.insert(storageKeys::token, service->issueToken(service->ownerEmail()));
        const QString key = newIdempotencyKey();
        boost::json::object body{{"service_id", 3}, {"note", json::fromQString(QStringLiteral("Θέλει καφέ"))}};
        // 201 is a success like 200: await would throw here if the client accepted 200 alone.
        service->script("POST", "/appointments", jsonReply(R"({"data":{"id":1}})", 201));
        test::await(client->post(QStringLiteral("/appointments"), body, key));

        const auto request = service->lastRequest();
        // Keeps the six headers the client sets and leaves out those the network library adds,
        // such as Host. Names are compared byte for byte, so one sent in another letter case would
        // be missing from the list and fail the compare.
        QList<QByteArray> ours;
        for (const QByteArray &name : request.headerNames())
            if (QList<QByteArray>{"Accept", "Content-Type", "X-Client-App", "X-App-Key", "Idempotency-Key", "Authorization"}
                    .contains(name))
                ours << name;
        QCOMPARE(ours,
                 (QList<QByteArray>{"Accept", "Content-Type", "X-Client-App", "X-App-Key", "Idempotency-Key", "Authorization"}));
        QCOMPARE(request.header("Accept"), QByteArray("application/json"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.header("X-Client-App"), QByteArray("quilvane-brands"));
        QCOMPARE(request.header("X-App-Key"), service->appKey().toUtf8());
        QCOMPARE(request.header("Idempotency-Key"), key.toUtf8());
        // A random (version 4) UUID in lower case: the third group starts with 4, and the fourth
        // with 8, 9, a or b, which marks the variant.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                    .match(QString::fromLatin1(request.header("Idempotency-Key")))
                    .hasMatch());
        QCOMPARE(request.header("Authorization"), "Bearer " + store.entries.value(storageKeys::token).toUtf8());
        QCOMPARE(request.body, json::serialize(body)); // UTF-8, as built
        QCOMPARE(request.method, QByteArray("POST"));
        // The recorded path carries the "/api/v1" prefix that the client adds; scripts and calls
        // name paths without it.
        QCOMPARE(request.path, QStringLiteral("/api/v1/appointments"));
    }

    void getAndDeleteCarryContentTypeButNoBody()
    {
        service->script("GET", "/x", jsonReply("{}"));
        service->script("DELETE", "/x", jsonReply("{}"));
        service->script("PATCH", "/x", jsonReply("{}"));
        test::await(client->get(QStringLiteral("/x")));
        test::await(client->del(QStringLiteral("/x")));
        boost::json::object body{{"status", "completed"}};
        test::await(client->patch(QStringLiteral("/x"), body));
        const auto requests = service->requests();
        // Checked before the list is indexed: a failed compare leaves the test, so requests[2] is
        // not read from a shorter list.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests[0].method, QByteArray("GET"));
        QCOMPARE(requests[1].method, QByteArray("DELETE"));
        QCOMPARE(requests[2].method, QByteArray("PATCH"));
        for (const auto &r : requests)
            QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(requests[0].body.isEmpty());
        QVERIFY(requests[1].body.isEmpty());
        QCOMPARE(requests[2].body, QByteArray(R"({"status":"completed"})"));
        // No query argument means no "?" at all, unlike an empty map, which queryGoesOutAsEncoded
        // covers.
        QVERIFY(!requests[0].hasQuery);
    }

    void noTokenSendsNoAuthorizationAndNoEmptyKey()
    {
        // No token stored: the request goes out unauthorised and the service says 401.
        const ApiException e = expectApiException(client->get(QStringLiteral("/auth/me")));
        // The refusal is the service's answer, not a check in the client, so the request did go
        // out and its headers can be looked at.
        QCOMPARE(e.statusCode(), std::optional<int>(401));
        QVERIFY(!service->lastRequest().hasHeader("Authorization"));
        // An empty stored token counts as none; an empty key sends no header.
        store.entries.insert(storageKeys::token, QString());
        service->script("POST", "/p", jsonReply("{}"));
        // The fourth argument is left at its default, which sends a stored token, as
        // headersGoInTheirOrder shows. The missing header is therefore due to the empty token.
        test::await(client->post(QStringLiteral("/p"), std::nullopt, QString()));
        QVERIFY(!service->lastRequest().hasHeader("Authorization"));
        QVERIFY(!service->lastRequest().hasHeader("Idempotency-Key"));
        // Sign-in never sends the token even when one is stored.
        store.entries.insert(storageKeys::token, QStringLiteral("stale"));
        test::await(client->post(QStringLiteral("/p"), std::nullopt, QString(), false));
        QVERIFY(!service->lastRequest().hasHeader("Authorization"));
    }

    void theTokenIsReadForEveryRequest()
    {
        store.entries.insert(storageKeys::token, service->issueToken(service->ownerEmail()));
        const auto me = test::await(client->get(QStringLiteral("/auth/me")));
        QCOMPARE(json::text(json::dataObject(me), "email"), service->ownerEmail());
        // The same client is used again after the token is gone. One that had kept the token from
        // the first call would still succeed here.
        store.entries.remove(storageKeys::token);
        QCOMPARE(expectApiException(client->get(QStringLiteral("/auth/me"))).statusCode(), std::optional<int>(401));
    }

    void aStoreFailureStopsTheRequest()
    {
        store.failing = true;
        // The store's own error comes through as it is, not turned into an ApiException, so
        // callers can tell a keyring failure from a failed request.
        QVERIFY_THROWS_EXCEPTION(platform::PlatformError, test::await(client->get(QStringLiteral("/branches"))));
        // The request must not go out without its token just because the token could not be read.
        QVERIFY(service->requests().isEmpty());
    }

    void queryGoesOutAsEncoded()
    {
        service->script("GET", "/clients", jsonReply(R"({"data":[]})"));
        // Space, apostrophe, brackets, "!" and "*" are characters that URL encoders treat
        // differently, and the Greek letters need UTF-8 percent-encoding. The second pair has an
        // empty value.
        QueryParams query{{"q", QStringLiteral("Μαρία O'Brien (vip)! *")}, {"empty", ""}};
        test::await(client->get(QStringLiteral("/clients"), query));
        const auto request = service->lastRequest();
        // The expected text comes from the same uri builder; host and path do not matter, as
        // section keeps what follows the first "?". The compare shows that nothing re-encodes the
        // query on its way out.
        QCOMPARE(request.query, ApiConfig::uri(QString(), "/x", query).section(QLatin1Char('?'), 1));
        // The service's decoding gives back the text as typed, so the encoding is also right in
        // itself and not just consistent.
        QCOMPARE(request.queryValue("q"), QStringLiteral("Μαρία O'Brien (vip)! *"));
        // An empty map still sends the "?".
        test::await(client->get(QStringLiteral("/clients"), QueryParams{}));
        QVERIFY(service->lastRequest().hasQuery);
        QVERIFY(service->lastRequest().query.isEmpty());
    }

    void aPathWithASpaceStillGoesOut()
    {
        // Scripted under the decoded path, while the recorded path checked below is the encoded
        // one, with %20 for the space.
        service->script("GET", "/clients/Ana Maria", jsonReply(R"({"data":{}})"));
        test::await(client->get(QStringLiteral("/clients/Ana Maria")));
        QCOMPARE(service->lastRequest().path, QStringLiteral("/api/v1/clients/Ana%20Maria"));
    }

    void unsupportedMethod()
    {
        // The method is refused before anything is sent: the error has no status code and the
        // service has seen no request.
        const ApiException e = expectApiException(
            client->send("PUT", QStringLiteral("/x"), std::nullopt, std::nullopt, QString(), true));
        QCOMPARE(e.message(), QStringLiteral("Unsupported method PUT"));
        QVERIFY(!e.statusCode());
        QVERIFY(service->requests().isEmpty());
    }

    void aClosedPortIsUnreachable()
    {
        // Port 0 lets the system pick a free port. Once the probe is closed nothing listens there,
        // so connecting is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        AppSettings settings = service->settings();
        settings.host = QStringLiteral("127.0.0.1:%1").arg(port);
        ApiClient closed(TokenStorage(), settings);
        expectUnreachable(closed.get(QStringLiteral("/branches")));
    }

    void droppedConnectionsAreUnreachable_data()
    {
        // The enum value travels through the data table as an int and is cast back where the reply
        // is built.
        QTest::addColumn<int>("drop");
        QTest::newRow("before the reply") << int(FakeResponse::Drop::BeforeReply);
        QTest::newRow("inside the body") << int(FakeResponse::Drop::InBody);
    }
    void droppedConnectionsAreUnreachable()
    {
        QFETCH(int, drop);
        ScriptedReply r;
        // The padding gives the body some length to be cut off in. In the "inside the body" row
        // the status and headers have already arrived, yet the caller must see neither a status
        // nor half a body.
        r.json = boost::json::parse(R"({"data":{"padding":"0123456789012345678901234567890123456789"}})");
        r.drop = FakeResponse::Drop(drop);
        service->script("GET", "/drop", r);
        expectUnreachable(client->get(QStringLiteral("/drop")));
    }

    // A request that gets no reply is one warning of the client's area that
    // names the request, and tells nothing of its credentials or its body.
    void anUnansweredRequestIsOneWarningWithoutSecrets_data() { droppedConnectionsAreUnreachable_data(); }
    // Covers both kinds of drop. Token, app key, password and email all go out with the request,
    // then each captured log line is searched for them.
    void anUnansweredRequestIsOneWarningWithoutSecrets()
    {
        QFETCH(int, drop);
        const QString token = service->issueToken(service->ownerEmail());
        store.entries.insert(storageKeys::token, token);
        ScriptedReply r;
        r.json = boost::json::parse(R"({"data":{"padding":"0123456789012345678901234567890123456789"}})");
        r.drop = FakeResponse::Drop(drop);
        service->script("POST", "/auth/login", r);
        const QString password = QStringLiteral("s3cret-Passw0rd");
        {
            // Lives in its own block so that capturing ends before the checks. The captured lines
            // are static and can still be read afterwards.
            const LogCapture capture;
            expectUnreachable(
                client->post(QStringLiteral("/auth/login"),
                             boost::json::object{{"email", "owner@example.com"}, {"password", password.toStdString()}}));
        }
        QVERIFY(!service->requests().isEmpty()); // the credentials did leave
        int warnings = 0;
        for (const LogCapture::Line &line : std::as_const(LogCapture::lines)) {
            // Applies to lines of any level and category, not just the client's warning, so a
            // debug line holding a secret fails as well.
            for (const QString &secret : {token, service->appKey(), password, QStringLiteral("owner@example.com")})
                QVERIFY2(!line.text.contains(secret), qPrintable(line.text));
            if (line.type == QtWarningMsg && line.category == QLatin1String("qv.api")
                && line.text.contains(QLatin1String("POST /auth/login")))
                ++warnings;
        }
        // Exactly one: none would leave the failure untraceable, two would mean that it is
        // reported in two places.
        QCOMPARE(warnings, 1);
    }

    void anUntrustedCertificateIsRefused()
    {
        // A copy, so the client made in init keeps the service's own authority for the last check.
        AppSettings settings = service->settings();
        settings.caFile.clear(); // the system's authorities only
        ApiClient stranger(TokenStorage(), settings);
        expectUnreachable(stranger.get(QStringLiteral("/branches")));
        // A given authority replaces the system's: another one does not vouch for this service.
        const FakeService other;
        settings.caFile = other.caFile();
        ApiClient misled(TokenStorage(), settings);
        expectUnreachable(misled.get(QStringLiteral("/branches")));
        // Both attempts ended in the TLS handshake, before any HTTP was sent, so neither app key
        // nor token left the client.
        QVERIFY(service->requests().isEmpty());
        // The same service with its authority trusted answers.
        store.entries.insert(storageKeys::token, service->issueToken(service->ownerEmail()));
        // Shows that the refusals above came from the certificate and not from a broken service:
        // the seed's three branches arrive.
        QCOMPARE(json::arrayOf(test::await(client->get(QStringLiteral("/branches"))), "data").size(), size_t(3));
    }

    void redirectsStayWithinTheOrigin()
    {
        store.entries.insert(storageKeys::token, service->issueToken(service->ownerEmail()));
        ScriptedReply same;
        same.status = 302;
        // An absolute address with the same scheme, host and port, so it is the same origin and is
        // followed.
        same.headers = {{"Location", (service->baseUrl() + QStringLiteral("/branches")).toUtf8()}};
        service->script("GET", "/moved", same);
        const auto reply = test::await(client->get(QStringLiteral("/moved")));
        QCOMPARE(json::arrayOf(reply, "data").size(), size_t(3));
        const auto followed = service->requestsTo("GET", "/branches");
        QCOMPARE(followed.size(), 1);
        // The token goes along on the redirected request; without it the service would have
        // answered 401.
        QVERIFY(followed[0].hasHeader("Authorization"));

        // The same server under another name is another origin: not followed.
        service->clearRequests();
        ScriptedReply cross;
        cross.status = 302;
        cross.headers = {{"Location", QStringLiteral("https://localhost:%1/api/v1/branches").arg(service->port()).toUtf8()}};
        service->script("GET", "/elsewhere", cross);
        const ApiException e = expectApiException(client->get(QStringLiteral("/elsewhere")));
        // A redirect that is not followed ends as an ApiException with its own status, not as the
        // unreachable service and not as an empty success.
        QCOMPARE(e.statusCode(), std::optional<int>(302));
        QVERIFY(service->requestsTo("GET", "/branches").isEmpty());
    }

    void aStalledReplyTimesOut()
    {
        // The shipped value is checked before it is shortened, so the test stays quick and still
        // pins the default.
        QCOMPARE(client->transferTimeout(), std::chrono::milliseconds(30000));
        client->setTransferTimeout(std::chrono::milliseconds(250));
        // No reply ever comes: only the time-out can end the request.
        ScriptedReply never = jsonReply("{}");
        // A gate that nobody opens holds the reply back for good.
        never.gate = std::make_shared<qv::test::ReplyGate>();
        service->script("GET", "/slow", never);
        // The time-out gives the same error as a refused or dropped connection, so callers have
        // one case to handle.
        expectUnreachable(client->get(QStringLiteral("/slow")));
    }

    // A reply that keeps trickling in ends at the overall limit, although
    // each byte comes well within the transfer time-out.
    void aTricklingReplyEndsAtTheOverallLimit()
    {
        QCOMPARE(client->overallLimit(), std::chrono::milliseconds(120000));
        // The transfer time-out stays at its 30 s, so only the overall limit
        // can end the request; without it the whole body would arrive.
        client->setOverallLimit(std::chrono::milliseconds(600));
        // The time-out and limit defaults are independent: here the transfer time-out is left
        // alone, as each byte that arrives starts it afresh.
        ScriptedReply trickle = jsonReply("{}");
        // 9 + 300 + 2 = 311 bytes. At 50 ms a byte, about 12 of them fit into the 600 ms limit, so
        // the client stops long before the end.
        trickle.rawBody = QByteArray("{\"data\":\"") + QByteArray(300, 'x') + QByteArray("\"}");
        trickle.trickleMs = 50; // 15 s for the whole body
        service->script("GET", "/trickle", trickle);
        expectUnreachable(client->get(QStringLiteral("/trickle")));
        // The client hung up mid-body (on a loaded machine the limit may even
        // come before the service has started to send it).
        QTRY_VERIFY(service->lastPartialSend().clientClosed || service->lastPartialSend().bodySize == 0);
        // Fewer bytes written than the body has shows that the service was stopped part way; a
        // size of 0 is the case where it had not begun to send.
        QVERIFY(service->lastPartialSend().written < service->lastPartialSend().bodySize
                || service->lastPartialSend().bodySize == 0);
    }

    // Bodies above the limit end as the unreachable service, cut off as soon
    // as they pass it; one at the limit is read.
    void repliesAreBounded_data()
    {
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<bool>("declareLength");
        QTest::addColumn<bool>("accepted");
        // The same number that the test body sets as the reply limit; the two must be changed
        // together.
        const int limit = 256 * 1024;
        QTest::newRow("at the limit") << limit << true << true;
        // One byte over, 262145, to pin the boundary: the limit itself is still accepted.
        QTest::newRow("declared length over the limit") << limit + 1 << true << false;
        QTest::newRow("undeclared length, at the limit") << limit << false << true;
        // 24 MiB is below the default limit of 32 MiB, so a client that ignored the lowered limit
        // would accept this body and fail the row.
        QTest::newRow("undeclared length, far over the limit") << 24 * 1024 * 1024 << false << false;
    }
    void repliesAreBounded()
    {
        QFETCH(int, bodySize);
        QFETCH(bool, declareLength);
        QFETCH(bool, accepted);
        QCOMPARE(client->replyLimit(), qint64(32) * 1024 * 1024);
        client->setReplyLimit(256 * 1024);
        ScriptedReply big;
        const QByteArray head = "{\"data\":\"";
        const QByteArray tail = "\"}";
        // Filled up so that the whole body, not the text in it, has bodySize bytes: at the limit
        // that is 262144 - 9 - 2 = 262133 times "x".
        big.rawBody = head + QByteArray(bodySize - head.size() - tail.size(), 'x') + tail;
        big.declareLength = declareLength;
        big.trickleBytes = 64 * 1024;
        service->script("GET", "/big", big);
        if (accepted) {
            const auto reply = test::await(client->get(QStringLiteral("/big")));
            // The full text must come through, so a body at the limit is neither refused nor cut
            // short.
            QCOMPARE(json::text(reply, "data").size(), bodySize - head.size() - tail.size());
            return;
        }
        expectUnreachable(client->get(QStringLiteral("/big")));
        // Checked for the undeclared row alone: a body one byte over the limit is small enough to
        // be wholly written before the client hangs up.
        if (!declareLength) {
            QTRY_VERIFY(service->lastPartialSend().clientClosed);
            // Half is 12 MiB, far above the 256 KiB limit. The room is for what socket buffers
            // take in before the service notices that the connection is closed.
            QVERIFY2(service->lastPartialSend().written < bodySize / 2,
                     qPrintable(QString::number(service->lastPartialSend().written)));
        }
    }

    // One session from sign-in to sign-out on the service's seeded answers, with nothing scripted.
    // The steps build on each other: the later calls need the token from the first.
    void signInAndSummaryFromTheSeed()
    {
        boost::json::object body{{"email", json::fromQString(service->ownerEmail())},
                                 {"password", json::fromQString(service->ownerPassword())},
                                 {"device_name", "quilvane-brands"}};
        const auto login = test::await(client->post(QStringLiteral("/auth/login"), body, QString(), false));
        const auto &data = json::dataObject(login);
        const QString token = json::text(data, "token");
        QVERIFY(service->isTokenValid(token));
        QCOMPARE(json::text(json::objectOf(json::objectOf(data, "user"), "tenant"), "name"),
                 QStringLiteral("Aura Hair & Beauty"));
        // The requests below read the token from the store, so it has to be there before the
        // summary is asked for.
        store.entries.insert(storageKeys::token, token);

        QueryParams period{{"period", "month"}};
        // Without "&" this copies the data object, which must outlive the reply: that is a
        // temporary, gone at the end of the line.
        const auto summary = json::dataObject(test::await(client->get(QStringLiteral("/dashboard/summary"), period)));
        QCOMPARE(json::text(summary, "period"), QStringLiteral("month"));
        QVERIFY(json::text(json::objectOf(summary, "revenue"), "formatted").startsWith(QStringLiteral("€")));
        // Compared with the seed's own size, so adding a client to the seed does not break the
        // test.
        QCOMPARE(json::count(json::objectOf(summary, "stats"), "total_customers"), int(service->seed().clients.size()));
        const auto &home = json::objectOf(summary, "home");
        QVERIFY(json::objectOf(json::objectOf(home, "revenue_overview"), "week").contains("bars"));
        QVERIFY(json::count(json::objectOf(home, "upcoming"), "count") > 0);

        const auto feed = json::dataObject(test::await(client->get(QStringLiteral("/notifications"))));
        // The seed holds two unread notifications; marking them all read must bring the count to 0
        // when the feed is fetched again.
        QCOMPARE(json::count(feed, "unread_count"), 2);
        test::await(client->post(QStringLiteral("/notifications/mark-all-read")));
        QCOMPARE(json::count(json::dataObject(test::await(client->get(QStringLiteral("/notifications")))), "unread_count"), 0);

        test::await(client->post(QStringLiteral("/auth/logout")));
        // Signing out ends the token on the service's side; the store still holds it here.
        QVERIFY(!service->isTokenValid(token));
    }

    void aWrongAppKeyIsRefused()
    {
        AppSettings settings = service->settings();
        settings.appKey = QStringLiteral("qvb_wrong");
        ApiClient wrong(TokenStorage(), settings);
        // No token is stored either, yet the answer is 403 and not 401: the service judges the app
        // key before it looks for a token.
        QCOMPARE(expectApiException(wrong.get(QStringLiteral("/branches"))).statusCode(), std::optional<int>(403));
    }
};

QV_TEST_MAIN(ApiClientEndToEndTest)
#include "tst_api_client_e2e.moc"
