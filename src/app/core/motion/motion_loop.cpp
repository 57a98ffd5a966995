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
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(now()); });
}

void MotionClock::tick(qint64 nowMs)
{
    const quint64 tick = m_ticks;
    m_lastTick = tick;
    m_lastTickAt = nowMs;
    // A loop may stop or start others while it reports its progress.
    const QList<MotionLoop *> running = m_running;
    for (MotionLoop *loop : running) {
        if (m_running.contains(loop) && tick % quint64(loop->stride()) == 0)
            loop->step(nowMs);
    }
    // A step may also change a loop's rate (a beat slows once it has beaten).
    schedule();
}

void MotionClock::schedule()
{
    if (m_running.isEmpty()) {
        m_timer.stop();
        m_toNext = 0;
        return;
    }
    // The first tick after the last one on which some loop steps: ticks are
    // numbered on one line, so loops of one stride keep stepping together.
    quint64 next = 0;
    for (const MotionLoop *loop : std::as_const(m_running)) {
        const quint64 stride = quint64(loop->stride());
        const quint64 due = (m_lastTick / stride + 1) * stride;
        if (next == 0 || due < next)
            next = due;
    }
    m_ticks = next;
    m_toNext = int(next - m_lastTick);
    const qint64 dueAt = m_lastTickAt + qint64(m_toNext) * tickMs;
    m_timer.start(int(std::clamp<qint64>(dueAt - now(), 0, qint64(m_toNext) * tickMs)));
}

void MotionClock::loopStarted(MotionLoop *loop)
{
    if (!m_running.contains(loop))
        m_running.append(loop);
    if (!m_timer.isActive()) {
        // From rest the tick line goes on from now.
        m_lastTickAt = now();
    }
    schedule();
}

void MotionClock::loopStopped(MotionLoop *loop)
{
    m_running.removeAll(loop);
    if (m_running.isEmpty()) {
        m_timer.stop();
        m_toNext = 0;
    }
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
    // A faster step may be due before the tick the clock waits for.
    if (m_running)
        MotionClock::instance()->schedule();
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
        if (m_aligned)
            step(m_start);
        else
            setProgress(0);
        clock->loopStarted(this);
    } else {
        clock->loopStopped(this);
    }
    emit runningChanged();
}

void MotionLoop::setAligned(bool aligned)
{
    if (aligned == m_aligned)
        return;
    m_aligned = aligned;
    emit alignedChanged();
}

void MotionLoop::step(qint64 nowMs)
{
    if (m_period <= 0) {
        setProgress(0);
        return;
    }
    const qint64 elapsed = std::max<qint64>(0, m_aligned ? nowMs : nowMs - m_start);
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
