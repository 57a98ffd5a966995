#include "font_rebuilder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRawFont>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>

namespace qv::theme {

namespace {

// Every table a TrueType font of ours may carry. QRawFont reads tables by tag
// only (the woff2 container is unpacked by FreeType), so we ask for each.
const char *const knownTables[] = {
    "BASE", "GDEF", "GPOS", "GSUB", "JSTF", "MATH", "OS/2", "STAT", "cmap", "cvt ", "fpgm", "gasp", "glyf",
    "hdmx", "head", "hhea", "hmtx", "kern", "loca", "maxp", "meta", "name", "post", "prep", "vhea", "vmtx",
};

quint16 u16(const QByteArray &b, int at) { return qFromBigEndian<quint16>(b.constData() + at); }
qint16 i16(const QByteArray &b, int at) { return qFromBigEndian<qint16>(b.constData() + at); }
void put16(QByteArray &b, int at, quint16 v) { qToBigEndian<quint16>(v, b.data() + at); }
void append16(QByteArray &b, quint16 v)
{
    char raw[2];
    qToBigEndian<quint16>(v, raw);
    b.append(raw, 2);
}
void append32(QByteArray &b, quint32 v)
{
    char raw[4];
    qToBigEndian<quint32>(v, raw);
    b.append(raw, 4);
}

quint32 checksum(const QByteArray &table)
{
    QByteArray padded = table;
    while (padded.size() % 4)
        padded.append('\0');
    quint32 sum = 0;
    for (int i = 0; i < padded.size(); i += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    return sum;
}

QString styleForWeight(int weight)
{
    if (weight <= 150)
        return QStringLiteral("Thin");
    if (weight <= 250)
        return QStringLiteral("ExtraLight");
    if (weight <= 350)
        return QStringLiteral("Light");
    if (weight <= 450)
        return QStringLiteral("Regular");
    if (weight <= 550)
        return QStringLiteral("Medium");
    if (weight <= 650)
        return QStringLiteral("SemiBold");
    if (weight <= 750)
        return QStringLiteral("Bold");
    if (weight <= 850)
        return QStringLiteral("ExtraBold");
    return QStringLiteral("Black");
}

// A Windows-platform name table with the family and style we want.
QByteArray nameTable(const QString &family, const QString &style)
{
    QString postscript = family + QLatin1Char('-') + style;
    postscript.remove(QLatin1Char(' '));
    const QList<QPair<quint16, QString>> names = {
        {1, family}, {2, style}, {4, family + QLatin1Char(' ') + style}, {6, postscript}, {16, family}, {17, style},
    };
    QByteArray strings;
    QByteArray records;
    for (const auto &[id, text] : names) {
        QByteArray utf16;
        for (QChar c : text)
            append16(utf16, c.unicode());
        append16(records, 3); // Windows
        append16(records, 1); // Unicode BMP
        append16(records, 0x0409); // English (US)
        append16(records, id);
        append16(records, quint16(utf16.size()));
        append16(records, quint16(strings.size()));
        strings.append(utf16);
    }
    QByteArray table;
    append16(table, 0);
    append16(table, quint16(names.size()));
    append16(table, quint16(6 + records.size()));
    return table + records + strings;
}

} // namespace

RebuiltFont rebuildFont(const QByteArray &fontFile, const QString &family)
{
    return rebuildFont(QRawFont(fontFile, 16), family);
}

RebuiltFont rebuildFont(const QRawFont &raw, const QString &family, int weight)
{
    RebuiltFont result;
    if (!raw.isValid())
        return result;

    QMap<QByteArray, QByteArray> tables;
    for (const char *tag : knownTables) {
        const QByteArray table = raw.fontTable(tag);
        if (!table.isEmpty())
            tables.insert(QByteArray(tag), table);
    }
    // Only TrueType outlines are rewritten here; the icon font (CFF) is loaded as it is.
    if (!tables.contains("glyf") || !tables.contains("head") || !tables.contains("hhea") || !tables.contains("hmtx")
        || !tables.contains("OS/2") || !tables.contains("maxp"))
        return result;

    // Tabular digits: every digit gets the widest digit's advance, and its
    // left side bearing grows by half the difference so it stays centred.
    QByteArray &hmtx = tables["hmtx"];
    const int metricCount = u16(tables["hhea"], 34);
    if (hmtx.size() < metricCount * 4)
        return result;
    const QList<quint32> digits = raw.glyphIndexesForString(QStringLiteral("0123456789"));
    int widest = 0;
    bool allDigits = digits.size() == 10;
    for (quint32 glyph : digits) {
        if (glyph == 0 || int(glyph) >= metricCount) {
            allDigits = false;
            break;
        }
        widest = std::max<int>(widest, u16(hmtx, int(glyph) * 4));
    }
    if (allDigits) {
        for (quint32 glyph : digits) {
            const int at = int(glyph) * 4;
            const int advance = u16(hmtx, at);
            const int shift = (widest - advance) / 2;
            put16(hmtx, at, quint16(widest));
            put16(hmtx, at + 2, quint16(qint16(i16(hmtx, at + 2) + shift)));
        }
        result.digitAdvance = widest;
    }

    QByteArray &os2 = tables["OS/2"];
    if (os2.size() < 6)
        return result;
    if (weight > 0)
        put16(os2, 4, quint16(std::clamp(weight, 1, 1000)));
    tables["name"] = nameTable(family, styleForWeight(u16(os2, 4)));
    // The whole-file checksum is not checked by FreeType; zero it rather than leave a wrong one.
    put16(tables["head"], 8, 0);
    put16(tables["head"], 10, 0);

    // Write the sfnt: offset table, table records (sorted by tag), then the tables.
    const int count = int(tables.size());
    int power = 1, log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray out;
    append32(out, 0x00010000);
    append16(out, quint16(count));
    append16(out, quint16(power * 16));
    append16(out, quint16(log2));
    append16(out, quint16(count * 16 - power * 16));
    int offset = 12 + count * 16;
    QByteArray body;
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        out.append(it.key().leftJustified(4, ' ', true));
        append32(out, checksum(it.value()));
        append32(out, quint32(offset + body.size()));
        append32(out, quint32(it.value().size()));
        body.append(it.value());
        while (body.size() % 4)
            body.append('\0');
    }
    result.data = out + body;
    return result;
}

namespace {

// Bump when the rewrite changes, so older copies are not used.
constexpr QByteArrayView rewriteVersion = "tabular-digits-1";

// The copy's path for a digest of what it is made from; empty without a folder.
QString cachePath(const QString &cacheDir, QCryptographicHash &digest)
{
    if (cacheDir.isEmpty())
        return {};
    return cacheDir + QStringLiteral("/fonts/") + QString::fromLatin1(digest.result().toHex()) + QStringLiteral(".ttf");
}

template<typename Make>
QByteArray readOrMake(const QString &path, CacheUse use, Make make)
{
    if (!path.isEmpty() && use == CacheUse::readOrMake) {
        QFile cached(path);
        if (cached.open(QIODevice::ReadOnly)) {
            const QByteArray data = cached.readAll();
            if (!data.isEmpty())
                return data;
        }
    }
    const QByteArray data = make();
    if (!data.isEmpty() && !path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath())) {
        // Written whole or not at all, so a run never reads half a face.
        QSaveFile out(path);
        if (out.open(QIODevice::WriteOnly) && out.write(data) == data.size())
            out.commit();
    }
    return data;
}

} // namespace

QByteArray cachedRebuild(const QByteArray &fontFile, const QString &family, const QString &cacheDir, CacheUse use)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(rewriteVersion);
    digest.addData(family.toUtf8());
    digest.addData(QByteArrayView("\0", 1));
    digest.addData(fontFile);
    return readOrMake(cachePath(cacheDir, digest), use, [&] { return rebuildFont(fontFile, family).data; });
}

QByteArray cachedRebuild(const QRawFont &face, const QString &family, int weight, const QString &cacheDir, CacheUse use)
{
    if (!face.isValid())
        return {};
    // A system face is known by its names and its header, whose revision
    // and dates change with any new version of the file.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(rewriteVersion);
    digest.addData(family.toUtf8());
    digest.addData(QByteArrayView("\0", 1));
    digest.addData(QByteArray::number(weight));
    digest.addData(QByteArrayView("\0", 1));
    digest.addData((face.familyName() + QLatin1Char('\n') + face.styleName()).toUtf8());
    digest.addData(face.fontTable("head"));
    digest.addData(face.fontTable("maxp"));
    return readOrMake(cachePath(cacheDir, digest), use, [&] { return rebuildFont(face, family, weight).data; });
}

} // namespace qv::theme
