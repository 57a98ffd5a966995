#pragma once
// The few date functions the client owns: reading the server's date-times as
// the salon's wall-clock time, and the date texts of the calendar, the week
// strip and the revenue chart in the language in force.
//
// Names come from QLocale's CLDR data, except where the names we show differ
// from Qt's data (Albanian abbreviated weekdays are lower case: "hën").
// Functions without a locale argument use the language in force
// (Translations::instance().language()); whoever keeps such a text in C++
// recomputes it on Translations::languageChanged.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

class AppLocalizations;

// The server's times are the salon's wall-clock times: one trailing "Z" or
// "+hh:mm" / "+hhmm" designator is dropped and the rest read as local time,
// so the digits shown are the digits sent whatever the machine's time zone.
// A designator this rule leaves alone (lower-case "z", "+hh") is honoured and
// gives a UTC time. Accepts a date alone, "T" or a space before the time,
// optional minutes, seconds and fraction. Anything unreadable gives none.
std::optional<QDateTime> parseSalonTime(const std::optional<QString> &text);

struct AppDateFormat {
    // The language in force: "en", "el" or "sq".
    static QString localeName();

    // "EEEE, d MMM": "Monday, 1 Jan".
    static QString weekdayDayMonth(const QDate &date, const QString &localeName);
    static QString weekdayDayMonth(const QDate &date) { return weekdayDayMonth(date, localeName()); }

    // "MMMM yyyy" with the month in its date (format-context) form: "January 2024",
    // Greek "Ιανουαρίου 2024".
    static QString monthYear(const QDate &date, const QString &localeName);
    static QString monthYear(const QDate &date) { return monthYear(date, localeName()); }

    // The first letter of the abbreviated weekday, upper-cased: M, Δ, H for Monday;
    // "" when there is no name.
    static QString weekdayLetter(const QDate &date, const QString &localeName);
    static QString weekdayLetter(const QDate &date) { return weekdayLetter(date, localeName()); }

    // Pattern "E": the abbreviated weekday name ("Mon", "Δευ", "hën").
    static QString abbreviatedWeekday(int dayOfWeek, const QString &localeName);
};

// The server's English relative-day labels in the table's language: "Today",
// "Tomorrow", "Yesterday" and "This month" (exact case, after trimming), also
// as the first of two parts joined by "·", "•" or "|" ("Tomorrow • 10:30" →
// "Αύριο · 10:30"). Any other label is returned as given.
QString mockRelativeDateLabel(const AppLocalizations &table, const QString &label);
// The same in the language in force.
QString mockRelativeDateLabel(const QString &label);

// The abbreviated weekday names from Monday to Sunday.
QStringList weekDayShortLabels(const QString &localeName);

// Weeks start on Monday everywhere in the app (the calendar's strip, the
// date picker). The name of the locale that day grids (the toolkit's month
// grid and weekday row) take: the language's own, from a territory whose
// weeks start on Monday ("en" alone would start them on Sunday).
QString dayGridLocaleName(const QString &localeName);

} // namespace qv
