/*
 * Works out poses from progress and stores them for bindings to read. Each pose stores all its new
 * values before a single poseChanged, which is left out when none of them differs. progressChanged
 * goes out before the pose is computed, so its handlers still read the previous pose.
 */
#include "motion_poses.h"

#include "motion_curves.h"

namespace qv::motion {

void HeartbeatPose::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
    const double grown = easeOut(progress);
    const double dotScale = 1 + 0.35 * heartbeat(progress);
    const double ringScale = (1 + 2 * grown) / 3;
    const double ringOpacity = (1 - grown) * 0.35;
    // The second beat ends at 0.39, so this covers both.
    const bool beating = progress < 0.4;
    if (dotScale == m_dotScale && ringScale == m_ringScale && ringOpacity == m_ringOpacity && beating == m_beating)
        return;
    m_dotScale = dotScale;
    m_ringScale = ringScale;
    m_ringOpacity = ringOpacity;
    m_beating = beating;
    emit poseChanged();
}

void BreathingPose::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
    follow();
}

void BreathingPose::setDrift(double drift)
{
    if (drift == m_drift)
        return;
    m_drift = drift;
    emit driftChanged();
    follow();
}

// Both setters end here because the offsets depend on progress and drift alike.
void BreathingPose::follow()
{
    const auto pose = orbPose(m_progress, m_drift);
    if (pose.scale == m_scale && pose.dx == m_dx && pose.dy == m_dy)
        return;
    m_scale = pose.scale;
    m_dx = pose.dx;
    m_dy = pose.dy;
    emit poseChanged();
}

} // namespace qv::motion
