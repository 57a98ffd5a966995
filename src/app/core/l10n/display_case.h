#pragma once
// Text shown in capitals (section labels, overlines, headings). Greek
// capitals carry no accents: the tonos (and the polytonic accents and
// breathings) go, the dialytika stays (ΐ → Ϊ), and a vowel that loses its
// accent before ι or υ gives that letter a dialytika, so the two are still
// read apart ("Μάιος" → "ΜΑΪΟΣ"). Every other script is upper-cased as
// QString::toUpper does it. QML reaches this as AppLocale.upper(text).

#include <QString>

namespace qv {

QString upperForDisplay(const QString &text);

// The first letter upper-cased (a whole code point), the rest as given:
// "e premte" → "E premte".
QString capitalizeFirst(const QString &text);

} // namespace qv
