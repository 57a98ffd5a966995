#pragma once
// The one REST client of the run. It builds the address, adds the fixed
// headers, the bearer token (read afresh for every authorised request) and an
// optional idempotency key, sends the request and returns the reply's
// top-level JSON object, or fails:
//   - ApiException "Can't reach Quilvane. ..." (no status, in the language in
//     force) when nothing usable came back: no network, refused, TLS failure,
//     broken connection, 30 s without progress, 120 s in all, or a reply body
//     over 32 MB (cut off as soon as it passes) or too costly to decode;
//   - ApiException with the status, the server's "message" (else
//     "Request failed (N)") and its ordered "errors" for a status outside 2xx;
//   - FormatError for a 2xx body that is not valid text or not JSON;
//   - the secure store's own error when the token cannot be read (nothing sent).
//
// Callers build JSON bodies and query lists in a local variable before the
// co_await (GCC 12 miscompiles brace-init lists inside co_await expressions).

#include "core/api/api_config.h"
#include "core/api/token_storage.h"
#include "core/config/app_settings.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QSslConfiguration>
#include <QString>

#include <boost/json.hpp>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace qv {

// The unreachable-service text as written (English); unreachableText() gives
// it in the language in force, which is what a failed request carries.
inline const QString unreachableMessage = QStringLiteral("Can't reach Quilvane. Check your internet connection and try again.");
QString unreachableText();

class ApiClient {
public:
    ApiClient(TokenStorage tokens, AppSettings settings);
    ~ApiClient();
    ApiClient(const ApiClient &) = delete;
    ApiClient &operator=(const ApiClient &) = delete;

    // The TLS set-up of the service's requests (the configured authority, when
    // there is one, in place of the system's).
    const QSslConfiguration &tlsConfiguration() const { return m_tls; }

    // Authorised GET; only GET carries a query.
    QCoro::Task<boost::json::object> get(QString path, std::optional<QueryParams> query = std::nullopt);
    // POST; `auth` false sends no token (sign-in only). An empty key sends no "Idempotency-Key".
    QCoro::Task<boost::json::object> post(QString path, std::optional<boost::json::object> body = std::nullopt,
                                          QString idempotencyKey = {}, bool auth = true);
    // Authorised PATCH.
    QCoro::Task<boost::json::object> patch(QString path, std::optional<boost::json::object> body = std::nullopt);
    // Authorised DELETE without a body ("delete" is a C++ keyword).
    QCoro::Task<boost::json::object> del(QString path);

    // What the four methods share. A method other than GET, POST, PATCH and
    // DELETE fails with ApiException "Unsupported method " + method.
    QCoro::Task<boost::json::object> send(QByteArray method, QString path, std::optional<QueryParams> query,
                                          std::optional<boost::json::object> body, QString idempotencyKey, bool auth);

    // The reply's bytes to its object by the charset of `contentType`, then
    // the status: 2xx returns the object, anything else throws ApiException.
    // The JSON values may take at most decodeMemoryFactor times the body's
    // size (at least decodeMemoryFloor bytes); a body that needs more ends as
    // the unreachable service. `peakBytes`, when given, receives the most that
    // the JSON values held at once.
    static boost::json::object decode(int status, const QByteArray &contentType, const QByteArray &body,
                                      std::size_t *peakBytes = nullptr);
    static constexpr std::size_t decodeMemoryFactor = 8;
    static constexpr std::size_t decodeMemoryFloor = 1 << 20;
    // The bytes as text by the charset rule (FormatError for invalid bytes).
    static QString decodeText(const QByteArray &contentType, const QByteArray &body);

    const AppSettings &settings() const { return m_settings; }
    // Without any progress for this long a request ends as unreachable (30 s by default).
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }
    std::chrono::milliseconds transferTimeout() const { return m_transferTimeout; }
    // From the start to the last byte a request may take at most this long,
    // however steadily bytes arrive (120 s by default).
    void setOverallLimit(std::chrono::milliseconds limit) { m_overallLimit = limit; }
    std::chrono::milliseconds overallLimit() const { return m_overallLimit; }
    // A reply body may be at most this large (32 MB by default).
    void setReplyLimit(qint64 bytes) { m_replyLimit = bytes; }
    qint64 replyLimit() const { return m_replyLimit; }

private:
    TokenStorage m_tokens;
    AppSettings m_settings;
    QSslConfiguration m_tls;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::chrono::milliseconds m_transferTimeout{30000};
    std::chrono::milliseconds m_overallLimit{120000};
    qint64 m_replyLimit = 32 * 1024 * 1024;
};

} // namespace qv
