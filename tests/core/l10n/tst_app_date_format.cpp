#include "test_main.h"

#include "core/l10n/app_date_format.h"
#include "core/l10n/app_locales.h"

#include <QLocale>

#include <ctime>

using namespace qv;

namespace {
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

// Sets the process's time zone for one test and puts the old one back.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char *zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};
} // namespace

class AppDateFormatTest : public QObject {
    Q_OBJECT
private slots:
    void parseSalonTime_data()
    {
        QTest::addColumn<QString>("text");
        // Invalid: none expected.
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("Z dropped") << "2025-03-01T10:00:00Z" << local(2025, 3, 1, 10);
        QTest::newRow("+02:00 dropped") << "2025-03-01T10:00:00+02:00" << local(2025, 3, 1, 10);
        QTest::newRow("+0200 dropped") << "2025-03-01T10:00:00+0200" << local(2025, 3, 1, 10);
        QTest::newRow("-0530 dropped") << "2025-03-01T10:00:00-0530" << local(2025, 3, 1, 10);
        QTest::newRow("no designator") << "2025-03-01T10:00:00" << local(2025, 3, 1, 10);
        QTest::newRow("lower-case z is UTC") << "2025-03-01T10:00:00z" << utc(2025, 3, 1, 10);
        QTest::newRow("+02 is an offset") << "2025-03-01T10:00:00+02" << utc(2025, 3, 1, 8);
        QTest::newRow("-03 is an offset") << "2025-03-01T22:00:00-03" << utc(2025, 3, 2, 1);
        QTest::newRow("only the last designator goes") << "2025-03-01T10:00:00+02:00Z" << utc(2025, 3, 1, 8);
        QTest::newRow("date only") << "2025-03-01" << local(2025, 3, 1);
        QTest::newRow("space separator") << "2025-03-01 10:30" << local(2025, 3, 1, 10, 30);
        QTest::newRow("space separator, seconds") << "2025-03-01 10:30:15Z" << local(2025, 3, 1, 10, 30, 15);
        QTest::newRow("hours only") << "2025-03-01T10" << local(2025, 3, 1, 10);
        QTest::newRow("fraction") << "2025-03-01T10:00:00.5" << local(2025, 3, 1, 10, 0, 0, 500);
        QTest::newRow("fraction, comma") << "2025-03-01T10:00:00,25" << local(2025, 3, 1, 10, 0, 0, 250);
        QTest::newRow("fraction, microseconds") << "2025-03-01T10:00:00.123456+01:00" << local(2025, 3, 1, 10, 0, 0, 123);
        QTest::newRow("basic format") << "20250301T1000" << local(2025, 3, 1, 10);
        QTest::newRow("end of day") << "2025-02-28T24:00:00" << local(2025, 3, 1);
        QTest::newRow("leap day") << "2024-02-29T09:00:00" << local(2024, 2, 29, 9);
        QTest::newRow("empty") << "" << QDateTime();
        QTest::newRow("space before Z") << "2025-03-01T10:00:00 Z" << QDateTime();
        QTest::newRow("garbage") << "soon" << QDateTime();
        QTest::newRow("designator only") << "Z" << QDateTime();
        QTest::newRow("month 13") << "2025-13-01" << QDateTime();
        QTest::newRow("30 February") << "2025-02-30T10:00:00" << QDateTime();
        QTest::newRow("hour 25") << "2025-03-01T25:00:00" << QDateTime();
        QTest::newRow("24:30") << "2025-03-01T24:30:00" << QDateTime();
        QTest::newRow("minute 60") << "2025-03-01T10:60:00" << QDateTime();
        QTest::newRow("lower-case t") << "2025-03-01t10:00:00" << QDateTime();
        QTest::newRow("trailing line break") << "2025-03-01T10:00:00Z\n" << QDateTime();
        QTest::newRow("trailing text") << "2025-03-01T10:00:00 today" << QDateTime();
        QTest::newRow("slashes") << "01/03/2025 10:00" << QDateTime();
    }
    void parseSalonTime()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> result = qv::parseSalonTime(text);
        QCOMPARE(result.has_value(), expected.isValid());
        if (!result)
            return;
        QCOMPARE(result->timeSpec(), expected.timeSpec());
        QCOMPARE(result->date(), expected.date());
        QCOMPARE(result->time(), expected.time());
    }

    void parseSalonTimeOfNothingIsNone() { QVERIFY(!qv::parseSalonTime(std::nullopt)); }

    void wallClockDigitsDoNotDependOnTheMachinesZone()
    {
        TimeZoneScope zone("America/New_York");
        const auto parsed = qv::parseSalonTime(QStringLiteral("2025-03-01T10:00:00+02:00"));
        QVERIFY(parsed);
        QCOMPARE(parsed->time(), QTime(10, 0));
        QCOMPARE(parsed->timeSpec(), Qt::LocalTime);
    }

    void aTimeInTheSpringGapIsKept()
    {
        // 03:00 → 04:00 in Athens on 30 March 2025: 03:30 does not exist locally.
        TimeZoneScope zone("Europe/Athens");
        const auto parsed = qv::parseSalonTime(QStringLiteral("2025-03-30T03:30:00+03:00"));
        QVERIFY(parsed);
        QVERIFY(parsed->isValid());
        QCOMPARE(parsed->date(), QDate(2025, 3, 30));
        QCOMPARE(parsed->time(), QTime(4, 30));
        // The hours around it stay as sent.
        QCOMPARE(qv::parseSalonTime(QStringLiteral("2025-03-30T10:00:00"))->time(), QTime(10, 0));
    }

    void dateTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("weekdayDayMonth");
        QTest::addColumn<QString>("monthYear");
        QTest::addColumn<QString>("letter");
        QTest::newRow("en Monday") << "en" << QDate(2024, 1, 1) << "Monday, 1 Jan"
                                   << "January 2024"
                                   << "M";
        QTest::newRow("en Sunday") << "en" << QDate(2025, 3, 30) << "Sunday, 30 Mar"
                                   << "March 2025"
                                   << "S";
        QTest::newRow("el Monday") << "el" << QDate(2024, 1, 1) << "Δευτέρα, 1 Ιαν"
                                   << "Ιανουάριος 2024"
                                   << "Δ";
        QTest::newRow("el May") << "el" << QDate(2025, 5, 9) << "Παρασκευή, 9 Μαΐ"
                                << "Μάιος 2025"
                                << "Π";
        QTest::newRow("el December") << "el" << QDate(2026, 12, 18) << "Παρασκευή, 18 Δεκ"
                                     << "Δεκέμβριος 2026"
                                     << "Π";
        QTest::newRow("el August") << "el" << QDate(2025, 8, 31) << "Κυριακή, 31 Αυγ"
                                   << "Αύγουστος 2025"
                                   << "Κ";
        QTest::newRow("sq Monday") << "sq" << QDate(2024, 1, 1) << "E hënë, 1 jan"
                                   << "janar 2024"
                                   << "H";
        QTest::newRow("sq Saturday") << "sq" << QDate(2025, 12, 13) << "E shtunë, 13 dhj"
                                     << "dhjetor 2025"
                                     << "S";
        QTest::newRow("sq Friday") << "sq" << QDate(2026, 12, 18) << "E premte, 18 dhj"
                                   << "dhjetor 2026"
                                   << "P";
        QTest::newRow("sq Sunday") << "sq" << QDate(2025, 7, 6) << "E diel, 6 korr"
                                   << "korrik 2025"
                                   << "D";
        QTest::newRow("four-digit year") << "en" << QDate(999, 6, 15) << "Saturday, 15 Jun"
                                         << "June 0999"
                                         << "S";
    }
    void dateTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, date);
        QFETCH(QString, weekdayDayMonth);
        QFETCH(QString, monthYear);
        QFETCH(QString, letter);
        QCOMPARE(AppDateFormat::weekdayDayMonth(date, locale), weekdayDayMonth);
        QCOMPARE(AppDateFormat::monthYear(date, locale), monthYear);
        QCOMPARE(AppDateFormat::weekdayLetter(date, locale), letter);
    }

    void invalidDatesGiveEmptyTexts()
    {
        QCOMPARE(AppDateFormat::weekdayDayMonth(QDate(), QStringLiteral("en")), QString());
        QCOMPARE(AppDateFormat::monthYear(QDate(), QStringLiteral("el")), QString());
        QCOMPARE(AppDateFormat::weekdayLetter(QDate(), QStringLiteral("sq")), QString());
    }

    void weekdayLetterIsOneCharacterForEveryDay()
    {
        for (const QString &locale : AppLocales::supported()) {
            for (int i = 0; i < 7; ++i) {
                const QString letter = AppDateFormat::weekdayLetter(QDate(2024, 1, 1).addDays(i), locale);
                QCOMPARE(letter.size(), 1);
                QCOMPARE(letter, letter.toUpper());
            }
        }
    }

    void weekDayShortLabels_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("en") << "en" << QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        QTest::newRow("el") << "el" << QStringList{"Δευ", "Τρί", "Τετ", "Πέμ", "Παρ", "Σάβ", "Κυρ"};
        QTest::newRow("sq") << "sq" << QStringList{"hën", "mar", "mër", "enj", "pre", "sht", "die"};
        // A locale whose week starts on Sunday still starts on Monday here.
        QTest::newRow("en_US") << "en_US" << QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    }
    void weekDayShortLabels()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, labels);
        QCOMPARE(qv::weekDayShortLabels(locale), labels);
    }

    // Day grids take a locale of the language whose weeks start on Monday.
    void dayGridLocaleStartsWeeksOnMonday_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("en") << "en";
        QTest::newRow("el") << "el";
        QTest::newRow("sq") << "sq";
    }
    void dayGridLocaleStartsWeeksOnMonday()
    {
        QFETCH(QString, code);
        const QLocale grid(qv::dayGridLocaleName(code));
        QCOMPARE(grid.firstDayOfWeek(), Qt::Monday);
        QCOMPARE(grid.language(), QLocale(code).language());
        for (int day = 1; day <= 7; ++day)
            QCOMPARE(grid.dayName(day, QLocale::ShortFormat), QLocale(code).dayName(day, QLocale::ShortFormat));
    }

    void mockRelativeDateLabel_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en Today") << "en"
                                  << "Today"
                                  << "Today";
        QTest::newRow("el Today padded") << "el"
                                         << "  Today  "
                                         << "Σήμερα";
        QTest::newRow("sq Today") << "sq"
                                  << "Today"
                                  << "Sot";
        QTest::newRow("el Tomorrow") << "el"
                                     << "Tomorrow"
                                     << "Αύριο";
        QTest::newRow("sq Tomorrow") << "sq"
                                     << "Tomorrow"
                                     << "Nesër";
        QTest::newRow("el Yesterday") << "el"
                                      << "Yesterday"
                                      << "Χθες";
        QTest::newRow("sq Yesterday") << "sq"
                                      << "Yesterday"
                                      << "Dje";
        QTest::newRow("el This month") << "el"
                                       << "This month"
                                       << "Αυτόν τον μήνα";
        QTest::newRow("sq This month") << "sq"
                                       << "This month"
                                       << "Këtë muaj";
        QTest::newRow("lower case is no match") << "el"
                                                << " today "
                                                << " today ";
        QTest::newRow("other label unchanged") << "el"
                                               << "Mon 3 Mar"
                                               << "Mon 3 Mar";
        QTest::newRow("bullet") << "el"
                                << "Tomorrow • 10:30"
                                << "Αύριο · 10:30";
        QTest::newRow("bar, no spaces") << "el"
                                        << "Yesterday|18:30"
                                        << "Χθες · 18:30";
        QTest::newRow("middle dot, sq") << "sq"
                                        << "Today · 10:00"
                                        << "Sot · 10:00";
        QTest::newRow("three parts unchanged") << "el"
                                               << "Today · 10:00 · 45m"
                                               << "Today · 10:00 · 45m";
        QTest::newRow("unknown first part") << "el"
                                            << " Mon 3 Mar|10:00 "
                                            << "Mon 3 Mar · 10:00";
        QTest::newRow("second part kept") << "sq"
                                          << "Today•In 2 h"
                                          << "Sot · In 2 h";
        QTest::newRow("no-break spaces") << "el"
                                         << "Today\u00a0·\u202f10:00"
                                         << "Σήμερα · 10:00";
        QTest::newRow("empty second part") << "el"
                                           << "Today ·"
                                           << "Σήμερα · ";
        QTest::newRow("empty") << "el"
                               << ""
                               << "";
    }
    void mockRelativeDateLabel()
    {
        QFETCH(QString, locale);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        QCOMPARE(qv::mockRelativeDateLabel(lookupAppLocalizations(locale), label), expected);
    }
};

QV_TEST_MAIN(AppDateFormatTest)
#include "tst_app_date_format.moc"
