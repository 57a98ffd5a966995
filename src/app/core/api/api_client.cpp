#include "core/api/api_client.h"

#include "core/api/json_reader.h"
#include "core/errors/errors.h"
#include "core/utils/log_categories.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace qv {

namespace {

// Frees a reply when the request ends, unless its manager already took it.
struct ReplyGuard {
    QPointer<QNetworkReply> reply;
    ~ReplyGuard()
    {
        if (reply)
            reply->deleteLater();
    }
};

// JSON cannot carry NaN or infinity; such a body is not sent at all.
bool encodable(const boost::json::value &v)
{
    switch (v.kind()) {
    case boost::json::kind::double_:
        return std::isfinite(v.get_double());
    case boost::json::kind::array:
        for (const auto &e : v.get_array())
            if (!encodable(e))
                return false;
        return true;
    case boost::json::kind::object:
        for (const auto &m : v.get_object())
            if (!encodable(m.value()))
                return false;
        return true;
    default:
        return true;
    }
}

enum class Charset { Utf8, Latin1, Ascii };

// The charsets the reference client knows, with their registered aliases.
std::optional<Charset> charsetByName(QByteArray name)
{
    name = name.trimmed().toLower();
    if (name.size() >= 2 && name.startsWith('"') && name.endsWith('"'))
        name = name.mid(1, name.size() - 2).trimmed();
    static const char *const utf8[] = {"utf-8", "csutf8"};
    static const char *const latin1[] = {"iso-8859-1", "iso_8859-1", "iso_8859-1:1987", "iso-ir-100", "latin1",
                                         "l1",         "ibm819",     "cp819",           "csisolatin1"};
    static const char *const ascii[] = {
        "us-ascii",         "ascii",     "us",     "iso-ir-6", "ansi_x3.4-1968", "ansi_x3.4-1986",
        "iso_646.irv:1991", "iso646-us", "ibm367", "cp367",    "csascii"};
    for (const char *n : utf8)
        if (name == n)
            return Charset::Utf8;
    for (const char *n : latin1)
        if (name == n)
            return Charset::Latin1;
    for (const char *n : ascii)
        if (name == n)
            return Charset::Ascii;
    return std::nullopt;
}

bool isSuccess(int status) { return status >= 200 && status <= 299; }

// Collects a reply's body as it arrives, and ends the request early when the
// body passes the size limit (by its declared length or by what came) or the
// request runs past its overall time limit.
class ReplyReader : public QObject {
public:
    ReplyReader(QNetworkReply *reply, qint64 limit, std::chrono::milliseconds overall) : m_reply(reply), m_limit(limit)
    {
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] { checkDeclaredLength(); });
        connect(reply, &QIODevice::readyRead, this, [this] { take(); });
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { stop(m_timedOut); });
        m_timer.start(overall);
    }

    // Takes what is left once the reply has finished.
    void finish()
    {
        m_timer.stop();
        take();
    }
    QByteArray takeBody() { return std::exchange(m_body, {}); }
    bool tooLarge() const { return m_tooLarge; }
    bool timedOut() const { return m_timedOut; }

private:
    void checkDeclaredLength()
    {
        if (!m_reply || m_stopped)
            return;
        bool ok = false;
        const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && declared > m_limit)
            stop(m_tooLarge);
        else if (ok && declared > 0 && m_body.isEmpty())
            m_body.reserve(declared);
    }

    void take()
    {
        if (!m_reply || m_stopped)
            return;
        if (m_body.size() + m_reply->bytesAvailable() > m_limit) {
            stop(m_tooLarge);
            return;
        }
        m_body += m_reply->readAll();
    }

    void stop(bool &reason)
    {
        if (m_stopped)
            return;
        m_stopped = true;
        reason = true;
        m_body = QByteArray();
        // Queued: aborting finishes the reply, which resumes the waiting
        // request at once, and that must not happen inside our own slot.
        if (m_reply)
            QMetaObject::invokeMethod(m_reply.data(), &QNetworkReply::abort, Qt::QueuedConnection);
    }

    QPointer<QNetworkReply> m_reply;
    qint64 m_limit;
    QByteArray m_body;
    QTimer m_timer;
    bool m_stopped = false;
    bool m_tooLarge = false;
    bool m_timedOut = false;
};

// The memory the decoded JSON values take: counted, and refused past a limit
// while a reply is parsed (so a small reply of many tiny values cannot take
// many times its size); unbounded afterwards, as the values live on.
struct TooCostly {};

struct Budget {
    std::size_t limit = 0;
    std::size_t used = 0;
    std::size_t peak = 0;
    bool bounded = true;

