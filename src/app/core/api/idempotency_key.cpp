/*
 * Makes random version-4 UUID texts: four random words are cut into 16 bytes, two bytes get their
 * fixed bits, and the result is written as hex with dashes.
 */
#include "core/api/idempotency_key.h"

#include <QRandomGenerator>

#include <array>

namespace qv {

QString newIdempotencyKey()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    std::array<unsigned char, 16> bytes{};
    // Lowest byte first: a word 0x11223344 fills 44, 33, 22, 11.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(words[i / 4] >> (8 * (i % 4)));
    // Only the high half is replaced: 0xAB becomes 0x4B.
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // RFC 4122 variant
    static const char hex[] = "0123456789abcdef";
    QString out;
    out.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out += QLatin1Char('-');
        out += QLatin1Char(hex[bytes[i] >> 4]);
        out += QLatin1Char(hex[bytes[i] & 0x0F]);
    }
    return out;
}

} // namespace qv
