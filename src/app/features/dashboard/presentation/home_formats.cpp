/*
 * Turns dashboard figures into display text, colour names, chart geometry and font sizes. The
 * functions take their data as arguments and keep no state but a fixed colour palette, so the
 * caller supplies the current time, today's date and, for dates, the locale. Small helpers feed
 * larger ones: the chart layout uses the bar height and the peak tag, the plan texts share one
 * normalised key, and the room check measures words at the size the fitting function picks.
 * Translated texts are looked up on each call, so a caller has to ask again after a language
 * change.
 */
#include "features/dashboard/presentation/home_formats.h"

#include "core/l10n/app_date_format.h"
#include "core/theme/app_colors.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFontInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace qv::home {

namespace {
// Callers wrap their literals in QT_TRANSLATE_NOOP with the same "Dashboard" context, because
// lupdate can't extract a text that arrives here as a pointer.
QString tx(const char *text) { return QCoreApplication::translate("Dashboard", text); }

const QChar minusSign(0x2212);
} // namespace

// Negative input counts as zero. 45 gives "45m", 120 gives "2h", 135 gives "2h 15m" and 0 gives
// "0m".
QString duration(int minutes)
{
    const int total = std::max(0, minutes);
    const int hours = total / 60;
    const int rest = total % 60;
    if (hours == 0)
        return QString::number(rest) + QLatin1Char('m');
    if (rest == 0)
        return QString::number(hours) + QLatin1Char('h');
    return QString::number(hours) + QStringLiteral("h ") + QString::number(rest) + QLatin1Char('m');
}

