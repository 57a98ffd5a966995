// The dashboard through the real screens against the fake service: the
// arrangement by width, the hero's period, the branch switch (every card
// reloads, no old figures in between), the switcher's retry, sign-out from
// the profile menu, and an offline start from the disk copies.

#include "app_harness.h"
#include "test_main.h"

#include "core/cache/disk_cache.h"
#include "core/widgets/snack_host.h"
#include "features/auth/data/auth_providers.h"
#include "features/dashboard/data/dashboard_providers.h"
#include "features/dashboard/presentation/dashboard_controller.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qv;
using namespace qv::test;

namespace {
QString text(AppHarness &app, const QString &name)
{
    QQuickItem *item = app.find(name);
    return item ? textOf(item) : QString();
}

// The summary as the service would send it, with the revenue texts changed,
// held back until `gate` opens, so a test can see what shows while it loads.
ScriptedReply summaryWith(const QString &revenue, std::shared_ptr<qv::test::ReplyGate> gate, int times = -1)
{
    ScriptedReply reply;
    reply.gate = std::move(gate);
    reply.times = times;
    reply.edit = [revenue](boost::json::object &body) {
        boost::json::object &data = body["data"].as_object();
        data["revenue"].as_object()["formatted"] = revenue.toStdString();
        data["stats"].as_object()["pending_payments_formatted"] = revenue.toStdString();
    };
    return reply;
}

QList<QString> summaryPeriods(AppHarness &app)
{
    QList<QString> periods;
    for (const RecordedRequest &r : app.service().requestsTo("GET", QStringLiteral("/dashboard/summary")))
        periods.append(r.queryValue(QStringLiteral("period")));
    return periods;
}

// Scrolls the dashboard's body until the item of that name is in view, then taps it.
bool tap(AppHarness &app, const QString &name)
{
    QQuickItem *item = app.waitFor(name);
    if (!item)
        return false;
    QTest::qWait(300); // a sheet's rise ends
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable"))
            continue;
        QQuickItem *content = p->property("contentItem").value<QQuickItem *>();
        const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal maxY = std::max<qreal>(0, p->property("contentHeight").toReal() - p->height());
        p->setProperty("contentY", std::clamp<qreal>(y - p->height() / 3, 0, maxY));
        QTest::qWait(50);
        break;
    }
    // A sheet may still be rising into place: wait until the item stands still in view.
    QPointF last(-1, -1);
    (void)QTest::qWaitFor(
        [&] {
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            const bool still = centre == last;
            last = centre;
            QTest::qWait(40);
            return still && centre.y() >= 0 && centre.y() < app.view().height();
        },
        qv::test::patienceMs);
    return app.click(item);
}

DashboardController *controllerOf(AppHarness &app)
{
    QQuickItem *screen = app.waitFor(QStringLiteral("dashboardScreen"));
    return screen ? screen->property("controller").value<DashboardController *>() : nullptr;
}
} // namespace

class DashboardScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    AppHarness &startAtHome(QSize size = QSize(1000, 760))
    {
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
        [&] { QVERIFY(app.start(size)); }();
        [&] { QVERIFY(app.waitForRoute(QStringLiteral("/home"))); }();
        return app;
    }

    // Waits until the hero and the stat cards show the service's figures.
    bool waitForFigures(AppHarness &app)
    {
        const bool ok = QTest::qWaitFor(
            [&] {
                return app.find(QStringLiteral("heroRevenue")) && app.find(QStringLiteral("statValue0"))
                    && text(app, "statValue0") != "—";
            },
            qv::test::patienceMs);
        if (!ok)
            qWarning() << "Still on" << app.route() << "showing" << app.visibleTexts();
        return ok;
    }

