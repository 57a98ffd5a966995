#include "snack_host.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDeadlineTimer>
#include <QQmlEngine>

using qv::widgets::SnackEntry;

SnackHost::SnackHost(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { closeCurrent(Timeout); });
}

SnackHost::~SnackHost()
{
    // Waiting coroutines must not wait forever.
    m_timer.stop();
    clear();
}

SnackHost *SnackHost::instance()
{
    static QPointer<SnackHost> host;
    if (!host)
        host = new SnackHost(QCoreApplication::instance());
    return host;
}

SnackHost *SnackHost::create(QQmlEngine *, QJSEngine *)
{
    SnackHost *host = instance();
    QJSEngine::setObjectOwnership(host, QJSEngine::CppOwnership);
    return host;
}

int SnackHost::enqueue(const QString &message, const QString &actionLabel, int durationMs)
{
    auto *entry = new SnackEntry(m_nextId++, message, actionLabel, durationMs, this);
    m_queue.append(entry);
    emit queueChanged();
    if (!m_current)
        showNext();
    return entry->id;
}

int SnackHost::replaceCurrent(const QString &message, const QString &actionLabel, int durationMs)
{
    auto *entry = new SnackEntry(m_nextId++, message, actionLabel, durationMs, this);
    m_queue.prepend(entry);
    emit queueChanged();
    if (m_current)
        closeCurrent(Replaced); // shows the new one next
    else
        showNext();
    return entry->id;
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
    QPointer<SnackEntry> entry;
    if (m_current && m_current->id == id)
        entry = m_current;
    for (const auto &queued : std::as_const(m_queue)) {
        if (queued && queued->id == id)
            entry = queued;
    }
    if (!entry)
        co_return Removed;
    // Every entry emits closed before it is deleted (the destructor clears).
    const int reason = co_await qCoro(entry.data(), &SnackEntry::closed);
    co_return CloseReason(reason);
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
    const auto queued = m_queue;
    m_queue.clear();
    if (!queued.isEmpty())
        emit queueChanged();
    if (m_current) {
        SnackEntry *entry = m_current;
        m_current = nullptr;
        m_timer.stop();
        emit currentChanged();
        finish(entry, Removed);
    }
    for (const auto &entry : queued) {
        if (entry)
            finish(entry, Removed);
    }
    // Something closed above may have queued a new one.
    if (!m_current && !m_queue.isEmpty())
        showNext();
}

void SnackHost::setTimerPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    if (!m_current || m_current->durationMs <= 0)
        return;
    if (paused && m_timer.isActive()) {
        m_remainingMs = std::max(1, m_timer.remainingTime());
        m_timer.stop();
    } else if (!paused && !m_timer.isActive()) {
        m_timer.start(m_remainingMs > 0 ? m_remainingMs : m_current->durationMs);
    }
}

void SnackHost::closeCurrent(CloseReason reason)
{
    if (!m_current)
        return;
    SnackEntry *entry = m_current;
    m_current = nullptr;
    m_timer.stop();
    emit currentChanged();
    finish(entry, reason);
    if (!m_current)
        showNext();
}

void SnackHost::finish(SnackEntry *entry, CloseReason reason)
{
    remember(entry->id, reason);
    const int id = entry->id;
    // Waiting coroutines resume inside this emission; they may show more.
    emit entry->closed(int(reason));
    emit snackClosed(id, reason);
    entry->deleteLater();
}

void SnackHost::showNext()
{
    while (!m_queue.isEmpty() && !m_queue.first())
        m_queue.removeFirst();
    if (m_queue.isEmpty() || m_current)
        return;
    m_current = m_queue.takeFirst();
    emit queueChanged();
    m_remainingMs = 0;
    if (m_current->durationMs > 0) {
        if (m_paused)
            m_remainingMs = m_current->durationMs;
        else
            m_timer.start(m_current->durationMs);
    }
    emit currentChanged();
}

void SnackHost::remember(int id, CloseReason reason)
{
    m_reasons.insert(id, reason);
    m_reasonOrder.append(id);
    while (m_reasonOrder.size() > 256)
        m_reasons.remove(m_reasonOrder.takeFirst());
}
