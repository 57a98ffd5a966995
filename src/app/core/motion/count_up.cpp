/*
 * Splits a text into what stands before its first number, the number and what follows, then writes
 * other values back in the same format. The counter parses each new text and turns the linear
 * progress it is fed into an eased value between what was on display and the new number. While a
 * count runs the display is rendered from that value; at rest the source text is returned as it
 * was given.
 */
#include "count_up.h"

#include "core/motion/motion_curves.h"

#include <cmath>

namespace qv::motion {

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isSeparator(QChar c) { return c == u'.' || c == u',' || c.isSpace(); } // isSpace covers U+00A0
} // namespace

std::optional<Num> Num::parse(const QString &text)
{
    // A minus sign before the digits stays in the prefix, so a parsed value is never negative.
    qsizetype start = 0;
    while (start < text.size() && !isDigit(text[start]))
        ++start;
    if (start == text.size())
        return std::nullopt;
    // Separators are scanned but only a digit moves the end: in "1 234 bookings" the space before
    // the word goes to the suffix.
    qsizetype end = start + 1; // just past the last digit of the run
    for (qsizetype i = start; i < text.size() && (isDigit(text[i]) || isSeparator(text[i])); ++i) {
        if (isDigit(text[i]))
            end = i + 1;
    }
    const QString run = text.mid(start, end - start);

    Num num;
    num.prefix = text.left(start);
    num.suffix = text.mid(end);

    // Decimals: the run ends with "." or "," and one or two digits.
    qsizetype trailing = 0;
    while (trailing < run.size() && isDigit(run[run.size() - 1 - trailing]))
        ++trailing;
    QString integerPart = run;
    // Three trailing digits are a group, not decimals: "1.234" reads as 1234, while "1.5" has one
    // decimal.
    if ((trailing == 1 || trailing == 2) && run.size() > trailing) {
        const QChar sep = run[run.size() - 1 - trailing];
        if (sep == u'.' || sep == u',') {
            num.decimals = int(trailing);
            num.decimalSeparator = QString(sep);
            integerPart = run.left(run.size() - 1 - trailing);
        }
    }
    for (QChar c : integerPart) {
        if (isSeparator(c)) {
            num.groupSeparator = QString(c);
            break;
        }
    }

    // The group separator goes wherever it stands (also after the decimal
    // one: "12.345.67" reads as 1234567), then the decimal separator becomes
    // ".", and white space goes.
    QString digits = run;
    if (!num.groupSeparator.isEmpty())
        digits.remove(num.groupSeparator);
    // Only once the groups are gone: in "1.234,56" an earlier replacement would give two points,
    // and removing the groups would then take both.
    if (num.decimals > 0)
        digits.replace(num.decimalSeparator, QStringLiteral("."));
    QString clean;
    for (QChar c : std::as_const(digits)) {
        if (!c.isSpace())
            clean.append(c);
    }
    bool ok = false;
    num.value = clean.toDouble(&ok);
    // Digits too many for a double, or a comma still left among them, count as no number.
    if (!ok || !std::isfinite(num.value))
        return std::nullopt;
    return num;
}

QString Num::render(double x) const
{
    if (!std::isfinite(x))
        x = 0;
    const double magnitude = std::abs(x);
    QString integerDigits;
    QString fractionDigits;
    const double scale = std::pow(10.0, decimals);
    // Rounding the scaled value lets a carry reach the whole part: 1.999 with two decimals becomes
    // 200, split into "2" and "00".
    const double scaled = std::round(magnitude * scale); // halves away from zero
    // Below this bound a double holds each whole number exactly, so the integer split loses
    // nothing.
    if (scaled < 9e15) {
        const auto whole = static_cast<qint64>(scaled);
        const auto unit = static_cast<qint64>(scale);
        integerDigits = QString::number(whole / unit);
        // Padded with zeros to the full width, or 5.05 would come out with "5" as its decimals.
        if (decimals > 0)
            fractionDigits = QStringLiteral("%1").arg(whole % unit, decimals, 10, QLatin1Char('0'));
    } else {
        const QString formatted = QString::number(magnitude, 'f', decimals);
        const qsizetype point = formatted.indexOf(u'.');
        integerDigits = point < 0 ? formatted : formatted.left(point);
        if (point >= 0)
            fractionDigits = formatted.mid(point + 1);
    }

    QString number;
    if (!groupSeparator.isEmpty()) {
        const qsizetype n = integerDigits.size();
        for (qsizetype i = 0; i < n; ++i) {
            // n - i digits are still to come: with "1234567" separators go in before the 2 and the
            // 5.
            if (i > 0 && (n - i) % 3 == 0)
                number += groupSeparator;
            number += integerDigits[i];
        }
    } else {
        number = integerDigits;
    }
    if (decimals > 0)
        number += decimalSeparator + fractionDigits;

    // The sign follows the value itself, also when it rounds to zero.
    return prefix + (x < 0 ? QStringLiteral("-") : QString()) + number + suffix;
}

} // namespace qv::motion

CountUpCounter::CountUpCounter(QObject *parent) : QObject(parent) {}

void CountUpCounter::setText(const QString &text)
{
    if (text == m_text)
        return;
    // The next count starts where the display is now (0 without a number).
    m_from = m_num ? valueOnDisplay() : 0;
    // The start value above is read from the old number and progress, so these may be replaced
    // only after it.
    m_text = text;
    m_num = qv::motion::Num::parse(text);
    m_progress = 0;
    // Without a number, or with reduced on, no count runs and the new text shows at once.
    m_running = m_num.has_value() && !m_reduced;
    emit textChanged();
    emit restartRequested();
    emit displayChanged();
}

void CountUpCounter::setReduced(bool reduced)
{
    if (reduced == m_reduced)
        return;
    m_reduced = reduced;
    // Ends a running count on its number; turning reduced off again starts nothing until the text
    // changes.
    if (reduced)
        m_running = false;
    emit displayChanged();
}

void CountUpCounter::setProgress(double progress)
{
    // Written as a negation so that NaN also becomes 0.
    if (!(progress >= 0))
        progress = 0;
    if (progress > 1)
        progress = 1;
    if (progress == m_progress && (progress < 1 || !m_running))
        return;
    m_progress = progress;
    // After this a lower progress is stored but the display stays on the number, until setText
    // starts another count.
    if (progress >= 1)
        m_running = false;
    emit displayChanged();
}

double CountUpCounter::valueOnDisplay() const
{
    if (!m_num)
        return 0;
    if (!m_running)
        return m_num->value;
    return m_from + (m_num->value - m_from) * qv::motion::easeOutCubic(m_progress);
}

QString CountUpCounter::displayText() const
{
    if (!m_num || !m_running)
        return m_text;
    return m_num->render(valueOnDisplay());
}