private slots:
    void init()
    {
        DiskCache::clear();
        SnackHost::instance()->clear();
    }
    void cleanup()
    {
        m_app.reset();
        SnackHost::instance()->clear();
    }

    // A restored session lands on the real dashboard, which asks for the
    // summary once and shows its figures in every card.
    void restoredSessionShowsTheFigures()
    {
        AppHarness &app = startAtHome();
        QVERIFY(waitForFigures(app));
        DashboardController *controller = controllerOf(app);
        QVERIFY(controller);
        QCOMPARE(summaryPeriods(app), QList<QString>{QStringLiteral("today")});
        // The warm-up of the other front-desk tabs, once each.
        QTRY_VERIFY(!app.service().requestsTo("GET", QStringLiteral("/clients")).isEmpty());
        QStringList warmed;
        for (const RecordedRequest &r : app.service().requestsTo("GET", QStringLiteral("/appointments")))
            warmed << r.queryValue(QStringLiteral("filter")) + QLatin1Char(' ') + r.queryValue(QStringLiteral("from"));
        QVERIFY(warmed.contains(QStringLiteral("today ")));
        QVERIFY(warmed.contains(QStringLiteral("upcoming ")));
        const QDate today = QDate::currentDate();
        QVERIFY(warmed.contains(QStringLiteral("all ") + today.toString(QStringLiteral("yyyy-MM-dd"))));
        QVERIFY(warmed.contains(QStringLiteral("all ")
                                + today.addDays(1 - today.dayOfWeek()).toString(QStringLiteral("yyyy-MM-dd"))));

        const QList<StatRow> stats = controller->statRows();
        QCOMPARE(stats.size(), 4);
        QVERIFY(stats[0].value != QStringLiteral("—"));
        QVERIFY(stats[0].hint.endsWith(QStringLiteral(" upcoming")));
        QCOMPARE(stats[3].accent, QStringLiteral("tealDark"));
        QVERIFY(!controller->scheduleRows().isEmpty() || app.find(QStringLiteral("scheduleEmpty")));
        QVERIFY(!controller->barRows().isEmpty());
        QVERIFY(!controller->serviceRows().isEmpty());
        QCOMPARE(controller->serviceRows().first().share, 1.0);
        QVERIFY(app.find(QStringLiteral("heroLiveDot")));
        QCOMPARE(text(app, "heroOverline"), QStringLiteral("TODAY REVENUE"));
        // The header: brand and branch of the session.
        QCOMPARE(text(app, "dashboardBrand"), app.service().seed().tenant.name);
        QCOMPARE(text(app, "dashboardBranch"), app.service().seed().branches.at(0).name);
    }

    // Two columns from a body of 840; the stat cards in one row from 720.
    void arrangementFollowsTheBodyWidth_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("phone") << 420;
        QTest::newRow("tablet, bottom bar") << 860;
        QTest::newRow("just under the rail") << 899;
        QTest::newRow("rail, narrow body") << 920;
        QTest::newRow("desktop") << 1280;
    }
    void arrangementFollowsTheBodyWidth()
    {
        QFETCH(int, windowWidth);
        AppHarness &app = startAtHome(QSize(windowWidth, 800));
        QVERIFY(waitForFigures(app));
        QQuickItem *body = app.waitFor(QStringLiteral("dashboardBody"));
        QVERIFY(body);
        const bool wide = body->width() >= 840;
        QTRY_VERIFY(app.find(wide ? QStringLiteral("dashboardWide") : QStringLiteral("dashboardNarrow")));
        QVERIFY(!app.find(wide ? QStringLiteral("dashboardNarrow") : QStringLiteral("dashboardWide")));

        QQuickItem *stats = app.waitFor(QStringLiteral("statsRow"));
        QVERIFY(stats);
        QQuickItem *first = app.waitFor(QStringLiteral("statCard0"));
        QQuickItem *third = app.waitFor(QStringLiteral("statCard2"));
        QVERIFY(first && third);
        const bool oneRow = stats->width() >= 720;
        QCOMPARE(qFuzzyCompare(first->y() + 1, third->y() + 1), oneRow);

        // The long branch name from a window 400 wide.
        const QString branch = text(app, "dashboardBranch");
        QVERIFY(!branch.isEmpty());
    }

    // A screen is made at width 0 and sized afterwards (a stack's page, a
    // view's root): the body waits for its width, so a wide window builds the
    // two columns alone, never the narrow list first.
    void bodyIsBuiltOnceForItsWidth()
    {
        AppHarness &app = startAtHome();
        QQmlComponent component(app.view().engine(),
                                QUrl(QStringLiteral("qrc:/Quilvane/features/dashboard/presentation/DashboardScreen.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> made(component.create());
        auto *screen = qobject_cast<QQuickItem *>(made.get());
        QVERIFY(screen);
        QCOMPARE(screen->width(), 0.0);
        auto *loader = screen->findChild<QObject *>(QStringLiteral("dashboardBodyLoader"));
        QVERIFY(loader);
        QCOMPARE(loader->property("item").value<QObject *>(), nullptr);

        QSignalSpy loaded(loader, SIGNAL(loaded()));
        screen->setParentItem(app.view().contentItem());
        screen->setSize(QSizeF(1200, 700));
        QCOMPARE(loaded.count(), 1);
        auto *body = loader->property("item").value<QObject *>();
        QVERIFY(body);
        QCOMPARE(body->objectName(), QStringLiteral("dashboardWide"));

        // Narrowed, the list takes the columns' place.
        screen->setWidth(600);
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(loader->property("item").value<QObject *>()->objectName(), QStringLiteral("dashboardNarrow"));
    }

    // A language switch rewrites the texts the controller made, in place.
    void languageSwitchRewritesTheCards()
    {
        AppHarness &app = startAtHome();
        QVERIFY(waitForFigures(app));
        DashboardController *controller = controllerOf(app);
        app.setLanguage(QStringLiteral("el"));
        QTRY_COMPARE(controller->statRows().at(0).label, QStringLiteral("Σημερινές κρατήσεις"));
        QCOMPARE(controller->hero().periodLabel, QStringLiteral("Σήμερα"));
        QCOMPARE(controller->hero().overline, QStringLiteral("ΕΣΟΔΑ ΣΗΜΕΡΑ"));
        QCOMPARE(controller->overview().periodLabel, QStringLiteral("Αυτή την εβδομάδα"));
        QVERIFY(controller->serviceRows().first().bookings.endsWith(QStringLiteral(" κρατήσεις")));
        app.setLanguage(QStringLiteral("sq"));
        QTRY_COMPARE(controller->statRows().at(0).label, QStringLiteral("Rezervimet e sotme"));
        QCOMPARE(controller->plan().title.left(15), QStringLiteral("Jeni në planin "));
    }

    // The hero asks for its own period; "…" until it arrives; choosing the
    // current period again asks nothing.
    void heroPeriodChange()
    {
        AppHarness &app = startAtHome();
        QVERIFY(waitForFigures(app));
        const auto gate = std::make_shared<qv::test::ReplyGate>();
        app.service().script("GET", QStringLiteral("/dashboard/summary"), summaryWith(QStringLiteral("€4.321"), gate));

        QVERIFY(tap(app, QStringLiteral("heroPeriod")));
        QVERIFY(tap(app, QStringLiteral("periodRow1")));
        QTRY_COMPARE(text(app, "heroOverline"), QStringLiteral("THIS WEEK REVENUE"));
        QVERIFY(!app.find(QStringLiteral("heroLiveDot")));
        QTRY_COMPARE(text(app, "heroMark"), QStringLiteral("…"));
        gate->open();
        QTRY_VERIFY(app.find(QStringLiteral("heroRevenue")));
        QTRY_COMPARE(app.find(QStringLiteral("heroRevenue"))->property("text").toString(), QStringLiteral("€4.321"));
        QCOMPARE(summaryPeriods(app), (QList<QString>{QStringLiteral("today"), QStringLiteral("week")}));

        // The same period again: no request.
        QVERIFY(tap(app, QStringLiteral("heroPeriod")));
        QVERIFY(tap(app, QStringLiteral("periodRow1")));
        QTRY_VERIFY(!app.find(QStringLiteral("periodRow1")));
        QTest::qWait(200);
        QCOMPARE(summaryPeriods(app).size(), 2);
        // The stat cards still read "today".
        QVERIFY(text(app, "statValue1") != QStringLiteral("€4.321"));
    }

    // A failed period shows "—"; going back to a loaded one shows it at once.
    void heroFailedPeriod()
    {
        AppHarness &app = startAtHome();
        QVERIFY(waitForFigures(app));
        DashboardController *controller = controllerOf(app);
        const QString todays = controller->hero().revenue;
        app.service().script("GET", QStringLiteral("/dashboard/summary"), ScriptedReply{.status = 500});
        controller->pickPeriod(DashboardController::Hero, QStringLiteral("This year"));
        QTRY_COMPARE(controller->hero().revenue, QStringLiteral("—"));
        QVERIFY(controller->hero().secondLine.isEmpty());
        controller->pickPeriod(DashboardController::Hero, QStringLiteral("Today"));
        QCOMPARE(controller->hero().revenue, todays);
    }

    // The overview and the ranking choose among the periods of the block,
    // without a request.
    void cardPeriodsAskNothing()
    {
        AppHarness &app = startAtHome();
        QVERIFY(waitForFigures(app));
        DashboardController *controller = controllerOf(app);
        const int before = summaryPeriods(app).size();
        QVERIFY(tap(app, QStringLiteral("overviewPeriod")));
        QVERIFY(tap(app, QStringLiteral("periodRow2")));
        QTRY_COMPARE(controller->overview().periodLabel, QStringLiteral("Last 30 days"));
        QVERIFY(controller->overview().comparison.endsWith(QStringLiteral(" vs prior 30 days"))
                || controller->overview().comparison == QStringLiteral("Nothing to compare with yet"));
        controller->pickPeriod(DashboardController::Ranking, QStringLiteral("This year"));
        QCOMPARE(controller->topServices().periodLabel, QStringLiteral("This year"));
        QCOMPARE(summaryPeriods(app).size(), before);
    }

    // Another branch: every card goes back to its placeholder (never the
    // previous branch's figures) until the new branch's figures arrive.
    void branchSwitchReloadsWithoutOldFigures()
    {
        AppHarness &app = startAtHome();
        QVERIFY(waitForFigures(app));
        DashboardController *controller = controllerOf(app);
        const QString oldPending = controller->statRows().at(1).value;
        const QString oldRevenue = controller->hero().revenue;
        QVERIFY(oldPending != QStringLiteral("—"));


        const auto gate = std::make_shared<qv::test::ReplyGate>();
        app.service().script("GET", QStringLiteral("/dashboard/summary"), summaryWith(QStringLiteral("€777"), gate));
        app.service().clearRequests();
        // A keyring that takes its time: the summary is invalidated again
        // after the switch, while the new branch's figures still load.
        app.store().writeDelayMs = 100;
        QVERIFY(app.click(QStringLiteral("dashboardBusiness")));
        QVERIFY(app.waitFor(QStringLiteral("branchTile0")));
        QVERIFY(controller->branchRows().at(0).selected);
        // What every frame drawn once the session is at the new branch shows.
        const QString newBranch = app.service().seed().branches.at(1).name;
        QStringList seen;
        QObject probe;
        connect(&app.view(), &QQuickWindow::frameSwapped, &probe, [&] {
            if (controller->header().branch == newBranch)
                seen << controller->statRows().at(1).value << controller->hero().revenue;
        });
        QVERIFY(tap(app, QStringLiteral("branchTile1")));

        // While the new figures load: placeholders only.
        QTRY_COMPARE(controller->today()->state(), state::ProviderWatcher::Loading);
        QCOMPARE(controller->statRows().at(1).value, QStringLiteral("—"));
        QCOMPARE(controller->hero().revenue, QStringLiteral("…"));
        QVERIFY(app.find(QStringLiteral("scheduleSkeleton")));
        gate->open();
        QTRY_COMPARE(controller->statRows().at(1).value, QStringLiteral("€777"));
        QTRY_COMPARE(controller->hero().revenue, QStringLiteral("€777"));
        QTRY_COMPARE(text(app, "dashboardBranch"), newBranch);
        QVERIFY(!seen.isEmpty());

        for (const QString &value : std::as_const(seen)) {
            QVERIFY2(value != oldPending && value != oldRevenue, qPrintable(value));
        }
        // One request for "today" for the new branch.
        QVERIFY(summaryPeriods(app).count(QStringLiteral("today")) >= 1);
    }

    // Picking the branch already selected changes nothing and asks nothing.
    void sameBranchAsksNothing()
    {
        AppHarness &app = startAtHome();
        QVERIFY(waitForFigures(app));
        app.service().clearRequests();
        QVERIFY(app.click(QStringLiteral("dashboardBusiness")));
        QVERIFY(tap(app, QStringLiteral("branchTile0")));
        QTest::qWait(300);
        QVERIFY2(summaryPeriods(app).isEmpty(), qPrintable(summaryPeriods(app).join(QLatin1Char(','))));
        QCOMPARE(controllerOf(app)->today()->state(), state::ProviderWatcher::Content);
    }

    // A failed branch list says so and opens nothing; the next tap loads it again.
    void switcherRetriesAfterAFailure()
    {
        AppHarness &app = startAtHome();
        QVERIFY(waitForFigures(app));
        app.container().invalidate(branchesProvider);
        app.service().script("GET", QStringLiteral("/branches"), ScriptedReply{.status = 500, .times = 1});

        QVERIFY(app.click(QStringLiteral("dashboardBusiness")));
        QTRY_COMPARE(SnackHost::instance()->message(), QStringLiteral("Could not load branches"));
        QVERIFY(!app.find(QStringLiteral("branchTile0")));

        SnackHost::instance()->clear();
        QVERIFY(app.click(QStringLiteral("dashboardBusiness")));
        QVERIFY(app.waitFor(QStringLiteral("branchTile2")));
        QCOMPARE(app.service().requestsTo("GET", QStringLiteral("/branches")).size() >= 2, true);
    }

    // The profile menu: the owner's name and e-mail, and sign-out to "/login".
    void signOutFromTheProfileMenu()
    {
        AppHarness &app = startAtHome();
        QVERIFY(waitForFigures(app));
        QVERIFY(app.click(QStringLiteral("dashboardOwner")));
        QCOMPARE(text(app, "profileEmail"), app.service().ownerEmail());
        QVERIFY(!text(app, "profileName").isEmpty());
        QVERIFY(tap(app, QStringLiteral("profile_signOut")));
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QCOMPARE(app.service().requestsTo("POST", QStringLiteral("/auth/logout")).size(), 1);
        // The disk copies went with the session.
        QVERIFY(!DiskCache::read(QStringLiteral("dashboard_1_today")));
    }

    // The header's and the cards' sheets are made when first opened, and a
    // sheet opened again is the one made before.
    void sheetsAreMadeWhenFirstOpened()
    {
        AppHarness &app = startAtHome();
        QVERIFY(waitForFigures(app));
        QQuickItem *screen = app.waitFor(QStringLiteral("dashboardScreen"));
        QVERIFY(screen);
        const auto sheets = [screen] {
            QStringList names;
            for (QObject *child : screen->findChildren<QObject *>()) {
                if (child->inherits("QQuickPopup"))
                    names << child->objectName();
            }
            names.sort();
            return names;
        };
        QCOMPARE(sheets(), QStringList());

        QVERIFY(app.click(QStringLiteral("dashboardOwner")));
        QTRY_COMPARE(text(app, "profileEmail"), app.service().ownerEmail());
        QCOMPARE(sheets(), QStringList{QStringLiteral("profileMenu")});
        QObject *menu = screen->findChild<QObject *>(QStringLiteral("profileMenu"));
        app.pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
        QVERIFY(app.click(QStringLiteral("dashboardOwner")));
        QTRY_VERIFY(menu->property("visible").toBool());
        QCOMPARE(screen->findChild<QObject *>(QStringLiteral("profileMenu")), menu);
        app.pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());

        QVERIFY(app.click(QStringLiteral("heroPeriod")));
        QTRY_COMPARE(sheets(), (QStringList{QStringLiteral("periodSheet"), QStringLiteral("profileMenu")}));
    }

    // The owner's menu still rises into view after one of its entries has
    // led to another screen and the user has come back.
    void profileMenuOpensAgainAfterSettings()
    {
        AppHarness &app = startAtHome();
        QVERIFY(waitForFigures(app));
        QQuickItem *screen = app.waitFor(QStringLiteral("dashboardScreen"));
        QVERIFY(screen);
        QVERIFY(tap(app, QStringLiteral("dashboardOwner")));
        QVERIFY(tap(app, QStringLiteral("profile_settings")));
        QVERIFY(app.waitForRoute(QStringLiteral("/settings")));
        QObject *menu = screen->findChild<QObject *>(QStringLiteral("profileMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(!menu->property("visible").toBool());
        app.router().pop();
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));

        QVERIFY(tap(app, QStringLiteral("dashboardOwner")));
        QTRY_VERIFY(menu->property("opened").toBool());
        // Up in the window, not left below its bottom edge.
        QQuickItem *settings = app.waitFor(QStringLiteral("profile_settings"));
        QVERIFY(settings);
        const QRectF window(QPointF(0, 0), QSizeF(app.view().size()));
        const auto shown = [&] { return window.contains(settings->mapRectToScene(settings->boundingRect())); };
        QTRY_VERIFY(shown());
        QVERIFY(tap(app, QStringLiteral("profile_settings")));
        QVERIFY(app.waitForRoute(QStringLiteral("/settings")));
    }

    // The menu's Settings and the bell go where they say.
    void headerNavigation_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("route");
        QTest::newRow("bell") << QStringList{"dashboardBell"} << "/notifications";
        QTest::newRow("settings") << QStringList{"dashboardOwner", "profile_settings"} << "/settings";
        QTest::newRow("stat: pending payments") << QStringList{"statCard1"} << "/payments/new";
        QTest::newRow("stat: today's bookings") << QStringList{"statCard0"} << "/bookings";
        QTest::newRow("quick action: new booking") << QStringList{"action_newBooking"} << "/bookings/new";
        QTest::newRow("plan card") << QStringList{"planCard"} << "/subscription";
    }
    void headerNavigation()
    {
        QFETCH(QStringList, taps);
        QFETCH(QString, route);
        AppHarness &app = startAtHome();
        QVERIFY(waitForFigures(app));
        for (const QString &name : std::as_const(taps))
            QVERIFY2(tap(app, name), qPrintable(name));
        QVERIFY(app.waitForRoute(route));
    }

    // Offline after a day of use: the stored figures show at once, no error.
    void offlineStartShowsTheDiskCopy()
    {
        QString revenue;
        QString pending;
        QMap<QString, QString> stored;
        {
            AppHarness &app = startAtHome();
            QVERIFY(waitForFigures(app));
            revenue = controllerOf(app)->hero().revenue;
            pending = controllerOf(app)->statRows().at(1).value;
            QTRY_VERIFY(DiskCache::read(QStringLiteral("dashboard_1_today")).has_value());
            stored = app.store().entries;
            m_app.reset();
        }
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        app.store().entries = stored;
        ScriptedReply down;
        down.drop = FakeResponse::Drop::BeforeReply;
        for (const char *path : {"/auth/me", "/dashboard/summary", "/notifications", "/branches"})
            app.service().script("GET", QString::fromLatin1(path), down);
        QVERIFY(app.start());
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        QVERIFY(waitForFigures(app));
        DashboardController *controller = controllerOf(app);
        QCOMPARE(controller->hero().revenue, revenue);
        QCOMPARE(controller->statRows().at(1).value, pending);
        QTest::qWait(300);
        QCOMPARE(controller->today()->state(), state::ProviderWatcher::Content);
    }
};

QV_TEST_MAIN(DashboardScreenTest)
#include "tst_dashboard_screen.moc"