    void take(std::size_t n)
    {
        if (bounded && used + n > limit)
            throw TooCostly{};
        used += n;
        peak = std::max(peak, used);
    }
};

// The parser's working stack: taken and given back as it grows.
class BoundedResource : public boost::json::memory_resource {
public:
    explicit BoundedResource(std::shared_ptr<Budget> budget) : m_budget(std::move(budget)) {}

private:
    void *do_allocate(std::size_t n, std::size_t align) override
    {
        m_budget->take(n);
        // The JSON values ask for no more than the default alignment (and do
        // not always repeat the same alignment when they free).
        return ::operator new(n);
    }
    void do_deallocate(void *p, std::size_t n, std::size_t align) override
    {
        ::operator delete(p);
        m_budget->used -= n;
    }
    bool do_is_equal(const boost::json::memory_resource &other) const noexcept override { return this == &other; }

    std::shared_ptr<Budget> m_budget;
};

// The decoded values: a reply is thousands of small values that are made
// once, read, and dropped together, so they are cut from a few large blocks
// (a pointer moves on) instead of being allocated and freed one by one. The
// blocks go when the last value of the reply goes; each counts against the
// budget whole.
class ReplyArena : public boost::json::memory_resource {
public:
    ReplyArena(std::shared_ptr<Budget> budget, std::size_t blockSize) : m_budget(std::move(budget)), m_blockSize(blockSize) {}
    ~ReplyArena() override
    {
        for (Block *b = m_blocks; b;) {
            Block *next = b->next;
            ::operator delete(b);
            b = next;
        }
    }

private:
    struct Block {
        Block *next;
        std::size_t size;
    };
    static constexpr std::size_t maxAlign = alignof(std::max_align_t);
    static constexpr std::size_t header = (sizeof(Block) + maxAlign - 1) & ~(maxAlign - 1);

    void *do_allocate(std::size_t n, std::size_t align) override
    {
        // A value larger than a quarter block gets a block of its own
        // (behind the current one, which stays in use).
        if (n > m_blockSize / 4 || align > maxAlign)
            return ownBlock(n, align);
        std::size_t at = (m_used + align - 1) & ~(align - 1);
        if (!m_blocks || at + n > m_blocks->size) {
            addBlock(m_blockSize);
            at = 0;
        }
        m_used = at + n;
        return reinterpret_cast<char *>(m_blocks) + header + at;
    }
    void do_deallocate(void *, std::size_t, std::size_t) override {}
    bool do_is_equal(const boost::json::memory_resource &other) const noexcept override { return this == &other; }

    void addBlock(std::size_t size)
    {
        m_budget->take(header + size);
        auto *b = static_cast<Block *>(::operator new(header + size));
        b->next = m_blocks;
        b->size = size;
        m_blocks = b;
        m_used = 0;
    }
    void *ownBlock(std::size_t n, std::size_t align)
    {
        const std::size_t size = n + align;
        m_budget->take(header + size);
        auto *b = static_cast<Block *>(::operator new(header + size));
        b->size = size;
        if (m_blocks) {
            b->next = m_blocks->next;
            m_blocks->next = b;
        } else {
            b->next = nullptr;
            m_blocks = b;
            m_used = size;
        }
        const auto start = reinterpret_cast<std::uintptr_t>(b) + header;
        return reinterpret_cast<void *>((start + align - 1) & ~(std::uintptr_t(align) - 1));
    }

    std::shared_ptr<Budget> m_budget;
    const std::size_t m_blockSize;
    Block *m_blocks = nullptr; // the current block first
    std::size_t m_used = 0; // in the current block
};

// The body as UTF-8 bytes by the charset rule, without a text copy: UTF-8 as
// it came (validated by the parser), US-ASCII checked, ISO-8859-1 converted.
QByteArray utf8Bytes(const QByteArray &contentType, const QByteArray &body)
{
    Charset charset = Charset::Latin1;
    const QList<QByteArray> parts = contentType.split(';');
    const QByteArray mediaType = parts.value(0).trimmed().toLower();
    std::optional<QByteArray> charsetName;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray param = parts[i].trimmed();
        const qsizetype eq = param.indexOf('=');
        if (eq > 0 && param.left(eq).trimmed().toLower() == "charset")
            charsetName = param.mid(eq + 1);
    }
    if (charsetName)
        charset = charsetByName(*charsetName).value_or(Charset::Latin1);
    else if (mediaType == "application/json")
        charset = Charset::Utf8;

    switch (charset) {
    case Charset::Utf8:
        // A byte-order mark is not part of the text.
        return body.startsWith("\xEF\xBB\xBF") ? body.mid(3) : body;
    case Charset::Ascii:
        for (const char c : body)
            if (static_cast<unsigned char>(c) > 0x7F)
                throw FormatError(QStringLiteral("The reply is not valid US-ASCII"));
        return body;
    case Charset::Latin1: {
        const qsizetype high = std::count_if(body.cbegin(), body.cend(),
                                             [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
        if (high == 0)
            return body;
        QByteArray out;
        out.reserve(body.size() + high);
        for (const char c : body) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x80) {
                out += c;
            } else {
                out += char(0xC0 | (u >> 6));
                out += char(0x80 | (u & 0x3F));
            }
        }
        return out;
    }
    }
    return body;
}

