/*
 * Runs a small HTTPS/1.1 server on the loopback address and answers API calls from seeded data, so
 * a client can be tested over a real TLS connection. An accepted socket gets a buffer in
 * onConnection(), onReadable() cuts one request out of it, handle() records it and asks answer()
 * for the reply, and send() writes it whole, in pieces or deliberately broken. answer() tries
 * scripted replies first, then served files, then the registered routes. The "qv_busy" property on
 * a socket is set when a reply is chosen and cleared in finishSend(), which holds back the next
 * request on that connection. Sockets, delays and gates work through signals and timers, so a
 * running event loop is needed.
 */
#include "fake_service.h"

#include "core/api/json_reader.h"
#include "fake_tls.h"

#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace qv::test {

namespace {

// Serves two purposes: baseUrl() appends it for clients, and answer() uses it to tell API calls
// from plain files.
const QString apiPrefix = QStringLiteral("/api/v1");

// A status not listed still gets a phrase, so a scripted reply with an unusual code keeps a
// complete status line.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 422:
        return "Unprocessable Content";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

boost::json::string js(const QString &s) { return json::fromQString(s); }

// The argument counts characters of the result. The bound 62 must match the alphabet's length (26
// + 26 + 10). The alphabet has no '|', so the separator that issueToken() puts after the user id
// stays unambiguous.
QString randomToken(int bytes)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString out;
    for (int i = 0; i < bytes; ++i)
        out += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(62)]);
    return out;
}

} // namespace

