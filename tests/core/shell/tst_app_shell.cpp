#include "test_main.h"

#include "app.h"
#include "core/routing/app_routes.h"
#include "core/routing/router.h"
#include "core/shell/shell_layout.h"
#include "core/theme/app_colors.h"
#include "core/l10n/translation_service.h"
#include "core/theme/app_typography.h"
#include "core/theme/desktop_settings.h"
#include "core/theme/motion_settings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QDeadlineTimer>
#include <QImage>

using namespace qv::routing;
using qv::shell::ShellLayoutKind;

Q_DECLARE_METATYPE(ShellLayoutKind)

namespace {
// Also finds items held out of the scene: they hang under an item of no
// window that their holder owns.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    for (QObject *owned : root->children()) {
        auto *limbo = qobject_cast<QQuickItem *>(owned);
        if (limbo && !limbo->parentItem()) {
            if (QQuickItem *found = findItem(limbo, name))
                return found;
        }
    }
    return nullptr;
}

// The screen on top of a StackView of route pages.
QObject *topScreen(QQuickItem *stackView)
{
    if (!stackView)
        return nullptr;
    auto *page = stackView->property("currentItem").value<QQuickItem *>();
    return page ? page->property("screenItem").value<QQuickItem *>() : nullptr;
}
} // namespace

class AppShellTest : public QObject {
    Q_OBJECT

    RouteSession m_session{false, true, true, true};
    std::unique_ptr<Router> m_router;
    std::unique_ptr<QQuickView> m_view;

    QQuickItem *item(const QString &name) { return findItem(m_view->rootObject(), name); }

    void load(const char *file, int width)
    {
        create(file, width);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }
    // The view made and its root built, before any event is handled.
    void create(const char *file, int width)
    {
        m_router = std::make_unique<Router>(appRouteTable(), [this] { return m_session; });
        Router::setQmlInstance(m_router.get());
        m_view = std::make_unique<QQuickView>();
        qv::prepareEngine(*m_view->engine());
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(width, 700);
        m_view->setSource(QUrl(QStringLiteral("qrc:/Quilvane/") + QLatin1String(file)));
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(QDebug::toString(m_view->errors())));
    }
    void resize(int width)
    {
        m_view->resize(width, 700);
        QTRY_COMPARE(m_view->rootObject()->width(), qreal(width));
    }

