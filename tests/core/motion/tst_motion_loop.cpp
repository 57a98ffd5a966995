// The shared clock of the repeating motions: a loop's phase, loops of
// different rates stepping on the same ticks (so one frame serves them all),
// the clock resting when no loop runs; and the gradient image the glows, the
// hero's backdrop and the sheen are drawn from.

#include "test_main.h"

#include "core/motion/gradient_paint.h"
#include "core/motion/motion_loop.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <memory>

using qv::motion::GradientPaint;
using qv::motion::MotionClock;
using qv::motion::MotionLoop;

namespace {
constexpr int tickMs = MotionClock::tickMs;
constexpr int fullRate = MotionClock::ticksPerSecond;

QImage painted(GradientPaint &item, QSize size, QSize canvas = QSize())
{
    item.setSize(size);
    QImage image(canvas.isValid() ? canvas : size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}
} // namespace

class MotionLoopTest : public QObject {
    Q_OBJECT

private slots:
    void progressIsThePhaseSinceTheStart()
    {
        MotionLoop loop;
        loop.setPeriod(1000);
        loop.setRunning(true);
        const qint64 start = MotionClock::instance()->now();
        QCOMPARE(loop.progress(), 0.0);

        MotionClock::instance()->tick(start + 250);
        QVERIFY(qAbs(loop.progress() - 0.25) < 0.02);
        MotionClock::instance()->tick(start + 1750); // wraps
        QVERIFY(qAbs(loop.progress() - 0.75) < 0.02);
        QVERIFY(loop.progress() < 1);
    }

    // Aligned loops of one period share their phase whenever each started,
    // so two live dots beat together; a loop of another period keeps its own.
    void alignedLoopsOfOnePeriodMoveInStep()
    {
        MotionClock *clock = MotionClock::instance();
        qint64 now = clock->now();
        MotionLoop first;
        first.setPeriod(1500);
        first.setAligned(true);
        first.setRunning(true);
        now += 700;
        clock->tick(now);
        MotionLoop second;
        second.setPeriod(1500);
        second.setAligned(true);
        second.setRunning(true);
        now += 400;
        clock->tick(now);
        QCOMPARE(second.progress(), first.progress());
        MotionLoop bell;
        bell.setPeriod(1800);
        bell.setAligned(true);
        bell.setRunning(true);
        now += 3 * 1500 + 200;
        clock->tick(now);
        QCOMPARE(second.progress(), first.progress());
        QVERIFY(bell.progress() != first.progress());
    }

    // Loops step on the clock's ticks, not on counts of their own: a slow
    // loop steps only on ticks where the faster ones step too, and two loops
    // of one rate step together even when started at different times, so
    // the window draws one frame for all of them, never one for each.
    void loopsStepOnSharedTicks()
    {
        MotionClock *clock = MotionClock::instance();
        qint64 now = clock->now();
        MotionLoop fast;
        fast.setPeriod(1500);
        fast.setRate(fullRate);
        MotionLoop early;
        early.setPeriod(7000);
        early.setRate(fullRate / 3);
        MotionLoop late;
        late.setPeriod(9000);
        late.setRate(fullRate / 3);
        fast.setRunning(true);
        early.setRunning(true);
        now += tickMs;
        clock->tick(now);
        late.setRunning(true);

        QSignalSpy fastSteps(&fast, &MotionLoop::progressChanged);
        QSignalSpy earlySteps(&early, &MotionLoop::progressChanged);
        QSignalSpy lateSteps(&late, &MotionLoop::progressChanged);
        QList<int> earlyTicks, lateTicks;
        int slowAlone = 0;
        for (int i = 0; i < 12; ++i) {
            now += tickMs;
            const qsizetype fastBefore = fastSteps.size();
            const qsizetype earlyBefore = earlySteps.size();
            const qsizetype lateBefore = lateSteps.size();
            clock->tick(now);
            if (earlySteps.size() > earlyBefore)
                earlyTicks.append(i);
            if (lateSteps.size() > lateBefore)
                lateTicks.append(i);
            if ((earlySteps.size() > earlyBefore || lateSteps.size() > lateBefore) && fastSteps.size() == fastBefore)
                ++slowAlone;
        }
        QCOMPARE(fastSteps.size(), 12);
        QCOMPARE(earlyTicks.size(), 4);
        QCOMPARE(lateTicks, earlyTicks);
        QCOMPARE(slowAlone, 0);
    }