// ---- recorded requests -------------------------------------------------------

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    // The first header of that name wins when it is repeated. An absent header and an empty one
    // both give an empty value; hasHeader() tells them apart.
    for (const auto &[n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QList<QByteArray> RecordedRequest::headerNames() const
{
    QList<QByteArray> names;
    for (const auto &h : headers)
        names << h.first;
    return names;
}

// '+' must become a space before the percent escapes are decoded, or an escaped plus would be lost
// too: "a+b%2Bc" gives "a b+c".
QString formDecode(const QString &text)
{
    QByteArray bytes = text.toLatin1();
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

// Keeps order and duplicates. Splitting happens before decoding, so an escaped '&' or '=' stays
// inside its value. "a=1&b&c=x=y" gives (a, 1), (b, empty) and (c, x=y), because only the first
// '=' separates.
QList<QPair<QString, QString>> RecordedRequest::queryItems() const
{
    QList<QPair<QString, QString>> items;
    if (query.isEmpty())
        return items;
    for (const QString &pair : query.split(QLatin1Char('&'))) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            items.append({formDecode(pair), QString()});
        else
            items.append({formDecode(pair.left(eq)), formDecode(pair.mid(eq + 1))});
    }
    return items;
}

// With a repeated key the first value is returned. A missing key and a key without a value both
// give an empty string; queryItems() shows the difference.
QString RecordedRequest::queryValue(const QString &key) const
{
    for (const auto &[k, v] : queryItems())
        if (k == key)
            return v;
    return {};
}

// An empty body, malformed JSON and JSON that is not an object all come back as an empty object,
// without an exception, so the result alone does not tell them apart from "{}".
boost::json::object RecordedRequest::json() const
{
    boost::system::error_code ec;
    boost::json::value v = boost::json::parse(boost::json::string_view(body.constData(), size_t(body.size())), ec);
    if (ec || !v.is_object())
        return {};
    return std::move(v.get_object());
}

// ---- responses ---------------------------------------------------------------

FakeResponse FakeResponse::json(const boost::json::value &value, int status)
{
    FakeResponse r;
    r.status = status;
    // A name before "::" is looked up only among namespaces and types, so this reaches the json
    // namespace and not the member function of the same name.
    r.body = json::serialize(value);
    return r;
}

// Builds {"message": ..., "errors": {field: [texts]}}. Without an errors argument the "errors" key
// is left out, while an empty set of errors still writes it as {}.
FakeResponse FakeResponse::error(int status, const QString &message, const std::optional<FieldErrors> &errors)
{
    boost::json::object body;
    body["message"] = js(message);
    if (errors) {
        boost::json::object e;
        for (const auto &[field, texts] : *errors) {
            boost::json::array list;
            for (const QString &t : texts)
                list.emplace_back(js(t));
            e[json::fromQString(field)] = std::move(list);
        }
        body["errors"] = std::move(e);
    }
    return FakeResponse::json(body, status);
}

// ---- the listening socket ----------------------------------------------------

class FakeService::Server : public QTcpServer {
public:
    // Both identities are loaded through load(), which throws on unusable material, so a bad
    // certificate fails at construction and not at the first handshake.
    Server(FakeService *owner, const TestCertificates &certs) : m_owner(owner), m_usual(load(certs)) {}

    // Connections from now on present a certificate of another authority.
    void presentForeign(bool foreign)
    {
        // The second authority is created at the first request for it and kept, so switching back
        // and forth presents the same foreign certificate again. The switch affects new handshakes
        // only; presentForeignCertificate() therefore drops the open connections.
        if (foreign && !m_foreign)
            m_foreign = load(makeTestCertificates());
        m_useForeign = foreign;
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The server must be the parent: closeConnections() and the destructor find the sockets by
        // searching its children.
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        const Identity &id = m_useForeign && m_foreign ? *m_foreign : m_usual;
        socket->setLocalCertificate(id.certificate);
        socket->setPrivateKey(id.key);
        // Read the configuration after the key has been set. setSslConfiguration() below replaces
        // the socket's whole configuration, so a copy taken earlier would lack the key.
        QSslConfiguration conf = socket->sslConfiguration();
        conf.setLocalCertificateChain({id.certificate, id.ca});
        conf.setProtocol(QSsl::TlsV1_2OrLater);
        // The client is not asked for a certificate; only the server proves its identity here.
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->setSslConfiguration(conf);
        // The signals are connected before encryption starts, so that a failing handshake already
        // reaches the cleanup in onConnection().
        m_owner->onConnection(socket);
        socket->startServerEncryption();
    }

private:
    struct Identity {
        QSslCertificate certificate;
        QSslCertificate ca;
        QSslKey key;
    };
    static Identity load(const TestCertificates &certs)
    {
        // The Qt constructors report bad PEM data by a null object and not by an exception, hence
        // the check below. The key must be an elliptic-curve key.
        Identity id{QSslCertificate(certs.serverPem, QSsl::Pem), QSslCertificate(certs.caPem, QSsl::Pem),
                    QSslKey(certs.serverKeyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey)};
        if (id.certificate.isNull() || id.key.isNull())
            throw std::runtime_error("fake service: the test certificate could not be loaded");
        return id;
    }

    FakeService *m_owner;
    Identity m_usual;
    std::optional<Identity> m_foreign;
    bool m_useForeign = false;
};

// ---- the service -------------------------------------------------------------

FakeService::FakeService(const QDateTime &now, QObject *parent)
    : QObject(parent), m_seed(now), m_appKey(QStringLiteral("qvb_") + randomToken(40)), m_dir(std::make_unique<QTemporaryDir>())
{
    const TestCertificates certs = makeTestCertificates();
    m_caPem = certs.caPem;
    if (!m_dir->isValid() || !writeCaFile(caFile()))
        throw std::runtime_error("fake service: cannot write the CA file");
    m_server = std::make_unique<Server>(this, certs);
    // Port 0 lets the system pick a free port, so several services can run side by side. The
    // number is kept in m_port because acceptConnections() must listen on the same one again
    // later.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("fake service: cannot listen on 127.0.0.1");
    m_port = m_server->serverPort();

    // answer() takes the first route that matches, so registration order decides between
    // overlapping patterns: with the same method and segment count, a ":" segment registered
    // earlier hides a literal one registered later.
    registerSessionEndpoints(*this);
    registerDashboardEndpoints(*this);
    registerNotificationEndpoints(*this);
    registerBookingEndpoints(*this);
    registerClientEndpoints(*this);
    registerCatalogEndpoints(*this);
    registerCompanyEndpoints(*this);
    registerSettingsEndpoints(*this);
    registerReviewEndpoints(*this);
    registerInquiryEndpoints(*this);
    registerIntegrationEndpoints(*this);
    registerReportEndpoints(*this);
    registerPaymentEndpoints(*this);
    registerOfferEndpoints(*this);
}

FakeService::~FakeService()
{
    // Sockets are children of the server; stop their signals reaching us first.
    if (m_server) {
        for (QSslSocket *socket : m_server->findChildren<QSslSocket *>())
            socket->disconnect(this);
        m_server->close();
    }
}

quint16 FakeService::port() const { return m_port; }
// Built from the remembered port, so the address stays the same while the service is not
// listening.
QString FakeService::host() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }
QString FakeService::baseUrl() const { return QStringLiteral("https://") + host() + apiPrefix; }
QString FakeService::caFile() const { return m_dir->filePath(QStringLiteral("ca.pem")); }

// Returns false when the file cannot be opened and also when fewer bytes than the whole
// certificate are accepted.
bool FakeService::writeCaFile(const QString &path) const
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(m_caPem) == m_caPem.size();
}

