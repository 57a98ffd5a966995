// What a screen reader finds on each screen, read through the accessibility
// interfaces the desktop's accessibility bridge queries: every interactive
// item named (not by an icon ligature), static texts exposed, no password or
// token in clear, states that match what the screen shows.

#include "test_main.h"

#include "accessibility_walk.h"
#include "app_harness.h"

#include "core/api/token_storage.h"

#include <QQuickItem>
#include <algorithm>
#include <QQuickView>

using qv::test::AccessibleNode;
using qv::test::AppHarness;
using qv::test::ScriptedReply;

// Each row gets an app of its own in m_app, made by a start helper or by the test itself and
// dropped in cleanup(). The helpers that read the tree, find items or list secrets use m_app
// unchecked, so they may run only after it is set.
class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    // Starts without a stored session, which leads to "/login". The language is set once that
    // route is reached, and the wait for the submit button then makes sure the form is there
    // before a test types into it.
    AppHarness &startSignedOut(const QString &language)
    {
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        // QVERIFY leaves its function with a plain return, which does not compile in one that
        // returns a reference; the lambda takes that return instead. A failure is therefore
        // recorded, but the helper itself goes on.
        [&] { QVERIFY(app.start()); }();
        [&] { QVERIFY(app.waitForRoute(QStringLiteral("/login"))); }();
        app.setLanguage(language);
        [&] { QVERIFY(app.waitFor(QStringLiteral("loginSubmit"))); }();
        return app;
    }

    // Starts with a stored session and lands on "/home". It waits for the route only, so a test
    // that needs the dashboard's items waits for one of them itself, mostly "dashboardOwner".
    AppHarness &startAtHome(const QString &language)
    {
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        // Must come before start(), which looks for a session to decide the first route. The
        // second argument matters too: without it the app stops at "/salon-select", as
        // buttonInFlightIsExposedDisabled() uses.
        app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
        [&] { QVERIFY(app.start()); }();
        [&] { QVERIFY(app.waitForRoute(QStringLiteral("/home"))); }();
        app.setLanguage(language);
        return app;
    }

    // Walks the window anew on each call, so a test that changed something calls it again instead
    // of using an older list.
    QList<AccessibleNode> tree() { return qv::test::accessibleTree(&m_app->view()); }

    // Finds the item by its object name first, then its node in `tree`. The result is null when
    // the item has no node. Callers keep the list in a local variable for as long as they use the
    // pointer.
    const AccessibleNode *node(const QList<AccessibleNode> &tree, const QString &objectName)
    {
        return qv::test::nodeFor(tree, m_app->find(objectName));
    }

    // The item's node as read now (an empty node when it has none).
    AccessibleNode nodeNow(const QString &objectName)
    {
        const QList<AccessibleNode> nodes = tree();
        const AccessibleNode *found = node(nodes, objectName);
        return found ? *found : AccessibleNode{};
    }

    // What the walk finds wrong in the window now, and again once
    // accessibility has been switched on anew (a screen reader started while
    // the app runs, when the controls already exist).
    QStringList problemsNowAndAfterSwitchOn()
    {
        // The order matters: this first walk has to see the controls as they are before
        // accessibility is switched on again. The second walk reads the tree anew, and its
        // findings carry a prefix, so a failure tells which of the two states it came from.
        QStringList problems = qv::test::accessibilityProblems(tree(), secrets());
        qv::test::activateAccessibilityAgain();
        const QStringList later = qv::test::accessibilityProblems(tree(), secrets());
        for (const QString &problem : later)
            problems << QStringLiteral("after a switch-on: ") + problem;
        return problems;
    }

    // The secrets of the run: the password and the stored token.
    QStringList secrets()
    {
        QStringList out{m_app->service().ownerPassword()};
        // The token is read from the app's store at the time of the call, since signing in may
        // have put one there meanwhile. When there is none, only the password is looked for.
        const QString token = m_app->store().entries.value(qv::storageKeys::token);
        if (!token.isEmpty())
            out << token;
        return out;
    }

