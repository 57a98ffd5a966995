#pragma once
// The arithmetic of the motion views: easing curves, the heartbeat, the sheen
// band, the breathing orb and the entrance delay. QML reaches it through the
// MotionMath singleton (curves, entrance delays), the poses (motion_poses.h)
// and the sheen's band (sheen_band.h); the views only run a progress value
// from 0 to 1.

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace qv::motion {

// A cubic Bézier easing from (0,0) to (1,1) with control points (x1,y1) and
// (x2,y2), as the toolkit's curves are defined. t is clamped to 0..1.
double cubicBezier(double x1, double y1, double x2, double y2, double t);

double easeOut(double t); // (0, 0) (0.58, 1)
double easeInOut(double t); // (0.42, 0) (0.58, 1)
double easeOutCubic(double t); // (0.215, 0.61) (0.355, 1)
// Overshoots its end by about 4 % before settling: (0.34, 1.36) (0.64, 1).
double spring(double t);

// One heartbeat cycle: a strong beat at 10 % and a softer one (70 %) at 30 %
// of the period, each lasting 18 % of it. 0 between the beats.
double heartbeatPulse(double d);
double heartbeat(double t);

// Milliseconds before an entrance starts: step × min(index, 10).
int entranceDelay(int index, int stepMs);

// The sheen: the band's centre c (−1.6 .. 1.6 in box coordinates) at loop
// progress t, or nothing while the band is off the box (the pause).
struct SheenBandPlace {
    bool visible = false;
    double centre = 0;
};
SheenBandPlace sheenBand(double t);
inline constexpr double sheenSweepShare = 0.22;

// The shimmer's three gradient stops (each clamped to 0..1) at progress t.
struct ShimmerStops {
    double low, mid, high;
};
ShimmerStops shimmerStops(double t);

// The orb at progress t: scale and offset along its ellipse.
struct OrbPose {
    double scale = 1, dx = 0, dy = 0;
};
OrbPose orbPose(double t, double drift);

} // namespace qv::motion

// For QML: the curves as functions of a progress value.
class MotionMath : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Control points for Easing.Bezier (QML's bezierCurve form).
    Q_PROPERTY(QVariantList springCurve READ springCurve CONSTANT)
    Q_PROPERTY(QVariantList easeOutCurve READ easeOutCurve CONSTANT)
    Q_PROPERTY(QVariantList easeInOutCurve READ easeInOutCurve CONSTANT)
    Q_PROPERTY(QVariantList easeOutCubicCurve READ easeOutCubicCurve CONSTANT)

public:
    static MotionMath *create(QQmlEngine *, QJSEngine *);

    QVariantList springCurve() const;
    QVariantList easeOutCurve() const;
    QVariantList easeInOutCurve() const;
    QVariantList easeOutCubicCurve() const;

    Q_INVOKABLE int entranceDelay(int index, int stepMs) const { return qv::motion::entranceDelay(index, stepMs); }
    // [low, mid, high]
    Q_INVOKABLE QVariantList shimmerStops(double t) const;

private:
    MotionMath() = default;
};
