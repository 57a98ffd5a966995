#pragma once
// The fake Quilvane service for end-to-end tests and the demo: HTTPS on
// 127.0.0.1 (a port of its own), a certificate from a throw-away authority
// made at start, hand-parsed HTTP/1.1 with keep-alive, in-memory state seeded
// with a realistic salon (FakeSeed), every request recorded, and replies
// scriptable per test.
//
//   qv::test::FakeService service;          // listens at once; throws if it cannot
//   qv::ApiClient client(tokens, service.settings());
//   service.script("GET", "/branches", {.status = 500});
//   ... service.requests() / service.lastRequest()
//
// Paths given to script() and route() are API paths ("/branches"), without "/api/v1".

#include "core/config/app_settings.h"
#include "core/errors/errors.h"
#include "fake_seed.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <optional>

class QSslSocket;

namespace qv::test {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct RecordedRequest {
    QByteArray method;
    QString path; // the full path as received, still percent-encoded ("/api/v1/branches")
    QString apiPath; // the path without "/api/v1", percent-decoded
    QString query; // the raw query text after "?" ("" when there is none)
    bool hasQuery = false; // whether the target had a "?" at all
    HeaderList headers; // in the order received, names as sent
    QByteArray body; // raw bytes

    // First header of that name (case-insensitive); empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    QList<QByteArray> headerNames() const;
    // The query's pairs, form-decoded, in order; and the first value of a key.
    QList<QPair<QString, QString>> queryItems() const;
    QString queryValue(const QString &key) const;
    // The body as a JSON object (empty when it is none or not an object).
    boost::json::object json() const;
};

// Holds back the replies that carry it until the test opens it: for a test
// that acts while a request is in flight, whatever the machine's speed (a
// delay would guess how long the test takes to get there).
//
//   auto gate = std::make_shared<ReplyGate>();
//   service.script("POST", "/payments", {.gate = gate, .edit = [](auto &) {}});
//   ... the request is in flight; the test acts ...
//   gate->open();                             // the held replies go out
class ReplyGate : public QObject {
    Q_OBJECT
public:
    bool isOpen() const { return m_open; }
    // Lets every held reply go, and every later one at once.
    void open();
    // How many replies it holds now.
    int held() const { return m_held; }

signals:
    void opened();

private:
    friend class FakeService;
    bool m_open = false;
    int m_held = 0;
};

struct FakeResponse {
    enum class Drop {
        None,
        BeforeReply, // close the connection without answering
        InBody, // send the headers and half of the body, then close
        StallInBody, // send the headers and half of the body, then nothing more (left open)
    };
    int status = 200;
    QByteArray contentType = QByteArrayLiteral("application/json");
    QByteArray body;
    HeaderList headers; // extra headers (Location, ...)
    int delayMs = 0;
    // When set and closed, the reply waits for it to open (then for delayMs).
    std::shared_ptr<ReplyGate> gate;
    Drop drop = Drop::None;
    // Body sent `trickleBytes` at a time, one piece every `trickleMs` (0: at once).
    int trickleMs = 0;
    int trickleBytes = 1;
    // Without a Content-Length header: the body ends when the connection closes.
    bool declareLength = true;
    // A body of this many bytes made piece by piece as it goes out (never held
    // whole), in place of `body`: generate(offset, length) gives that stretch.
    qint64 generatedSize = 0;
    std::function<QByteArray(qint64 offset, qint64 length)> generate;

    static FakeResponse json(const boost::json::value &value, int status = 200);
    // {"message": message, "errors": {...}} (errors only when given), in order.
    static FakeResponse error(int status, const QString &message, const std::optional<FieldErrors> &errors = std::nullopt);
};

// A reply a test puts in place of (or on top of) what the service would answer.
struct ScriptedReply {
    int status = 200;
    std::optional<QString> message; // "message"
    std::optional<FieldErrors> errors; // "errors", members in this order
    std::optional<boost::json::value> json; // the whole JSON body (wins over message/errors)
    std::optional<QByteArray> rawBody; // a body sent as is (wins over json)
    QByteArray contentType = QByteArrayLiteral("application/json");
    HeaderList headers;
    int delayMs = 0;
    std::shared_ptr<ReplyGate> gate; // as in FakeResponse
    FakeResponse::Drop drop = FakeResponse::Drop::None;
    int trickleMs = 0; // as in FakeResponse
    int trickleBytes = 1;
    bool declareLength = true;
    qint64 generatedSize = 0; // as in FakeResponse (wins over rawBody)
    std::function<QByteArray(qint64 offset, qint64 length)> generate;
    // When set, the service answers as usual and this edits the JSON body of
    // its reply (to put a wrong-typed member in); the fields above other than
    // delayMs, gate and drop are then ignored.
    std::function<void(boost::json::object &)> edit;
    // How many matching requests it answers; -1 for all of them.
    int times = -1;