AppSettings FakeService::settings() const { return AppSettings{host(), m_appKey, caFile()}; }

// The token is the user id, '|' and 40 random characters, such as "1|..." for user 1. An unknown
// email gives an empty string and stores nothing. Earlier tokens of the same user stay valid.
QString FakeService::issueToken(const QString &email)
{
    const SeedUser *user = m_seed.userByEmail(email);
    if (!user)
        return {};
    const QString token = QStringLiteral("%1|").arg(user->id) + randomToken(40);
    m_tokens.insert(token, user->id);
    return token;
}

// The tokens clients already hold then fail userOf(), so their next call to an authorised route is
// answered with 401.
void FakeService::revokeAllTokens() { m_tokens.clear(); }

bool FakeService::isTokenValid(const QString &token) const { return m_tokens.contains(token); }

// Returns null for a missing or non-Bearer header, for an unknown token and for a token whose user
// is no longer in the seed. The pointer refers into m_seed.users, so it must not be kept across
// changes to that list.
const SeedUser *FakeService::userOf(const RecordedRequest &request) const
{
    const QByteArray auth = request.header("Authorization");
    if (!auth.startsWith("Bearer "))
        return nullptr;
    // 7 is the length of "Bearer " with its space.
    const auto it = m_tokens.constFind(QString::fromUtf8(auth.mid(7)));
    if (it == m_tokens.constEnd())
        return nullptr;
    for (const SeedUser &u : m_seed.users)
        if (u.id == *it)
            return &u;
    return nullptr;
}

// Matches exactly, without wildcards. The path is the decoded one without the API prefix and query
// string. The result holds copies in the order of arrival.
QList<RecordedRequest> FakeService::requestsTo(const QByteArray &method, const QString &apiPath) const
{
    QList<RecordedRequest> out;
    for (const RecordedRequest &r : m_requests)
        if (r.method == method && r.apiPath == apiPath)
            out << r;
    return out;
}

void FakeService::script(const QByteArray &method, const QString &apiPath, ScriptedReply reply)
{
    // Prepending makes the newest matching script win, so a test can override an earlier, more
    // general one and fall back to it when the new one is used up.
    m_scripts.prepend(Script{method, apiPath, std::move(reply)});
}

void FakeService::route(const QByteArray &method, const QString &pattern, Handler handler, bool authorised)
{
    // The pattern is split just as answer() splits request paths, so leading, trailing and doubled
    // slashes do not matter. A segment starting with ':' accepts any text and passes it to the
    // handler.
    m_routes.append(Route{method, pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts), std::move(handler), authorised});
}

void FakeService::closeConnections()
{
    // abort() runs the disconnected handlers during the loop. That is fine because findChildren()
    // returned its own list and the handlers delete the sockets later, not at once.
    for (QSslSocket *socket : m_server->findChildren<QSslSocket *>())
        socket->abort();
}

void FakeService::presentForeignCertificate(bool foreign)
{
    // Switch first, then drop the connections, so a client that reconnects meets the newly chosen
    // certificate.
    m_server->presentForeign(foreign);
    closeConnections();
}

// Closing the server only stops new connections, so the accepted ones are dropped separately.
// Turning it on again is harmless when already listening; it returns false if the old port cannot
// be taken again.
bool FakeService::acceptConnections(bool accept)
{
    if (!accept) {
        m_server->close();
        closeConnections();
        return true;
    }
    return m_server->isListening() || m_server->listen(QHostAddress::LocalHost, m_port);
}

ScriptedReply ScriptedReply::failure(int status, const QString &message, int delayMs)
{
    ScriptedReply r;
    r.status = status;
    r.message = message;
    r.delayMs = delayMs;
    return r;
}

