#pragma once
// Prepares the bundled font files for Qt 6.4, which cannot switch on OpenType
// features: each file is rewritten in memory so that
//  - its digits all have one advance (tabular figures), their outlines centred
//    in the widened advance; this stands in for the "tnum" feature;
//  - it carries the family name we ask for, so every weight of a face sits in
//    one family (the packaged Outfit files call themselves "Outfit Thin") and
//    the latin-ext subset can be its own fallback family.
// Fonts with CFF outlines and data that cannot be read are left untouched.

#include <QByteArray>
#include <QRawFont>
#include <QString>

namespace qv::theme {

struct RebuiltFont {
    QByteArray data; // a plain sfnt (TrueType) file, or empty on failure
    int digitAdvance = 0; // in font units; 0 when the font has no digits
};

RebuiltFont rebuildFont(const QByteArray &fontFile, const QString &family);
// The same for a face already loaded (a system font); with `weight` above 0
// the face is also declared to be of that weight (OS/2 weight class and style
// name), so that it serves that weight of `family`.
RebuiltFont rebuildFont(const QRawFont &face, const QString &family, int weight = 0);

enum class CacheUse { readOrMake, remake };

// rebuildFont's data for that file and family, kept between runs because the
// rewrite is a noticeable part of start-up: read from `cacheDir`/fonts (named
// by a digest of the file, the family and the rewrite's version) when there,
// else made and written there (remake: always made). Empty when the font
// cannot be rewritten; without a usable folder it is made every time.
QByteArray cachedRebuild(const QByteArray &fontFile, const QString &family, const QString &cacheDir,
                         CacheUse use = CacheUse::readOrMake);
// The same for a system face serving `weight` of `family`; its copy is known
// by the face's names and header (which change with a new version of it).
QByteArray cachedRebuild(const QRawFont &face, const QString &family, int weight, const QString &cacheDir,
                         CacheUse use = CacheUse::readOrMake);

} // namespace qv::theme
