// The bookings screens as a screen reader reads them, in each language: every
// interactive item named (never by an icon ligature), the texts exposed, and
// the chips' and tabs' chosen states as the screen shows them.

#include "accessibility_walk.h"
#include "app_harness.h"
#include "test_main.h"

#include <QQuickItem>
#include <QQuickView>

using qv::test::AccessibleNode;
using qv::test::AppHarness;

class BookingsAccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    // Builds a new app for each call. The session is stored before start(), so the app finds it on
    // starting and can reach /home without a login; the language is changed only once that screen
    // is up.
    AppHarness &startAtHome(const QString &language)
    {
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
        // QVERIFY expands to a bare return, which a function returning a reference cannot contain,
        // so each check sits in a lambda of its own. A failure is recorded but leaves only the
        // lambda.
        [&] { QVERIFY(app.start(QSize(1000, 1200))); }();
        [&] { QVERIFY(app.waitForRoute(QStringLiteral("/home"))); }();
        app.setLanguage(language);
        return app;
    }

    // Picks a booking that is confirmed and still ahead by the service's clock, as the detail test
    // waits for markCompletedButton. Gives an empty text if the seed has none.
    QString openBookingId() const
    {
        for (const auto &b : m_app->service().seed().bookings)
            if (b.status == qv::test::bookingStatus::confirmed && b.startsAt > m_app->service().now())
                return QString::number(b.id);
        return {};
    }

private slots:
    void initTestCase() { qv::test::activateAccessibility(); }
    void cleanup() { m_app.reset(); }

    void everyScreenIsReadable_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("language");
        for (const char *screen : {"list", "detail", "form"})
            for (const char *language : {"en", "el", "sq"})
                QTest::addRow("%s %s", screen, language) << QString::fromLatin1(screen) << QString::fromLatin1(language);
    }
    void everyScreenIsReadable()
    {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        AppHarness &app = startAtHome(language);
        if (screen == QLatin1String("list")) {
            app.router().go(QStringLiteral("/bookings?filter=all"));
            QVERIFY(app.waitFor(QStringLiteral("bookingsList")));
            QTRY_VERIFY(!app.find(QStringLiteral("bookingsSkeleton")));
        } else if (screen == QLatin1String("detail")) {
            app.router().push(QStringLiteral("/bookings/") + openBookingId());
            QVERIFY(app.waitFor(QStringLiteral("markCompletedButton")));
        } else {
            app.router().push(QStringLiteral("/bookings/new"));
            QVERIFY(app.waitFor(QStringLiteral("createBookingButton")));
            // The staff chips depend on loaded data, so the form is walked only once the first one
            // is there.
            QVERIFY(app.waitFor(QStringLiteral("staffChip_1")));
        }
        QTest::qWait(900); // transitions and entrances settle

        const QList<AccessibleNode> nodes = qv::test::accessibleTree(&app.view());
        const QStringList problems = qv::test::accessibilityProblems(nodes, {app.service().ownerPassword()});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // An empty tree would have no problems either; this makes sure that there were texts to
        // judge.
        QVERIFY(!qv::test::nodesOf(nodes, QAccessible::StaticText).isEmpty());
    }

    // The chosen filter chip, staff chip and client tab say they are chosen.
    void chosenStatesAreExposed()
    {
        AppHarness &app = startAtHome(QStringLiteral("en"));
        app.router().go(QStringLiteral("/bookings?filter=upcoming"));
        QVERIFY(app.waitFor(QStringLiteral("bookingsChip2")));
        // Walks the tree afresh on every call, so QTRY_VERIFY sees a state that changes late. An
        // item without a node gives a state with no flag set, and the retry goes on.
        auto stateOf = [&app](const QString &name) {
            const QList<AccessibleNode> nodes = qv::test::accessibleTree(&app.view());
            const AccessibleNode *node = qv::test::nodeFor(nodes, app.find(name));
            return node ? node->state : QAccessible::State{};
        };
        // The filter in the route, not a click, chooses this chip; its neighbour must stay
        // unchecked.
        QTRY_VERIFY(stateOf(QStringLiteral("bookingsChip2")).checked);
        QVERIFY(!stateOf(QStringLiteral("bookingsChip1")).checked);

        app.router().push(QStringLiteral("/bookings/new"));
        QVERIFY(app.waitFor(QStringLiteral("staffChip_1")));
        QVERIFY(stateOf(QStringLiteral("modeExisting")).checked);
        QVERIFY(app.click(QStringLiteral("staffChip_1")));
        QTRY_VERIFY(stateOf(QStringLiteral("staffChip_1")).checked);
        QVERIFY(app.click(QStringLiteral("modeNewClient")));
        QTRY_VERIFY(stateOf(QStringLiteral("modeNewClient")).checked);
        // The two tabs exclude each other: choosing one must also clear the state read as checked
        // above.
        QVERIFY(!stateOf(QStringLiteral("modeExisting")).checked);
    }
};

QV_TEST_MAIN(BookingsAccessibilityTest)
#include "tst_bookings_accessibility.moc"
