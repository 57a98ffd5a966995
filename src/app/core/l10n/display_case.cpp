#include "core/l10n/display_case.h"

namespace qv {

namespace {

constexpr char16_t dialytika = 0x0308;

// Accents and breathings that Greek capitals drop.
bool isGreekAccent(char16_t c)
{
    return c == 0x0300 || c == 0x0301 || c == 0x0342 || c == 0x0313 || c == 0x0314 || c == 0x0343;
}

bool isCombining(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
}

// Whether an accented `vowel` and the plain `next` would read as one sound
// once the accent has gone (αι, ει, οι, υι; αυ, ευ, ηυ, ου).
bool formsDiphthong(char16_t vowel, char16_t next)
{
    if (next == u'Ι')
        return vowel == u'Α' || vowel == u'Ε' || vowel == u'Ο' || vowel == u'Υ';
    if (next == u'Υ')
        return vowel == u'Α' || vowel == u'Ε' || vowel == u'Η' || vowel == u'Ο';
    return false;
}

} // namespace

QString upperForDisplay(const QString &text)
{
    // Upper-case first (ΐ becomes Ι + dialytika + tonos), then take the
    // marks apart so that each can be kept or dropped on its own.
    const QString decomposed = text.toUpper().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size() + 2);
    char16_t base = 0; // the last base letter, when Greek
    bool accentDropped = false; // ... and it lost an accent
    bool baseHasMarks = false; // ... and it keeps a mark of its own
    char16_t pendingVowel = 0; // a vowel whose accent went, before its next letter
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed.at(i);
        if (isCombining(c)) {
            if (base != 0 && isGreekAccent(c.unicode())) {
                accentDropped = true;
                continue;
            }
            baseHasMarks = true;
            out += c;
            continue;
        }
        // A new base: settle the previous one.
        if (base != 0 && pendingVowel != 0 && !baseHasMarks && formsDiphthong(pendingVowel, base))
            out += QChar(dialytika);
        pendingVowel = (base != 0 && accentDropped && !baseHasMarks) ? base : 0;
        base = c.script() == QChar::Script_Greek ? c.unicode() : 0;
        if (base == 0)
            pendingVowel = 0;
        accentDropped = false;
        baseHasMarks = false;
        out += c;
    }
    if (base != 0 && pendingVowel != 0 && !baseHasMarks && formsDiphthong(pendingVowel, base))
        out += QChar(dialytika);
    return out.normalized(QString::NormalizationForm_C);
}

QString capitalizeFirst(const QString &text)
{
    if (text.isEmpty())
        return text;
    const qsizetype length = (text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate()) ? 2 : 1;
    return text.left(length).toUpper() + text.mid(length);
}

} // namespace qv