// Parses UTF-8 JSON text, its values bounded as above.
boost::json::value parseBounded(const QByteArray &utf8, std::size_t *peakBytes)
{
    const std::size_t limit = std::max(ApiClient::decodeMemoryFloor, ApiClient::decodeMemoryFactor * std::size_t(utf8.size()));
    auto budget = std::make_shared<Budget>();
    budget->limit = limit;
    // Blocks of 64 KB for large replies, smaller for small ones.
    const std::size_t blockSize = std::clamp<std::size_t>(std::size_t(utf8.size()) * 2, 1024, 64 * 1024);
    const boost::json::storage_ptr values = boost::json::make_shared_resource<ReplyArena>(budget, blockSize);
    try {
        // The parser's working stack comes from the same budget.
        boost::json::parser parser(boost::json::make_shared_resource<BoundedResource>(budget));
        parser.reset(values);
        boost::system::error_code ec;
        parser.write(utf8.constData(), size_t(utf8.size()), ec);
        if (ec)
            throw FormatError(QStringLiteral("The reply is not JSON"));
        boost::json::value value = parser.release();
        budget->bounded = false;
        if (peakBytes)
            *peakBytes = budget->peak;
        return value;
    } catch (const TooCostly &) {
        if (peakBytes)
            *peakBytes = budget->peak;
        qCWarning(lcApi) << "A reply of" << utf8.size() << "bytes would take more than" << limit << "bytes to decode";
        throw ApiException(unreachableText());
    }
}

// Failures of the connection itself, as opposed to an HTTP status.
bool isTransportFailure(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ConnectionRefusedError && error <= QNetworkReply::BackgroundRequestNotAllowedError) ||
        // Redirected more than five times (a loop): no reply came.
        error == QNetworkReply::TooManyRedirectsError || error == QNetworkReply::UnknownNetworkError
        || (error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::UnknownProxyError)
        || error == QNetworkReply::ProtocolFailure;
}

} // namespace

QString unreachableText()
{
    return QCoreApplication::translate("qv::ApiClient", "Can't reach Quilvane. Check your internet connection and try again.");
}

ApiClient::ApiClient(TokenStorage tokens, AppSettings settings)
    : m_tokens(tokens), m_settings(std::move(settings)), m_tls(QSslConfiguration::defaultConfiguration()),
      m_network(std::make_unique<QNetworkAccessManager>())
{
    m_network->setAutoDeleteReplies(false);
    if (!m_settings.caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(m_settings.caFile, QSsl::Pem);
        if (extra.isEmpty()) {
            qCWarning(lcApi) << "No certificate could be read from the ca_file setting" << m_settings.caFile;
        } else {
            // The client talks to the one configured service only, so its
            // certificate is checked against the given authority alone. (Adding
            // it to the system's would mean reading the whole system store up
            // front, a large part of a start-up with a stored session.)
            m_tls.setCaCertificates(extra);
        }
    }
}

ApiClient::~ApiClient() = default;

QCoro::Task<boost::json::object> ApiClient::get(QString path, std::optional<QueryParams> query)
{
    return send(QByteArrayLiteral("GET"), std::move(path), std::move(query), std::nullopt, QString(), true);
}

QCoro::Task<boost::json::object> ApiClient::post(QString path, std::optional<boost::json::object> body, QString idempotencyKey,
                                                 bool auth)
{
    return send(QByteArrayLiteral("POST"), std::move(path), std::nullopt, std::move(body), std::move(idempotencyKey), auth);
}

QCoro::Task<boost::json::object> ApiClient::patch(QString path, std::optional<boost::json::object> body)
{
    return send(QByteArrayLiteral("PATCH"), std::move(path), std::nullopt, std::move(body), QString(), true);
}

QCoro::Task<boost::json::object> ApiClient::del(QString path)
{
    return send(QByteArrayLiteral("DELETE"), std::move(path), std::nullopt, std::nullopt, QString(), true);
}

