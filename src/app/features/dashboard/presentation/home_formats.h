#pragma once
// What the dashboard's cards compute from the summary: durations, change
// percentages, the bar chart's heights and peak, status badges, the
// upcoming rows' when-line, the plan card's texts and the avatars' colours.
// Plain functions, so every rule is reachable from a test without a screen.

#include "features/dashboard/data/dashboard_home.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv::home {

// 45 → "45m", 60 → "1h", 135 → "2h 15m", 0 → "0m". Negative lengths read as 0.
QString duration(int minutes);

// round((a − b) / b × 100), halves away from zero, worked out exactly in
// integers; none when either month has fewer than one customer.
std::optional<int> changePercent(int thisMonth, int previousMonth);
// "+25%", "0%", "−67%" (U+2212 minus).
QString signedPercent(int percent);

// The currency of a formatted amount: the text without digits, '.', ',' and
// white space ("€1.234,50" → "€"); "€" when there is no amount.
QString currencySymbolOf(const std::optional<QString> &formatted);

// The revenue chart in its box: bars share the height less the label row.
inline constexpr qreal chartBoxHeight = 140;
inline constexpr qreal chartLabelRow = 28;
inline constexpr qreal minBarHeight = 4;

struct ChartBar {
    QString label;
    qreal height = 0;
    bool peak = false;
    bool operator==(const ChartBar &) const = default;
};

struct Chart {
    QList<ChartBar> bars;
    int peakIndex = -1; // none when every value is 0 or below
    QString peakTag; // currency + the peak rounded (halves away from zero)
    bool operator==(const Chart &) const = default;
};

// The height of one bar: 0.82 × room × value / max, kept within
// [4, room]; 4 for every bar when max is not above 0. A room below 0 counts as 0.
qreal barHeight(double value, double max, qreal room);
// Labels: the bar's own, else the locale's weekday from Monday for the first
// seven, else none.
Chart layoutChart(const QList<RevenueBar> &bars, const QStringList &weekdays, const QString &currency,
                  qreal boxHeight = chartBoxHeight);
// currency + value rounded to a whole number, halves away from zero.
QString peakTag(const QString &currency, double value);

// The status badge of a dashboard appointment row: the kind decides the label
// and the colours (names of AppColors entries).
enum class BadgeKind { InProgress, Pending, Completed, NoShow, Cancelled, Confirmed };
BadgeKind badgeKind(const HomeAppointment &appointment, const QDateTime &now);
QString badgeLabel(BadgeKind kind);
QString badgeBackground(BadgeKind kind);
QString badgeForeground(BadgeKind kind);

// The upcoming row's first line: the time text alone without a start;
// "Tomorrow · 10:30" for tomorrow's calendar date; else "EEE d MMM · 10:30"
// in the language given.
QString whenLine(const HomeAppointment &appointment, const QDate &today, const QString &localeName);
// "EEE d MMM": short weekday, day, short month name.
QString shortWeekdayDayMonth(const QDate &date, const QString &localeName);

// The plan: trimmed and lower-cased; "" for none.
QString planKey(const std::optional<QString> &plan);
// "Growth Plan" / "Πλάνο Growth" / "Plani Growth"; "Free Plan" for no plan.
QString planLabel(const std::optional<QString> &plan);
// "You're on " + the label, in the language in force.
QString planTitle(const std::optional<QString> &plan);
QString planSubtitle(const std::optional<QString> &plan);

// The six avatar colours, resolved once per run against the theme in force
// at their first use; the same name always gets the same entry.
const QList<QColor> &avatarPalette();
QColor avatarColor(const QString &name);

// "2025-03-07": the local date's own year, month and day.
QString dayKey(const QDate &date);
// The Monday of the date's week (calendar days, so no DST shift).
QDate mondayOf(const QDate &date);

// The body's arrangement: two columns from 840 wide; the stat cards in one
// row from 720.
inline bool twoColumns(qreal bodyWidth) { return bodyWidth >= 840; }
inline bool statsInOneRow(qreal rowWidth) { return rowWidth >= 720; }

// Labels in the narrow right column wrap at word boundaries only, so a word
// wider than the label would stick out (or, with wrapping anywhere, be split).

// The advance of the text's widest word (words split at white space).
qreal widestWord(const QString &text, const QFont &font);
// The pixel size for a label that wraps at word boundaries: the font's own
// size while its widest word fits `width`, else the largest whole size at
// which it fits, but not below minFactor × the font's size (there the text
// wraps and elides as it can).
int wordFitPixelSize(const QString &text, const QFont &font, qreal width, qreal minFactor);
// Whether some text's widest word does not fit `width` even at minFactor of
// the font's size.
bool wordsNeedRoom(const QStringList &texts, const QFont &font, qreal width, qreal minFactor);
// A header row of a title (with what stands beside it, `leading`), then a
// text button at the far end, `spacing` apart: the button drops to a line of
// its own under the title when the row cannot hold the leading part whole and
// the button at its narrowest (its widest word, chevron and padding).
inline bool buttonBelowTitle(qreal rowWidth, qreal leading, qreal buttonMinWidth, qreal spacing)
{
    return leading + spacing + buttonMinWidth > rowWidth + 0.5;
}

} // namespace qv::home
