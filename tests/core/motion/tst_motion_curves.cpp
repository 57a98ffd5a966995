// The arithmetic of the motion views.

#include "test_main.h"

#include "core/motion/motion_curves.h"
#include "core/motion/motion_poses.h"

#include <QSignalSpy>

#include <cmath>

namespace m = qv::motion;

// Checks the arithmetic behind the motions against values worked out by hand. The free functions
// turn a loop's progress from 0 to 1, or an item's index, into a scale, offset, delay or gradient
// stop; HeartbeatPose and BreathingPose hold such a progress and offer the results as properties.
// Expected values that depend on a curve are computed with that curve, so those rows test how it
// is applied and not its shape.
class MotionCurvesTest : public QObject {
    Q_OBJECT

private slots:
    void heartbeat_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("beat");
        QTest::newRow("start") << 0.0 << 0.0;
        QTest::newRow("strong beat") << 0.1 << 1.0;
        // Each beat is a parabola reaching 0.09 to either side of its peak. Here the distance from
        // 0.1 is 0.045, half of that reach, so the beat is 1 - 0.5 * 0.5 = 0.75.
        QTest::newRow("half way down the strong beat") << 0.145 << 0.75;
        QTest::newRow("strong beat over (edge excluded)") << 0.19 << 0.0;
        QTest::newRow("between the beats") << 0.2 << 0.0;
        QTest::newRow("soft beat") << 0.3 << 0.7;
        // The soft beat peaks at 0.3 with height 0.7; 0.05 before the peak that leaves about
        // 0.484.
        QTest::newRow("rising into the soft beat") << 0.25 << 0.7 * (1 - (0.05 / 0.09) * (0.05 / 0.09));
        QTest::newRow("rest of the cycle") << 0.6 << 0.0;
        QTest::newRow("end") << 1.0 << 0.0;
    }
    void heartbeat()
    {
        QFETCH(double, t);
        QFETCH(double, beat);
        QVERIFY2(std::abs(m::heartbeat(t) - beat) < 1e-9, qPrintable(QString::number(m::heartbeat(t))));
    }

    void springOvershootsByAboutFourPercent()
    {
        QCOMPARE(m::spring(0), 0.0);
        QCOMPARE(m::spring(1), 1.0);
        double peak = 0;
        // The peak lies somewhere inside the run, so it is searched for in steps of a thousandth.
        for (int i = 0; i <= 1000; ++i)
            peak = std::max(peak, m::spring(i / 1000.0));
        QVERIFY2(peak > 1.03 && peak < 1.05, qPrintable(QString::number(peak)));
    }

    void easingCurvesRunFromZeroToOneAndRise()
    {
        for (auto curve : {m::easeOut, m::easeInOut, m::easeOutCubic}) {
            QCOMPARE(curve(0), 0.0);
            QCOMPARE(curve(1), 1.0);
            double previous = 0;
            for (int i = 1; i <= 100; ++i) {
                const double v = curve(i / 100.0);
                QVERIFY(v >= previous);
                previous = v;
            }
        }
        QVERIFY(std::abs(m::easeInOut(0.5) - 0.5) < 1e-6); // symmetric
        // The wide tolerance lets the curve be merely close to the true cubic, which is 0.875
        // here.
        QVERIFY(std::abs(m::easeOutCubic(0.5) - (1 - std::pow(0.5, 3))) < 0.05);
        QCOMPARE(m::easeOut(-1), 0.0); // clamped
        // NaN fails every comparison and would slip through a plain clamp, so it needs a defined
        // result of its own.
        QCOMPARE(m::easeOut(std::nan("")), 0.0);
    }

    void entranceDelay_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("delay");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("fourth") << 3 << 165;
        QTest::newRow("tenth and beyond") << 10 << 550;
        // The index is capped at 10, so the delay stops at 10 * 55 = 550 and late items in a long
        // list do not wait ever longer.
        QTest::newRow("index 25 as index 10") << 25 << 550;
        QTest::newRow("negative index") << -4 << 0;
    }
    void entranceDelay()
    {
        QFETCH(int, index);
        QTEST(m::entranceDelay(index, 55), "delay");
    }

    void sheenSweepsInTheFirstPartOfItsLoop()
    {
        QVERIFY(!m::sheenBand(0).visible);
        QVERIFY(!m::sheenBand(0.22).visible);
        QVERIFY(!m::sheenBand(0.7).visible);
        // The sweep fills the loop from 0 to 0.22, so 0.11 is its middle and the band is centred;
        // near either end its centre is more than 1.5 away.
        const auto middle = m::sheenBand(0.11);
        QVERIFY(middle.visible);
        QVERIFY(std::abs(middle.centre) < 1e-6);
        QVERIFY(m::sheenBand(0.01).centre < -1.5);
        QVERIFY(m::sheenBand(0.215).centre > 1.5);
    }

    void shimmerStops()
    {
        auto s = m::shimmerStops(0);
        QCOMPARE(s.low, 0.0);
        QCOMPARE(s.high, 0.0);
        // Half way, the outer stops lie 0.25 to each side of the middle one; at the ends of the
        // run they are held within 0 to 1.
        s = m::shimmerStops(0.5);
        QCOMPARE(s.low, 0.25);
        QCOMPARE(s.mid, 0.5);
        QCOMPARE(s.high, 0.75);
        s = m::shimmerStops(1);
        QCOMPARE(s.low, 1.0);
    }

    void orbDriftsAlongItsEllipse()
    {
        auto p = m::orbPose(0, 10);
        QCOMPARE(p.scale, 1.0);
        QCOMPARE(p.dx, 0.0);
        // The ellipse is 0.6 as high as it is wide: a drift of 10 gives 6 down at the start and 10
        // across a quarter later.
        QCOMPARE(p.dy, 6.0);
        p = m::orbPose(0.25, 10);
        QVERIFY(std::abs(p.scale - 1.08) < 1e-9);
        QVERIFY(std::abs(p.dx - 10) < 1e-9);
        QVERIFY(std::abs(p.dy) < 1e-9);
    }

    // What a beating dot binds to: the dot beats, the ring grows and fades,
    // and the full step rate is asked for only while it beats.
    void heartbeatPose_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("dotScale");
        QTest::addColumn<double>("ringScale");
        QTest::addColumn<double>("ringOpacity");
        QTest::addColumn<bool>("beating");
        QTest::newRow("start") << 0.0 << 1.0 << 1.0 / 3 << 0.35 << true;
        QTest::newRow("strong beat") << 0.1 << 1.35 << (1 + 2 * m::easeOut(0.1)) / 3 << (1 - m::easeOut(0.1)) * 0.35 << true;
        // The dot grows by 0.35 of the beat, so the soft beat of 0.7 gives 1 + 0.35 * 0.7 = 1.245.
        // The ring's scale runs from a third to 1 while its opacity falls from 0.35 to 0.
        QTest::newRow("soft beat") << 0.3 << 1.245 << (1 + 2 * m::easeOut(0.3)) / 3 << (1 - m::easeOut(0.3)) * 0.35 << true;
        QTest::newRow("fading") << 0.5 << 1.0 << (1 + 2 * m::easeOut(0.5)) / 3 << (1 - m::easeOut(0.5)) * 0.35 << false;
        QTest::newRow("gone") << 1.0 << 1.0 << 1.0 << 0.0 << false;
    }
    void heartbeatPose()
    {
        QFETCH(double, t);
        QFETCH(double, dotScale);
        QFETCH(double, ringScale);
        QFETCH(double, ringOpacity);
        QFETCH(bool, beating);
        m::HeartbeatPose pose;
        pose.setProgress(t);
        QVERIFY(std::abs(pose.dotScale() - dotScale) < 1e-9);
        QVERIFY(std::abs(pose.ringScale() - ringScale) < 1e-9);
        QVERIFY(std::abs(pose.ringOpacity() - ringOpacity) < 1e-9);
        QCOMPARE(pose.beating(), beating);
    }

    // A glow's pose follows its progress and its drift, and says so only
    // when it changed.
    void breathingPoseFollowsProgressAndDrift()
    {
        m::BreathingPose pose;
        QSignalSpy changed(&pose, &m::BreathingPose::poseChanged);
        pose.setProgress(0.25);
        QVERIFY(std::abs(pose.scale() - 1.08) < 1e-9);
        QCOMPARE(pose.dx(), 0.0); // no drift yet
        pose.setDrift(10);
        QVERIFY(std::abs(pose.dx() - 10) < 1e-9);
        // One signal for the progress and one for the drift; setting the same values again below
        // must leave the count at 2.
        QCOMPARE(changed.count(), 2);
        pose.setDrift(10);
        pose.setProgress(0.25);
        QCOMPARE(changed.count(), 2);
    }
};

QV_TEST_MAIN(MotionCurvesTest)
#include "tst_motion_curves.moc"