    // A redirect to `location` (an absolute address, or a path on this host).
    static ScriptedReply redirect(const QByteArray &location, int status = 302);
    // An error reply with a JSON "message", after `delayMs`.
    static ScriptedReply failure(int status, const QString &message, int delayMs = 0);
    // `size` bytes: `head`, then `fill` repeated, then `tail`, made as they go
    // out, so a test can send a body far larger than it wants to hold.
    static ScriptedReply generated(qint64 size, const QByteArray &head, char fill, const QByteArray &tail);
};

class FakeService : public QObject {
    Q_OBJECT
public:
    // Starts listening at once; `now` is the reference time of the seed and of
    // the computed figures. Throws std::runtime_error when it cannot start.
    explicit FakeService(const QDateTime &now = QDateTime::currentDateTime(), QObject *parent = nullptr);
    ~FakeService() override;

    quint16 port() const;
    QString host() const; // "127.0.0.1:PORT" (the settings' host)
    QString baseUrl() const; // "https://127.0.0.1:PORT/api/v1"
    QString appKey() const { return m_appKey; }
    QByteArray caPem() const { return m_caPem; }
    QString caFile() const; // a PEM file of the authority (inside a private temporary folder)
    // Writes the authority's PEM to `path` (for the demo's state folder).
    bool writeCaFile(const QString &path) const;
    // Settings that trust this service: host, app key and ca_file.
    AppSettings settings() const;

    FakeSeed &seed() { return m_seed; }
    const FakeSeed &seed() const { return m_seed; }
    QDateTime now() const { return m_seed.now; }

    // The demo owner's sign-in.
    QString ownerEmail() const { return m_seed.owner().email; }
    QString ownerPassword() const { return m_seed.owner().password; }
    // A valid token for a user (as if they had signed in), for tests that skip sign-in.
    QString issueToken(const QString &email);
    void revokeToken(const QString &token) { m_tokens.remove(token); }
    void revokeAllTokens();
    bool isTokenValid(const QString &token) const;
    // The valid tokens and their users' ids (the demo keeps them between runs).
    QHash<QString, int> tokens() const { return m_tokens; }
    void restoreToken(const QString &token, int userId) { m_tokens.insert(token, userId); }

    // The reply the service gives to `request`, without recording it (the
    // demo replays the changes of earlier runs through it).
    FakeResponse respond(const RecordedRequest &request) { return answer(request); }

    // Every request, in arrival order.
    QList<RecordedRequest> requests() const { return m_requests; }
    QList<RecordedRequest> requestsTo(const QByteArray &method, const QString &apiPath) const;
    RecordedRequest lastRequest() const { return m_requests.isEmpty() ? RecordedRequest{} : m_requests.last(); }
    void clearRequests() { m_requests.clear(); }

    // Scripted replies win over the service's own (the newest first). "*" as
    // the method or the path matches every method or path.
    void script(const QByteArray &method, const QString &apiPath, ScriptedReply reply);
    void clearScripts() { m_scripts.clear(); }

    // The endpoints: a pattern like "/appointments/:id/status" (segments that
    // start with ":" capture). `authorised` routes answer 401 without a valid token.
    using Handler = std::function<FakeResponse(const RecordedRequest &, const QStringList &args)>;
    void route(const QByteArray &method, const QString &pattern, Handler handler, bool authorised = true);
    // A file outside the API ("/media/logo.png"), answered to a plain GET with
    // no key or token, as a web server would. `body` is made on first request.
    void serveFile(const QString &path, const QByteArray &contentType, std::function<QByteArray()> body);
    // The https address of such a file.
    QString fileUrl(const QString &path) const { return QStringLiteral("https://") + host() + path; }

