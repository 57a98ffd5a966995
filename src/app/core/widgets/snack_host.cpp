/*
 * Shows queued snack bars one at a time and tells waiting coroutines how each closed. A new entry
 * joins the queue, becomes the current one when none shows, and has its time counted once the
 * window has drawn a frame, or at once when no frame is to be expected. Closing clears the current
 * entry first, then records the reason, signals it, resumes the waiters and turns to the queue.
 * Waiters may call back into the host, so its state is settled before they run.
 */
#include "snack_host.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

namespace {
// Resumes when the snack bar's waiters are told how it closed.
struct CloseAwaiter {
    std::shared_ptr<qv::widgets::SnackWaiters> waiters;
    // Once a reason is set there is nothing to wait for, and a handle added then would not be
    // resumed.
    bool await_ready() const noexcept { return waiters->reason.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) { waiters->handles.push_back(handle); }
    SnackHost::CloseReason await_resume() const { return SnackHost::CloseReason(*waiters->reason); }
};

class TimerCountdown : public qv::widgets::SnackCountdown {
public:
    TimerCountdown()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (elapsed)
                elapsed();
        });
    }
    void start(int ms) override { m_timer.start(ms); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int remainingMs() const override { return std::max(0, m_timer.remainingTime()); }

private:
    QTimer m_timer;
};
} // namespace

std::unique_ptr<qv::widgets::SnackCountdown> qv::widgets::makeTimerCountdown() { return std::make_unique<TimerCountdown>(); }

SnackHost::SnackHost(QObject *parent, std::unique_ptr<qv::widgets::SnackCountdown> countdown)
    : QObject(parent), m_countdown(countdown ? std::move(countdown) : qv::widgets::makeTimerCountdown())
{
    m_countdown->elapsed = [this] { closeCurrent(Timeout); };
}

SnackHost::~SnackHost()
{
    // Waiting coroutines must not wait forever; nothing new shows any more.
    m_destroying = true;
    m_countdown->stop();
    for (const auto &link : std::as_const(m_windowLinks))
        disconnect(link);
    clear();
}

SnackHost *SnackHost::instance()
{
    static QPointer<SnackHost> host;
    // The application object owns the host; the QPointer turns null when it is deleted, so no
    // dangling pointer is handed out.
    if (!host)
        host = new SnackHost(QCoreApplication::instance());
    return host;
}

SnackHost *SnackHost::create(QQmlEngine *, QJSEngine *)
{
    SnackHost *host = instance();
    // Without this the QML engine could delete a host that C++ code still uses.
    QJSEngine::setObjectOwnership(host, QJSEngine::CppOwnership);
    return host;
}

int SnackHost::enqueue(const QString &message, const QString &actionLabel, int durationMs)
{
    const int id = m_nextId++;
    if (m_destroying) {
        // Not queued, yet its reason is on record, so closed() answers at once instead of waiting
        // for a bar that won't show.
        remember(id, Removed);
        return id;
    }
    m_queue.append({id, message, actionLabel, durationMs});
    emit queueChanged();
    if (!m_current)
        showNext();
    return id;
}

int SnackHost::replaceCurrent(const QString &message, const QString &actionLabel, int durationMs)
{
    const int id = m_nextId++;
    if (m_destroying) {
        remember(id, Removed);
        return id;
    }
    // Goes ahead of the bars already waiting, so the showNext() after the close takes this one.
    m_queue.prepend({id, message, actionLabel, durationMs});
    emit queueChanged();
    if (m_current)
        closeCurrent(Replaced); // shows the new one next
    else
        showNext();
    return id;
}

QCoro::Task<SnackHost::CloseReason> SnackHost::show(QString message, QString actionLabel, int durationMs)
{
    const int id = enqueue(message, actionLabel, durationMs);
    co_return co_await closed(id);
}

QCoro::Task<SnackHost::CloseReason> SnackHost::closed(int id)
{
    if (auto known = closeReason(id))
        co_return *known;
    // Only a bar still to close may suspend the caller: for another id no finish() would come and
    // the wait would not end.
    const bool pending = (m_current && m_current->id == id)
        || std::any_of(m_queue.cbegin(), m_queue.cend(), [id](const auto &e) { return e.id == id; });
    if (!pending)
        co_return Removed;
    auto &waiters = m_waiters[id];
    if (!waiters)
        waiters = std::make_shared<qv::widgets::SnackWaiters>();
    // The waiters are shared, so this resumes even when the host is gone by then.
    CloseAwaiter awaiter{waiters}; // not inside co_await: GCC 12 miscompiles that
    co_return co_await awaiter;
}