std::optional<int> changePercent(int thisMonth, int previousMonth)
{
    // Without a positive previous month there is nothing to divide by. A current month of zero
    // also gives no value, not -100%.
    if (thisMonth < 1 || previousMonth < 1)
        return std::nullopt;
    // (a − b) × 100 / b with the half rounded away from zero, in integers so
    // that -87.5 gives -88 and no floating-point error moves a half.
    const qint64 numerator = (qint64(thisMonth) - previousMonth) * 100;
    const qint64 b = previousMonth;
    // Adding b before dividing by 2b rounds the half up on the magnitude; the sign returns
    // afterwards. For 1 after 8 the numerator is -700, so (1400 + 8) / 16 = 88 and the result is
    // -88.
    const qint64 magnitude = (2 * (numerator < 0 ? -numerator : numerator) + b) / (2 * b);
    const qint64 result = numerator < 0 ? -magnitude : magnitude;
    // A huge count after a tiny one, such as two billion after 1, exceeds int once multiplied by
    // 100.
    return int(std::clamp<qint64>(result, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString signedPercent(int percent)
{
    if (percent > 0)
        return QLatin1Char('+') + QString::number(percent) + QLatin1Char('%');
    if (percent == 0)
        return QStringLiteral("0%");
    // Widened before negating, since the smallest int has no positive counterpart in int.
    return minusSign + QString::number(-qint64(percent)) + QLatin1Char('%');
}

// Keeps what is left of a formatted amount without digits, dots, commas and spaces: "€1,234.50"
// gives "€". No amount at all falls back to the euro sign.
QString currencySymbolOf(const std::optional<QString> &formatted)
{
    if (!formatted)
        return QStringLiteral("€");
    QString symbol;
    for (const QChar c : *formatted) {
        if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',') || c.isSpace())
            continue;
        symbol.append(c);
    }
    return symbol;
}

qreal barHeight(double value, double max, qreal room)
{
    const qreal h = std::max<qreal>(0, room);
    // Written as a negation so that NaN also takes this branch.
    if (!(max > 0))
        return std::min(minBarHeight, h);
    // The highest bar fills 82% of the room: with a room of 100, a value of half the maximum gets
    // 41.
    const double raw = 0.82 * h * value / max;
    if (!std::isfinite(raw))
        return raw > 0 ? h : std::min(minBarHeight, h);
    // The lower bound is capped at h because std::clamp needs its bounds in order, even when the
    // room is smaller than the minimum bar.
    return std::clamp<qreal>(raw, std::min(minBarHeight, h), h);
}

QString peakTag(const QString &currency, double value)
{
    // std::round: halves away from zero (2.5 → 3, -2.5 → -3); 'f' never
    // switches to exponent form.
    double rounded = std::round(value);
    if (rounded == 0)
        rounded = 0; // no "-0"
    return currency + QString::number(rounded, 'f', 0);
}

Chart layoutChart(const QList<RevenueBar> &bars, const QStringList &weekdays, const QString &currency, qreal boxHeight)
{
    Chart chart;
    // Starting at zero means that a chart without a positive value has no peak and no tag.
    double max = 0;
    for (const RevenueBar &bar : bars)
        max = std::max(max, bar.value);
    if (max > 0) {
        for (qsizetype i = 0; i < bars.size(); ++i) {
            // Exact comparison works because max is a copy of one of these values. The first of
            // several equal bars becomes the peak.
            if (bars[i].value == max) {
                chart.peakIndex = int(i);
                break;
            }
        }
    }
    const qreal room = std::max<qreal>(0, boxHeight - chartLabelRow);
    chart.bars.reserve(bars.size());
    for (qsizetype i = 0; i < bars.size(); ++i) {
        ChartBar bar;
        // A bar's own label wins, even an empty one. Weekday names fill in for the first seven
        // bars only; later ones stay blank.
        if (bars[i].label)
            bar.label = *bars[i].label;
        else if (i < 7 && i < weekdays.size())
            bar.label = weekdays[i];
        bar.height = barHeight(bars[i].value, max, room);
        bar.peak = i == chart.peakIndex;
        chart.bars.append(bar);
    }
    if (chart.peakIndex >= 0)
        chart.peakTag = peakTag(currency, bars[chart.peakIndex].value);
    return chart;
}

BadgeKind badgeKind(const HomeAppointment &appointment, const QDateTime &now)
{
    // Checked before the status, so a running appointment shows as in progress whatever status is
    // stored. An unknown status ends up as confirmed.
    if (appointment.inProgress(now))
        return BadgeKind::InProgress;
    const QString &s = appointment.status;
    if (s == QLatin1String("pending"))
        return BadgeKind::Pending;
    if (s == QLatin1String("completed"))
        return BadgeKind::Completed;
    if (s == QLatin1String("no_show"))
        return BadgeKind::NoShow;
    if (s == QLatin1String("cancelled"))
        return BadgeKind::Cancelled;
    return BadgeKind::Confirmed;
}

QString badgeLabel(BadgeKind kind)
{
    switch (kind) {
    case BadgeKind::InProgress:
        return tx(QT_TRANSLATE_NOOP("Dashboard", "In progress"));
    case BadgeKind::Pending:
        return tx(QT_TRANSLATE_NOOP("Dashboard", "Pending"));
    case BadgeKind::Completed:
        return tx(QT_TRANSLATE_NOOP("Dashboard", "Completed"));
    case BadgeKind::NoShow:
        return tx(QT_TRANSLATE_NOOP("Dashboard", "No-show"));
    case BadgeKind::Cancelled:
        return tx(QT_TRANSLATE_NOOP("Dashboard", "Cancelled"));
    case BadgeKind::Confirmed:
        break;
    }
    return tx(QT_TRANSLATE_NOOP("Dashboard", "Confirmed"));
}

QString badgeBackground(BadgeKind kind)
{
    switch (kind) {
    case BadgeKind::InProgress:
        return QStringLiteral("greenSoft");
    case BadgeKind::Pending:
        return QStringLiteral("orangeSoft");
    case BadgeKind::Completed:
        return QStringLiteral("muted");
    // Both kinds share the red pair here and in badgeForeground, so only the label tells them
    // apart.
    case BadgeKind::NoShow:
    case BadgeKind::Cancelled:
        return QStringLiteral("redSoft");
    case BadgeKind::Confirmed:
        break;
    }
    return QStringLiteral("blueSoft");
}

QString badgeForeground(BadgeKind kind)
{
    switch (kind) {
    case BadgeKind::InProgress:
        return QStringLiteral("green");
    case BadgeKind::Pending:
        return QStringLiteral("orange");
    case BadgeKind::Completed:
        return QStringLiteral("textMuted");
    case BadgeKind::NoShow:
    case BadgeKind::Cancelled:
        return QStringLiteral("red");
    case BadgeKind::Confirmed:
        break;
    }
    return QStringLiteral("blue");
}

QString shortWeekdayDayMonth(const QDate &date, const QString &localeName)
{
    // Plain "en" would resolve to Qt's default territory, the United States; the month name should
    // follow British usage.
    const QLocale locale(localeName == QLatin1String("en") ? QStringLiteral("en_GB") : localeName);
    return AppDateFormat::abbreviatedWeekday(date.dayOfWeek(), localeName) + QLatin1Char(' ') + QString::number(date.day())
        + QLatin1Char(' ') + locale.monthName(date.month(), QLocale::ShortFormat);
}

QString whenLine(const HomeAppointment &appointment, const QDate &today, const QString &localeName)
{
    // Without a start date only the time text can be shown.
    if (!appointment.startsAt)
        return appointment.time;
    const QDate day = appointment.startsAt->date();
    const QString head = day == today.addDays(1) ? tx(QT_TRANSLATE_NOOP("Dashboard", "Tomorrow"))
                                                 : shortWeekdayDayMonth(day, localeName);
    return head + QStringLiteral(" · ") + appointment.time;
}

// A missing plan and a blank one both give an empty key; " Growth " gives "growth". Comparing keys
// makes case and outer spaces irrelevant.
QString planKey(const std::optional<QString> &plan) { return plan ? plan->trimmed().toLower() : QString(); }

QString planLabel(const std::optional<QString> &plan)
{
    const QString key = planKey(plan);
    if (key.isEmpty())
        return tx(QT_TRANSLATE_NOOP("Dashboard", "Free Plan"));
    const QString name = key.left(1).toUpper() + key.mid(1);
    //: The capitalised plan name in %1.
    return tx(QT_TRANSLATE_NOOP("Dashboard", "%1 Plan")).arg(name);
}

QString planTitle(const std::optional<QString> &plan)
{
    return tx(QT_TRANSLATE_NOOP("Dashboard", "You're on %1")).arg(planLabel(plan));
}

QString planSubtitle(const std::optional<QString> &plan)
{
    if (planKey(plan) == QLatin1String("growth"))
        return tx(QT_TRANSLATE_NOOP("Dashboard", "Manage billing & invoices"));
    return tx(QT_TRANSLATE_NOOP("Dashboard", "See your plan, invoices and WhatsApp messages."));
}

const QList<QColor> &avatarPalette()
{
    // The order matters: avatarColor picks by index, so moving or adding a colour changes the
    // avatars people already know.
    static const QList<QColor> palette{theme::AppColors::blue(),   theme::AppColors::purple(), QColor(0xFFEC4899),
                                       theme::AppColors::orange(), theme::AppColors::teal(),   QColor(0xFF6366F1)};
    return palette;
}

QColor avatarColor(const QString &name)
{
    const QList<QColor> &palette = avatarPalette();
    return palette.at(avatarColorIndex(name, int(palette.size())));
}

// Zero padding keeps keys the same length, as in "2025-03-07", so they sort by date as plain text.
QString dayKey(const QDate &date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

// Qt counts Monday as 1 and Sunday as 7, so a Sunday goes back six days and a Monday stays.
QDate mondayOf(const QDate &date) { return date.addDays(-(date.dayOfWeek() - 1)); }

qreal widestWord(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

int wordFitPixelSize(const QString &text, const QFont &font, qreal width, qreal minFactor)
{
    // A font set in points reports no pixel size, so the resolved one is asked for.
    const int own = font.pixelSize() > 0 ? font.pixelSize() : int(std::lround(QFontInfo(font).pixelSize()));
    const int smallest = std::clamp(int(std::ceil(own * std::clamp(minFactor, 0.0, 1.0))), 1, std::max(1, own));
    if (width <= 0 || own <= 0)
        return std::max(own, 1);
    QFont sized = font;
    // The smallest size is returned unmeasured, so the word may still overflow. With 16 pixels and
    // a factor of 0.8 the limit is 13: 16, 15 and 14 are tried, then 13 is returned.
    for (int px = own; px > smallest; --px) {
        sized.setPixelSize(px);
        if (widestWord(text, sized) <= width + 0.5)
            return px;
    }
    return smallest;
}

bool wordsNeedRoom(const QStringList &texts, const QFont &font, qreal width, qreal minFactor)
{
    QFont sized = font;
    for (const QString &text : texts) {
        sized.setPixelSize(wordFitPixelSize(text, font, width, minFactor));
        // Measures again with the same half-pixel tolerance, which catches texts too wide even at
        // their smallest size. One such text is enough.
        if (widestWord(text, sized) > width + 0.5)
            return true;
    }
    return false;
}

} // namespace qv::home
