/*
 * Turns a progress value into eased values, pulses, gradient stops and offsets, with functions
 * that keep no state. The named easings share one Bézier solver, and the sheen's sweep is built on
 * one of them. The QML singleton lists the same control points again, so a change to a curve has
 * to be made in both places.
 */
#include "motion_curves.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace qv::motion {

namespace {
double clamp01(double v)
{
    if (!(v > 0)) // also NaN
        return 0;
    return v < 1 ? v : 1;
}

double bezierCoordinate(double a, double b, double s)
{
    // One coordinate of the curve with end points 0 and 1.
    const double r = 1 - s;
    return 3 * a * r * r * s + 3 * b * r * s * s + s * s * s;
}
} // namespace

double cubicBezier(double x1, double y1, double x2, double y2, double t)
{
    t = clamp01(t);
    // Exact ends, free of the solver's tolerance, let a finished motion land on its target.
    if (t == 0 || t == 1)
        return t;
    // x(s) is monotonic for control x values in 0..1: bisect for s.
    double lo = 0, hi = 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        const double x = bezierCoordinate(x1, x2, mid);
        if (std::abs(x - t) < 1e-9) {
            // Closing the interval makes the return below use this very point.
            lo = hi = mid;
            break;
        }
        if (x < t)
            lo = mid;
        else
            hi = mid;
    }
    return bezierCoordinate(y1, y2, (lo + hi) / 2);
}

double easeOut(double t) { return cubicBezier(0.0, 0.0, 0.58, 1.0, t); }
double easeInOut(double t) { return cubicBezier(0.42, 0.0, 0.58, 1.0, t); }
double easeOutCubic(double t) { return cubicBezier(0.215, 0.61, 0.355, 1.0, t); }
double spring(double t) { return cubicBezier(0.34, 1.36, 0.64, 1.0, t); }

double heartbeatPulse(double d)
{
    const double a = std::abs(d);
    // The negated test also turns NaN into 0.
    if (!(a < 0.09))
        return 0;
    const double r = a / 0.09;
    return 1 - r * r;
}

// The beats span 0.01 to 0.19 and 0.21 to 0.39, so they never overlap and max picks the one under
// way.
double heartbeat(double t) { return std::max(heartbeatPulse(t - 0.1), 0.7 * heartbeatPulse(t - 0.3)); }

int entranceDelay(int index, int stepMs) { return std::max(0, stepMs) * std::clamp(index, 0, 10); }

SheenBandPlace sheenBand(double t)
{
    // Stretches the sweep's share of the loop to 0..1: t = 0.11 gives x = 0.5, the band at the
    // middle.
    const double x = clamp01(t / sheenSweepShare);
    if (x <= 0 || x >= 1)
        return {};
    return {true, 3.2 * easeInOut(x) - 1.6};
}

ShimmerStops shimmerStops(double t)
{
    // p runs from -0.5 to 1.5, so the stops start together at 0 and end together at 1; t = 0.5
    // gives 0.25, 0.5 and 0.75.
    const double p = 2 * t - 0.5;
    return {clamp01(p - 0.25), clamp01(p), clamp01(p + 0.25)};
}

OrbPose orbPose(double t, double drift)
{
    const double a = 2 * M_PI * t;
    return {1 + 0.08 * std::sin(a), std::sin(a) * drift, 0.6 * drift * std::cos(a)};
}

} // namespace qv::motion

MotionMath *MotionMath::create(QQmlEngine *, QJSEngine *)
{
    static MotionMath *math = new MotionMath; // stateless, lives for the process
    // Otherwise the QML engine would own the object and delete it, leaving the static pointer
    // dangling.
    QJSEngine::setObjectOwnership(math, QJSEngine::CppOwnership);
    return math;
}

// The last pair is the curve's end point (1, 1), which QML's bezierCurve form expects.
QVariantList MotionMath::springCurve() const { return {0.34, 1.36, 0.64, 1.0, 1.0, 1.0}; }
QVariantList MotionMath::easeOutCurve() const { return {0.0, 0.0, 0.58, 1.0, 1.0, 1.0}; }
QVariantList MotionMath::easeInOutCurve() const { return {0.42, 0.0, 0.58, 1.0, 1.0, 1.0}; }
QVariantList MotionMath::easeOutCubicCurve() const { return {0.215, 0.61, 0.355, 1.0, 1.0, 1.0}; }

QVariantList MotionMath::shimmerStops(double t) const
{
    const auto s = qv::motion::shimmerStops(t);
    return {s.low, s.mid, s.high};
}