std::optional<SnackHost::CloseReason> SnackHost::closeReason(int id) const
{
    const auto it = m_reasons.constFind(id);
    if (it == m_reasons.constEnd())
        return std::nullopt;
    return *it;
}

void SnackHost::clear()
{
    // Emptied first and closed from a copy: a waiter resumed by finish() may enqueue a bar, which
    // must not be dropped with the old ones.
    const auto queued = m_queue;
    m_queue.clear();
    if (!queued.isEmpty())
        emit queueChanged();
    if (m_current) {
        const auto entry = *m_current;
        m_current.reset();
        m_countdown->stop();
        emit currentChanged();
        finish(entry, Removed);
    }
    for (const auto &entry : queued)
        finish(entry, Removed);
    // A waiter may have queued a new one meanwhile.
    if (!m_current && !m_queue.isEmpty())
        showNext();
}

void SnackHost::setTimerPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    if (paused) {
        // The rest is kept for the resume: a 4000 ms bar paused after 1500 ms goes on with 2500.
        // One whose time has not started keeps its full duration.
        if (m_countdown->isActive()) {
            m_remainingMs = std::max(1, m_countdown->remainingMs());
            m_countdown->stop();
        }
        return;
    }
    runCountdown();
}

void SnackHost::setWindow(QObject *shownIn)
{
    auto *window = qobject_cast<QQuickWindow *>(shownIn);
    if (window == m_window.data())
        return;
    for (const auto &link : std::as_const(m_windowLinks))
        disconnect(link);
    m_windowLinks.clear();
    m_window = window;
    if (window) {
        // Queued: the frame may end on the render thread.
        m_windowLinks << connect(window, &QQuickWindow::frameSwapped, this, &SnackHost::onScreen, Qt::QueuedConnection);
        // A window that goes off screen shows no frame: a bar waiting for one counts from now.
        m_windowLinks << connect(window, &QWindow::visibilityChanged, this, [this] {
            if (!waitsForFrame())
                onScreen();
        });
    }
    // The former window's links are gone, so a bar that waited for its frame must start here when
    // the new window will show none.
    if (!waitsForFrame())
        onScreen();
}

bool SnackHost::waitsForFrame() const
{
    return m_window && m_window->isVisible() && m_window->isExposed() && m_window->visibility() != QWindow::Minimized;
}

void SnackHost::onScreen()
{
    // frameSwapped comes with every frame; m_shown lets only the first one count for a bar.
    if (!m_current || m_shown || m_destroying)
        return;
    m_shown = true;
    runCountdown();
}

void SnackHost::runCountdown()
{
    // The countdown is started only here. The isActive() check keeps a second call from restarting
    // a running bar's time, and a duration of 0 or less is not timed.
    if (!m_current || !m_shown || m_paused || m_current->durationMs <= 0 || m_countdown->isActive())
        return;
    m_countdown->start(m_remainingMs);
}

void SnackHost::closeCurrent(CloseReason reason)
{
    if (!m_current)
        return;
    // Copied because the reset destroys the original, and reset before any signal so that a
    // waiter's enqueue() finds the place free and shows its bar.
    const auto entry = *m_current;
    m_current.reset();
    m_countdown->stop();
    emit currentChanged();
    finish(entry, reason);
    if (!m_current)
        showNext();
}

void SnackHost::finish(const qv::widgets::SnackEntry &entry, CloseReason reason)
{
    // Recorded before anyone is told: a slot or coroutine that asks closed() for this id then gets
    // its answer without waiting.
    remember(entry.id, reason);
    emit snackClosed(entry.id, reason);
    // Waiting coroutines resume here, one after the other; they may show more.
    if (const auto waiters = m_waiters.take(entry.id)) {
        waiters->reason = int(reason);
        const auto handles = std::move(waiters->handles);
        for (auto handle : handles)
            handle.resume();
    }
}

void SnackHost::showNext()
{
    if (m_queue.isEmpty() || m_current || m_destroying)
        return;
    m_current = m_queue.takeFirst();
    emit queueChanged();
    m_remainingMs = m_current->durationMs;
    m_shown = false;
    if (waitsForFrame()) {
        // An idle window may draw nothing by itself; this asks for the frame whose frameSwapped
        // starts the bar's time.
        if (auto *quick = qobject_cast<QQuickWindow *>(m_window.data()))
            quick->update();
    } else
        onScreen();
    emit currentChanged();
}

void SnackHost::remember(int id, CloseReason reason)
{
    m_reasons.insert(id, reason);
    m_reasonOrder.append(id);
    // The 257th reason drops the oldest, and closed() then answers Removed for that id.
    while (m_reasonOrder.size() > 256)
        m_reasons.remove(m_reasonOrder.takeFirst());
}
