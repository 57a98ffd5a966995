/*
 * Drives cached computations that are thrown away when invalidated and run again later.
 * Invalidating a node disposes its current computation and marks it dirty; if it has listeners,
 * the container queues it and posts one flush to the event loop. The flush recomputes queued nodes
 * until none are left. Ref and Subscription are handles into this graph and check that the
 * container is still usable before touching a node. Callbacks from outside run guarded, so one
 * that throws is logged and the rest go on.
 */
#include "core/state/provider_container.h"

#include "core/utils/log_categories.h"

#include <QMetaObject>

namespace qv::state {

namespace {
void runGuarded(const std::function<void()> &callback, const char *where)
{
    try {
        callback();
    } catch (...) {
        detail::logListenerFailure(where);
    }
}
} // namespace

// ---- Subscription ----

Subscription::Subscription(Container *container, detail::NodeBase *node, quint64 id)
    : m_container(container), m_node(node), m_id(id)
{
}

// The source loses its node and id, so a later cancel() on it can't remove the listener that now
// belongs to this object.
Subscription::Subscription(Subscription &&other) noexcept
    : m_container(std::move(other.m_container)), m_node(std::exchange(other.m_node, nullptr)),
      m_id(std::exchange(other.m_id, 0))
{
}

Subscription &Subscription::operator=(Subscription &&other) noexcept
{
    if (this != &other) {
        // The listener held so far is removed first; overwriting the fields would leave it
        // registered with nobody able to cancel it.
        cancel();
        m_container = std::move(other.m_container);
        m_node = std::exchange(other.m_node, nullptr);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void Subscription::cancel()
{
    // During the container's teardown its nodes go away with their listeners.
    if (m_node && m_container && m_container->usable())
        m_node->removeListener(m_id);
    m_node = nullptr;
    m_container.clear();
}

bool Subscription::isActive() const { return m_node && m_container && m_container->usable(); }

// ---- Nodes ----

namespace detail {

// Call only from inside a catch block: the bare throw below rethrows the exception being handled,
// and without one the program terminates.
void logListenerFailure(const char *where)
{
    try {
        throw;
    } catch (const std::exception &error) {
        qCWarning(lcState).noquote() << where << "failed:" << error.what();
    } catch (...) {
        qCWarning(lcState).noquote() << where << "failed with an unknown error";
    }
}

NodeBase::~NodeBase()
{
    // Awaiters of a settled value learn that it will never come.
    auto waiters = std::move(m_waiters);
    for (const auto &waiter : waiters) {
        waiter->containerGone = true;
        waiter->handle.resume();
    }
}

quint64 NodeBase::addListener(std::function<void()> onChange)
{
    const quint64 id = m_nextListenerId++;
    m_listeners.emplace(id, std::make_shared<std::function<void()>>(std::move(onChange)));
    return id;
}

void NodeBase::removeListener(quint64 id) { m_listeners.erase(id); }

void NodeBase::notify()
{
    // Listeners may subscribe or cancel (their own included) while we go.
    std::vector<quint64> ids;
    ids.reserve(m_listeners.size());
    for (const auto &entry : m_listeners)
        ids.push_back(entry.first);
    // Goes by a snapshot of ids. With listeners 1, 2 and 3, if 1 cancels 2 and adds 4, then 3
    // still runs, 2 is skipped and 4 waits for the next notify().
    for (quint64 id : ids) {
        auto it = m_listeners.find(id);
        if (it == m_listeners.end())
            continue;
        // This copy keeps the function alive while it runs, even if it removes its own entry.
        std::shared_ptr<std::function<void()>> listener = it->second;
        runGuarded(*listener, "provider listener");
    }
}

std::shared_ptr<Computation> NodeBase::beginComputation()
{
    // dispose() parks the old watches in m_staleWatches, so clearing must come after it. After an
    // invalidation they stay parked until this point.
    dispose();
    m_staleWatches.clear();
    m_dirty = false;
    m_current = std::make_shared<Computation>();
    m_current->container = &m_container;
    m_current->node = this;
    return m_current;
}

void NodeBase::dispose()
{
    if (!m_current)
        return;
    // Moved out first, so a disposer that leads back here finds no current computation and
    // returns. With alive already false, an onDispose() made meanwhile runs its callback at once.
    std::shared_ptr<Computation> computation = std::move(m_current);
    computation->alive = false;
    computation->listens.clear();
    m_staleWatches = std::move(computation->watches);
    auto disposers = std::move(computation->disposers);
    for (const auto &disposer : disposers)
        runGuarded(disposer, "provider onDispose");
}

void NodeBase::invalidate(bool dependencyChanged)
{
    dispose();
    m_dirty = true;
    // Sticky: a plain invalidation after a dependency change doesn't lose the reload mark.
    m_reloadPending = m_reloadPending || dependencyChanged;
    if (hasListeners())
        m_container.schedule(this);
}

void NodeBase::resumeWaiters()
{
    // The list is emptied before anyone resumes, so a coroutine that waits again joins a fresh
    // list and not this loop.
    auto waiters = std::move(m_waiters);
    m_waiters.clear();
    for (const auto &waiter : waiters)
        waiter->handle.resume();
}

void SettleAwaiter::await_resume() const
{
    if (m_waiter->containerGone)
        throw StateError(QStringLiteral("The state container was destroyed"));
}

} // namespace detail

// ---- Ref ----

Container &Ref::container() const
{
    Container *owner = m_computation->container;
    if (!owner || !owner->usable())
        throw StateError(QStringLiteral("The state container is gone"));
    return *owner;
}

detail::NodeBase *Ref::ownNode() const
{
    container();
    return m_computation->node;
}

void Ref::invalidateSelf() const
{
    // A computation that has been replaced can't invalidate its successor.
    if (m_computation->alive)
        ownNode()->invalidate(false);
}

void Ref::onDispose(std::function<void()> callback) const
{
    if (m_computation->alive)
        m_computation->disposers.push_back(std::move(callback));
    else
        runGuarded(callback, "provider onDispose");
}

bool Ref::isAlive() const { return m_computation->alive; }

// ---- Container ----

Container::Container(QObject *parent) : QObject(parent) {}

Container::~Container()
{
    // Set before anything is disposed, so disposers that invalidate or schedule have no effect.
    // Each node is disposed while all the others still exist.
    m_tearingDown = true;
    for (auto &entry : m_nodes)
        entry.second->dispose();
    m_pending.clear();
    // Destroyed one by one, so a holder's destructor still finds the others.
    while (!m_nodes.empty())
        m_nodes.erase(std::prev(m_nodes.end()));
}

void Container::invalidateKey(const void *identity, const QString &key, bool dependencyChanged)
{
    if (m_tearingDown)
        return;
    auto it = m_nodes.find({identity, key});
    if (it != m_nodes.end())
        it->second->invalidate(dependencyChanged);
}

void Container::invalidateAll(const void *identity)
{
    if (m_tearingDown)
        return;
    // Disposal may create nodes; map iterators stay valid.
    for (auto it = m_nodes.lower_bound({identity, QString()}); it != m_nodes.end() && it->first.first == identity; ++it)
        it->second->invalidate(false);
}

void Container::schedule(detail::NodeBase *node)
{
    if (node->m_scheduled || m_tearingDown)
        return;
    // The flag keeps a node in the queue once, so several invalidations before the flush cost one
    // recompute.
    node->m_scheduled = true;
    m_pending.push_back(node);
    if (!m_flushPosted) {
        m_flushPosted = true;
        QMetaObject::invokeMethod(this, &Container::flush, Qt::QueuedConnection);
    }
}

void Container::flush()
{
    m_flushPosted = false;
    // Recomputing may schedule more (a plain input that changed); drain them all.
    while (!m_pending.empty() && !m_tearingDown) {
        detail::NodeBase *node = m_pending.front();
        m_pending.erase(m_pending.begin());
        // Cleared before recomputing, so the node can be queued again while it runs.
        node->m_scheduled = false;
        // Checked again because the node may have been computed or lost its last listener since it
        // was queued; without listeners it just stays dirty.
        if (node->isDirty() && node->hasListeners())
            runGuarded([node] { node->recompute(); }, "provider recompute");
    }
}

} // namespace qv::state
