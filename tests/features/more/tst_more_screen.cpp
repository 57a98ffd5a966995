// The More menu: the role filter, the owner card's lines, and the screen end
// to end (what an owner and a team member see, tabs gone to, the rest pushed).

#include "test_main.h"

#include "app_harness.h"

#include "core/l10n/translation_service.h"
#include "features/more/application/more_menu.h"

#include <QQuickItem>

using namespace qv;
using namespace qv::more;
using qv::test::AppHarness;
using qv::test::textOf;

namespace {
// Builds a signed-in session with nothing but its roles set. Plan, brand, branch and business name
// keep their defaults, so each test sets just the fields whose effect it checks.
AuthSession sessionWith(const QStringList &roles)
{
    AuthSession s;
    s.isAuthenticated = true;
    s.roles = roles;
    return s;
}

// Takes the first section with that title and returns its labels in menu order. A missing section
// and a section without items both give an empty list, so a test that means "the section is gone"
// also compares the number of sections.
QStringList labelsOf(const QList<MoreMenuSection> &sections, const QString &title)
{
    for (const MoreMenuSection &section : sections) {
        if (section.title == title) {
            QStringList labels;
            for (const MoreMenuItem &item : section.items)
                labels << item.label;
            return labels;
        }
    }
    return {};
}
} // namespace

// The first tests call the menu functions directly with sessions made by hand. The later ones go
// through openAs(), which starts the whole app for a stored sign-in and moves to the menu.
class MoreScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    // QVERIFY leaves its function with a bare return, which would not compile in a function that
    // returns a reference, so the checks sit in a lambda. A failed check ends the lambda early and
    // marks the test as failed, but the harness is still returned and the caller goes on with it.
    AppHarness &openAs(const QString &email)
    {
        m_app = std::make_unique<AppHarness>();
        m_app->storeSession(email, QStringLiteral("1"));
        [&] {
            QVERIFY(m_app->start(QSize(1000, 2200)));
            // The landing on /home has to be seen before the move to /more. Otherwise the app's
            // own start-up navigation could still be under way when the menu is asked for.
            QVERIFY(m_app->waitForRoute(QStringLiteral("/home")));
            QVERIFY(m_app->router().go(QStringLiteral("/more")));
            QVERIFY(m_app->waitFor(QStringLiteral("moreScreen")));
        }();
        return *m_app;
    }