private slots:
    void cleanup()
    {
        m_session = {false, true, true, true};
        m_view.reset();
        Router::setQmlInstance(nullptr);
        m_router.reset();
    }

    void widthClasses_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<ShellLayoutKind>("kind");
        QTest::newRow("narrow") << 360.0 << ShellLayoutKind::bottomBar;
        QTest::newRow("899") << 899.0 << ShellLayoutKind::bottomBar;
        QTest::newRow("899.5") << 899.5 << ShellLayoutKind::bottomBar;
        QTest::newRow("900") << 900.0 << ShellLayoutKind::rail;
        QTest::newRow("1199") << 1199.0 << ShellLayoutKind::rail;
        QTest::newRow("1200") << 1200.0 << ShellLayoutKind::extendedRail;
        QTest::newRow("4000") << 4000.0 << ShellLayoutKind::extendedRail;
    }
    void widthClasses()
    {
        QFETCH(qreal, width);
        QFETCH(ShellLayoutKind, kind);
        QCOMPARE(qv::shell::shellLayoutFor(width), kind);
    }

    void tabStacksSurviveTabSwitchesAndResizes()
    {
        load("core/shell/AppShell.qml", 800);
        QVERIFY(item("navigationBar")->isVisible());
        QVERIFY(!item("navigationRail")->isVisible());

        m_router->go(QStringLiteral("/more"));
        QVERIFY(m_router->push(QStringLiteral("/more/item"), QVariantMap{{"label", "Gift cards"}}));
        QTRY_VERIFY(item("tabStackView4"));
        QQuickItem *moreStack = item("tabStackView4");
        QVERIFY(moreStack);
        QTRY_COMPARE(moreStack->property("depth").toInt(), 2);
        QObject *stub = topScreen(moreStack);
        QVERIFY(stub);
        QCOMPARE(stub->property("title").toString(), QStringLiteral("Gift cards"));
        QVERIFY(moreStack->isVisible());

        // Another tab: the More stack stays as it was, hidden and out of the
        // window's scene (nothing of it is drawn or walked in a frame).
        m_router->goTab(0);
        QQuickItem *homeStack = item("tabStackView0");
        QVERIFY(homeStack);
        QTRY_VERIFY(!moreStack->isVisible());
        QCOMPARE(moreStack->window(), nullptr);
        QCOMPARE(item("tabStackView4"), moreStack);
        QCOMPARE(moreStack->property("depth").toInt(), 2);
        QVERIFY(!item("tabStackView2")); // never shown, never built

        // Across both breakpoints and back.
        for (const int width : {1000, 1300, 899, 900, 1200}) {
            resize(width);
            QCOMPARE(item("navigationRail")->isVisible(), width >= 900);
            QCOMPARE(item("navigationBar")->isVisible(), width < 900);
            QCOMPARE(item("tabStackView4"), moreStack);
            QCOMPARE(item("tabStackView0"), homeStack);
            QCOMPARE(topScreen(moreStack), stub);
        }
        // The content is at most 1560 wide.
        resize(2000);
        QTRY_COMPARE(item("shellContent")->width(), 1560.0);

        m_router->goTab(4);
        QTRY_VERIFY(moreStack->isVisible());
        QCOMPARE(moreStack->window(), m_view.get());
        QCOMPARE(topScreen(moreStack), stub);
        QCOMPARE(moreStack->property("depth").toInt(), 2);

        // The same tab again: back to its first screen.
        m_router->goTab(4);
        QTRY_COMPARE(moreStack->property("depth").toInt(), 1);
    }

    // Only the rail or the bar exists, the one the width shows. While the
    // shell is made its width is still 0: a wide window must not build the
    // bar for it and throw it away when the real width comes.
    void onlyTheShownNavigationIsBuilt_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("other");
        QTest::newRow("bar") << 800 << "barTab"
                             << "railTab";
        QTest::newRow("compact rail") << 1000 << "railTab"
                                      << "barTab";
        QTest::newRow("extended rail") << 1300 << "railTab"
                                       << "barTab";
    }
    void onlyTheShownNavigationIsBuilt()
    {
        QFETCH(int, width);
        QFETCH(QString, shown);
        QFETCH(QString, other);
        create("core/shell/AppShell.qml", width);
        // Before any event: a variant built and dropped would still be here,
        // hidden, waiting for its deferred deletion.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(item(shown + QString::number(i)));
            QVERIFY2(!item(other + QString::number(i)), qPrintable(other + QString::number(i)));
        }
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QVERIFY(!item(other + QStringLiteral("0")));

        // Across the breakpoint and back: the other one is built, this one
        // goes, and the tab and its stack stay.
        m_router->go(QStringLiteral("/more"));
        QVERIFY(m_router->push(QStringLiteral("/more/item"), QVariantMap{{"label", "Gift cards"}}));
        QTRY_VERIFY(item("tabStackView4"));
        QQuickItem *more = item("tabStackView4");
        QTRY_COMPARE(more->property("depth").toInt(), 2);
        QObject *stub = topScreen(more);
        const int across = width < 900 ? 1000 : 800;
        for (const int at : {across, width}) {
            resize(at);
            const QString now = at < 900 ? QStringLiteral("barTab") : QStringLiteral("railTab");
            const QString gone = at < 900 ? QStringLiteral("railTab") : QStringLiteral("barTab");
            QTRY_VERIFY(!item(gone + QStringLiteral("4")));
            QQuickItem *tab = item(now + QStringLiteral("4"));
            QVERIFY(tab && tab->isVisible());
            QVERIFY(tab->property("selected").toBool());
            QCOMPARE(m_router->currentTab(), 4);
            QCOMPARE(item("tabStackView4"), more);
            QCOMPARE(topScreen(more), stub);
            QCOMPARE(more->property("depth").toInt(), 2);
        }
    }

    void qmlAwaitsThePoppedResult()
    {
        load("core/shell/AppShell.qml", 800);
        QQmlComponent component(m_view->engine());
        component.setData(R"(
            import QtQuick
            import Quilvane
            QtObject {
                property var result: "none"
                function open() {
                    AppRouter.pushForResult("/payments/new").then(function (value) { result = value })
                }
            })",
                          QUrl());
        std::unique_ptr<QObject> caller(component.create());
        QVERIFY2(caller, qPrintable(component.errorString()));
        QMetaObject::invokeMethod(caller.get(), "open");
        QCOMPARE(m_router->path(), QStringLiteral("/payments/new"));
        QVERIFY(m_router->pop(QStringLiteral("saved")));
        QTRY_COMPARE(caller->property("result").toString(), QStringLiteral("saved"));
    }

    // Rail labels are 13 and stop growing at 1.2 times; bar labels are 11
    // and stop at 1.08 times.
    void labelsStopGrowingAtTheirCaps_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("rail");
        QTest::addColumn<int>("bar");
        QTest::newRow("1.0") << 1.0 << 13 << 11;
        QTest::newRow("1.1") << 1.1 << 14 << 12; // rail 14.3, bar 11.88 (capped)
        QTest::newRow("1.2") << 1.2 << 16 << 12; // bar 13.2 uncapped
        QTest::newRow("2.0") << 2.0 << 16 << 12; // rail 13 x 1.2
    }
    void labelsStopGrowingAtTheirCaps()
    {
        QFETCH(double, scale);
        QFETCH(int, rail);
        QFETCH(int, bar);
        load("core/shell/AppShell.qml", 1000);
        auto restore = qScopeGuard([] { qv::theme::AppTypography::setScale(1.0); });
        qv::theme::AppTypography::setScale(scale);
        auto font = [this](const char *name) { return item(QString::fromLatin1(name))->property("font").value<QFont>(); };
        QCOMPARE(font("railLabel0").pixelSize(), rail);
        // The bar exists only while it shows.
        resize(800);
        QTRY_VERIFY(item("barLabel0"));
        QCOMPARE(font("barLabel0").pixelSize(), bar);
    }

    // Unselected tabs show the outlined glyph, the selected one the filled
    // glyph; the bar's icons are 22 and its labels spaced 0.2, the rail's
    // icons 24.
    void tabIconsAndSizes_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("iconSize");
        QTest::addColumn<qreal>("letterSpacing");
        QTest::newRow("bar") << "bar" << 800 << 22.0 << 0.2;
        QTest::newRow("compact rail") << "rail" << 1000 << 24.0 << 0.0;
        QTest::newRow("extended rail") << "rail" << 1300 << 24.0 << 0.0;
    }
    void tabIconsAndSizes()
    {
        QFETCH(QString, prefix);
        QFETCH(int, width);
        QFETCH(qreal, iconSize);
        QFETCH(qreal, letterSpacing);
        load("core/shell/AppShell.qml", width);
        m_router->goTab(2);
        const QString outlined = qv::theme::AppTypography::outlinedIconFamily();
        const QString filled = qv::theme::AppTypography::iconFamily();
        QVERIFY(outlined != filled); // both faces are bundled
        const QStringList glyphs{"home", "event_note", "calendar_month", "people", "menu"};
        for (int i = 0; i < 5; ++i) {
            QQuickItem *popIn = item(prefix + QStringLiteral("Icon%1").arg(i));
            QVERIFY(popIn);
            QCOMPARE(popIn->width(), iconSize);
            auto *glyph = popIn->childItems().value(0);
            QVERIFY(glyph);
            QCOMPARE(glyph->property("text").toString(), glyphs.at(i));
            QCOMPARE(glyph->property("font").value<QFont>().family(), i == 2 ? filled : outlined);
            const QFont label = item(prefix + QStringLiteral("Label%1").arg(i))->property("font").value<QFont>();
            QVERIFY(qAbs(label.letterSpacing() - letterSpacing) <= 1.0 / 64); // QFont keeps 1/64 steps
            QCOMPARE(label.weight(), i == 2 ? QFont::Bold : QFont::Medium);
        }
    }

    // The brand mark tops the rail at every rail width, also after the window
    // went through the bar and both rails any number of times.
    void brandMarkStaysOnTheRail()
    {
        load("core/shell/AppShell.qml", 1000);
        QQuickItem *rail = item("navigationRail");
        QVERIFY(rail);
        for (const int width : {1000, 1300, 1000, 899, 1000, 899, 1300, 1250, 900, 1200, 1199}) {
            resize(width);
            if (width < 900) {
                QVERIFY(!rail->isVisible());
                continue;
            }
            QQuickItem *brand = item("railBrandMark");
            QVERIFY2(brand && brand->isVisible(), qPrintable(QString::number(width)));
            QCOMPARE(brand->width(), 40.0);
            const QRectF inRail = brand->mapRectToItem(rail, QRectF(0, 0, brand->width(), brand->height()));
            const qreal expectedX = width >= 1200 ? 24 : (rail->width() - 40) / 2;
            QVERIFY2(qAbs(inRail.x() - expectedX) < 0.5 && qAbs(inRail.y() - 20) < 0.5,
                     qPrintable(QStringLiteral("%1: brand at %2,%3").arg(width).arg(inRail.x()).arg(inRail.y())));
        }
    }

    // A newly selected tab's icon rises and grows into place; with reduced
    // motion it shows at full size at once.
    void selectedIconPopsInUnlessMotionIsReduced_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("animated") << false;
        QTest::newRow("reduced motion") << true;
    }
    void selectedIconPopsInUnlessMotionIsReduced()
    {
        QFETCH(bool, reduced);
        auto *desktop = qv::theme::DesktopSettings::instance();
        const auto setAnimations = [desktop](bool on) {
            desktop->applySetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"),
                                  QVariant(on));
        };
        setAnimations(!reduced);
        auto restore = qScopeGuard([&] { setAnimations(true); });
        QCOMPARE(qv::theme::Motion::reduced(), reduced);

        load("core/shell/AppShell.qml", 1000);
        // The first tab's icon plays as it is built.
        QQuickItem *home = item(QStringLiteral("railIcon0"));
        QVERIFY(home);
        QTRY_COMPARE(home->property("value").toReal(), 1.0);
        QQuickItem *icon = item(QStringLiteral("railIcon1"));
        QVERIFY(icon);
        QCOMPARE(icon->property("value").toReal(), 1.0);
        m_router->goTab(1);
        if (reduced) {
            QCOMPARE(icon->property("value").toReal(), 1.0);
        } else {
            QVERIFY(icon->property("value").toReal() < 0.7);
            QTRY_COMPARE(icon->property("value").toReal(), 1.0);
        }
    }

    // The compact rail shows every label whole under its icon: it widens for
    // long labels ("Περισσότερα") and large text, and stays 88 otherwise.
    void compactRailFitsEveryLabel_data()
    {
        // Width: 0 exactly 88, 1 wider, -1 either (a label near the limit).
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::newRow("en") << "en" << 1.0 << 0;
        QTest::newRow("el") << "el" << 1.0 << 1;
        QTest::newRow("sq") << "sq" << 1.0 << -1;
        QTest::newRow("el large text") << "el" << 2.0 << 1;
        QTest::newRow("sq large text") << "sq" << 2.0 << 1;
    }
    void compactRailFitsEveryLabel()
    {
        QFETCH(QString, language);
        QFETCH(double, scale);
        QFETCH(int, width);
        qv::Translations::instance().setLanguage(language);
        qv::theme::AppTypography::setScale(scale);
        auto restore = qScopeGuard([] {
            qv::Translations::instance().setLanguage(QStringLiteral("en"));
            qv::theme::AppTypography::setScale(1.0);
        });
        load("core/shell/AppShell.qml", 1000);
        QQuickItem *rail = item(QStringLiteral("navigationRail"));
        QVERIFY(rail && rail->isVisible());
        for (int i = 0; i < 5; ++i) {
            // The selected tab's bold label is the widest form of each.
            m_router->goTab(i);
            QQuickItem *label = item(QStringLiteral("railLabel%1").arg(i));
            QVERIFY(label);
            QVERIFY2(!label->property("truncated").toBool(), qPrintable(label->property("text").toString()));
            QVERIFY(label->width() <= rail->width() - 4);
        }
        QVERIFY(rail->width() >= 88);
        if (width >= 0)
            QCOMPARE(rail->width() > 88, width == 1);
    }

    // Going again to the location a page shows, with another query or
    // extra, keeps the page and its screen and hands the screen its new
    // arguments.
    void newArgumentsReachTheScreenInPlace()
    {
        load("core/shell/AppShell.qml", 800);
        m_router->go(QStringLiteral("/bookings?filter=today"));
        QQuickItem *bookings = item("tabStackView1");
        QVERIFY(bookings);
        QTRY_COMPARE(bookings->property("depth").toInt(), 1);
        auto *page = bookings->property("currentItem").value<QQuickItem *>();
        m_router->go(QStringLiteral("/bookings?filter=all"));
        QCOMPARE(bookings->property("currentItem").value<QQuickItem *>(), page);
        QCOMPARE(page->property("location").toString(), QStringLiteral("/bookings?filter=all"));

        m_router->go(QStringLiteral("/more/item"), QVariantMap{{"label", "Gift cards"}});
        QQuickItem *more = item("tabStackView4");
        QVERIFY(more);
        QTRY_COMPARE(more->property("depth").toInt(), 2);
        QObject *stub = topScreen(more);
        QVERIFY(stub);
        QCOMPARE(stub->property("title").toString(), QStringLiteral("Gift cards"));
        m_router->go(QStringLiteral("/more/item"), QVariantMap{{"label", "Loyalty"}});
        QCOMPARE(topScreen(more), stub);
        QCOMPARE(more->property("depth").toInt(), 2);
        QCOMPARE(stub->property("title").toString(), QStringLiteral("Loyalty"));
    }

    void rootShowsSplashThenTheSessionsScreens()
    {
        m_session = {true, false, false, false};
        load("QuilvaneBrandsApp.qml", 1000);
        QQuickItem *root = item("rootStack");
        QVERIFY(root);
        QTRY_COMPARE(root->property("depth").toInt(), 1);
        auto *page = root->property("currentItem").value<QQuickItem *>();
        QVERIFY(page->property("screen").toUrl().toString().endsWith(QLatin1String("_BootSplash.qml")));

        m_session = {false, false, false, false};
        m_router->reapplyRedirect();
        QTRY_COMPARE(root->property("currentItem").value<QQuickItem *>()->property("location").toString(),
                     QStringLiteral("/login"));
        QCOMPARE(root->property("depth").toInt(), 1);

        m_session = {false, true, true, true};
        m_router->reapplyRedirect();
        QTRY_VERIFY(item("navigationRail"));
        QObject *shell = root->property("currentItem").value<QQuickItem *>()->property("screenItem").value<QObject *>();
        QVERIFY(shell);

        // A theme flip repaints in place: the shell and its screens stay.
        QObject *home = topScreen(item("tabStackView0"));
        QVERIFY(home);
        const bool wasDark = qv::theme::AppColors::isDark();
        qv::theme::AppColors::setDark(!wasDark);
        QCoreApplication::processEvents();
        QCOMPARE(root->property("currentItem").value<QQuickItem *>()->property("screenItem").value<QObject *>(), shell);
        QCOMPARE(topScreen(item("tabStackView0")), home);
        qv::theme::AppColors::setDark(wasDark);

        // A full-screen route covers the shell; back returns to it unchanged.
        m_router->push(QStringLiteral("/settings"));
        QTRY_COMPARE(root->property("depth").toInt(), 2);
        QVERIFY(m_router->pop());
        QTRY_COMPARE(root->property("depth").toInt(), 1);
        QCOMPARE(root->property("currentItem").value<QQuickItem *>()->property("screenItem").value<QObject *>(), shell);
    }

    // A framed full-screen route stands in the wide frame from 900 wide:
    // at most 860 in the middle; below 900, and for unframed routes, it
    // takes the whole window.
    void framedPagesStandInTheWideFrame_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("screenWidth");
        QTest::addColumn<qreal>("screenX");
        QTest::newRow("899") << "/notifications" << 899 << 899.0 << 0.0;
        QTest::newRow("900") << "/notifications" << 900 << 860.0 << 20.0;
        QTest::newRow("1000") << "/notifications" << 1000 << 860.0 << 70.0;
        QTest::newRow("unframed at 1000") << "/staff" << 1000 << 1000.0 << 0.0;
    }
    void framedPagesStandInTheWideFrame()
    {
        QFETCH(QString, route);
        QFETCH(int, width);
        QFETCH(qreal, screenWidth);
        QFETCH(qreal, screenX);
        load("QuilvaneBrandsApp.qml", width);
        QVERIFY(m_router->push(route));
        QQuickItem *root = item("rootStack");
        QTRY_COMPARE(root->property("depth").toInt(), 2);
        QTRY_VERIFY(!root->property("busy").toBool());
        auto *page = root->property("currentItem").value<QQuickItem *>();
        auto *screen = page->property("screenItem").value<QQuickItem *>();
        QVERIFY(screen);
        const QRectF placed = screen->mapRectToItem(page, QRectF(0, 0, screen->width(), screen->height()));
        QCOMPARE(placed.width(), screenWidth);
        QCOMPARE(placed.x(), screenX);
        QCOMPARE(placed.height(), page->height());
    }

    // While the splash slides away to the sign-in screen, the two move
    // together: the window's left edge never shows the light page background
    // between them.
    void splashGivesWayWithoutALightStrip()
    {
        auto *desktop = qv::theme::DesktopSettings::instance();
        desktop->applySetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"),
                              QVariant(true));
        const bool wasDark = qv::theme::AppColors::isDark();
        qv::theme::AppColors::setDark(false);
        auto restore = qScopeGuard([wasDark] { qv::theme::AppColors::setDark(wasDark); });
        m_session = {true, false, false, false};
        load("QuilvaneBrandsApp.qml", 1000);
        QQuickItem *root = item("rootStack");
        QTRY_COMPARE(root->property("depth").toInt(), 1);

        m_session = {false, false, false, false};
        m_router->reapplyRedirect();
        const QColor light = qv::theme::AppColors::background();
        int frames = 0;
        // Every frame from the start of the slide to its end, however long it takes.
        QDeadlineTimer deadline(qv::test::patienceMs);
        bool sawSlide = false;
        bool slideEnded = false;
        while (!slideEnded && !deadline.hasExpired()) {
            const QImage frame = m_view->grabWindow();
            ++frames;
            const bool busy = root->property("busy").toBool();
            sawSlide = sawSlide || busy;
            slideEnded = sawSlide && !busy;
            for (const int y : {10, frame.height() / 2, frame.height() - 10}) {
                // The splash's teal mark crosses the edge as it slides; only the
                // bare page background showing through is the fault.
                const QColor left = frame.pixelColor(1, y);
                const int distance = std::abs(left.red() - light.red()) + std::abs(left.green() - light.green())
                    + std::abs(left.blue() - light.blue());
                QVERIFY2(distance > 24,
                         qPrintable(QStringLiteral("frame %1: light %2 at the left edge (page background %3)")
                                        .arg(frames)
                                        .arg(left.name(), light.name())));
            }
            QTest::qWait(16);
        }
        QVERIFY(sawSlide); // the slide was seen, not only its end
        QTRY_COMPARE(root->property("currentItem").value<QQuickItem *>()->property("location").toString(),
                     QStringLiteral("/login"));
    }
};

QV_TEST_MAIN(AppShellTest)
#include "tst_app_shell.moc"
