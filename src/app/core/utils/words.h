#pragma once
// Names split into words at runs of white space, where white space is any
// Unicode space (a no-break space, an ideographic space, a line separator...),
// as a name typed or pasted anywhere may carry them; and texts made one line.

#include <QString>
#include <QStringList>

namespace qv::text {

inline bool isWhiteSpace(QChar c) { return c.isSpace() || c == QChar(0xFEFF); }

// `text` without white space at either end.
inline QString trimmedText(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isWhiteSpace(text.at(begin)))
        ++begin;
    while (end > begin && isWhiteSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// The words of `text`, in order; none for a blank text.
inline QStringList words(const QString &text)
{
    QStringList out;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || isWhiteSpace(text.at(i));
        if (space && start >= 0) {
            out << text.mid(start, i - start);
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return out;
}

inline bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

// `text` as one line, for a one-line field that was handed a pasted block:
// line breaks at either end go, and each run of them inside becomes one
// space (none beside a space already there). Everything else stays as typed.
inline QString oneLine(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool broken = false;
    for (const QChar c : text) {
        if (isLineBreak(c)) {
            broken = true;
            continue;
        }
        if (broken && !out.isEmpty() && !isWhiteSpace(out.back()) && !isWhiteSpace(c))
            out += u' ';
        broken = false;
        out += c;
    }
    return out;
}

} // namespace qv::text
