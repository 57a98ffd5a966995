#include "core/l10n/app_date_format.h"

#include "core/l10n/app_locales.h"
#include "core/l10n/display_case.h"
#include "core/l10n/translation_service.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace qv {

namespace {

// A local wall-clock time. One that falls into a daylight-saving gap does not
// exist; it is read with the offset in force before the gap (02:30 becomes
// 03:30), so a booking's time is never lost.
std::optional<QDateTime> localDateTime(const QDate &date, const QTime &time)
{
    QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    const QDateTime dayBefore(date.addDays(-1), time, Qt::LocalTime);
    if (!dayBefore.isValid())
        return std::nullopt;
    const QDateTime shifted = QDateTime(date, time, Qt::OffsetFromUTC, dayBefore.offsetFromUtc()).toLocalTime();
    if (!shifted.isValid())
        return std::nullopt;
    return shifted;
}

int capturedInt(const QRegularExpressionMatch &match, int group, int fallback = 0)
{
    const QString text = match.captured(group);
    return text.isEmpty() ? fallback : text.toInt();
}

// ISO-8601 calendar date, optionally followed by "T" or a space and a time
// (hours, then optional minutes, seconds and fraction) and a zone designator.
std::optional<QDateTime> readIsoDateTime(const QString &text)
{
    static const QRegularExpression iso(QStringLiteral("^([+-]?\\d{4,6})-?(\\d\\d)-?(\\d\\d)"
                                                       "(?:[ T](\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,](\\d+))?)?)?"
                                                       "( ?[zZ]| ?([-+])(\\d\\d)(?::?(\\d\\d))?)?)?\\z"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    const QDate date(match.captured(1).toInt(), capturedInt(match, 2), capturedInt(match, 3));
    if (!date.isValid())
        return std::nullopt;
    const int hour = capturedInt(match, 4);
    const int minute = capturedInt(match, 5);
    const int second = capturedInt(match, 6);
    // Milliseconds: the first three digits of the fraction; finer digits are dropped.
    const int millisecond = match.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    // 24:00 is the end of the day, the next day's midnight.
    const bool endOfDay = hour == 24 && minute == 0 && second == 0 && millisecond == 0;
    if ((hour > 23 && !endOfDay) || minute > 59 || second > 59)
        return std::nullopt;
    const QTime time = endOfDay ? QTime(0, 0) : QTime(hour, minute, second, millisecond);
    const QDate day = endOfDay ? date.addDays(1) : date;
    if (!time.isValid() || !day.isValid())
        return std::nullopt;

    if (match.captured(8).isEmpty())
        return localDateTime(day, time);

    // A zone designator: the result is the same instant in UTC.
    int offsetSeconds = 0;
    if (!match.captured(9).isEmpty()) {
        const int offsetHours = capturedInt(match, 10);
        const int offsetMinutes = capturedInt(match, 11);
        if (offsetHours > 23 || offsetMinutes > 59)
            return std::nullopt;
        offsetSeconds = (offsetHours * 3600 + offsetMinutes * 60) * (match.captured(9) == QLatin1String("-") ? -1 : 1);
    }
    const QDateTime utc = QDateTime(day, time, Qt::UTC).addSecs(-offsetSeconds);
    if (!utc.isValid())
        return std::nullopt;
    return utc;
}

QLocale qlocaleFor(const QString &localeName) { return QLocale(localeName); }

// Albanian abbreviated weekdays as we show them (Qt's data capitalises the
// format form), Monday first.
const char *const albanianShortWeekdays[7] = {"hën", "mar", "mër", "enj", "pre", "sht", "die"};

} // namespace

std::optional<QDateTime> parseSalonTime(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    // One trailing "Z" or "±hh[:]mm" at the very end of the text (not before a final line break).
    static const QRegularExpression designator(QStringLiteral("(Z|[+-]\\d{2}:?\\d{2})\\z"));
    QString wallClock = *text;
    const QRegularExpressionMatch match = designator.match(wallClock);
    if (match.hasMatch())
        wallClock.remove(match.capturedStart(), match.capturedLength());
    return readIsoDateTime(wallClock);
}

QString AppDateFormat::localeName() { return Translations::instance().language(); }

QString AppDateFormat::abbreviatedWeekday(int dayOfWeek, const QString &localeName)
{
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return QString();
    if (localeName == AppLocales::albanian)
        return QString::fromUtf8(albanianShortWeekdays[dayOfWeek - 1]);
    return qlocaleFor(localeName).dayName(dayOfWeek, QLocale::ShortFormat);
}

QString AppDateFormat::weekdayDayMonth(const QDate &date, const QString &localeName)
{
    if (!date.isValid())
        return QString();
    const QLocale locale = qlocaleFor(localeName);
    // A heading: its first letter is a capital also where the weekday's name
    // is written in lower case (Albanian "e premte").
    return capitalizeFirst(locale.dayName(date.dayOfWeek(), QLocale::LongFormat)) + QStringLiteral(", ")
        + QString::number(date.day()) + QLatin1Char(' ') + locale.monthName(date.month(), QLocale::ShortFormat);
}

QString AppDateFormat::monthYear(const QDate &date, const QString &localeName)
{
    if (!date.isValid())
        return QString();
    // A month with its year alone takes the name's standalone form (Greek
    // nominative "Δεκέμβριος 2026"); the genitive belongs after a day number.
    return qlocaleFor(localeName).standaloneMonthName(date.month(), QLocale::LongFormat) + QLatin1Char(' ')
        + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString AppDateFormat::weekdayLetter(const QDate &date, const QString &localeName)
{
    if (!date.isValid())
        return QString();
    const QString name = abbreviatedWeekday(date.dayOfWeek(), localeName).trimmed();
    if (name.isEmpty())
        return QString();
    // One whole code point, as a capital.
    const int length = (name.size() > 1 && name.at(0).isHighSurrogate() && name.at(1).isLowSurrogate()) ? 2 : 1;
    return upperForDisplay(name.left(length));
}

QString mockRelativeDateLabel(const AppLocalizations &table, const QString &label)
{
    static const char *const context = "RelativeDateLabel";
    static const char *const serverLabels[] = {
        QT_TRANSLATE_NOOP("RelativeDateLabel", "Today"),
        QT_TRANSLATE_NOOP("RelativeDateLabel", "Tomorrow"),
        QT_TRANSLATE_NOOP("RelativeDateLabel", "Yesterday"),
        QT_TRANSLATE_NOOP("RelativeDateLabel", "This month"),
    };
    static const QRegularExpression separator(QStringLiteral("\\s*[·•|]\\s*"), QRegularExpression::UseUnicodePropertiesOption);

    const QString trimmed = label.trimmed();
    const QStringList parts = trimmed.split(separator);
    if (parts.size() == 2)
        return mockRelativeDateLabel(table, parts.at(0)) + QStringLiteral(" · ") + parts.at(1);
    for (const char *serverLabel : serverLabels) {
        if (trimmed == QLatin1String(serverLabel))
            return table.translate(context, serverLabel);
    }
    return label;
}

QString mockRelativeDateLabel(const QString &label) { return mockRelativeDateLabel(Translations::instance().table(), label); }

QStringList weekDayShortLabels(const QString &localeName)
{
    // Monday 1 January 2024 and the six days after it, one calendar day apart.
    QStringList labels;
    const QDate monday(2024, 1, 1);
    for (int i = 0; i < 7; ++i)
        labels << AppDateFormat::abbreviatedWeekday(monday.addDays(i).dayOfWeek(), localeName);
    return labels;
}

QString dayGridLocaleName(const QString &localeName)
{
    const QLocale own = qlocaleFor(localeName);
    if (own.firstDayOfWeek() == Qt::Monday)
        return own.name();
    const QList<QLocale> variants = QLocale::matchingLocales(own.language(), own.script(), QLocale::AnyTerritory);
    for (const QLocale &variant : variants) {
        if (variant.firstDayOfWeek() == Qt::Monday)
            return variant.name();
    }
    return own.name();
}

} // namespace qv