    // The user of the request's valid token (nullptr when none).
    const SeedUser *userOf(const RecordedRequest &request) const;

    // Counters a test can read.
    int connectionCount() const { return m_connections; }

    // From now on, connections get a certificate from another throw-away
    // authority (one the client was never told to trust), or again the
    // usual one. Open connections are closed, so the next request connects
    // anew and sees the change.
    void presentForeignCertificate(bool foreign);
    // Stops listening (the port then refuses connections) and closes the open
    // ones; true listens again on the same port. False when that fails.
    bool acceptConnections(bool accept);

    // The last body sent piece by piece (trickled, or without a declared
    // length): how much of it went out, and whether the client hung up first.
    struct PartialSend {
        qint64 bodySize = 0;
        qint64 written = 0;
        bool clientClosed = false;
    };
    PartialSend lastPartialSend() const { return m_partial; }

signals:
    void requestReceived(const qv::test::RecordedRequest &request);
    // Once the reply to a request is decided (before any delay in sending it).
    void requestAnswered(const qv::test::RecordedRequest &request, int status);

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        Handler handler;
        bool authorised = true;
    };
    struct Script {
        QByteArray method;
        QString apiPath;
        ScriptedReply reply;
    };
    class Server;
    friend class Server;

    void onConnection(QSslSocket *socket);
    void onReadable(QSslSocket *socket);
    void handle(QSslSocket *socket, RecordedRequest request, bool closeAfter);
    void sendAfterDelay(QSslSocket *socket, const FakeResponse &response, bool closeAfter);
    FakeResponse answer(const RecordedRequest &request);
    void send(QSslSocket *socket, const FakeResponse &response, bool closeAfter);
    void sendInPieces(QSslSocket *socket, const FakeResponse &response, int intervalMs, int pieceBytes, bool closeAfter);
    void closeConnections();
    void finishSend(QSslSocket *socket, bool closeAfter);

    FakeSeed m_seed;
    QString m_appKey;
    QByteArray m_caPem;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Server> m_server;
    QHash<QSslSocket *, QByteArray> m_buffers;
    QList<RecordedRequest> m_requests;
    QList<Script> m_scripts;
    QList<Route> m_routes;
    struct File {
        QByteArray contentType;
        std::function<QByteArray()> make;
        QByteArray body;
        bool made = false;
    };
    QHash<QString, File> m_files;
    QHash<QString, int> m_tokens; // token -> user id
    int m_connections = 0;
    quint16 m_port = 0;
    PartialSend m_partial;
    int m_partialId = 0;
};

// The built-in endpoints (session, branches, dashboard, notifications).
// Other endpoint groups add a register function here and call it from
// FakeService's constructor.
void registerSessionEndpoints(FakeService &service);
void registerDashboardEndpoints(FakeService &service);
void registerNotificationEndpoints(FakeService &service);
// Appointments and clients (fake_endpoints_bookings.cpp).
void registerBookingEndpoints(FakeService &service);
void registerClientEndpoints(FakeService &service);
void registerCatalogEndpoints(FakeService &service);
void registerCompanyEndpoints(FakeService &service);
void registerSettingsEndpoints(FakeService &service);
// Where the fake serves the business's logo (see fileUrl).
extern const QString fakeLogoPath;
void registerReviewEndpoints(FakeService &service); // fake_endpoints_reviews.cpp
void registerInquiryEndpoints(FakeService &service); // fake_endpoints_reviews.cpp
// "/integrations", its five actions and the QR image (fake_endpoints_integrations.cpp).
void registerIntegrationEndpoints(FakeService &service);
// Where the fake serves the booking QR (a PNG of the booking URL) and an image
// far over any client limit (50 MB, made when first asked for).
extern const QString fakeQrPath;
extern const QString fakeHugeImagePath;
// Puts hostile values into the integrations: links with javascript: and file:
// schemes, a QR over plain http, markup in the snippets, hint and errors.
void makeIntegrationsHostile(FakeService &service);
// Reports, unpaid appointments with payments, and offers (fake_endpoints_reports.cpp).
void registerReportEndpoints(FakeService &service);
void registerPaymentEndpoints(FakeService &service);
void registerOfferEndpoints(FakeService &service);

// Form-decodes one query key or value ("+" is a space).
QString formDecode(const QString &text);

} // namespace qv::test