ScriptedReply ScriptedReply::redirect(const QByteArray &location, int status)
{
    ScriptedReply r;
    r.status = status;
    // A body that is set but empty is not the same as no body: answer() checks rawBody first and
    // sends it as it is. The empty content type makes send() leave that header out.
    r.rawBody = QByteArray();
    r.contentType = QByteArray();
    r.headers = {{"Location", location}};
    return r;
}

// Describes a body that is computed on demand, so a very large download needs no memory for the
// whole. size is the total including head and tail and must be at least their sum, or the two
// would overlap.
ScriptedReply ScriptedReply::generated(qint64 size, const QByteArray &head, char fill, const QByteArray &tail)
{
    ScriptedReply r;
    r.generatedSize = size;
    // With size 10, head "AB", fill 'x' and tail "YZ", the body is "ABxxxxxxYZ". Asking for 8
    // bytes at offset 1 gives end 9 and tailStart 8: "B" from the head, six fill bytes from 2 to
    // 8, then "Y" from the tail.
    r.generate = [size, head, fill, tail](qint64 offset, qint64 length) {
        // The stretch [offset, end) of head + fill... + tail.
        const qint64 end = std::min(size, offset + length);
        const qint64 tailStart = size - tail.size();
        QByteArray piece;
        piece.reserve(std::max<qint64>(0, end - offset));
        if (offset < head.size())
            piece += head.mid(offset, std::min<qint64>(end, head.size()) - offset);
        const qint64 fillFrom = std::max<qint64>(offset, head.size());
        const qint64 fillTo = std::min(end, tailStart);
        if (fillTo > fillFrom)
            piece += QByteArray(fillTo - fillFrom, fill);
        if (end > tailStart) {
            const qint64 from = std::max(offset, tailStart);
            piece += tail.mid(from - tailStart, end - from);
        }
        return piece;
    };
    return r;
}

void FakeService::serveFile(const QString &path, const QByteArray &contentType, std::function<QByteArray()> body)
{
    // The body function is not called here but at the first GET. Registering the same path again
    // replaces the entry, so its body is made anew.
    m_files.insert(path, File{contentType, std::move(body), {}, false});
}

void FakeService::onConnection(QSslSocket *socket)
{
    ++m_connections;
    // The entry also marks the connection as live: onReadable() ignores a socket that has none.
    m_buffers.insert(socket, QByteArray());
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadable(socket); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        socket->deleteLater();
    });
    connect(socket, &QSslSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
        // A client that refuses our certificate ends up here.
        if (socket->state() != QAbstractSocket::ConnectedState) {
            // Errors on a connected socket leave the cleanup to the disconnected signal. If both
            // handlers run, removing a missing entry and a second deleteLater() do no harm.
            m_buffers.remove(socket);
            socket->deleteLater();
        }
    });
}

// Runs on new data and also from finishSend() for data that is already buffered. Nothing is
// removed until a whole request is there, so an incomplete one is simply parsed again from its
// start when more bytes arrive.
void FakeService::onReadable(QSslSocket *socket)
{
    if (!m_buffers.contains(socket))
        return;
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // One request at a time per connection (clients do not pipeline).
    if (socket->property("qv_busy").toBool())
        return;
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // Exactly method, target and version are expected; with anything else the connection is cut
    // without a reply.
    if (requestLine.size() != 3) {
        socket->abort();
        return;
    }
    RecordedRequest request;
    request.method = requestLine[0];
    const QByteArray target = requestLine[1];
    const qsizetype q = target.indexOf('?');
    request.path = QString::fromLatin1(q < 0 ? target : target.left(q));
    // Kept apart from the query text, because "/x?" and "/x" both have an empty query.
    request.hasQuery = q >= 0;
    request.query = q < 0 ? QString() : QString::fromLatin1(target.mid(q + 1));
    QString decoded = QUrl::fromPercentEncoding(request.path.toLatin1());
    // "/api/v1/clients/5" becomes "/clients/5", the form that scripts and requestsTo() compare
    // with. A path outside the API stays whole.
    request.apiPath = decoded.startsWith(apiPrefix) ? decoded.mid(apiPrefix.size()) : decoded;
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The lines were split at '\n' alone, so the '\r' is still attached.
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            contentLength = value.toLongLong();
    }
    if (buffer.size() < headerEnd + 4 + contentLength)
        return; // the body is still on its way
    request.body = buffer.mid(headerEnd + 4, contentLength);
    // Takes away exactly this request: with headerEnd 100 and 20 body bytes that is 124 bytes, the
    // 4 being the blank line. What follows belongs to the next request and stays buffered.
    buffer.remove(0, headerEnd + 4 + contentLength);
    const bool closeAfter = request.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
    handle(socket, std::move(request), closeAfter);
}

