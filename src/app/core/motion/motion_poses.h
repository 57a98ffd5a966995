#pragma once
// What the repeating motions show at their loop's progress, as plain values
// for the views to bind to. They are worked out here rather than in the
// views' bindings, so a step of the shared clock runs no script: a beating
// dot or a glow then costs only the properties that really changed.
//
//   HeartbeatPose { id: pose; progress: loop.progress }
//   scale: pose.dotScale

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qv::motion {

// A beating dot: two beats at the start of each period while a ring grows
// out of the dot and fades.
class HeartbeatPose : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    // The dot and its glow: 1 at rest, 1.35 at the height of the first beat.
    Q_PROPERTY(double dotScale READ dotScale NOTIFY poseChanged)
    // The ring, drawn at three times the dot: a third of that at the start,
    // all of it at the end of the period, eased out.
    Q_PROPERTY(double ringScale READ ringScale NOTIFY poseChanged)
    Q_PROPERTY(double ringOpacity READ ringOpacity NOTIFY poseChanged)
    // The beats and the ring's fast growth: the first 40 % of the period,
    // which needs the clock's full rate to look smooth.
    Q_PROPERTY(bool beating READ beating NOTIFY poseChanged)

public:
    using QObject::QObject;

    double progress() const { return m_progress; }
    void setProgress(double progress);
    double dotScale() const { return m_dotScale; }
    double ringScale() const { return m_ringScale; }
    double ringOpacity() const { return m_ringOpacity; }
    bool beating() const { return m_beating; }

signals:
    void progressChanged();
    void poseChanged();

private:
    double m_progress = -1;
    double m_dotScale = 1;
    double m_ringScale = 1.0 / 3;
    double m_ringOpacity = 0.35;
    bool m_beating = true;
};

// A glow that breathes (±8 % scale) and drifts along an ellipse once per
// period: `drift` across, 0.6 of it up and down.
class BreathingPose : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(double drift READ drift WRITE setDrift NOTIFY driftChanged)
    Q_PROPERTY(double scale READ scale NOTIFY poseChanged)
    Q_PROPERTY(double dx READ dx NOTIFY poseChanged)
    Q_PROPERTY(double dy READ dy NOTIFY poseChanged)

public:
    using QObject::QObject;

    double progress() const { return m_progress; }
    void setProgress(double progress);
    double drift() const { return m_drift; }
    void setDrift(double drift);
    double scale() const { return m_scale; }
    double dx() const { return m_dx; }
    double dy() const { return m_dy; }

signals:
    void progressChanged();
    void driftChanged();
    void poseChanged();

private:
    void follow();

    double m_progress = 0;
    double m_drift = 0;
    double m_scale = 1;
    double m_dx = 0;
    double m_dy = 0;
};

} // namespace qv::motion
