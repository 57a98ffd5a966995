/*
 * Builds request addresses from a host, a path and optional query pairs. uri() puts host and path
 * in as given and sends only the keys and values through formEncode(), so a "=" or "&" inside a
 * value cannot be taken for a separator.
 */
#include "core/api/api_config.h"

#include "core/config/app_settings.h"

namespace qv {

QString ApiConfig::formEncode(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size());
    for (const char c : utf8) {
        // Where char is signed, a byte above 0x7F would be negative and b >> 4 would index before
        // the table.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' || b == '_' || b == '.'
            || b == '!' || b == '~' || b == '*' || b == '\'' || b == '(' || b == ')') {
            out += QLatin1Char(char(b));
        } else if (b == ' ') {
            out += QLatin1Char('+');
        } else {
            // "é" is the bytes C3 A9, so it leaves as "%C3%A9".
            out += QLatin1Char('%');
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 0x0F]);
        }
    }
    return out;
}

QString ApiConfig::uri(const QString &host, QString path, const std::optional<QueryParams> &query)
{
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    QString address = QStringLiteral("https://") + host + buildConstants::apiBasePath + path;
    if (query) {
        QStringList pairs;
        for (const auto &[key, value] : *query)
            pairs << formEncode(key) + QLatin1Char('=') + formEncode(value);
        address += QLatin1Char('?') + pairs.join(QLatin1Char('&'));
    }
    return address;
}

} // namespace qv
