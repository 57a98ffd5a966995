/*
 * Checks how language codes are resolved, how languages name themselves, and which text tables
 * exist and what they say. Two ways of taking a code are set side by side: AppLocales::resolve
 * accepts anything and falls back to English, while lookupAppLocalizations throws for a code it
 * does not support. The plural cases go through a looked-up table, one count for bookings and one
 * for customers.
 */
#include "test_main.h"

#include "core/l10n/app_locales.h"

#include <stdexcept>

using namespace qv;

class AppLocalesTest : public QObject {
    Q_OBJECT
private slots:
    void resolveIgnoresCaseAndFallsBackToEnglish_data()
    {
        QTest::addColumn<QString>("code");
        // Lets a row pass std::nullopt, which an empty QString in the code column could not
        // express.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("expected");
        QTest::newRow("el") << "el" << true << "el";
        QTest::newRow("EL") << "EL" << true << "el";
        QTest::newRow("Sq") << "Sq" << true << "sq";
        QTest::newRow("en") << "en" << true << "en";
        QTest::newRow("de") << "de" << true << "en";
        QTest::newRow("fr") << "fr" << true << "en";
        QTest::newRow("empty") << "" << true << "en";
        QTest::newRow("none") << "" << false << "en";
        // The code is compared as a whole, apart from case: a region is not cut off and spaces are
        // not trimmed, so "el_GR" and " el" both end in English.
        QTest::newRow("region is not a language") << "el_GR" << true << "en";
        QTest::newRow("padded") << " el" << true << "en";
    }
    void resolveIgnoresCaseAndFallsBackToEnglish()
    {
        QFETCH(QString, code);
        QFETCH(bool, present);
        QFETCH(QString, expected);
        QCOMPARE(AppLocales::resolve(present ? std::optional<QString>(code) : std::nullopt), expected);
    }

    void nativeLabels()
    {
        QCOMPARE(AppLocales::nativeLabel(QStringLiteral("el")), QStringLiteral("Ελληνικά"));
        QCOMPARE(AppLocales::nativeLabel(QStringLiteral("sq")), QStringLiteral("Shqip"));
        QCOMPARE(AppLocales::nativeLabel(QStringLiteral("en")), QStringLiteral("English"));
        // A code without a label of its own gets the English one, in line with the fallback of
        // resolve.
        QCOMPARE(AppLocales::nativeLabel(QStringLiteral("de")), QStringLiteral("English"));
        // The comparison includes the order, so a reordered list fails as well.
        QCOMPARE(AppLocales::supported(), (QStringList{"el", "en", "sq"}));
    }

    void bookingsAndCustomers_data()
    {
        QTest::addColumn<QString>("locale");
        // The rows use LL literals because QTest checks the type of each value against its column,
        // and a plain int would not match qint64.
        QTest::addColumn<qint64>("bookings");
        QTest::addColumn<qint64>("customers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en 1/0") << "en" << 1LL << 0LL << "1 booking · 0 new customers";
        QTest::newRow("en 2/1") << "en" << 2LL << 1LL << "2 bookings · 1 new customer";
        QTest::newRow("en 0/0") << "en" << 0LL << 0LL << "0 bookings · 0 new customers";
        // The two counts choose their forms separately, and only 1 takes the singular: 21 and 11
        // are plural although they end in 1.
        QTest::newRow("en 21/11") << "en" << 21LL << 11LL << "21 bookings · 11 new customers";
        // Numbers are written without group separators, so 12345 does not become "12,345".
        QTest::newRow("en plain digits") << "en" << 12345LL << 1000LL << "12345 bookings · 1000 new customers";
        QTest::newRow("el 1/0") << "el" << 1LL << 0LL << "1 κράτηση · 0 νέοι πελάτες";
        QTest::newRow("el 2/1") << "el" << 2LL << 1LL << "2 κρατήσεις · 1 νέος πελάτης";
        QTest::newRow("el plain digits") << "el" << 1500LL << 3LL << "1500 κρατήσεις · 3 νέοι πελάτες";
        QTest::newRow("sq 1/0") << "sq" << 1LL << 0LL << "1 rezervim · 0 klientë të rinj";
        QTest::newRow("sq 2/1") << "sq" << 2LL << 1LL << "2 rezervime · 1 klient i ri";
        QTest::newRow("sq 0/5") << "sq" << 0LL << 5LL << "0 rezervime · 5 klientë të rinj";
    }
    void bookingsAndCustomers()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, bookings);
        QFETCH(qint64, customers);
        QFETCH(QString, expected);
        const AppLocalizations &table = lookupAppLocalizations(locale);
        QCOMPARE(table.localeName(), locale);
        QCOMPARE(table.bookingsAndCustomers(bookings, customers), expected);
    }

    void tablesAreCompiledInForGreekAndAlbanianOnly()
    {
        QVERIFY(!compiledTranslationFiles(QStringLiteral("el")).isEmpty());
        // Compares the number of files only, so a table added for one of the two languages and not
        // for the other shows up here.
        QCOMPARE(compiledTranslationFiles(QStringLiteral("el")).size(), compiledTranslationFiles(QStringLiteral("sq")).size());
        QVERIFY(compiledTranslationFiles(QStringLiteral("en")).isEmpty());
        QVERIFY(lookupAppLocalizations(QStringLiteral("en")).translators().empty());
        // A table is loaded once and kept.
        QCOMPARE(&lookupAppLocalizations(QStringLiteral("el")), &lookupAppLocalizations(QStringLiteral("el")));
        // Unlike resolve, the lookup accepts a region and answers with the table of its language.
        QCOMPARE(lookupAppLocalizations(QStringLiteral("el_GR")).localeName(), QStringLiteral("el"));
    }

    void unsupportedLocaleFailsWithTheDelegateMessage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("de") << "de";
        // The lookup is strict about case, so "EL" throws here while resolve turns it into "el".
        QTest::newRow("upper case") << "EL";
        QTest::newRow("empty") << "";
    }
    void unsupportedLocaleFailsWithTheDelegateMessage()
    {
        QFETCH(QString, locale);
        try {
            lookupAppLocalizations(locale);
            QFAIL("expected a failure");
        } catch (const std::invalid_argument &error) {
            // The message ends with the code as it was given. For the empty row it therefore ends
            // with the space after "locale".
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("AppLocalizations.delegate failed to load unsupported locale ") + locale);
        }
    }
};

QV_TEST_MAIN(AppLocalesTest)
#include "tst_app_locales.moc"
