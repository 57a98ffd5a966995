/*
 * Runs a list of steps chosen by QV_STARTUP_PROBE, one after another, and prints time and memory
 * for the first swapped frame that meets each. begin() navigates and asks for a frame, check()
 * arms the step's generation before the sync, the sync and swap handlers carry it on, and a queued
 * reached() prints the line and goes to the next begin() or to finish(). The two handlers may run
 * on the render thread, so they touch only the atomics, while the steps, the index and the router
 * belong to the GUI thread.
 */
#include "startup_probe.h"

#include "core/routing/router.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>

namespace qv::host {

namespace {

// The seconds are widened to 64 bits before the multiplication, so the product cannot overflow a
// narrower time_t: 12 s and 5 ns give 12000000005.
qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Gives the first word after `name`: "VmRSS:   51200 kB" gives "51200". A missing field or an
// unread file gives "0", so the printed line keeps its shape.
QByteArray statusField(const QByteArray &status, const char *name)
{
    for (const QByteArray &line : status.split('\n'))
        if (line.startsWith(name))
            return line.mid(qsizetype(qstrlen(name))).trimmed().split(' ').constFirst();
    return "0";
}

// Opacity is the item's own, not its parents'. The walks below start at the content item and stop
// at a hidden one, which covers everything above.
bool shown(const QQuickItem *item) { return item->isVisible() && item->opacity() > 0; }

// A router page (RoutePage.qml) at `path` whose screen is built, with every
// item above it visible.
bool pageShown(QQuickItem *item, const QString &path)
{
    if (!shown(item))
        return false;
    // Only an item that declares pageKey counts as a page. The query is cut off first, so
    // "/bookings?day=2" matches "/bookings".
    if (item->property("pageKey").isValid() && item->property("location").toString().section(QLatin1Char('?'), 0, 0) == path) {
        // A page whose screen is not built yet gives null here; the search then goes on among its
        // children.
        const auto *screen = qobject_cast<QQuickItem *>(item->property("screenItem").value<QObject *>());
        if (screen && shown(screen))
            return true;
    }
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        if (pageShown(child, path))
            return true;
    return false;
}

// A visible item of that name under `item`.
bool itemShown(QQuickItem *item, const QString &name)
{
    if (!shown(item))
        return false;
    if (item->objectName() == name)
        return true;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        if (itemShown(child, name))
            return true;
    return false;
}

// Checks isVisible() rather than shown(), so a stack at opacity 0, perhaps just fading in, still
// counts as busy. Nested stacks are found by the recursion.
bool transitionRunning(QQuickItem *item)
{
    if (!item->isVisible())
        return false;
    if (item->inherits("QQuickStackView") && item->property("busy").toBool())
        return true;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        if (transitionRunning(child))
            return true;
    return false;
}

// Every screen of the route table but the tabs' first screens, in table
// order; a route with a parameter only through one of `concrete`.
QList<StartupProbe::Step> screenSteps(const QStringList &concrete)
{
    static const QStringList unreachable = {QStringLiteral("/boot"), QStringLiteral("/login"), QStringLiteral("/salon-select")};
    QList<StartupProbe::Step> steps;
    const auto &routes = routing::appRouter().table().routes();
    for (const auto &route : routes) {
        if (route->kind == routing::RouteKind::tabRoot || unreachable.contains(route->pattern))
            continue;
        QString path = route->pattern;
        if (path.contains(QLatin1Char(':'))) {
            path.clear();
            // The loop does not stop at a match, so of several paths that fit one pattern the last
            // is used.
            for (const QString &candidate : concrete)
                if (routing::matchPattern(route->pattern, candidate))
                    path = candidate;
            if (path.isEmpty()) {
                std::fprintf(stderr, "QV_STARTUP_PROBE: no path given for %s, left out\n", qPrintable(route->pattern));
                continue;
            }
        }
        StartupProbe::Step step{QStringLiteral("screen"), path, true, true, QString()};
        step.pushed = true;
        steps.append(step);
    }
    return steps;
}

} // namespace

void StartupProbe::installFromEnvironment(QQuickWindow &window)
{
    const QByteArray mode = qgetenv("QV_STARTUP_PROBE");
    if (mode.isEmpty())
        return;
    QList<Step> steps;
    if (mode == "first") {
        steps = {{QStringLiteral("first-frame"), QString(), false, false, QString()}};
    } else if (mode == "home" || mode == "tabs" || mode == "screens" || mode.startsWith("screens:")) {
        const QString home = QStringLiteral("/home");
        // None of these steps navigates: they wait for the app to reach "/home" by itself, so the
        // times are those of its own start.
        steps = {{QStringLiteral("first-frame"), QString(), false, false, QString()},
                 {QStringLiteral("home-frame"), home, false, false, QString()},
                 {QStringLiteral("home-settled"), home, false, true, QString()},
                 // The dashboard's figures: the hero shows the summary's amount.
                 {QStringLiteral("home-figures"), home, false, true, QStringLiteral("heroRevenue")}};
        if (mode != "home")
            for (const char *path : {"/bookings", "/calendar", "/customers", "/more"})
                steps.append({QStringLiteral("tab"), QString::fromLatin1(path), true, true, QString()});
        // Plain "screens" is shorter than the prefix cut off here, so the list of paths is empty
        // and routes with a parameter are left out.
        if (mode.startsWith("screens"))
            steps += screenSteps(
                QString::fromUtf8(mode.mid(qsizetype(qstrlen("screens:")))).split(QLatin1Char(','), Qt::SkipEmptyParts));
    } else {
        std::fprintf(stderr, "QV_STARTUP_PROBE: unknown mode %s (first, home, tabs or screens)\n", mode.constData());
        return;
    }
    // The window is the probe's parent and deletes it. Only the modes that go beyond home end with
    // the idle sample.
    new StartupProbe(window, std::move(steps), mode != "first" && mode != "home");
}

StartupProbe::StartupProbe(QQuickWindow &window, QList<Step> steps, bool idleSample)
    : QObject(&window), m_window(&window), m_steps(std::move(steps)), m_idleSample(idleSample)
{
    // The condition is read on the GUI thread just before each frame is
    // synchronised; the render thread (if any) carries it to the swap.
    connect(&window, &QQuickWindow::afterAnimating, this, &StartupProbe::check);
    // Direct, so it runs during the sync itself, while the GUI thread is blocked: the value copied
    // belongs to exactly this frame.
    connect(
        &window, &QQuickWindow::afterSynchronizing, this, [this] { m_synced = m_armed.load(); }, Qt::DirectConnection);
    connect(
        &window, &QQuickWindow::frameSwapped, this,
        [this] {
            // Taking the value and clearing it in one step reports a synchronised frame once; a
            // swap without an armed frame is ignored.
            const int generation = m_synced.exchange(-1);
            if (generation < 0)
                return;
            // The time is read here, before the call is queued, so a busy event loop does not add
            // to it.
            const qint64 at = monotonicNs();
            QMetaObject::invokeMethod(
                this, [this, at, generation] { reached(at, generation); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);

    // A transition can end without a frame of its own: ask for one then.
    m_poll.setInterval(10);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (m_window && m_armed.load() < 0 && satisfied())
            m_window->update();
    });
    // Started once and not per step, so the 30 s cover the whole run. Exit code 3 tells a timeout
    // from a normal quit.
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(30000);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        std::printf("qv-probe timeout %s\n", qPrintable(routing::appRouter().locationUri()));
        std::fflush(stdout);
        QCoreApplication::exit(3);
    });
    m_timeout.start();
    begin();
}

