// The dashboard left alone: its repeating motions (the hero's glows and
// sheen, the live dots) run on the shared motion clock while they can be
// seen, and nothing ticks under reduced motion or while the window is
// hidden or minimised, so the idle application does no work.

#include "app_harness.h"
#include "test_main.h"

#include "core/motion/motion_loop.h"
#include "core/theme/desktop_settings.h"

#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>

using qv::motion::MotionClock;
using qv::test::AppHarness;

namespace {
void setAnimations(bool on)
{
    qv::theme::DesktopSettings::instance()->applySetting(QStringLiteral("org.gnome.desktop.interface"),
                                                         QStringLiteral("enable-animations"), QVariant(on));
}
} // namespace

class DashboardAtRestTest : public QObject {
    Q_OBJECT

private slots:
    void motionsTickOnlyWhileTheyCanBeSeen()
    {
        setAnimations(true);
        auto restore = qScopeGuard([] { setAnimations(true); });
        auto app = AppHarness::openedAtHome(QSize(1000, 760));
        QVERIFY(app->waitFor(QStringLiteral("heroRevenue"), 10000));
        QVERIFY(app->find(QStringLiteral("heroLiveDot")));
        MotionClock *clock = MotionClock::instance();
        QTRY_VERIFY(clock->ticking());

        setAnimations(false);
        QTRY_VERIFY(!clock->ticking());
        setAnimations(true);
        QTRY_VERIFY(clock->ticking());

        app->view().hide();
        QTRY_VERIFY(!clock->ticking());
        app->view().show();
        QTRY_VERIFY(clock->ticking());

        app->view().showMinimized();
        QTRY_VERIFY(!clock->ticking());
        app->view().showNormal();
        QTRY_VERIFY(clock->ticking());

        // Leaving the dashboard's window for good stops its motions too.
        app.reset();
        QTRY_VERIFY(!clock->ticking());
    }

    // The hero's live dot beats on the clock: its phase moves on while
    // motion is on and stands still under reduced motion.
    void liveDotBeatsOnTheClock()
    {
        setAnimations(true);
        auto restore = qScopeGuard([] { setAnimations(true); });
        auto app = AppHarness::openedAtHome(QSize(1000, 760));
        QQuickItem *dot = app->waitFor(QStringLiteral("heroLiveDot"), 10000);
        QVERIFY(dot);
        const qreal first = dot->property("progress").toReal();
        QTRY_VERIFY(dot->property("progress").toReal() != first);

        setAnimations(false);
        QTRY_VERIFY(!MotionClock::instance()->ticking());
        const qreal held = dot->property("progress").toReal();
        QTest::qWait(100);
        QCOMPARE(dot->property("progress").toReal(), held);
    }
};

QV_TEST_MAIN(DashboardAtRestTest)
#include "tst_dashboard_at_rest.moc"
