/*
 * Turns the text form of an address into a Location and back. parse() cuts the text at its
 * separators first and decodes the query parts afterwards, so an encoded "&" or "=" stays part of
 * its value. The path is left encoded, which lets a later split at "/" keep an encoded slash
 * inside its segment. uri() writes the query in the map's key order, not in the order it was read.
 */
#include "core/routing/location.h"

#include <QByteArray>
#include <QUrl>

namespace qv::routing {

namespace {
QString decodeQueryPart(QString text)
{
    // The plus signs must go first: "%2B" decodes to a real "+", which would otherwise turn into a
    // space.
    text.replace(QLatin1Char('+'), QLatin1Char(' '));
    return decodePercent(text);
}

QString encodeQueryPart(const QString &text)
{
    // Form encoding: space as "+", the unreserved marks kept, the rest %XX.
    QString out;
    // Encoding works on UTF-8 bytes, so one character can give several escapes: "é" becomes
    // "%C3%A9".
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
            || QByteArrayView("-_.!~*'()").contains(c)) {
            out += QLatin1Char(c);
        } else if (c == ' ') {
            out += QLatin1Char('+');
        } else {
            out += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return out;
}
} // namespace

QString decodePercent(const QString &text) { return QUrl::fromPercentEncoding(text.toUtf8()); }

QString encodeSegment(const QString &segment) { return QString::fromLatin1(QUrl::toPercentEncoding(segment)); }

Location Location::parse(const QString &uri, const QVariant &extra)
{
    Location location;
    location.extra = extra;
    QString text = uri;
    // The fragment is cut before the "?" is looked for: "/a#b?c=1" gives the path "/a" and no
    // query.
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        text.truncate(hash);
    const qsizetype mark = text.indexOf(QLatin1Char('?'));
    location.path = mark >= 0 ? text.left(mark) : text;
    if (location.path.isEmpty() || location.path == QLatin1String("/"))
        location.path = QStringLiteral("/boot");
    if (mark >= 0) {
        const auto pairs = QStringView(text).mid(mark + 1).split(QLatin1Char('&'), Qt::SkipEmptyParts);
        for (const auto pair : pairs) {
            // Only the first "=" splits, so "a=b=c" gives a the value "b=c"; "a" alone gives it an
            // empty one.
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            const QString name = decodeQueryPart((eq >= 0 ? pair.left(eq) : pair).toString());
            const QString value = eq >= 0 ? decodeQueryPart(pair.mid(eq + 1).toString()) : QString();
            // A repeated name keeps its last value: "a=1&a=2" leaves "2".
            if (!name.isEmpty())
                location.query.insert(name, value);
        }
    }
    return location;
}

QString Location::uri() const
{
    QString out = path;
    QChar separator = QLatin1Char('?');
    for (auto it = query.cbegin(); it != query.cend(); ++it) {
        out += separator + encodeQueryPart(it.key()) + QLatin1Char('=') + encodeQueryPart(it.value());
        separator = QLatin1Char('&');
    }
    return out;
}

} // namespace qv::routing