private slots:
    // Switched on once, before any app exists, so the controls are normally created with
    // accessibility already active. The opposite order is covered by activateAccessibilityAgain().
    void initTestCase() { qv::test::activateAccessibility(); }
    // Runs after each row, also after one that failed and returned early, so no window, session or
    // scripted reply is left for the next row.
    void cleanup() { m_app.reset(); }

    // Each screen, in each language: nothing interactive unnamed or named by
    // an icon, no secret in clear, and some static text to read.
    void everyScreenIsReadable_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("language");
        // Six screens in three languages give 18 rows, named like "sign-in error el".
        for (const char *screen : {"sign-in", "sign-in error", "language sheet", "branch choice", "shell", "notifications"})
            for (const char *language : {"en", "el", "sq"})
                QTest::addRow("%s %s", screen, language) << QString::fromLatin1(screen) << QString::fromLatin1(language);
    }
    void everyScreenIsReadable()
    {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        // The prefix takes both "sign-in" and "sign-in error". These four screens are reached from
        // the login form; the other two, "shell" and "notifications", need a session.
        if (screen.startsWith(QLatin1String("sign-in")) || screen == QLatin1String("language sheet")
            || screen == QLatin1String("branch choice")) {
            AppHarness &app = startSignedOut(language);
            QVERIFY(app.typeInto(QStringLiteral("loginEmail"), app.service().ownerEmail()));
            if (screen == QLatin1String("sign-in error")) {
                // The refusal must be scripted before the submit button is clicked, or the request
                // would get the service's ordinary answer and no error would show.
                ScriptedReply refused;
                refused.status = 422;
                refused.message = QStringLiteral("These credentials do not match our records.");
                app.service().script("POST", QStringLiteral("/auth/login"), refused);
            }
            // The real password is typed even where nothing is submitted: it is one of the secrets
            // the walk looks for, so a field that exposed it in clear would be reported.
            QVERIFY(app.typeInto(QStringLiteral("loginPassword"), app.service().ownerPassword()));
            if (screen == QLatin1String("sign-in error")) {
                QVERIFY(app.click(QStringLiteral("loginSubmit")));
                QVERIFY(app.waitFor(QStringLiteral("loginError")));
            } else if (screen == QLatin1String("language sheet")) {
                QVERIFY(app.click(QStringLiteral("loginLanguageButton")));
                QVERIFY(app.waitFor(QStringLiteral("languageRow_sq")));
            } else if (screen == QLatin1String("branch choice")) {
                // Here the sign-in is left to succeed. Waiting for the card with index 2, the
                // third, means the list has been filled and not only the route changed.
                QVERIFY(app.click(QStringLiteral("loginSubmit")));
                QVERIFY(app.waitForRoute(QStringLiteral("/salon-select")));
                QVERIFY(app.waitFor(QStringLiteral("branchCard_2")));
            }
        } else {
            // "shell" needs nothing beyond the dashboard, so only "notifications" goes on from
            // here. It waits for a card and for the button above the list, so that loaded content
            // is walked and not an empty page.
            AppHarness &app = startAtHome(language);
            QVERIFY(app.waitFor(QStringLiteral("dashboardOwner")));
            if (screen == QLatin1String("notifications")) {
                app.router().push(QStringLiteral("/notifications"), QVariant());
                QVERIFY(app.waitFor(QStringLiteral("notificationCard")));
                QVERIFY(app.waitFor(QStringLiteral("markAllReadButton")));
            }
        }
        QTest::qWait(300); // transitions and sheets settle

        const QStringList problems = problemsNowAndAfterSwitchOn();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        const QList<AccessibleNode> nodes = tree();
        QVERIFY(!qv::test::nodesOf(nodes, QAccessible::StaticText).isEmpty());
        // A walk that met no controls would find no problems either, so at least one shown control
        // is required. Each match adds 1. The four roles are a sample, not the full list: check
        // boxes and combo boxes are not counted.
        int interactive = 0;
        for (const AccessibleNode &n : nodes)
            interactive += n.shown()
                && (n.role == QAccessible::Button || n.role == QAccessible::EditableText || n.role == QAccessible::PageTab
                    || n.role == QAccessible::ListItem);
        QVERIFY(interactive > 0);
    }

    // Every screen a route opens, walked the same way (the languages are the
    // rows above; the names here come from the same translated texts).
    void everyRoutedScreenIsReadable_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("pushed");
        // Tabs are switched to with go(), while the routes below are pushed on top of home, as
        // `pushed` tells the test.
        for (const char *tab : {"/home", "/bookings", "/calendar", "/customers", "/more"})
            QTest::addRow("%s", tab) << QString::fromLatin1(tab) << false;
        // The two "first" routes are placeholders. The ids come from the service's seed, which
        // exists only once the app has been made, so the test puts them in later and the row keeps
        // its readable name.
        for (const char *route : {"/bookings/new",
                                  "/bookings/first",
                                  "/customers/new",
                                  "/customers/first",
                                  "/staff",
                                  "/services",
                                  "/company",
                                  "/branches",
                                  "/categories",
                                  "/subcategories",
                                  "/settings",
                                  "/settings/appearance",
                                  "/subscription",
                                  "/reviews",
                                  "/inquiries",
                                  "/notifications",
                                  "/integrations",
                                  "/integrations/booking-link",
                                  "/integrations/embed",
                                  "/integrations/google",
                                  "/integrations/whatsapp",
                                  "/integrations/stripe",
                                  "/reports/daily",
                                  "/reports/overall",
                                  "/payments/new",
                                  "/offers/new"})
            QTest::addRow("%s", route) << QString::fromLatin1(route) << true;
    }
    void everyRoutedScreenIsReadable()
    {
        QFETCH(QString, route);
        QFETCH(bool, pushed);
        AppHarness &app = startAtHome(QStringLiteral("en"));
        QVERIFY(app.waitFor(QStringLiteral("dashboardOwner")));
        const auto &seed = app.service().seed();
        // Changes the row's local copy only. With a first booking of id 5001 the route becomes
        // "/bookings/5001"; a route without the placeholder passes through as it is.
        route.replace(QLatin1String("/bookings/first"), QStringLiteral("/bookings/%1").arg(seed.bookings.first().id));
        route.replace(QLatin1String("/customers/first"), QStringLiteral("/customers/%1").arg(seed.clients.first().id));
        QVERIFY(pushed ? app.router().push(route, QVariant()) : app.router().go(route, QVariant()));
        // Compares with the route after the replacement, so a detail screen must be open for that
        // very id.
        QVERIFY(app.waitForRoute(route));
        // The screen's data arrives and its entrance and transitions end.
        QTest::qWait(1200);

        const QStringList problems = problemsNowAndAfterSwitchOn();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY(!qv::test::nodesOf(tree(), QAccessible::StaticText).isEmpty());
    }

    // The sheets, dialogs, lists and snack bars that screens open: every
    // control in them is named, and they are in the tree a reader walks.
    void everyPopupIsReadable_data()
    {
        // `popup` chooses how the test opens it; `control` is an item that exists once it is open
        // and serves both as the sign to wait for and as the node to check.
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("control"); // an item of the popup that must be exposed
        QTest::newRow("period sheet") << "period sheet"
                                      << "periodRow0";
        QTest::newRow("branch switcher") << "branch switcher"
                                         << "branchTile0";
        QTest::newRow("profile menu") << "profile menu"
                                      << "profile_signOut";
        QTest::newRow("undo snack bar") << "undo snack bar"
                                        << "snackAction";
        QTest::newRow("drop-down list") << "drop-down list"
                                        << "dropdownOption0";
        QTest::newRow("date picker") << "date picker"
                                     << "datePickerNext";
        QTest::newRow("cancel dialog") << "cancel dialog"
                                       << "confirmCancel";
    }
    // Every branch below only opens its popup and ends at the same checks. A new row needs a
    // branch here, or its control never appears and the wait for it fails.
    void everyPopupIsReadable()
    {
        QFETCH(QString, popup);
        QFETCH(QString, control);
        AppHarness &app = startAtHome(QStringLiteral("en"));
        QVERIFY(app.waitFor(QStringLiteral("dashboardOwner")));
        if (popup == QLatin1String("period sheet")) {
            QVERIFY(app.click(QStringLiteral("heroPeriod")));
        } else if (popup == QLatin1String("branch switcher")) {
            QVERIFY(app.click(QStringLiteral("dashboardBusiness")));
        } else if (popup == QLatin1String("profile menu")) {
            QVERIFY(app.click(QStringLiteral("dashboardOwner")));
        } else if (popup == QLatin1String("undo snack bar")) {
            // The page must offer "markCompletedButton", so the booking is picked by its state and
            // branch and not by a fixed id: the first of branch 1 that is still confirmed or
            // pending.
            const auto &bookings = app.service().seed().bookings;
            const auto open = std::find_if(bookings.cbegin(), bookings.cend(), [](const auto &b) {
                return b.branchId == 1 && (b.status == QLatin1String("confirmed") || b.status == QLatin1String("pending"));
            });
            // Has to be checked before `open` is dereferenced for the route: a seed without such a
            // booking gives the end iterator.
            QVERIFY(open != bookings.cend());
            const QString route = QStringLiteral("/bookings/%1").arg(open->id);
            QVERIFY(app.router().push(route, QVariant()));
            QVERIFY(app.waitForRoute(route));
            // Marking the booking as completed is what brings up the snack bar whose action is
            // checked below.
            QVERIFY(app.click(QStringLiteral("markCompletedButton")));
        } else if (popup == QLatin1String("drop-down list") || popup == QLatin1String("date picker")) {
            QVERIFY(app.router().push(QStringLiteral("/bookings/new"), QVariant()));
            QQuickItem *dropdown = app.waitFor(QStringLiteral("serviceDropdown"));
            QVERIFY(dropdown);
            // The services arrive after the form. Opened too early, the list would have no
            // "dropdownOption0" to find; the date picker row waits in the same way before its day
            // card is clicked.
            QTRY_VERIFY(dropdown->property("count").toInt() > 0);
            QVERIFY(app.click(popup == QLatin1String("date picker") ? app.waitFor(QStringLiteral("dayCard")) : dropdown));
        } else if (popup == QLatin1String("cancel dialog")) {
            QVERIFY(app.router().push(QStringLiteral("/subscription"), QVariant()));
            QVERIFY(app.click(QStringLiteral("cancelSubscription")));
        }
        QQuickItem *item = app.waitFor(control);
        QVERIFY2(item, qPrintable(control));
        // Wait until the popup stands still (its entrance has ended).
        QTRY_VERIFY(qv::test::nodeFor(tree(), item) && !qv::test::nodeFor(tree(), item)->name.isEmpty());

        const QStringList problems = problemsNowAndAfterSwitchOn();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // Read again, because the tree walked before the switch-on may no longer describe the
        // items.
        const QList<AccessibleNode> nodes = tree();
        const AccessibleNode *exposed = node(nodes, control);
        QVERIFY(exposed);
        // Being in the tree is not enough: a control exposed as plain text could be read but not
        // operated.
        QVERIFY2(qv::test::isInteractiveRole(exposed->role), qPrintable(exposed->describe()));
    }

    // The fields are named by their labels; the password field exposes its
    // mask only, until the user chooses to show it; the eye is named for what
    // it does, with its state. So too when the screen reader starts after the
    // sign-in screen is up.
    void signInFieldsAndPasswordToggle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("toggle");
        QTest::addColumn<bool>("later"); // accessibility switched on once the fields exist
        QTest::newRow("en") << "en"
                            << "Password"
                            << "Show password" << false;
        QTest::newRow("el") << "el"
                            << "Κωδικός"
                            << "Εμφάνιση κωδικού" << false;
        QTest::newRow("sq") << "sq"
                            << "Fjalëkalimi"
                            << "Shfaq fjalëkalimin" << false;
        QTest::newRow("en, reader started later") << "en"
                                                  << "Password"
                                                  << "Show password" << true;
        QTest::newRow("el, reader started later") << "el"
                                                  << "Κωδικός"
                                                  << "Εμφάνιση κωδικού" << true;
    }
    void signInFieldsAndPasswordToggle()
    {
        QFETCH(QString, language);
        QFETCH(QString, password);
        QFETCH(QString, toggle);
        QFETCH(bool, later);
        // The steps are the same for each row. The form is filled first and only then, for the
        // `later` rows, is accessibility switched on again, so those rows check fields that
        // already hold text.
        AppHarness &app = startSignedOut(language);
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), QStringLiteral("s3cret pass")));
        if (later)
            qv::test::activateAccessibilityAgain();

        QList<AccessibleNode> nodes = tree();
        const AccessibleNode *email = node(nodes, QStringLiteral("loginEmail"));
        QVERIFY(email);
        // The label is the same word in the three languages, so it is compared with a fixed text
        // while the password's label comes from the row.
        QCOMPARE(email->name, QStringLiteral("Email"));
        const AccessibleNode *field = node(nodes, QStringLiteral("loginPassword"));
        QVERIFY(field);
        QCOMPARE(field->role, QAccessible::EditableText);
        QCOMPARE(field->name, password);
        QVERIFY(field->state.passwordEdit);
        // The mask is one bullet (U+2022) for each character: "s3cret pass" has 6 + 1 + 4 = 11.
        // Both value and text are compared, as a reader may ask for either.
        QCOMPARE(field->value, QString(11, QChar(0x2022)));
        QCOMPARE(field->text, QString(11, QChar(0x2022)));
        // The secret is given by hand because this password was made up for the test; secrets()
        // lists the account's own one.
        QVERIFY(qv::test::accessibilityProblems(nodes, {QStringLiteral("s3cret")}).isEmpty());

        const AccessibleNode *eye = node(nodes, QStringLiteral("loginPasswordToggle"));
        QVERIFY(eye);
        QCOMPARE(eye->name, toggle);
        // The eye is a check box and not a button, so that a reader announces its state along with
        // its name.
        QCOMPARE(eye->role, QAccessible::CheckBox);
        QVERIFY(eye->state.checkable);
        QVERIFY(!eye->state.checked);
        QVERIFY(eye->state.focusable);

        // Shown on screen at the user's request: shown to assistive technology too.
        QVERIFY(app.click(QStringLiteral("loginPasswordToggle")));
        // Waits for the state, not for a fixed time, and reads the node anew on each try.
        QTRY_VERIFY(nodeNow(QStringLiteral("loginPasswordToggle")).state.checked);
        // The list is replaced here, so the pointers taken from the old one (email, field, eye)
        // are not used after this; the nodes are looked up again.
        nodes = tree();
        // The name stays "Show password" while the password is shown. Only the checked state
        // changes, otherwise a reader would hear "Hide password, checked".
        QCOMPARE(node(nodes, QStringLiteral("loginPasswordToggle"))->name, toggle);
        QCOMPARE(node(nodes, QStringLiteral("loginPassword"))->name, password);
        // The field must stop calling itself a password field as well as give its text, so that
        // both agree with the screen.
        QVERIFY(!node(nodes, QStringLiteral("loginPassword"))->state.passwordEdit);
        QCOMPARE(node(nodes, QStringLiteral("loginPassword"))->value, QStringLiteral("s3cret pass"));

        // The second click has to undo both: the mark on the eye and the clear text in the field.
        QVERIFY(app.click(QStringLiteral("loginPasswordToggle")));
        QTRY_VERIFY(!nodeNow(QStringLiteral("loginPasswordToggle")).state.checked);
        QCOMPARE(nodeNow(QStringLiteral("loginPassword")).value, QString(11, QChar(0x2022)));
    }

    // Headings, labels and the reason a sign-in failed can be heard.
    void signInTextsAndErrorAreExposed()
    {
        // Reads the texts on the untouched form first, then makes a sign-in fail and looks for its
        // message.
        AppHarness &app = startSignedOut(QStringLiteral("en"));
        QList<AccessibleNode> nodes = tree();
        // The texts are decoded as UTF-8 because the last one holds a middle dot. The text is also
        // the failure message, so a missing one is named.
        for (const char *text : {"Sign in", "Sign in to manage your salon", "Email", "Password", "Orv · Salon owner app"})
            QVERIFY2(!qv::test::nodesOf(nodes, QAccessible::StaticText, QString::fromUtf8(text)).isEmpty(), text);
        // A button's label is its name, not a second text to read.
        QCOMPARE(qv::test::nodesOf(nodes, QAccessible::StaticText, QStringLiteral("English")).size(), 0);

        ScriptedReply refused;
        refused.status = 422;
        refused.message = QStringLiteral("These credentials do not match our records.");
        // The scripted answer decides the outcome. The test can thus compare the exposed alert
        // with the very message it put into the reply.
        app.service().script("POST", QStringLiteral("/auth/login"), refused);
        QVERIFY(app.typeInto(QStringLiteral("loginEmail"), app.service().ownerEmail()));
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), QStringLiteral("wrong")));
        QVERIFY(app.click(QStringLiteral("loginSubmit")));
        QVERIFY(app.waitFor(QStringLiteral("loginError")));
        nodes = tree();
        // Exactly one: none would leave the user without the reason, and two would have it read
        // twice.
        QCOMPARE(qv::test::nodesOf(nodes, QAccessible::AlertMessage, *refused.message).size(), 1);
    }

    // A branch card is heard as it is seen: branch, location and badge.
    void branchCardsAreNamedWithLocationAndBadge()
    {
        AppHarness &app = startSignedOut(QStringLiteral("en"));
        QVERIFY(app.typeInto(QStringLiteral("loginEmail"), app.service().ownerEmail()));
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), app.service().ownerPassword()));
        QVERIFY(app.click(QStringLiteral("loginSubmit")));
        // The last of the three cards to be read; once it is there the loop below can look up all
        // of them.
        QVERIFY(app.waitFor(QStringLiteral("branchCard_2")));
        const QList<AccessibleNode> nodes = tree();
        QStringList names;
        for (const char *card : {"branchCard_0", "branchCard_1", "branchCard_2"}) {
            const AccessibleNode *n = node(nodes, QString::fromLatin1(card));
            QVERIFY(n);
            QCOMPARE(n->role, QAccessible::Button);
            names << n->name;
        }
        // The whole list is compared, which also fixes the order of the cards. A name is made of
        // the place and, after the dot, the badge: the first card is "Main", the other two
        // "Branch". Place names keep their own script although the app runs in English.
        QCOMPARE(names,
                 (QStringList{QStringLiteral("Kalamaria, Θεσσαλονίκη, Ελλάδα · Main"),
                              QStringLiteral("Blloku, Tiranë, Shqipëri · Branch"),
                              QStringLiteral("Limassol Marina, Limassol, Cyprus · Branch")}));
        // The card's own texts are not read a second time.
        QVERIFY(qv::test::nodesOf(nodes, QAccessible::StaticText, QStringLiteral("Kalamaria")).isEmpty());
    }

    // While its request runs, a button is exposed as unavailable.
    void buttonInFlightIsExposedDisabled()
    {
        // Sets up the app by hand because neither helper ends on the branch choice: the session is
        // stored without the second argument, so the start stops at "/salon-select".
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        app.storeSession(app.service().ownerEmail());
        QVERIFY(app.start());
        QVERIFY(app.waitForRoute(QStringLiteral("/salon-select")));
        // The sign-out stays in flight until the busy button has been read.
        const auto gate = std::make_shared<qv::test::ReplyGate>();
        // The gate is shared between the test and the scripted reply: the answer to the sign-out
        // is held back until gate->open() below. Without it the request could end before the busy
        // state had been read.
        ScriptedReply held;
        held.gate = gate;
        app.service().script("POST", QStringLiteral("/auth/logout"), held);
        QQuickItem *signOut = app.waitFor(QStringLiteral("salonSelectSignOut"));
        QVERIFY(signOut);
        // The role is checked before the state, which shows that the button has a node at all; an
        // empty node from nodeNow() would tell nothing about being enabled.
        QCOMPARE(nodeNow(QStringLiteral("salonSelectSignOut")).role, QAccessible::Button);
        QVERIFY(!nodeNow(QStringLiteral("salonSelectSignOut")).state.disabled);
        QVERIFY(app.click(signOut));
        // The item's own property tells that the request has begun; only then must the exposed
        // state say the same.
        QTRY_VERIFY(signOut->property("busy").toBool());
        // One reading serves both checks, so state and name belong to the same moment. The name
        // must still be "Sign out" while the button is busy.
        const AccessibleNode busy = nodeNow(QStringLiteral("salonSelectSignOut"));
        QVERIFY(busy.state.disabled);
        QCOMPARE(busy.name, QStringLiteral("Sign out"));
        // Lets the held answer through. Reaching "/login" shows that the request was only waiting
        // and that the sign-out then completes.
        gate->open();
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
    }

    // The shell's destinations are heard as page tabs, the current one (and
    // only it) selected, in the side rail and in the bottom bar, also when
    // the screen reader starts after the app; the state follows a switch.
    void shellTabsArePageTabsWithTheCurrentSelected_data()
    {
        // The width decides which of the two navigations is laid out: 1000 for the side rail, 600
        // for the bottom bar. The prefix and a number from 0 to 4 give the tabs' object names.
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("later"); // accessibility switched on once the tabs exist
        QTest::newRow("side rail") << 1000 << "railTab" << false;
        QTest::newRow("bottom bar") << 600 << "barTab" << false;
        QTest::newRow("side rail, reader started later") << 1000 << "railTab" << true;
        QTest::newRow("bottom bar, reader started later") << 600 << "barTab" << true;
    }
    void shellTabsArePageTabsWithTheCurrentSelected()
    {
        QFETCH(int, width);
        QFETCH(QString, prefix);
        QFETCH(bool, later);
        AppHarness &app = startAtHome(QStringLiteral("en"));
        app.resize(width);
        // Waiting for the tab with index 4, the last of five, comes after the resize, since the
        // change of width is what brings in the right navigation.
        QVERIFY(app.waitFor(prefix + QLatin1Char('4')));
        if (later)
            qv::test::activateAccessibilityAgain();
        // Each tab as heard: its name, "tab" for its role, a mark when selected.
        const auto tabs = [&] {
            const QList<AccessibleNode> nodes = tree();
            QStringList heard;
            for (int i = 0; i < 5; ++i) {
                const AccessibleNode *n = node(nodes, prefix + QString::number(i));
                if (!n)
                    heard << QStringLiteral("(none)");
                else
                    heard << n->name
                            + (n->role == QAccessible::PageTab ? QStringLiteral(" tab") : QStringLiteral(" (not a tab)"))
                            + (n->state.selected ? QStringLiteral(" ✓") : QString());
            }
            return heard;
        };
        // Comparing the full list proves both halves of the rule: the current tab is marked, and
        // no other one is.
        QCOMPARE(tabs(),
                 (QStringList{QStringLiteral("Home tab ✓"), QStringLiteral("Bookings tab"), QStringLiteral("Calendar tab"),
                              QStringLiteral("Clients tab"), QStringLiteral("More tab")}));
        // The switch itself goes through the router: a tap on the bottom bar
        // can be lost after earlier cases (noted for a fix of its own).
        QVERIFY(app.router().go(QStringLiteral("/calendar"), QVariant()));
        // Tried repeatedly, because the selection moves only after the router's change has reached
        // the tabs. Home must lose its mark as Calendar gains one.
        QTRY_COMPARE(tabs(),
                     (QStringList{QStringLiteral("Home tab"), QStringLiteral("Bookings tab"), QStringLiteral("Calendar tab ✓"),
                                  QStringLiteral("Clients tab"), QStringLiteral("More tab")}));
    }

    // A drop-down is heard with what it chooses and the choice it shows
    // ("Service: Haircut"), before and after the user picks another one.
    void dropDownsSayTheirChoice_data()
    {
        // `label` is the part before the colon only; the choice after it depends on the data and
        // is read from the control while the test runs.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("dropdown");
        QTest::addColumn<QString>("label");
        QTest::newRow("booking to pay") << "/payments/new"
                                        << "bookingDropdown"
                                        << "Booking";
        QTest::newRow("client of a booking") << "/bookings/new"
                                             << "clientDropdown"
                                             << "Client";
        QTest::newRow("service of a booking") << "/bookings/new"
                                              << "serviceDropdown"
                                              << "Service";
        QTest::newRow("time of a booking") << "/bookings/new"
                                           << "slotDropdown"
                                           << "Date & time";
        QTest::newRow("service of an offer") << "/offers/new"
                                             << "offerServiceDropdown"
                                             << "Service (optional)";
        QTest::newRow("revenue period") << "/home"
                                        << "heroPeriod"
                                        << "Revenue period";
        QTest::newRow("overview period") << "/home"
                                         << "overviewPeriod"
                                         << "Revenue overview";
        QTest::newRow("top services period") << "/home"
                                             << "rankingPeriod"
                                             << "Top services";
    }
    void dropDownsSayTheirChoice()
    {
        QFETCH(QString, route);
        QFETCH(QString, dropdown);
        QFETCH(QString, label);
        AppHarness &app = startAtHome(QStringLiteral("en"));
        QVERIFY(app.waitFor(QStringLiteral("dashboardOwner")));
        // The dashboard's own drop-downs are already on the screen; the others need their form
        // opened first.
        if (route != QLatin1String("/home")) {
            QVERIFY(app.router().push(route, QVariant()));
            QVERIFY(app.waitForRoute(route));
        }
        QQuickItem *control = app.waitFor(dropdown, 8000);
        QVERIFY(control);
        // There are two kinds: a combo box with a popup of its own, and a control that opens the
        // sheet of periods. The class decides how to wait for the options and how to pick one.
        const bool list = control->inherits("QQuickComboBox");
        if (list) // there is another option to pick
            QTRY_VERIFY(control->property("count").toInt() > control->property("currentIndex").toInt() + 1);
        // The text on the screen is the measure: the exposed name must repeat it after the label.
        // An empty one would make that comparison worthless.
        const QString before = control->property("displayText").toString();
        QVERIFY(!before.isEmpty());
        AccessibleNode heard = nodeNow(dropdown);
        QCOMPARE(heard.role, QAccessible::ComboBox);
        QCOMPARE(heard.name, label + QStringLiteral(": ") + before);

        // Another choice, with the keyboard as a screen reader's user makes it.
        control->forceActiveFocus(Qt::TabFocusReason);
        app.pressKey(Qt::Key_Space);
        if (list) {
            auto *popup = control->property("popup").value<QObject *>();
            QVERIFY(popup);
            // The arrow key must not be sent before the list is open, or it would not move through
            // the open list.
            QTRY_VERIFY(popup->property("opened").toBool());
            app.pressKey(Qt::Key_Down);
            app.pressKey(Qt::Key_Return);
        } else {
            // The sheet of periods is up once it has put the focus on a row.
            QTRY_VERIFY(app.focusItem() && app.focusItem()->objectName().startsWith(QLatin1String("periodRow")));
            QQuickItem *other = nullptr;
            // Stops at the first row that does not show the present choice, or when find() gives
            // no item for the next number. If row 0 is the present choice, row 1 is taken.
            for (int i = 0; QQuickItem *row = app.find(QStringLiteral("periodRow%1").arg(i)); ++i)
                if (row->property("modelData").toString() != before) {
                    other = row;
                    break;
                }
            QVERIFY(other);
            QVERIFY(app.click(other));
        }
        // The choice takes effect after the key or click has been handled. Only once the shown
        // text differs is it read as the new choice.
        QTRY_VERIFY(control->property("displayText").toString() != before);
        const QString after = control->property("displayText").toString();
        // The earlier node still holds the old name, so it is read again before the comparison.
        heard = nodeNow(dropdown);
        QCOMPARE(heard.name, label + QStringLiteral(": ") + after);
        const QStringList problems = problemsNowAndAfterSwitchOn();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The walks above switched accessibility on again; the role and the full name, with the
        // new choice, must have survived that.
        QCOMPARE(nodeNow(dropdown).role, QAccessible::ComboBox);
        QCOMPARE(nodeNow(dropdown).name, label + QStringLiteral(": ") + after);
    }

    // The language rows say which language each is and which one is in force.
    void languageRowsAreNamedAndChecked()
    {
        // Greek is used so that a language's own name and its translated name differ for at least
        // some rows.
        AppHarness &app = startSignedOut(QStringLiteral("el"));
        QVERIFY(app.click(QStringLiteral("loginLanguageButton")));
        QVERIFY(app.waitFor(QStringLiteral("languageRow_sq")));
        const QList<AccessibleNode> nodes = tree();
        QStringList rows;
        // Fixes the order of the names for the comparison; each row is looked up by its language
        // code.
        for (const char *code : {"en", "el", "sq"}) {
            const AccessibleNode *n = node(nodes, QStringLiteral("languageRow_") + QLatin1String(code));
            QVERIFY(n);
            rows << n->name + (n->state.checked ? QStringLiteral(" ✓") : QString());
        }
        // Each name is the language's own name followed by its name in the app's language: "Shqip,
        // Αλβανικά". For Greek itself the two are the same word, and only that row is checked.
        QCOMPARE(rows,
                 (QStringList{QStringLiteral("English, Αγγλικά"), QStringLiteral("Ελληνικά, Ελληνικά ✓"),
                              QStringLiteral("Shqip, Αλβανικά")}));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output is included at the end, where the
// class is already defined.
QV_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
