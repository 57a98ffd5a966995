// The application end to end: start-up, redirects, the tab shell and its
// layouts, with the real root view offscreen against the fake service.

#include "test_main.h"

#include "app_harness.h"

#include "core/api/token_storage.h"

#include <QQuickItem>
#include <QQuickView>

using qv::test::AppHarness;
using qv::test::ScriptedReply;

class AppFlowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    AppHarness &make()
    {
        m_app = std::make_unique<AppHarness>();
        return *m_app;
    }

    // A signed-in owner on branch 1, on "/home".
    AppHarness &startAtHome(QSize size = QSize(1000, 760))
    {
        AppHarness &app = make();
        app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
        [&] { QVERIFY(app.start(size)); }();
        [&] { QVERIFY(app.waitForRoute(QStringLiteral("/home"))); }();
        return app;
    }

private slots:
    void cleanup() { m_app.reset(); }

    void coldStartWithoutSessionLandsOnSignIn()
    {
        AppHarness &app = make();
        QVERIFY(app.start());
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QVERIFY(app.waitFor(QStringLiteral("loginScreen")));
        QVERIFY(app.service().requestsTo("GET", QStringLiteral("/auth/me")).isEmpty());
    }

    // A booking path asked for while signed out goes to "/login"; after
    // sign-in and the branch choice the user is on "/home", not the booking.
    void deepLinkWhileSignedOut()
    {
        AppHarness &app = make();
        QVERIFY(app.start());
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        app.router().go(QStringLiteral("/bookings/42"), QVariant());
        QCOMPARE(app.route(), QStringLiteral("/login"));
        QVERIFY(app.typeInto(QStringLiteral("loginEmail"), app.service().ownerEmail()));
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), app.service().ownerPassword()));
        QVERIFY(app.click(QStringLiteral("loginSubmit")));
        QVERIFY(app.waitForRoute(QStringLiteral("/salon-select")));
        QVERIFY(app.click(QStringLiteral("branchCard_0")));
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
    }

    // A working day through the window, as a user: sign in, choose a branch,
    // visit every tab, read the notifications, open one and come back, mark
    // them read, sign out; the sign-in screen then offers the same e-mail.
    void ownersDayThroughTheWindow()
    {
        AppHarness &app = make();
        QVERIFY(app.start());
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QVERIFY(app.typeInto(QStringLiteral("loginEmail"), app.service().ownerEmail()));
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), app.service().ownerPassword()));
        QVERIFY(app.click(QStringLiteral("loginSubmit")));
        QVERIFY(app.waitForRoute(QStringLiteral("/salon-select")));
        QVERIFY(app.waitFor(QStringLiteral("branchCard_0")));
        QVERIFY(app.click(QStringLiteral("branchCard_0")));
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));

        const QStringList tabs = {QStringLiteral("/bookings"), QStringLiteral("/calendar"),
                                  QStringLiteral("/customers"), QStringLiteral("/more"), QStringLiteral("/home")};
        for (int i = 0; i < tabs.size(); ++i) {
            const int index = (i + 1) % 5;
            QVERIFY(app.click(app.waitFor(QStringLiteral("railLabel") + QString::number(index))));
            QVERIFY2(app.waitForRoute(tabs.at(i)), qPrintable(app.route()));
        }

        QVERIFY(app.click(app.waitFor(QStringLiteral("placeholderNotifications"))));
        QVERIFY(app.waitForRoute(QStringLiteral("/notifications")));
        QVERIFY(app.waitFor(QStringLiteral("notificationCard")));
        QTRY_VERIFY(app.visibleTexts().contains(QStringLiteral("Νέα κράτηση")));

        // The first notice leads to a booking: pushed, so back returns to the feed.
        QVERIFY(app.click(QStringLiteral("notificationCard")));
        QTRY_VERIFY(app.route().startsWith(QStringLiteral("/bookings/")));
        app.router().pop();
        QVERIFY(app.waitForRoute(QStringLiteral("/notifications")));

        QVERIFY(app.click(app.waitFor(QStringLiteral("markAllReadButton"))));
        QTRY_COMPARE(app.service().requestsTo("POST", QStringLiteral("/notifications/mark-all-read")).size(), 1);
        QTRY_VERIFY(!app.find(QStringLiteral("markAllReadButton")));

        app.router().pop();
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        QVERIFY(app.click(app.waitFor(QStringLiteral("placeholderSignOut"))));
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QVERIFY(!app.store().entries.contains(qv::storageKeys::token));
        QQuickItem *email = app.waitFor(QStringLiteral("loginEmail"));
        QVERIFY(email);
        QTRY_COMPARE(email->property("text").toString(), app.service().ownerEmail());
    }

    void restoreWithStoredBranchOpensHome()
    {
        AppHarness &app = startAtHome();
        QVERIFY(app.find(QStringLiteral("navigationRail")));
    }

    void restoreRejectedSignsOut_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("401") << 401;
        QTest::newRow("403") << 403;
    }
    void restoreRejectedSignsOut()
    {
        QFETCH(int, status);
        AppHarness &app = make();
        app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
        app.store().entries.insert(qv::storageKeys::lastEmail, app.service().ownerEmail());
        ScriptedReply rejected;
        rejected.status = status;
        rejected.message = QStringLiteral("Unauthenticated.");
        app.service().script("GET", QStringLiteral("/auth/me"), rejected);
        QVERIFY(app.start());
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QVERIFY(app.waitFor(QStringLiteral("loginSubmit")));
        QVERIFY(!app.store().entries.contains(qv::storageKeys::token));
        QVERIFY(!app.store().entries.contains(qv::storageKeys::branchId));
        QCOMPARE(app.store().entries.value(qv::storageKeys::lastEmail), app.service().ownerEmail());
    }

    // Rail from 900, extended rail from 1200, bottom bar below 900; the tabs'
    // stacks survive the switches.
    void layoutsFollowTheWidth()
    {
        AppHarness &app = startAtHome(QSize(900, 760));
        QQuickItem *rail = app.waitFor(QStringLiteral("navigationRail"));
        QVERIFY(rail);
        QCOMPARE(rail->width(), 88.0);
        QVERIFY(!app.find(QStringLiteral("navigationBar")));

        app.router().push(QStringLiteral("/more/item"), QVariant());
        QVERIFY(app.waitForRoute(QStringLiteral("/more/item")));

        app.resize(899);
        QVERIFY(app.waitFor(QStringLiteral("navigationBar")));
        QVERIFY(!app.find(QStringLiteral("navigationRail")));
        QCOMPARE(app.route(), QStringLiteral("/more/item"));

        app.resize(1200);
        rail = app.waitFor(QStringLiteral("navigationRail"));
        QVERIFY(rail);
        QTRY_VERIFY(rail->width() >= 220);
        QVERIFY(!app.find(QStringLiteral("navigationBar")));
        QCOMPARE(app.route(), QStringLiteral("/more/item"));
        QCOMPARE(app.router().branchStack(4).size(), 2);
    }

    // A menu entry without a screen of its own: its label and its own
    // subtitle, or the coming-soon line when it has none; "Menu" without an entry.
    void menuStubShowsTheEntry_data()
    {
        QTest::addColumn<QVariant>("entry");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        const QString soon = QStringLiteral("This section is coming soon — check back shortly.");
        QTest::newRow("no entry") << QVariant() << "en" << QStringList{"Menu", "Menu", soon};
        QTest::newRow("entry with a subtitle")
            << QVariant(QVariantMap{{"label", "Subscription"}, {"subtitle", "Plan & renewals"}, {"icon", "workspace_premium"}})
            << "en" << QStringList{"Subscription", "Subscription", "Plan & renewals"};
        QTest::newRow("entry without a subtitle") << QVariant(QVariantMap{{"label", "Staff"}, {"icon", "badge"}}) << "en"
                                                  << QStringList{"Staff", "Staff", soon};
        QTest::newRow("no entry, Greek") << QVariant() << "el"
                                         << QStringList{"Μενού", "Μενού", "Αυτή η ενότητα έρχεται σύντομα."};
    }
    void menuStubShowsTheEntry()
    {
        QFETCH(QVariant, entry);
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        AppHarness &app = startAtHome();
        app.setLanguage(language);
        app.router().push(QStringLiteral("/more/item"), entry);
        QVERIFY(app.waitForRoute(QStringLiteral("/more/item")));
        QQuickItem *subtitle = app.waitFor(QStringLiteral("menuStubSubtitle"));
        QVERIFY(subtitle);
        QQuickItem *screen = subtitle->parentItem()->parentItem();
        QStringList shown = app.visibleTexts(screen);
        shown.removeAll(QString()); // the icon's glyph name is not a text a reader sees here
        shown.removeAll(QStringLiteral("menu"));
        shown.removeAll(QStringLiteral("badge"));
        shown.removeAll(QStringLiteral("workspace_premium"));
        shown.removeAll(QStringLiteral("arrow_back"));
        QCOMPARE(shown, texts);
        app.setLanguage(QStringLiteral("en"));
    }

    // Each tab keeps its stack while another shows; tapping the current tab
    // returns it to its first screen.
    void tabsKeepTheirStacks()
    {
        AppHarness &app = startAtHome();
        app.router().push(QStringLiteral("/more/item"), QVariant());
        QVERIFY(app.waitForRoute(QStringLiteral("/more/item")));
        const QStringList tabs = {QStringLiteral("/home"), QStringLiteral("/bookings"), QStringLiteral("/calendar"),
                                  QStringLiteral("/customers")};
        for (int i = 0; i < tabs.size(); ++i) {
            app.router().goBranch(i);
            QVERIFY(app.waitForRoute(tabs.at(i)));
            QVERIFY(app.waitFor(QStringLiteral("tabStack") + QString::number(i)));
        }
        app.router().goBranch(4);
        QVERIFY(app.waitForRoute(QStringLiteral("/more/item")));
        QCOMPARE(app.router().branchStack(4).size(), 2);
        app.router().goBranch(4);
        QVERIFY(app.waitForRoute(QStringLiteral("/more")));
        QCOMPARE(app.router().branchStack(4).size(), 1);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(app.router().branchStack(i).size(), 1);
    }
};

QV_TEST_MAIN(AppFlowTest)
#include "tst_app_flow.moc"
