#pragma once
// A measuring aid for the start-up benchmark (bench/startup), inert unless the
// environment variable QV_STARTUP_PROBE is set:
//
//   first  the first frame swapped, whatever the route
//   home   as first, then the first frame swapped once the router is at
//          "/home" and that page's screen is built and visible ("home-frame"),
//          then the first frame once no page transition runs ("home-settled"),
//          then the first frame with the dashboard's figures ("home-figures")
//   tabs   as home, then every other tab through the router, one settled
//          frame each ("tab"), then memory again two seconds later ("idle")
//   screens
//          as tabs, then every other screen of the route table: each pushed
//          as a user opens it, one settled frame ("screen"), then popped;
//          then "idle" two seconds after the last. A route with a parameter
//          (":id") is visited only with a concrete path given after a colon,
//          e.g. "screens:/bookings/5001,/customers/101"; the sign-in routes
//          and the splash, which a signed-in user cannot reach, are left out
//
// Each point is one line on standard output:
//   qv-probe <event> <route> mono_ns=<CLOCK_MONOTONIC> rss_kb=<VmRSS> hwm_kb=<VmHWM>
// and the application quits after the last one, or after 30 s with a
// "qv-probe timeout" line. The time is the machine's monotonic clock at the
// frame swap; the benchmark subtracts the moment it started the process.

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>

class QQuickWindow;

namespace qv::host {

class StartupProbe : public QObject {
    Q_OBJECT
public:
    // Does nothing when QV_STARTUP_PROBE is unset or unknown.
    static void installFromEnvironment(QQuickWindow &window);

    struct Step {
        QString event;
        QString path; // empty: any route
        bool navigate = false; // go to `path` through the router first
        bool settled = false; // also wait until no page transition runs
        QString item; // also wait until an item of this name shows
        bool pushed = false; // with navigate: push it, and pop it once reached
    };

private:
    StartupProbe(QQuickWindow &window, QList<Step> steps, bool idleSample);

    bool satisfied() const;
    // On the GUI thread before each frame is synchronised.
    void check();
    // A frame that met the step of `generation` was swapped at `monoNs`.
    void reached(qint64 monoNs, int generation);
    void begin();
    void finish();

    QPointer<QQuickWindow> m_window;
    QList<Step> m_steps;
    bool m_idleSample = false;
    qsizetype m_index = 0;
    // A frame counts for the step whose generation held at its sync, so a
    // frame in flight for one step is never counted for the next.
    std::atomic<int> m_generation{0};
    std::atomic<int> m_armed{-1};
    std::atomic<int> m_synced{-1};
    QTimer m_poll;
    QTimer m_timeout;
};

} // namespace qv::host
