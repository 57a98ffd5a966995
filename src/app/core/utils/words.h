#pragma once
// Names split into words at runs of white space, where white space is any
// Unicode space (a no-break space, an ideographic space, a line separator...),
// as a name typed or pasted anywhere may carry them.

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

} // namespace qv::text
