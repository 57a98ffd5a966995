#include "core/api/api_client.h"

#include "core/api/json_reader.h"
#include "core/errors/errors.h"

#include <QCoro/QCoroNetworkReply>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QStringDecoder>
#include <QUrl>

#include <cmath>

Q_LOGGING_CATEGORY(lcApi, "qv.api")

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
    case boost::json::kind::double_: return std::isfinite(v.get_double());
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
    default: return true;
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
                                         "l1", "ibm819", "cp819", "csisolatin1"};
    static const char *const ascii[] = {"us-ascii", "ascii", "us", "iso-ir-6", "ansi_x3.4-1968", "ansi_x3.4-1986",
                                        "iso_646.irv:1991", "iso646-us", "ibm367", "cp367", "csascii"};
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

// Failures of the connection itself, as opposed to an HTTP status.
bool isTransportFailure(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ConnectionRefusedError && error <= QNetworkReply::BackgroundRequestNotAllowedError) ||
           error == QNetworkReply::UnknownNetworkError ||
           (error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::UnknownProxyError) ||
           error == QNetworkReply::ProtocolFailure;
}

} // namespace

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

QCoro::Task<boost::json::object> ApiClient::post(QString path, std::optional<boost::json::object> body,
                                                 QString idempotencyKey, bool auth)
{
    return send(QByteArrayLiteral("POST"), std::move(path), std::nullopt, std::move(body), std::move(idempotencyKey),
                auth);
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
                                                 std::optional<boost::json::object> body, QString idempotencyKey,
                                                 bool auth)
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
            throw ApiException(unreachableMessage);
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

    co_await raw;

    QNetworkReply *reply = guard.reply.data();
    if (!reply)
        throw ApiException(unreachableMessage);
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means no reply; a connection lost after the status line means
    // the body is cut short: both are the unreachable service.
    if (!statusAttribute.isValid() || isTransportFailure(reply->error())) {
        qCDebug(lcApi).noquote() << method << path << "failed:" << reply->error();
        throw ApiException(unreachableMessage);
    }
    const int status = statusAttribute.toInt();
    const QByteArray contentType = reply->rawHeader("Content-Type");
    const QByteArray bytes = reply->readAll();
    co_return decode(status, contentType, bytes);
}

QString ApiClient::decodeText(const QByteArray &contentType, const QByteArray &body)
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
    case Charset::Latin1: return QString::fromLatin1(body);
    case Charset::Ascii:
        for (const char c : body)
            if (static_cast<unsigned char>(c) > 0x7F)
                throw FormatError(QStringLiteral("The reply is not valid US-ASCII"));
        return QString::fromLatin1(body);
    case Charset::Utf8: {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(body);
        if (decoder.hasError())
            throw FormatError(QStringLiteral("The reply is not valid UTF-8"));
        return text;
    }
    }
    return {};
}

boost::json::object ApiClient::decode(int status, const QByteArray &contentType, const QByteArray &body)
{
    boost::json::object object;
    try {
        const QString text = decodeText(contentType, body);
        if (!text.isEmpty()) {
            const QByteArray utf8 = text.toUtf8();
            boost::system::error_code ec;
            boost::json::value value =
                boost::json::parse(boost::json::string_view(utf8.constData(), size_t(utf8.size())), ec);
            if (ec)
                throw FormatError(QStringLiteral("The reply is not JSON"));
            if (value.is_object())
                object = std::move(value.get_object());
        }
    } catch (const FormatError &) {
        // An error page that is not JSON (a proxy's HTML) still reports its status.
        if (isSuccess(status))
            throw;
        object = {};
    }
    if (isSuccess(status))
        return object;

    QString message = QStringLiteral("Request failed (") + QString::number(status) + QLatin1Char(')');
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
