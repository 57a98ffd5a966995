// The worked-out texts of the settings and subscription screens in the three
// languages: the plan label from the settings (not the session's rule), the
// deposit, VAT rounded halves away from zero, the brand rows and the status line.

#include "test_main.h"

#include "core/l10n/translation_service.h"
#include "features/settings/presentation/settings_texts.h"

using namespace qv::settings;

// Checks the finished wording by calling the text functions directly, with no screen built. Each
// _data function lists inputs with the exact string expected, and Qt Test runs the function of the
// same name once per row. The language is held in one shared Translations object, so a test that
// depends on it sets it from its row before asking for a text, and cleanup puts English back
// afterwards.
class SettingsTextsTest : public QObject {
    Q_OBJECT

    void setLanguage(const QString &code) { qv::Translations::instance().setLanguage(code); }

private slots:
    // Runs after every row, not only after every function. brandRows sets no language yet expects
    // English, so it relies on this reset once the Greek and Albanian rows before it are done.
    void cleanup() { setLanguage(QStringLiteral("en")); }

    void planLabel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QVariant>("plan"); // invalid: none
        QTest::addColumn<QString>("label");
        QTest::newRow("pro") << "en" << QVariant("pro") << "Pro Plan";
        // A blank plan and a missing one give the same English words, so this row cannot tell the
        // two cases apart. The Greek and Albanian pairs below do: a missing plan is the name
        // "Free" put into the plan pattern, a blank one is a translated phrase of its own.
        QTest::newRow("blank: the free label") << "en" << QVariant("  ") << "Free Plan";
        QTest::newRow("none: the plan text free") << "en" << QVariant() << "Free Plan";
        QTest::newRow("none in Greek: Free untranslated") << "el" << QVariant() << "Πλάνο Free";
        QTest::newRow("blank in Greek") << "el" << QVariant("") << "Δωρεάν πλάνο";
        QTest::newRow("none in Albanian") << "sq" << QVariant() << "Plani Free";
        QTest::newRow("blank in Albanian") << "sq" << QVariant(" ") << "Plani falas";
        // Only the first letter is raised, and the pattern adds its word without looking at the
        // name: "pro plan" becomes "Pro plan", then "Pro plan Plan".
        QTest::newRow("ends in plan: still appended") << "en" << QVariant("pro plan") << "Pro plan Plan";
        // The outer spaces go and the first letter is raised, while "XL" must not be lowered.
        QTest::newRow("trimmed, rest unchanged") << "en" << QVariant("  studio XL ") << "Studio XL Plan";
        QTest::newRow("greek name keeps its accent") << "el" << QVariant("έξτρα") << "Πλάνο Έξτρα";
    }
    void planLabel()
    {
        QFETCH(QString, language);
        QFETCH(QVariant, plan);
        setLanguage(language);
        // An invalid QVariant stands for no plan and becomes nullopt. A blank string is valid and
        // stays a value, which keeps the two cases apart.
        const std::optional<QString> given = plan.isValid() ? std::optional<QString>(plan.toString()) : std::nullopt;
        QTEST(settingsPlanLabel(given), "label");
    }

    void paymentsRows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("deposit");
        QTest::addColumn<double>("vat");
        QTest::addColumn<QString>("depositText");
        QTest::addColumn<QString>("vatText");
        // 5.5 gives 6 under half-to-even rounding too, so the rows with 4.5 and 2.5 are the ones
        // that settle the rule.
        QTest::newRow("en") << "en" << 30 << 5.5 << "30% deposit"
                            << "6% · EUR";
        QTest::newRow("el") << "el" << 30 << 24.0 << "Προκαταβολή 30%"
                            << "24% · EUR";
        QTest::newRow("sq") << "sq" << 30 << 20.0 << "Depozitë 30%"
                            << "20% · EUR";
        // Half-to-even would give 4 here; away from zero gives 5.
        QTest::newRow("4.5 rounds up, not to even") << "en" << 0 << 4.5 << "0% deposit"
                                                    << "5% · EUR";
        QTest::newRow("2.5 rounds up") << "en" << 10 << 2.5 << "10% deposit"
                                       << "3% · EUR";
        QTest::newRow("below a half") << "en" << 10 << 2.49 << "10% deposit"
                                      << "2% · EUR";
        // Adding a half and taking the floor would turn -2.5 into -2, so this row holds the rule
        // for negative values.
        QTest::newRow("negative half away from zero") << "en" << -3 << -2.5 << "-3% deposit"
                                                      << "-3% · EUR";
        // Rounding -0.2 as a double leaves a negative zero, which can print with its sign.
        QTest::newRow("tiny negative is 0, not -0") << "en" << 0 << -0.2 << "0% deposit"
                                                    << "0% · EUR";
        // The value is beyond a 32-bit int, and the default number format for doubles would write
        // it as 1e+12.
        QTest::newRow("large, no exponent") << "en" << 0 << 1e12 << "0% deposit"
                                            << "1000000000000% · EUR";
    }
    void paymentsRows()
    {
        QFETCH(QString, language);
        QFETCH(int, deposit);
        QFETCH(double, vat);
        setLanguage(language);
        QTEST(depositText(deposit), "depositText");
        QTEST(vatText(vat, QStringLiteral("EUR")), "vatText");
    }

    void brandRows_data()
    {
        QTest::addColumn<QVariant>("accent");
        QTest::addColumn<bool>("hasLogo");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("logo");
        QTest::newRow("neither") << QVariant() << false << "No logo"
                                 << "Not set";
        QTest::newRow("both") << QVariant("#14B8A6") << true << "#14B8A6 · Logo set"
                              << "Uploaded";
        // An accent that is set but empty still counts as present, so the separator stays with
        // nothing before it. Only a missing accent drops both, as in the first row.
        QTest::newRow("empty accent still shown") << QVariant("") << false << " · No logo"
                                                  << "Not set";
    }
    void brandRows()
    {
        QFETCH(QVariant, accent);
        QFETCH(bool, hasLogo);
        AppSettings s;
        // Without a value the field keeps what AppSettings starts with, which is the "neither"
        // case.
        if (accent.isValid())
            s.accentColor = accent.toString();
        s.hasLogo = hasLogo;
        QTEST(brandSubtitle(s), "brand");
        QTEST(logoSubtitle(s), "logo");
    }

    void statusLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QVariant>("renews");
        QTest::addColumn<bool>("atPeriodEnd");
        QTest::addColumn<QString>("line");
        QTest::newRow("all three") << "en"
                                   << "Active" << QVariant("1 Jan 2027") << true
                                   << "Active · Renews 1 Jan 2027 · Cancels at period end";
        QTest::newRow("status alone") << "en"
                                      << "Active" << QVariant() << false << "Active";
        // The dash arrives as the status label and comes back unchanged, with no separators,
        // because the other two parts are absent.
        QTest::newRow("no subscription block") << "en"
                                               << "—" << QVariant() << false << "—";
        // Only the words around the date are translated by the line. The status and the date are
        // given in Greek already and pass through as they are.
        QTest::newRow("greek") << "el"
                               << "Ενεργή" << QVariant("1 Ιαν") << true
                               << "Ενεργή · Ανανεώνεται 1 Ιαν · Ακυρώνεται στο τέλος περιόδου";
        QTest::newRow("albanian") << "sq"
                                  << "Aktiv" << QVariant("1 Jan") << false << "Aktiv · Rinovohet 1 Jan";
    }
    void statusLine()
    {
        QFETCH(QString, language);
        QFETCH(QString, status);
        QFETCH(QVariant, renews);
        QFETCH(bool, atPeriodEnd);
        setLanguage(language);
        BillingInfo b;
        b.statusLabel = status;
        if (renews.isValid())
            b.renewsLabel = renews.toString();
        b.cancelAtPeriodEnd = atPeriodEnd;
        QTEST(billingStatusLine(b), "line");
    }
};

QV_TEST_MAIN(SettingsTextsTest)
#include "tst_settings_texts.moc"