    void stride_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("stride");
        QTest::newRow("the clock's rate") << MotionClock::ticksPerSecond << 1;
        QTest::newRow("faster than the clock") << 120 << 1;
        QTest::newRow("half") << MotionClock::ticksPerSecond / 2 << 2;
        QTest::newRow("a third") << MotionClock::ticksPerSecond / 3 << 3;
        QTest::newRow("rounded to a whole stride") << fullRate * 2 / 7 << 4;
        QTest::newRow("once a second") << 1 << MotionClock::ticksPerSecond;
        QTest::newRow("zero: every tick") << 0 << 1;
        QTest::newRow("negative: every tick") << -5 << 1;
    }
    void stride()
    {
        QFETCH(int, rate);
        QFETCH(int, stride);
        MotionLoop loop;
        loop.setRate(rate);
        QCOMPARE(loop.stride(), stride);
    }

    // The timer runs only while some loop runs: nothing wakes the
    // application while every motion rests (reduced motion, hidden window).
    void clockRestsWhenNoLoopRuns()
    {
        MotionClock *clock = MotionClock::instance();
        QVERIFY(!clock->ticking());
        MotionLoop a;
        auto b = std::make_unique<MotionLoop>();
        a.setRunning(true);
        b->setRunning(true);
        QVERIFY(clock->ticking());
        a.setRunning(false);
        QVERIFY(clock->ticking());
        b.reset(); // a running loop that is destroyed leaves the clock
        QVERIFY(!clock->ticking());
        clock->tick(clock->now() + tickMs); // and is not stepped afterwards
        a.setRunning(true);
        QVERIFY(clock->ticking());
        a.setRunning(false);
        QVERIFY(!clock->ticking());
    }

    // Between the steps of the loops that run, the clock sleeps: a slow loop
    // alone wakes the application only for its own steps, a faster one that
    // starts or speeds up is served from the next tick on.
    void clockWakesOnlyForSteps()
    {
        MotionClock *clock = MotionClock::instance();
        qint64 now = clock->now();
        MotionLoop slow;
        slow.setPeriod(9000);
        slow.setRate(fullRate / 4);
        slow.setRunning(true);
        QVERIFY(clock->ticksToNext() >= 1 && clock->ticksToNext() <= 4); // the next tick of its line
        now += clock->ticksToNext() * tickMs;
        clock->tick(now);
        QSignalSpy slowSteps(&slow, &MotionLoop::progressChanged);
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(clock->ticksToNext(), 4);
            now += 4 * tickMs;
            clock->tick(now); // every tick the clock wakes for is a step
            QCOMPARE(slowSteps.size(), i);
        }

        MotionLoop beat;
        beat.setPeriod(1500);
        beat.setRate(fullRate / 4);
        beat.setRunning(true);
        QCOMPARE(clock->ticksToNext(), 4);
        beat.setRate(fullRate); // as a beat starts
        QCOMPARE(clock->ticksToNext(), 1);
        QSignalSpy beatSteps(&beat, &MotionLoop::progressChanged);
        // It slows down again from within its own step.
        connect(&beat, &MotionLoop::progressChanged, this, [&] { beat.setRate(fullRate / 4); });
        now += tickMs;
        clock->tick(now);
        QCOMPARE(beatSteps.size(), 1);
        QCOMPARE(clock->ticksToNext(), 3); // back on the slow loops' line