// The route is compared first, which spares the walks through the items while the router is
// elsewhere.
bool StartupProbe::satisfied() const
{
    if (!m_window || m_index >= m_steps.size())
        return false;
    const Step &step = m_steps[m_index];
    if (step.path.isEmpty())
        return true;
    if (routing::appRouter().path() != step.path || !pageShown(m_window->contentItem(), step.path))
        return false;
    if (!step.item.isEmpty() && !itemShown(m_window->contentItem(), step.item))
        return false;
    return !step.settled || !transitionRunning(m_window->contentItem());
}

// Storing -1 when the condition no longer holds withdraws an arming from an earlier frame.
void StartupProbe::check() { m_armed = satisfied() ? m_generation.load() : -1; }

void StartupProbe::begin()
{
    if (m_index >= m_steps.size())
        return;
    const Step &step = m_steps[m_index];
    if (step.navigate && step.pushed)
        routing::appRouter().push(step.path, QVariant());
    else if (step.navigate)
        routing::appRouter().go(step.path, QVariant());
    if (step.settled)
        m_poll.start();
    else
        m_poll.stop();
    // A scene at rest draws nothing, so without this request a step might get no frame to be met
    // by.
    if (m_window)
        m_window->update();
}

void StartupProbe::reached(qint64 monoNs, int generation)
{
    // Two frames may be armed for one step before the first is handled. If both carry generation
    // 3, the first call raises it to 4 and the second is dropped here.
    if (generation != m_generation.load() || m_index >= m_steps.size())
        return;
    QFile statusFile(QStringLiteral("/proc/self/status"));
    const QByteArray status = statusFile.open(QIODevice::ReadOnly) ? statusFile.readAll() : QByteArray();
    const Step &step = m_steps[m_index];
    // Printed before the pop below: the route shown is the router's current one, and the memory
    // still includes the page.
    std::printf("qv-probe %s %s mono_ns=%lld rss_kb=%s hwm_kb=%s\n", qPrintable(step.event),
                qPrintable(routing::appRouter().path()), static_cast<long long>(monoNs),
                statusField(status, "VmRSS:").constData(), statusField(status, "VmHWM:").constData());
    std::fflush(stdout);
    // Back, as a user leaves a screen: its page goes.
    if (step.pushed)
        routing::appRouter().pop();
    // The generation changes before begin() asks for a frame, so that frame can only be armed for
    // the new step.
    ++m_generation;
    m_armed = -1;
    ++m_index;
    if (m_index < m_steps.size())
        begin();
    else
        finish();
}

void StartupProbe::finish()
{
    m_poll.stop();
    if (!m_idleSample) {
        QCoreApplication::quit();
        return;
    }
    // Memory once whatever the screens started loading has arrived.
    QTimer::singleShot(2000, this, [this] {
        QFile statusFile(QStringLiteral("/proc/self/status"));
        const QByteArray status = statusFile.open(QIODevice::ReadOnly) ? statusFile.readAll() : QByteArray();
        std::printf("qv-probe idle %s mono_ns=%lld rss_kb=%s hwm_kb=%s\n", qPrintable(routing::appRouter().path()),
                    static_cast<long long>(monotonicNs()), statusField(status, "VmRSS:").constData(),
                    statusField(status, "VmHWM:").constData());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

} // namespace qv::host
