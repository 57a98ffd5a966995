#include "core/utils/avatar_rules.h"

#include <QRegularExpression>
#include <QStringList>

namespace qv {

std::uint32_t idTextHash(const QString &text)
{
    std::uint32_t h = 0;
    for (const QChar c : text) {
        h += c.unicode();
        h += h << 10;
        h ^= h >> 6;
    }
    h += h << 3;
    h ^= h >> 11;
    h += h << 15;
    h &= 0x3FFFFFFFu;
    return h == 0 ? 1u : h;
}

QString nameInitials(const QString &name)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList parts = name.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (parts.size() >= 2)
        return (parts[0].left(1) + parts[1].left(1)).toUpper();
    // One part or none: the first character as stored, before trimming (a
    // leading blank stays a blank); the empty name gives the empty text.
    return name.left(1).toUpper();
}

} // namespace qv