        slow.setRunning(false);
        beat.setRunning(false);
        QCOMPARE(clock->ticksToNext(), 0);
        QVERIFY(!clock->ticking());
    }

    void stoppedLoopKeepsItsPhaseAndRestartsFromZero()
    {
        MotionLoop loop;
        loop.setPeriod(1000);
        loop.setRunning(true);
        const qint64 start = MotionClock::instance()->now();
        MotionClock::instance()->tick(start + 400);
        const double held = loop.progress();
        QVERIFY(held > 0.3);
        loop.setRunning(false);
        QSignalSpy steps(&loop, &MotionLoop::progressChanged);
        MotionClock::instance()->tick(start + 600);
        QCOMPARE(loop.progress(), held);
        QCOMPARE(steps.size(), 0);
        loop.setRunning(true);
        QCOMPARE(loop.progress(), 0.0);
    }

    void loopStartedOrStoppedByAnotherDuringATickIsSafe()
    {
        MotionLoop first;
        auto second = std::make_unique<MotionLoop>();
        MotionLoop third;
        first.setRunning(true);
        second->setRunning(true);
        // The first loop's step destroys the second and starts the third.
        connect(&first, &MotionLoop::progressChanged, this, [&] {
            second.reset();
            third.setRunning(true);
        });
        MotionClock::instance()->tick(MotionClock::instance()->now() + 100);
        QVERIFY(!second);
        QVERIFY(third.running());
        first.setRunning(false);
        third.setRunning(false);
        QVERIFY(!MotionClock::instance()->ticking());
    }

    void roundGlowFadesFromTheCentreToTheEdge()
    {
        GradientPaint glow;
        glow.setForm(GradientPaint::Round);
        glow.setColors({QColor(255, 0, 0, 255), QColor(255, 0, 0, 0)});
        glow.setPositions({0, 1});
        const QImage image = painted(glow, QSize(40, 40));
        const int centre = qAlpha(image.pixel(20, 20));
        const int halfway = qAlpha(image.pixel(30, 20));
        QVERIFY2(centre > 240, qPrintable(QString::number(centre)));
        QVERIFY2(halfway > 80 && halfway < 180, qPrintable(QString::number(halfway)));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // outside the circle
        QCOMPARE(qAlpha(image.pixel(39, 39)), 0);
    }

    void panelFollowsItsLineAndKeepsToItsCorners()
    {
        GradientPaint panel;
        panel.setForm(GradientPaint::Panel);
        panel.setRadius(18);
        panel.setColors({QColor(0, 0, 255), QColor(255, 0, 0)});
        panel.setPositions({0, 1});
        QImage image = painted(panel, QSize(200, 100));
        QCOMPARE(qAlpha(image.pixel(1, 1)), 0); // the rounded corner is cut
        QVERIFY(qBlue(image.pixel(20, 20)) > qRed(image.pixel(20, 20))); // top left: the first stop
        QVERIFY(qRed(image.pixel(180, 80)) > qBlue(image.pixel(180, 80))); // bottom right: the last

        // A band across: the line runs between two points given in fractions of the box.
        panel.setStart(QPointF(0.4, 0));
        panel.setEnd(QPointF(0.6, 0));
        panel.setColors({QColor(255, 255, 255, 0), QColor(255, 255, 255, 255), QColor(255, 255, 255, 0)});
        panel.setPositions({0, 0.5, 1});
        image = painted(panel, QSize(200, 100));
        QVERIFY(qAlpha(image.pixel(100, 50)) > 240);
        QCOMPARE(qAlpha(image.pixel(40, 50)), 0);
        QCOMPARE(qAlpha(image.pixel(160, 50)), 0);
    }

    void unmatchedOrMissingStopsDrawWhatTheyCan()
    {
        GradientPaint glow;
        glow.setColors({QColor(0, 128, 0), QColor(0, 128, 0), QColor(255, 0, 0)});
        glow.setPositions({0, 1}); // the third colour has no position: left out
        QImage image = painted(glow, QSize(20, 20));
        QCOMPARE(qRed(image.pixel(10, 10)), 0);
        QVERIFY(qGreen(image.pixel(10, 10)) > 100);

        glow.setColors({});
        image = painted(glow, QSize(20, 20));
        QCOMPARE(qAlpha(image.pixel(10, 10)), 0);

        glow.setColors({QColor(0, 128, 0)});
        glow.setPositions({0});
        image = painted(glow, QSize(0, 0), QSize(20, 20)); // an empty box draws nothing
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
};

QV_TEST_MAIN(MotionLoopTest)
#include "tst_motion_loop.moc"
