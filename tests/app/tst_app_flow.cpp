// The application end to end: start-up, redirects, the tab shell and its
// layouts, with the real root view offscreen against the fake service.

#include "test_main.h"

#include "app_harness.h"

#include "core/api/token_storage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>

using qv::test::AppHarness;
using qv::test::ScriptedReply;
using qv::test::textOf;

namespace {
// A descendant of that objectName (visible or not).
QQuickItem *childNamed(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *deeper = childNamed(child, name))
            return deeper;
    }
    return nullptr;
}

// Whether the item shows its keyboard focus ring.
bool ringShown(QQuickItem *item)
{
    QQuickItem *ring = childNamed(item, QStringLiteral("focusRing"));
    return ring && ring->isVisible();
}
} // namespace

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

        const QStringList tabs = {QStringLiteral("/bookings"), QStringLiteral("/calendar"), QStringLiteral("/customers"),
                                  QStringLiteral("/more"), QStringLiteral("/home")};
        for (int i = 0; i < tabs.size(); ++i) {
            const int index = (i + 1) % 5;
            QVERIFY(app.click(app.waitFor(QStringLiteral("railLabel") + QString::number(index))));
            QVERIFY2(app.waitForRoute(tabs.at(i)), qPrintable(app.route()));
        }

        QVERIFY(app.click(app.waitFor(QStringLiteral("dashboardBell"))));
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
        QVERIFY(app.click(app.waitFor(QStringLiteral("dashboardOwner"))));
        QVERIFY(app.click(app.waitFor(QStringLiteral("profile_signOut"))));
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QVERIFY(!app.store().entries.contains(qv::storageKeys::token));
        QQuickItem *email = app.waitFor(QStringLiteral("loginEmail"));
        QVERIFY(email);
        QTRY_COMPARE(email->property("text").toString(), app.service().ownerEmail());
    }

    // Sign-in and the branch choice with the keyboard alone, through the
    // window: the form starts in the e-mail field, Tab walks the fields, the
    // eye and the button, Space and Enter work the eye, Enter signs in.
    void signInFromTheKeyboardAlone()
    {
        AppHarness &app = make();
        QVERIFY(app.start());
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QQuickItem *email = app.waitFor(QStringLiteral("loginEmail"));
        QVERIFY(email);
        QTRY_VERIFY(email->hasActiveFocus());

        app.typeKeys(app.service().ownerEmail());
        app.pressKey(Qt::Key_Tab);
        QCOMPARE(app.focusItem(), app.find(QStringLiteral("loginPassword")));
        app.typeKeys(app.service().ownerPassword());

        app.pressKey(Qt::Key_Tab);
        QQuickItem *eye = app.find(QStringLiteral("loginPasswordToggle"));
        QCOMPARE(app.focusItem(), eye);
        QVERIFY(ringShown(eye));
        // (Return on the eye must not reach the field around it, which would sign in.)
        QPointer<QQuickItem> password = app.find(QStringLiteral("loginPassword"));
        const int hidden = password->property("echoMode").toInt();
        app.pressKey(Qt::Key_Space);
        QTRY_VERIFY(password && password->property("echoMode").toInt() != hidden);
        app.pressKey(Qt::Key_Return);
        QTRY_VERIFY(password && password->property("echoMode").toInt() == hidden);
        QCOMPARE(app.route(), QStringLiteral("/login"));

        app.pressKey(Qt::Key_Tab);
        QCOMPARE(app.focusItem(), app.find(QStringLiteral("loginSubmit")));
        app.pressKey(Qt::Key_Return);
        QVERIFY(app.waitForRoute(QStringLiteral("/salon-select")));
        const auto sent = app.service().requestsTo("POST", QStringLiteral("/auth/login"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().at("email").as_string(), app.service().ownerEmail().toStdString());
        QCOMPARE(sent.first().json().at("password").as_string(), app.service().ownerPassword().toStdString());

        // Tab reaches the first branch card; Enter chooses it.
        QQuickItem *card = app.waitFor(QStringLiteral("branchCard_0"));
        QVERIFY(card);
        for (int i = 0; i < 12 && app.focusItem() != card; ++i)
            app.pressKey(Qt::Key_Tab);
        QCOMPARE(app.focusItem(), card);
        app.pressKey(Qt::Key_Return);
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        QCOMPARE(app.store().entries.value(qv::storageKeys::branchId), QStringLiteral("1"));
    }

    // Return and keypad Enter press the focused button, whatever kind it is.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        for (const auto &[keyName, key] : {std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter}}) {
            QTest::addRow("language button, %s", keyName) << "loginLanguageButton" << int(key) << "/login"
                                                          << "";
            QTest::addRow("bell (icon button), %s", keyName) << "dashboardBell" << int(key) << "/home"
                                                             << "/notifications";
            QTest::addRow("back (icon button), %s", keyName) << "appBarBack" << int(key) << "/notifications"
                                                             << "/home";
            QTest::addRow("stat card, %s", keyName) << "statCard2" << int(key) << "/home"
                                                    << "/customers";
        }
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, before);
        QFETCH(QString, after);
        AppHarness &app = make();
        if (before != QLatin1String("/login"))
            app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
        QVERIFY(app.start());
        QVERIFY(app.waitForRoute(before == QLatin1String("/notifications") ? QStringLiteral("/home") : before));
        if (before == QLatin1String("/notifications")) {
            app.router().push(before, QVariant());
            QVERIFY(app.waitForRoute(before));
            QVERIFY(app.waitFor(QStringLiteral("notificationCard")));
        }
        QQuickItem *target = app.waitFor(button);
        QVERIFY(target);
        QTest::qWait(400); // page transitions end
        target->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(app.focusItem(), target);
        const bool keypad = key == Qt::Key_Enter;
        app.pressKey(Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        if (after.isEmpty())
            QVERIFY(app.waitFor(QStringLiteral("languageRow_en")));
        else
            QVERIFY2(app.waitForRoute(after), qPrintable(app.route()));
    }

    // The language sheet from the keyboard: the language in force has the
    // focus, the arrows and Tab move between rows (with a visible ring),
    // Enter chooses.
    void languageSheetFromTheKeyboard()
    {
        AppHarness &app = make();
        QVERIFY(app.start());
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QQuickItem *opener = app.waitFor(QStringLiteral("loginLanguageButton"));
        QVERIFY(opener);
        opener->forceActiveFocus(Qt::TabFocusReason);
        app.pressKey(Qt::Key_Return);
        QQuickItem *english = app.waitFor(QStringLiteral("languageRow_en"));
        QVERIFY(english);
        QTRY_COMPARE(app.focusItem(), english);

        app.pressKey(Qt::Key_Down);
        QQuickItem *greek = app.find(QStringLiteral("languageRow_el"));
        QCOMPARE(app.focusItem(), greek);
        QVERIFY(ringShown(greek));
        QVERIFY(!ringShown(english));
        app.pressKey(Qt::Key_Tab);
        QCOMPARE(app.focusItem(), app.find(QStringLiteral("languageRow_sq")));
        app.pressKey(Qt::Key_Up);
        QCOMPARE(app.focusItem(), greek);

        app.pressKey(Qt::Key_Return);
        QTRY_COMPARE(app.store().entries.value(qv::storageKeys::locale), QStringLiteral("el"));
        QTRY_VERIFY(!app.find(QStringLiteral("languageRow_en")));
        QTRY_COMPARE(textOf(app.find(QStringLiteral("loginTitle"))), QStringLiteral("Σύνδεση"));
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
        QCOMPARE(app.router().tabStack(4).size(), 2);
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
        QTest::newRow("entry without a subtitle")
            << QVariant(QVariantMap{{"label", "Staff"}, {"icon", "badge"}}) << "en" << QStringList{"Staff", "Staff", soon};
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
            app.router().goTab(i);
            QVERIFY(app.waitForRoute(tabs.at(i)));
            QVERIFY(app.waitFor(QStringLiteral("tabStack") + QString::number(i)));
        }
        app.router().goTab(4);
        QVERIFY(app.waitForRoute(QStringLiteral("/more/item")));
        QCOMPARE(app.router().tabStack(4).size(), 2);
        app.router().goTab(4);
        QVERIFY(app.waitForRoute(QStringLiteral("/more")));
        QCOMPARE(app.router().tabStack(4).size(), 1);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(app.router().tabStack(i).size(), 1);
    }

    // The rail's and the bar's tabs are in the Tab order, show a focus ring
    // while focused from the keyboard, and switch tabs on Return, Enter and Space.
    void tabsFromTheKeyboard_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("key");
        QTest::newRow("rail, Return") << 1000 << "rail" << int(Qt::Key_Return);
        QTest::newRow("rail, Enter") << 1000 << "rail" << int(Qt::Key_Enter);
        QTest::newRow("extended rail, Space") << 1300 << "rail" << int(Qt::Key_Space);
        QTest::newRow("bar, Return") << 800 << "bar" << int(Qt::Key_Return);
        QTest::newRow("bar, Space") << 800 << "bar" << int(Qt::Key_Space);
    }
    void tabsFromTheKeyboard()
    {
        QFETCH(int, width);
        QFETCH(QString, prefix);
        QFETCH(int, key);
        AppHarness &app = startAtHome(QSize(width, 760));
        QQuickView &view = app.view();
        QVERIFY(app.waitFor(prefix + QStringLiteral("Tab0")));
        QQuickItem *calendar = app.find(prefix + QStringLiteral("Tab2"));
        QVERIFY(calendar);
        auto *ring = calendar->findChild<QQuickItem *>(prefix + QStringLiteral("FocusRing2"));
        QVERIFY(ring);
        QVERIFY(!ring->isVisible());

        // Tab until the Calendar tab has the focus; each tab is reached on the way.
        QStringList reached;
        // The dashboard's cards come first: some fifty stops.
        for (int i = 0; i < 120 && !reached.contains(prefix + QStringLiteral("Tab2")); ++i) {
            QTest::keyClick(&view, Qt::Key_Tab);
            if (QQuickItem *focused = view.activeFocusItem())
                reached << focused->objectName();
        }
        QVERIFY2(reached.contains(prefix + QStringLiteral("Tab2")), qPrintable(reached.join(QLatin1Char(' '))));
        QVERIFY(reached.contains(prefix + QStringLiteral("Tab1")));
        QVERIFY(ring->isVisible());
        QCOMPARE(app.route(), QStringLiteral("/home"));

        QTest::keyClick(&view, Qt::Key(key));
        QVERIFY(app.waitForRoute(QStringLiteral("/calendar")));
        // The focus stays on the tab, which is now the selected one.
        QCOMPARE(view.activeFocusItem()->objectName(), prefix + QStringLiteral("Tab2"));
        QVERIFY(view.activeFocusItem()->property("selected").toBool());

        // Backtab goes the other way.
        QTest::keyClick(&view, Qt::Key_Backtab);
        QCOMPARE(view.activeFocusItem()->objectName(), prefix + QStringLiteral("Tab1"));
        QTest::keyClick(&view, Qt::Key(key));
        QVERIFY(app.waitForRoute(QStringLiteral("/bookings")));
    }

    // Escape and Alt+Left go back from a pushed screen, above the shell or
    // inside a tab; on a tab's first screen they do nothing.
    void backKeys_data()
    {
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("back");
        QTest::newRow("Escape, full screen") << "/notifications" << int(Qt::Key_Escape) << int(Qt::NoModifier) << "/home";
        QTest::newRow("Alt+Left, full screen") << "/notifications" << int(Qt::Key_Left) << int(Qt::AltModifier) << "/home";
        QTest::newRow("Escape, in a tab") << "/more/item" << int(Qt::Key_Escape) << int(Qt::NoModifier) << "/more";
        QTest::newRow("Alt+Left, in a tab") << "/more/item" << int(Qt::Key_Left) << int(Qt::AltModifier) << "/more";
        QTest::newRow("Left alone does nothing")
            << "/notifications" << int(Qt::Key_Left) << int(Qt::NoModifier) << "/notifications";
    }
    void backKeys()
    {
        QFETCH(QString, pushed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, back);
        AppHarness &app = startAtHome();
        QVERIFY(app.router().push(pushed, QVariant()));
        QVERIFY(app.waitForRoute(pushed));
        QTest::keyClick(&app.view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY2(app.waitForRoute(back), qPrintable(app.route()));
        // Once back on a first screen, there is nowhere further back.
        QTest::keyClick(&app.view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::qWait(50);
        QCOMPARE(app.route(), back);
        if (back == QLatin1String("/home")) {
            QTest::keyClick(&app.view(), Qt::Key_Escape);
            QTest::qWait(50);
            QCOMPARE(app.route(), QStringLiteral("/home"));
        }
    }

    // An open sheet takes Escape: it closes, and the screen below stays.
    void escapeClosesASheetFirst()
    {
        AppHarness &app = startAtHome();
        QVERIFY(app.router().push(QStringLiteral("/notifications"), QVariant()));
        QVERIFY(app.waitForRoute(QStringLiteral("/notifications")));
        QQmlComponent component(app.view().engine());
        component.setData(R"(
            import QtQuick
            import Quilvane
            QvBottomSheet {
                Text { objectName: "sheetText"; text: "A sheet" }
            })",
                          QUrl());
        std::unique_ptr<QObject> sheet(component.createWithInitialProperties(
            {{QStringLiteral("parent"), QVariant::fromValue<QObject *>(app.view().contentItem())}}));
        QVERIFY2(sheet, qPrintable(component.errorString()));
        QMetaObject::invokeMethod(sheet.get(), "open");
        QTRY_VERIFY(sheet->property("opened").toBool());
        QTest::keyClick(&app.view(), Qt::Key_Escape);
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QTest::qWait(50);
        QCOMPARE(app.route(), QStringLiteral("/notifications"));
        // Closed, Escape goes back again.
        QTest::keyClick(&app.view(), Qt::Key_Escape);
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
    }

    // Ctrl+Q asks the engine to quit (the host ends the run on it).
    void controlQQuits()
    {
        AppHarness &app = startAtHome();
        QSignalSpy quit(app.view().engine(), &QQmlEngine::quit);
        QTest::keyClick(&app.view(), Qt::Key_Q);
        QCOMPARE(quit.count(), 0);
        QTest::keyClick(&app.view(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.count(), 1);
    }
};

QV_TEST_MAIN(AppFlowTest)
#include "tst_app_flow.moc"