// A gate opens once and stays open, so later replies pass straight through. The flag is set before
// the signal, so code reacting to it already sees an open gate.
void ReplyGate::open()
{
    if (m_open)
        return;
    m_open = true;
    emit opened();
}

void FakeService::handle(QSslSocket *socket, RecordedRequest request, bool closeAfter)
{
    // Recorded before answering, so handlers and listeners find the request in the list.
    // requestAnswered means that the reply was chosen; a gate or delay may still hold back its
    // bytes.
    m_requests.append(request);
    emit requestReceived(request);
    const FakeResponse response = answer(request);
    emit requestAnswered(request, response.status);
    socket->setProperty("qv_busy", true);
    if (response.gate && !response.gate->isOpen()) {
        ReplyGate *gate = response.gate.get();
        ++gate->m_held;
        // The connection must not own the gate (it would keep itself alive).
        FakeResponse held = response;
        held.gate.reset();
        // The client may disconnect while the reply waits, and the socket is then deleted; the
        // guarded pointer turns null in that case.
        QPointer<QSslSocket> guard(socket);
        connect(
            gate, &ReplyGate::opened, this,
            [this, guard, gate, held, closeAfter] {
                // The raw gate pointer is valid here because the gate itself is emitting the
                // signal. The count drops even if the client has gone. A reply's delay starts only
                // now, after the gate has opened.
                --gate->m_held;
                if (guard && guard->state() == QAbstractSocket::ConnectedState)
                    sendAfterDelay(guard, held, closeAfter);
            },
            Qt::SingleShotConnection);
        return;
    }
    sendAfterDelay(socket, response, closeAfter);
}

void FakeService::sendAfterDelay(QSslSocket *socket, const FakeResponse &response, bool closeAfter)
{
    if (response.delayMs > 0) {
        QPointer<QSslSocket> guard(socket);
        QTimer::singleShot(response.delayMs, this, [this, guard, response, closeAfter] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState)
                send(guard, response, closeAfter);
        });
    } else {
        send(socket, response, closeAfter);
    }
}

