#pragma once
// Request addresses: "https://" + host + "/api/v1" + path [+ "?" + query].

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace qv {

// Query parameters in the order they are sent.
using QueryParams = QList<QPair<QString, QString>>;

struct ApiConfig {
    // A path without a leading "/" gets one. The query is form-encoded by hand
    // (letters, digits and - _ . ! ~ * ' ( ) stay, a space becomes "+", every
    // other byte of the UTF-8 text is %XX); an empty query still gives the "?".
    static QString uri(const QString &host, QString path, const std::optional<QueryParams> &query = std::nullopt);
    // One key or value in that form encoding.
    static QString formEncode(const QString &text);
};

} // namespace qv
