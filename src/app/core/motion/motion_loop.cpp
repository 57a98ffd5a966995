#include "motion_loop.h"

#include <algorithm>
#include <cmath>

namespace qv::motion {

MotionClock *MotionClock::instance()
{
    static MotionClock clock;
    return &clock;
}

MotionClock::MotionClock()
{
    m_time.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1000 / ticksPerSecond);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(now()); });
}

void MotionClock::tick(qint64 nowMs)
{
    const quint64 tick = m_ticks++;
    // A loop may stop or start others while it reports its progress.
    const QList<MotionLoop *> running = m_running;
    for (MotionLoop *loop : running) {
        if (m_running.contains(loop) && tick % quint64(loop->stride()) == 0)
            loop->step(nowMs);
    }
}

void MotionClock::loopStarted(MotionLoop *loop)
{
    if (!m_running.contains(loop))
        m_running.append(loop);
    if (!m_timer.isActive())
        m_timer.start();
}

void MotionClock::loopStopped(MotionLoop *loop)
{
    m_running.removeAll(loop);
    if (m_running.isEmpty())
        m_timer.stop();
}

MotionLoop::MotionLoop(QObject *parent) : QObject(parent) {}

MotionLoop::~MotionLoop()
{
    if (m_running)
        MotionClock::instance()->loopStopped(this);
}

void MotionLoop::setPeriod(int period)
{
    if (period == m_period)
        return;
    m_period = period;
    emit periodChanged();
}

void MotionLoop::setRate(int rate)
{
    if (rate == m_rate)
        return;
    m_rate = rate;
    emit rateChanged();
}

int MotionLoop::stride() const
{
    if (m_rate <= 0)
        return 1;
    return std::max(1, int(std::lround(double(MotionClock::ticksPerSecond) / m_rate)));
}

void MotionLoop::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    MotionClock *clock = MotionClock::instance();
    if (running) {
        m_start = clock->now();
        setProgress(0);
        clock->loopStarted(this);
    } else {
        clock->loopStopped(this);
    }
    emit runningChanged();
}

void MotionLoop::step(qint64 nowMs)
{
    if (m_period <= 0) {
        setProgress(0);
        return;
    }
    const qint64 elapsed = std::max<qint64>(0, nowMs - m_start);
    setProgress(double(elapsed % m_period) / m_period);
}

void MotionLoop::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
}

} // namespace qv::motion