void FakeService::send(QSslSocket *socket, const FakeResponse &response, bool closeAfter)
{
    // The client sees the connection end without a single byte of a reply.
    if (response.drop == FakeResponse::Drop::BeforeReply) {
        socket->abort();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    const bool generated = response.generatedSize > 0 && response.generate;
    const qint64 size = generated ? response.generatedSize : response.body.size();
    // Without a declared length only the end of the connection ends the body.
    if (!response.declareLength)
        closeAfter = true;
    else
        head += "Content-Length: " + QByteArray::number(size) + "\r\n";
    head += closeAfter ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    head += "\r\n";
    // The header, where it declares a length, names the full size but only half is written: of 10
    // body bytes, 5 go out. InBody then ends the connection, while StallInBody leaves the client
    // waiting.
    if (response.drop == FakeResponse::Drop::InBody || response.drop == FakeResponse::Drop::StallInBody) {
        socket->write(head + (generated ? response.generate(0, size / 2) : response.body.left(size / 2)));
        if (response.drop == FakeResponse::Drop::InBody)
            socket->disconnectFromHost(); // after the pending bytes are out
        return; // a stalled body: the connection stays open, and busy
    }
    // Trickled, generated and undeclared-length bodies go out by timer. The piece size is at least
    // one byte, so a trickleBytes of 0 still makes progress.
    if (response.trickleMs > 0 || !response.declareLength || generated) {
        socket->write(head);
        // A generated body goes out in large pieces unless it trickles.
        const int pieceBytes = std::max(response.trickleBytes, generated && response.trickleMs == 0 ? 64 * 1024 : 1);
        sendInPieces(socket, response, response.trickleMs, pieceBytes, closeAfter);
        return;
    }
    socket->write(head + response.body);
    finishSend(socket, closeAfter);
}

// Clears the busy mark, then closes or looks for a request that arrived meanwhile. Its readyRead
// has already been spent, so without this check it would wait forever. The timer lets the current
// call finish before the next request is handled.
void FakeService::finishSend(QSslSocket *socket, bool closeAfter)
{
    socket->setProperty("qv_busy", false);
    if (closeAfter)
        socket->disconnectFromHost();
    else if (m_buffers.value(socket).contains("\r\n\r\n"))
        QTimer::singleShot(0, this, [this, guard = QPointer<QSslSocket>(socket)] {
            if (guard)
                onReadable(guard);
        });
}

void FakeService::sendInPieces(QSslSocket *socket, const FakeResponse &response, int intervalMs, int pieceBytes, bool closeAfter)
{
    const bool generated = response.generatedSize > 0 && response.generate;
    // The body and generator are copied because the caller's response is gone by the time the
    // timer fires.
    const QByteArray body = generated ? QByteArray() : response.body;
    const auto generate = response.generate;
    const qint64 size = generated ? response.generatedSize : body.size();
    // Each body keeps its own progress (several may go out at once); the
    // newest one is the one lastPartialSend() reports.
    const auto progress = std::make_shared<PartialSend>(PartialSend{size, 0, false});
    const int id = ++m_partialId;
    m_partial = *progress;
    // An older body still being sent must not overwrite the figures of a newer one, hence the id
    // check.
    const auto report = [this, progress, id] {
        if (id == m_partialId)
            m_partial = *progress;
    };
    // As a child of the socket the timer is deleted with it.
    auto *timer = new QTimer(socket);
    timer->setInterval(intervalMs);
    QPointer<QSslSocket> guard(socket);
    // Sends at most one piece per tick, and none while too much is still queued in the socket. For
    // 64 KiB pieces that limit is 4 * 65536 + 65536 = 327680 bytes, so a client that stops reading
    // also stops the progress count.
    const auto step = [this, guard, timer, body, generate, generated, size, pieceBytes, closeAfter, progress, report] {
        if (!guard || guard->state() != QAbstractSocket::ConnectedState) {
            progress->clientClosed = true;
            report();
            timer->stop();
            return;
        }
        // Only what the client has taken counts as sent.
        if (guard->encryptedBytesToWrite() + guard->bytesToWrite() > 4 * pieceBytes + 65536)
            return;
        const QByteArray piece = generated ? generate(progress->written, std::min<qint64>(pieceBytes, size - progress->written))
                                           : body.mid(progress->written, pieceBytes);
        guard->write(piece);
        progress->written += piece.size();
        report();
        // Also true at the first tick for an empty body, which therefore finishes normally.
        if (progress->written >= size) {
            timer->stop();
            finishSend(guard, closeAfter);
        }
    };
    connect(timer, &QTimer::timeout, this, step);
    // Catches a connection that ends between two ticks. A close after the last piece does not
    // count as early, because written has then reached bodySize.
    connect(socket, &QAbstractSocket::disconnected, timer, [timer, progress, report] {
        if (progress->written < progress->bodySize)
            progress->clientClosed = true;
        report();
        timer->stop();
    });
    // The first piece goes out after one interval, not at once. An interval of 0 fires on each
    // turn of the event loop.
    timer->start();
}

// The checks run in a fixed order: script, file, application key (403), path and method (404 or
// 405), token (401), then the handler. A full scripted reply skips all the later ones.
FakeResponse FakeService::answer(const RecordedRequest &request)
{
    // A scripted reply first.
    std::function<void(boost::json::object &)> edit;
    // A script with an edit does not replace the reply. Its function, delay, gate and drop are
    // kept here until the normal reply exists.
    int editDelay = 0;
    std::shared_ptr<ReplyGate> editGate;
    FakeResponse::Drop editDrop = FakeResponse::Drop::None;
    for (qsizetype i = 0; i < m_scripts.size(); ++i) {
        Script &s = m_scripts[i];
        if ((s.method != "*" && s.method != request.method) || (s.apiPath != QLatin1String("*") && s.apiPath != request.apiPath))
            continue;
        // Copied because removing the used-up script below invalidates the reference s.
        const ScriptedReply reply = s.reply;
        // With times 2 the first match leaves 1 and the second reaches 0 and removes the script. A
        // script that starts at 0 is not counted and stays in place.
        if (s.reply.times > 0 && --s.reply.times == 0)
            m_scripts.removeAt(i);
        if (reply.edit) {
            edit = reply.edit;
            editDelay = reply.delayMs;
            editGate = reply.gate;
            editDrop = reply.drop;
            break;
        }
        FakeResponse r;
        r.status = reply.status;
        r.contentType = reply.contentType;
        r.headers = reply.headers;
        r.delayMs = reply.delayMs;
        r.gate = reply.gate;
        r.drop = reply.drop;
        r.trickleMs = reply.trickleMs;
        r.trickleBytes = reply.trickleBytes;
        r.declareLength = reply.declareLength;
        r.generatedSize = reply.generatedSize;
        r.generate = reply.generate;
        // The first one present wins: raw bytes, then JSON, then an error body made from message
        // and field errors.
        if (reply.rawBody) {
            r.body = *reply.rawBody;
        } else if (reply.json) {
            r.body = json::serialize(*reply.json);
        } else if (reply.message || reply.errors) {
            r.body = FakeResponse::error(reply.status, reply.message.value_or(QString()), reply.errors).body;
            // error() writes a message in every case, so it is taken out again when the script
            // gave field errors only.
            if (!reply.message) {
                boost::json::object o = json::parseObject(r.body);
                o.erase("message");
                r.body = json::serialize(o);
            }
        }
        return r;
    }

    FakeResponse response;
    if (!request.path.startsWith(apiPrefix)) {
        // Files outside the API need neither key nor token.
        const auto file = m_files.find(request.apiPath);
        if (request.method != "GET" || file == m_files.end()) {
            response = FakeResponse::error(404, QStringLiteral("Not found."));
        } else {
            if (!file->made) {
                // Made once and reused, so repeated downloads get identical bytes. The flag is set
                // after the call, so a function that throws is tried again next time.
                file->body = file->make();
                file->made = true;
            }
            response.contentType = file->contentType;
            response.body = file->body;
        }
    } else if (request.header("X-App-Key") != m_appKey.toUtf8()) {
        response = FakeResponse::error(403, QStringLiteral("Invalid application key."));
    } else {
        // Split before decoding, so an encoded "/" inside an id stays in its segment.
        QString rawPath = request.path;
        if (rawPath.startsWith(apiPrefix))
            rawPath = rawPath.mid(apiPrefix.size());
        // "/clients/a%2Fb" becomes the two segments "clients" and "a/b".
        QStringList segments;
        for (const QString &segment : rawPath.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            segments << QUrl::fromPercentEncoding(segment.toLatin1());
        const Route *found = nullptr;
        // Remembers that some route has this path under another method, which makes the answer 405
        // and not 404.
        bool pathKnown = false;
        QStringList args;
        for (const Route &route : std::as_const(m_routes)) {
            if (route.segments.size() != segments.size())
                continue;
            // Collected per route, so captures of a route that fails halfway are dropped. The
            // handler gets them from left to right: "/clients/:id" with "/clients/12" gives one
            // argument, "12".
            QStringList captured;
            bool match = true;
            for (qsizetype i = 0; i < segments.size() && match; ++i) {
                if (route.segments[i].startsWith(QLatin1Char(':')))
                    captured << segments[i];
                else
                    match = route.segments[i] == segments[i];
            }
            if (!match)
                continue;
            pathKnown = true;
            if (route.method == request.method) {
                found = &route;
                args = captured;
                break;
            }
        }
        if (!found)
            response = pathKnown ? FakeResponse::error(405, QStringLiteral("Method not allowed."))
                                 : FakeResponse::error(404, QStringLiteral("Not found."));
        else if (found->authorised && !userOf(request))
            response = FakeResponse::error(401, QStringLiteral("Unauthenticated."));
        else
            response = found->handler(request, args);
    }
    // Runs on error replies as well as successful ones. A body that is not a JSON object is left
    // unchanged, yet the script's delay, gate and drop still replace those of the handler. The
    // status stays as it was.
    if (edit) {
        boost::system::error_code ec;
        boost::json::value v = boost::json::parse(
            boost::json::string_view(response.body.constData(), size_t(response.body.size())), ec);
        if (!ec && v.is_object()) {
            edit(v.get_object());
            response.body = json::serialize(v);
        }
        response.delayMs = editDelay;
        response.gate = editGate;
        response.drop = editDrop;
    }
    return response;
}

} // namespace qv::test
