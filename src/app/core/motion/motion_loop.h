#pragma once
// The repeating motions (heartbeat dots, glows, the sheen) take their phase
// from one shared clock instead of each running its own animation. Every
// change then lands on one of the clock's ticks, so the window draws a single
// frame for all the motions that moved, and each motion steps only as often
// as it needs to look smooth (a glow drifting a few pixels over seconds needs
// far fewer steps than a beat). Between ticks nothing changes, so no frame is
// asked for; the clock's timer runs only while some loop runs, and wakes only
// on ticks where some loop steps.
//
//   MotionLoop { id: loop; period: 1500; rate: 20; running: shown }
//   scale: 1 + 0.35 * MotionMath.heartbeat(loop.progress)

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace qv::motion {

class MotionLoop;

class MotionClock : public QObject {
    Q_OBJECT

public:
    // Ticks a second; a loop steps on every tick, every second tick, and so on.
    // Each frame of the software renderer walks the whole window, so the rate
    // of the fastest motion is what an idle screen costs: 20 steps a second
    // still draw a beat of a quarter second in five.
    static constexpr int ticksPerSecond = 20;
    static constexpr int tickMs = 1000 / ticksPerSecond;

    static MotionClock *instance();

    // Milliseconds on the clock's own monotonic time line.
    qint64 now() const { return m_time.elapsed(); }
    // Whether the timer runs: only while at least one loop runs.
    bool ticking() const { return m_timer.isActive(); }
    // Ticks from the last one to the next one some running loop steps on
    // (0 while none runs): the timer sleeps through the ticks in between.
    int ticksToNext() const { return m_toNext; }
    // The tick due next, at `nowMs`: every running loop whose step falls on
    // it takes its phase at that time. The timer calls it with now(); tests
    // call it with times of their own.
    void tick(qint64 nowMs);

private:
    friend class MotionLoop;
    MotionClock();
    void loopStarted(MotionLoop *loop);
    void loopStopped(MotionLoop *loop);
    // Sets the timer for the next tick a running loop steps on, counted from
    // the last tick (at m_lastTickAt), or stops it when no loop runs.
    void schedule();

    QTimer m_timer;
    QElapsedTimer m_time;
    quint64 m_ticks = 0; // the tick due next
    quint64 m_lastTick = 0;
    qint64 m_lastTickAt = 0;
    int m_toNext = 0;
    QList<MotionLoop *> m_running;
};

// One repeating cycle of `period` ms on the shared clock. progress runs from
// 0 towards 1 and wraps; it starts at 0 each time the loop starts and keeps
// its value while stopped. An aligned loop counts its phase from the clock's
// own start instead, so every aligned loop of one period moves in step (the
// live dots of a screen beat together, and draw their frames together).
class MotionLoop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    // Steps a second wanted, met by stepping on every n-th tick of the clock
    // (n = the clock's rate / rate, rounded, at least 1); 0 or less: every tick.
    Q_PROPERTY(int rate READ rate WRITE setRate NOTIFY rateChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool aligned READ aligned WRITE setAligned NOTIFY alignedChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    explicit MotionLoop(QObject *parent = nullptr);
    ~MotionLoop() override;

    int period() const { return m_period; }
    void setPeriod(int period);
    int rate() const { return m_rate; }
    void setRate(int rate);
    bool running() const { return m_running; }
    void setRunning(bool running);
    bool aligned() const { return m_aligned; }
    void setAligned(bool aligned);
    double progress() const { return m_progress; }

    // Clock ticks per step.
    int stride() const;

signals:
    void periodChanged();
    void rateChanged();
    void runningChanged();
    void alignedChanged();
    void progressChanged();

private:
    friend class MotionClock;
    void step(qint64 nowMs);
    void setProgress(double progress);

    int m_period = 1000;
    int m_rate = MotionClock::ticksPerSecond;
    bool m_running = false;
    bool m_aligned = false;
    double m_progress = 0;
    qint64 m_start = 0;
};

} // namespace qv::motion