private slots:
    // Qt Test runs this after each test, failed ones included. The harness goes first, so no live
    // screen is left to react when the language changes. The language belongs to a shared
    // instance, and without the reset the Greek of one test would reach the English labels
    // expected by the next.
    void cleanup()
    {
        m_app.reset();
        Translations::instance().setLanguage(QStringLiteral("en"));
    }

    // Subscription and Invoices are the two entries that depend on billing rights. The rows expect
    // them for an owner, an admin and a session with no roles, and expect them gone for staff,
    // alone or together with receptionist.
    void theAccountSectionFollowsBillingRights_data()
    {
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<QStringList>("account");
        const QStringList all{"Settings", "Appearance", "Subscription", "Invoices", "Notifications"};
        const QStringList withoutBilling{"Settings", "Appearance", "Notifications"};
        QTest::newRow("owner") << QStringList{"owner"} << all;
        // Role names are matched without regard to case: "ADMIN" gives the same five entries as
        // the owner row.
        QTest::newRow("admin in capitals") << QStringList{"ADMIN"} << all;
        // An empty role list is not a restriction. It keeps the billing entries, while a list that
        // holds only other roles loses them.
        QTest::newRow("no roles") << QStringList{} << all;
        QTest::newRow("staff") << QStringList{"staff"} << withoutBilling;
        QTest::newRow("staff and receptionist") << QStringList{"staff", "receptionist"} << withoutBilling;
    }
    void theAccountSectionFollowsBillingRights()
    {
        QFETCH(QStringList, roles);
        const QList<MoreMenuSection> sections = MoreMenu::sectionsFor(sessionWith(roles));
        // The count is 7 in each row, because Account still has three entries once the two billing
        // ones are hidden, and so is never dropped as empty.
        QCOMPARE(sections.size(), 7);
        // QTEST compares with the row's value in the named column, so "account" must match the
        // column name above.
        QTEST(labelsOf(sections, QStringLiteral("Account")), "account");
        QCOMPARE(labelsOf(sections, QStringLiteral("Business")), (QStringList{"Company", "Branches", "Online booking"}));
    }

    void entriesWithoutARouteAndEmptySectionsAreDropped()
    {
        // The unfiltered list is edited as a local copy and then given to filter(). That allows
        // menus which sectionsFor() would not give, such as an entry without a route.
        QList<MoreMenuSection> sections = MoreMenu::sections();
        // No route: never shown. Only billing entries: the section goes.
        sections[0].items[1].route.reset();
        // Marking this one entry is enough to leave the Website section with nothing for staff.
        // The seven sections become six, and Business, at index 0, keeps its place.
        sections[5].items[0].requiresBilling = true;
        const QList<MoreMenuSection> shown = MoreMenu::filter(sections, sessionWith({QStringLiteral("staff")}));
        QCOMPARE(shown.size(), 6);
        QCOMPARE(labelsOf(shown, QStringLiteral("Business")), (QStringList{"Company", "Online booking"}));
        QVERIFY(labelsOf(shown, QStringLiteral("Website")).isEmpty());
        // Business lost an item above, so this shows that a shortened section still carries its
        // colour names through the filter.
        QCOMPARE(shown[0].accent, QStringLiteral("ink"));
        QCOMPARE(shown[0].soft, QStringLiteral("indigoSoft"));
    }

    void theMenuSpeaksTheLanguageInForce()
    {
        // The language is set before the menu is built, because the titles and labels are looked
        // up during building and then held as strings in the list.
        Translations::instance().setLanguage(QStringLiteral("el"));
        const QList<MoreMenuSection> sections = MoreMenu::sectionsFor(sessionWith({}));
        QCOMPARE(sections.first().title, QStringLiteral("Επιχείρηση"));
        QCOMPARE(sections.at(5).items.first().label, QStringLiteral("Μηνύματα"));
        // This subtitle reads the same under Greek. The field is optional, so the expected text is
        // wrapped in std::optional to give QCOMPARE the same type on both sides.
        QCOMPARE(sections.at(4).items.first().subtitle, std::optional<QString>(QStringLiteral("WhatsApp, Google, embed & QR")));
    }

    void ownerCardLines_data()
    {
        // The four session fields share one list column, in the order the column name gives. An
        // invalid QVariant stands for a field that is not set, which is different from one set to
        // empty text.
        QTest::addColumn<QVariantList>("brandBranchSalonTenant"); // invalid: none
        QTest::addColumn<QString>("place");
        const QVariant none;
        // The branch is trimmed before use: "Aura" and " Kalamaria " differ, so they are joined as
        // "Aura · Kalamaria" and the salon name "Aura Kalamaria" is not used.
        QTest::newRow("brand and branch differ")
            << QVariantList{"Aura", " Kalamaria ", "Aura Kalamaria", "T"} << "Aura · Kalamaria";
        QTest::newRow("equal: the branch name") << QVariantList{"Aura", "Aura", "Aura Main", "T"} << "Aura Main";
        // Two spaces trim to nothing, so there is no pair to join and the line falls back to the
        // salon name, "Aura Main".
        QTest::newRow("one empty: the branch name") << QVariantList{"Aura", "  ", "Aura Main", "T"} << "Aura Main";
        QTest::newRow("no branch name: the business") << QVariantList{none, none, none, "Aura Hair"} << "Aura Hair";
        // The fallback to the business name depends on whether the salon name is set, not on
        // whether it has text. A salon name set to empty therefore wins over "Aura Hair".
        QTest::newRow("empty branch name is shown") << QVariantList{none, none, "", "Aura Hair"} << "";
        QTest::newRow("nothing: Your salon") << QVariantList{none, none, none, none} << "Your salon";
    }
    void ownerCardLines()
    {
        QFETCH(QVariantList, brandBranchSalonTenant);
        // Keeps "not set" apart from "set but empty": an invalid variant becomes nullopt, while a
        // variant holding empty text becomes an optional with a value.
        const auto opt = [](const QVariant &v) { return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt; };
        AuthSession s = sessionWith({});
        s.salonBrand = opt(brandBranchSalonTenant[0]);
        s.salonBranch = opt(brandBranchSalonTenant[1]);
        s.salonName = opt(brandBranchSalonTenant[2]);
        s.tenantName = opt(brandBranchSalonTenant[3]);
        QTEST(placeLine(s), "place");
    }

    // An unset plan reads as "Pro Plan" but an empty one as "Free Plan". Otherwise the first
    // letter is raised and " Plan" is added, unless the text already ends in "plan": "pro" gives
    // "Pro Plan" and "business plan" gives "Business plan".
    void ownerPlanLine_data()
    {
        QTest::addColumn<QVariant>("plan");
        QTest::addColumn<QString>("label");
        QTest::newRow("no plan at all") << QVariant() << "Pro Plan";
        QTest::newRow("empty plan") << QVariant("") << "Free Plan";
        QTest::newRow("pro") << QVariant("pro") << "Pro Plan";
        QTest::newRow("already ends in plan") << QVariant("business plan") << "Business plan";
    }
    void ownerPlanLine()
    {
        QFETCH(QVariant, plan);
        AuthSession s = sessionWith({});
        // An invalid variant leaves the session's plan untouched, which is how the "no plan at
        // all" row differs from the empty one.
        if (plan.isValid())
            s.plan = plan.toString();
        QTEST(ownerPlanLabel(s), "label");
    }

    // ---- The screen ----

    void anOwnerSeesBillingAndTheCard()
    {
        AppHarness &app = openAs(QStringLiteral("eleni@aura-salon.gr"));
        // Two entries lead to /subscription, so the route alone would not name one of them. The
        // last part of the object name tells them apart.
        QVERIFY(app.waitFor(QStringLiteral("menu:/subscription:workspace_premium")));
        QVERIFY(app.find(QStringLiteral("menu:/subscription:request_quote")));
        QCOMPARE(textOf(app.find(QStringLiteral("ownerName"))), QStringLiteral("Eleni Papadopoulou"));
        QCOMPARE(textOf(app.find(QStringLiteral("roleLine"))), QStringLiteral("Owner"));
        QCOMPARE(textOf(app.find(QStringLiteral("planLine"))), QStringLiteral("You're on Pro Plan"));
    }

    void aTeamMemberSeesNoBilling()
    {
        AppHarness &app = openAs(QStringLiteral("arben@aura-salon.al"));
        // Waiting for an entry that staff do see comes first. The two absence checks below would
        // also pass on a menu that had not been built yet.
        QVERIFY(app.waitFor(QStringLiteral("menu:/settings:settings")));
        QVERIFY(app.find(QStringLiteral("menu:/notifications:notifications")));
        QVERIFY(!app.find(QStringLiteral("menu:/subscription:workspace_premium")));
        QVERIFY(!app.find(QStringLiteral("menu:/subscription:request_quote")));
        QCOMPARE(textOf(app.find(QStringLiteral("roleLine"))), QStringLiteral("Staff"));
        // "Manage" still pushes; the router sends a team member back to the menu.
        QVERIFY(app.click(QStringLiteral("managePlan")));
        // The route ends where it began, so there is no change to wait for. The pause gives the
        // push and the redirect time to happen before the route is compared.
        QTest::qWait(100);
        QCOMPARE(app.route(), QStringLiteral("/more"));
    }

    void clientsSwitchesTabOthersArePushed()
    {
        AppHarness &app = openAs(QStringLiteral("eleni@aura-salon.gr"));
        QVERIFY(app.click(QStringLiteral("menu:/settings:settings")));
        QVERIFY(app.waitForRoute(QStringLiteral("/settings")));
        // canPop() tells a push from a plain change of location: the menu has to remain underneath
        // for the way back.
        QVERIFY(app.router().canPop());
        QVERIFY(app.router().pop());
        QVERIFY(app.waitForRoute(QStringLiteral("/more")));

        QVERIFY(app.click(QStringLiteral("menu:/integrations:public")));
        QVERIFY(app.waitForRoute(QStringLiteral("/integrations")));
        // The successful pop shows that this entry was pushed too, and it brings the menu back for
        // the next click.
        QVERIFY(app.router().pop());
        QVERIFY(app.waitForRoute(QStringLiteral("/more")));

        QVERIFY(app.click(QStringLiteral("menu:/customers:group")));
        QVERIFY(app.waitForRoute(QStringLiteral("/customers")));
        // Clients is one of the tabs, so the check is which tab is current and not whether there
        // is a page to pop.
        QCOMPARE(app.router().currentTab(), 3);
    }

    void signOutReturnsToSignIn()
    {
        AppHarness &app = openAs(QStringLiteral("eleni@aura-salon.gr"));
        QVERIFY(app.click(QStringLiteral("signOut")));
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        // One click must tell the service exactly once. Landing on /login alone would not show
        // that the request was sent.
        QCOMPARE(app.service().requestsTo("POST", QStringLiteral("/auth/logout")).size(), 1);
    }
};

QV_TEST_MAIN(MoreScreenTest)
#include "tst_more_screen.moc"