QCoro::Task<boost::json::object> ApiClient::send(QByteArray method, QString path, std::optional<QueryParams> query,
                                                 std::optional<boost::json::object> body, QString idempotencyKey, bool auth)
{
    const QString address = ApiConfig::uri(m_settings.host, path, method == "GET" ? query : std::nullopt);

    const QUrl url(address);
    QNetworkRequest request(url);
    // Insertion order is the order on the wire.
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("X-Client-App", buildConstants::clientId.toUtf8());
    request.setRawHeader("X-App-Key", m_settings.appKey.toUtf8());
    if (!idempotencyKey.isEmpty())
        request.setRawHeader("Idempotency-Key", idempotencyKey.toUtf8());
    if (auth) {
        // A store failure passes unchanged and nothing is sent.
        const std::optional<QString> token = co_await m_tokens.readToken();
        if (token && !token->isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    }
    // Only same-origin redirects: the token and the key never reach another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(int(m_transferTimeout.count()));
    request.setSslConfiguration(m_tls);

    QByteArray payload;
    if (body) {
        if (!encodable(*body))
            throw ApiException(unreachableText());
        payload = json::serialize(*body);
    }

    QNetworkReply *raw = nullptr;
    if (method == "GET")
        raw = m_network->get(request);
    else if (method == "DELETE")
        raw = m_network->deleteResource(request);
    else if (method == "POST")
        raw = m_network->post(request, payload);
    else if (method == "PATCH")
        raw = m_network->sendCustomRequest(request, "PATCH", payload);
    else
        throw ApiException(QStringLiteral("Unsupported method ") + QString::fromUtf8(method));
    const ReplyGuard guard{raw};
    ReplyReader reader(raw, m_replyLimit, m_overallLimit);

    co_await raw;

    QNetworkReply *reply = guard.reply.data();
    if (!reply)
        throw ApiException(unreachableText());
    reader.finish();
    if (reader.tooLarge() || reader.timedOut()) {
        qCWarning(lcApi).noquote() << method << path
                                   << (reader.tooLarge() ? "ended: the reply is too large" : "ended: it took too long");
        throw ApiException(unreachableText());
    }
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means no reply; a connection lost after the status line means
    // the body is cut short: both are the unreachable service.
    if (!statusAttribute.isValid() || isTransportFailure(reply->error())) {
        qCWarning(lcApi).noquote() << method << path << "failed:" << reply->error();
        throw ApiException(unreachableText());
    }
    const int status = statusAttribute.toInt();
    const QByteArray contentType = reply->rawHeader("Content-Type");
    const QByteArray bytes = reader.takeBody();
    co_return decode(status, contentType, bytes);
}

QString ApiClient::decodeText(const QByteArray &contentType, const QByteArray &body)
{
    const QByteArray utf8 = utf8Bytes(contentType, body);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(utf8);
    if (decoder.hasError())
        throw FormatError(QStringLiteral("The reply is not valid UTF-8"));
    return text;
}

boost::json::object ApiClient::decode(int status, const QByteArray &contentType, const QByteArray &body, std::size_t *peakBytes)
{
    if (peakBytes)
        *peakBytes = 0;
    // The parsed value keeps the memory it was decoded into (a move, never a copy).
    std::optional<boost::json::value> parsed;
    try {
        const QByteArray utf8 = utf8Bytes(contentType, body);
        if (!utf8.isEmpty())
            parsed.emplace(parseBounded(utf8, peakBytes));
    } catch (const FormatError &) {
        // An error page that is not JSON (a proxy's HTML) still reports its status.
        if (isSuccess(status))
            throw;
        parsed.reset();
    }
    const bool isObject = parsed && parsed->is_object();
    if (isSuccess(status))
        return isObject ? boost::json::object(std::move(parsed->get_object())) : boost::json::object();

    static const boost::json::object none;
    const boost::json::object &object = isObject ? parsed->get_object() : none;

    QString message = QCoreApplication::translate("qv::ApiClient", "Request failed (%1)").arg(status);
    if (const auto *m = object.if_contains("message"); m && m->is_string())
        message = json::toQString(m->get_string());
    std::optional<FieldErrors> errors;
    if (const auto *e = object.if_contains("errors"); e && e->is_object()) {
        FieldErrors list;
        for (const auto &member : e->get_object()) {
            if (!member.value().is_array())
                continue;
            QStringList texts;
            for (const auto &element : member.value().get_array())
                texts << json::textForm(element);
            list.append({json::toQString(member.key()), texts});
        }
        errors = std::move(list);
    }
    throw ApiException(message, status, std::move(errors));
}

} // namespace qv
