#pragma once
// Internals of the state container; included by provider_container.h only.

#include "core/errors/errors.h"
#include "core/utils/detached.h"

#include <QTimer>

namespace qv::state {
namespace detail {

// One run of a provider's compute: what it watches and what to run when it is
// disposed. Shared with the Ref handed to the compute, so a coroutine may keep
// it after the container is gone.
struct Computation {
    QPointer<Container> container;
    NodeBase *node = nullptr;
    bool alive = true;
    std::vector<Subscription> watches; // inputs; outlive disposal until the next run
    std::vector<Subscription> listens; // end at disposal
    std::vector<std::function<void()>> disposers;
};

// The state of one provider (or family key) inside a container. Nodes live as
// long as their container.
class NodeBase {
public:
    explicit NodeBase(Container &container) : m_container(container) {}
    virtual ~NodeBase();
    NodeBase(const NodeBase &) = delete;
    NodeBase &operator=(const NodeBase &) = delete;

    Container &container() const { return m_container; }

    quint64 addListener(std::function<void()> onChange);
    void removeListener(quint64 id);
    bool hasListeners() const { return !m_listeners.empty(); }
    // Calls every listener; one that throws is logged and skipped.
    void notify();

    bool isDirty() const { return m_dirty; }
    void ensureFresh()
    {
        if (m_dirty)
            recompute();
    }
    // Disposes the current computation and marks the node for a new one:
    // scheduled for the next turn when something listens, else on next read.
    void invalidate(bool dependencyChanged);
    void dispose();

    // A coroutine waiting for the node to settle (see Container::future).
    struct Waiter {
        std::coroutine_handle<> handle;
        bool containerGone = false;
    };
    void addWaiter(std::shared_ptr<Waiter> waiter) { m_waiters.push_back(std::move(waiter)); }
    void resumeWaiters();

    virtual void recompute() = 0;
    // After the node is in the container's table.
    virtual void created() {}

    bool m_scheduled = false;

protected:
    std::shared_ptr<Computation> beginComputation();
    const std::shared_ptr<Computation> &current() const { return m_current; }

    bool m_dirty = true;
    bool m_reloadPending = false;

private:
    Container &m_container;
    std::shared_ptr<Computation> m_current;
    // The inputs of the disposed computation, still followed while the node
    // waits to compute again, so that it knows whether an input changed
    // meanwhile (then its next run is a reload, not a refresh).
    std::vector<Subscription> m_staleWatches;
    std::map<quint64, std::shared_ptr<std::function<void()>>> m_listeners;
    quint64 m_nextListenerId = 1;
    std::vector<std::shared_ptr<Waiter>> m_waiters;
};

// co_await'ed by Container::future; throws StateError when the container dies.
class SettleAwaiter {
public:
    explicit SettleAwaiter(NodeBase *node) : m_node(node), m_waiter(std::make_shared<NodeBase::Waiter>()) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        m_waiter->handle = handle;
        m_node->addWaiter(m_waiter);
    }
    void await_resume() const;

private:
    NodeBase *m_node;
    std::shared_ptr<NodeBase::Waiter> m_waiter;
};

void logListenerFailure(const char *where);

template<class T>
class PlainNode final : public NodeBase {
public:
    using Value = T;
    PlainNode(Container &container, const Provider<T> *definition) : NodeBase(container), m_definition(definition) {}

    void recompute() override
    {
        if (m_computing)
            throw StateError(QStringLiteral("A provider depends on itself"));
        auto computation = beginComputation();
        m_computing = true;
        try {
            m_value.emplace(m_definition->m_compute(Ref(computation)));
            m_error = nullptr;
        } catch (...) {
            m_error = std::current_exception();
        }
        m_computing = false;
        notify();
    }

    T value()
    {
        ensureFresh();
        if (m_error)
            std::rethrow_exception(m_error);
        return *m_value;
    }
    std::optional<T> peek() const { return m_error ? std::nullopt : m_value; }

private:
    const Provider<T> *m_definition;
    std::optional<T> m_value;
    std::exception_ptr m_error;
    bool m_computing = false;
};

template<class T>
class AsyncNode final : public NodeBase {
public:
    using Value = AsyncValue<T>;
    using Result = T;
    using Start = std::function<QCoro::Task<T>(AsyncRef<T>)>;
    AsyncNode(Container &container, Start start) : NodeBase(container), m_start(std::move(start)) {}

    void recompute() override
    {
        // An invalidation while a reload for a new session is still running
        // keeps it a reload: the value held belongs to the previous session.
        const bool reloading = std::exchange(m_reloadPending, false) || m_state.isReloading();
        auto computation = beginComputation();
        m_state = m_state.asLoading(reloading);
        try {
            qv::detach(drive(m_start(AsyncRef<T>(computation)), computation), "provider computation");
        } catch (...) {
            // The compute threw before making its task.
            publishError(computation, std::current_exception());
        }
        // Unless it settled synchronously, watchers see the loading state.
        if (computation->alive && m_state.isLoading())
            notify();
    }

    const AsyncValue<T> &state() const { return m_state; }
    AsyncValue<T> value()
    {
        ensureFresh();
        return m_state;
    }
    std::optional<AsyncValue<T>> peek() const { return m_state; }

    void publishValue(const std::shared_ptr<Computation> &computation, T value)
    {
        if (!computation->alive)
            return;
        m_state = m_state.withValue(std::move(value));
        notify();
        resumeWaiters();
    }
    void publishError(const std::shared_ptr<Computation> &computation, std::exception_ptr error)
    {
        if (!computation->alive)
            return;
        m_state = m_state.withError(std::move(error));
        notify();
        resumeWaiters();
    }

private:
    static QCoro::Task<void> drive(QCoro::Task<T> task, std::shared_ptr<Computation> computation)
    {
        std::optional<T> value;
        std::exception_ptr error;
        try {
            value.emplace(co_await std::move(task));
        } catch (...) {
            error = std::current_exception();
        }
        // A superseded computation, or one whose container is gone, is dead.
        if (!computation->alive)
            co_return;
        auto *node = static_cast<AsyncNode<T> *>(computation->node);
        if (error)
            node->publishError(computation, error);
        else
            node->publishValue(computation, std::move(*value));
    }

    Start m_start;
    AsyncValue<T> m_state;
};

template<class N>
class HolderNode final : public NodeBase {
public:
    using Value = typename N::State;
    HolderNode(Container &container, std::unique_ptr<N> notifier) : NodeBase(container), m_notifier(std::move(notifier))
    {
        m_dirty = false;
        NotifierBase *base = m_notifier.get();
        base->m_container = &container;
        base->m_notify = [this] { notify(); };
    }
    ~HolderNode() override { static_cast<NotifierBase *>(m_notifier.get())->m_notify = nullptr; }

    void created() override
    {
        try {
            static_cast<NotifierBase *>(m_notifier.get())->start();
        } catch (...) {
            logListenerFailure("state holder start");
        }
    }
    void recompute() override { m_dirty = false; }

    N &notifier() const { return *m_notifier; }
    Value value() const { return m_notifier->state(); }
    std::optional<Value> peek() const { return m_notifier->state(); }

private:
    std::unique_ptr<N> m_notifier;
};

// Adds a listener that hands `callback` the value it saw last and the new one.
template<class NodeT>
quint64 addValueListener(NodeT *node, Listener<typename NodeT::Value> callback, bool fireImmediately)
{
    using V = typename NodeT::Value;
    std::optional<V> last = node->peek();
    if (fireImmediately && last)
        callback(std::nullopt, *last);
    return node->addListener([node, callback = std::move(callback), last = std::move(last)]() mutable {
        std::optional<V> next = node->peek();
        if (!next)
            return;
        std::optional<V> previous = std::exchange(last, next);
        callback(previous, *next);
    });
}

// Providers are global definitions and can be pointed to; a family member is a
// small value and is kept by copy.
template<class P>
struct Held {
    const P *p;
    explicit Held(const P &provider) : p(&provider) {}
    const P &get() const { return *p; }
};
template<class T>
struct Held<FamilyMember<T>> {
    FamilyMember<T> p;
    explicit Held(const FamilyMember<T> &member) : p(member) {}
    const FamilyMember<T> &get() const { return p; }
};

} // namespace detail

// ---- Definitions ----

template<class T>
std::unique_ptr<detail::PlainNode<T>> Provider<T>::createNode(Container &container) const
{
    return std::make_unique<detail::PlainNode<T>>(container, this);
}

template<class T>
std::unique_ptr<detail::AsyncNode<T>> FutureProvider<T>::createNode(Container &container) const
{
    return std::make_unique<detail::AsyncNode<T>>(container, m_compute);
}

template<class T>
std::unique_ptr<detail::AsyncNode<T>> FamilyMember<T>::createNode(Container &container) const
{
    const FutureFamily<T> *family = m_family;
    QString key = m_key;
    return std::make_unique<detail::AsyncNode<T>>(
        container, [family, key](AsyncRef<T> ref) { return family->m_compute(std::move(ref), key); });
}

template<class N>
std::unique_ptr<detail::HolderNode<N>> NotifierProvider<N>::createNode(Container &container) const
{
    return std::make_unique<detail::HolderNode<N>>(container, m_factory());
}

// ---- Container ----

template<class P>
auto *Container::nodeFor(const P &p)
{
    using NodeT = typename decltype(p.createNode(*this))::element_type;
    if (m_tearingDown)
        throw StateError(QStringLiteral("The state container is being destroyed"));
    const auto key = std::make_pair(p.identity(), p.key());
    auto it = m_nodes.find(key);
    if (it != m_nodes.end())
        return static_cast<NodeT *>(it->second.get());
    std::unique_ptr<NodeT> node = p.createNode(*this);
    NodeT *raw = node.get();
    m_nodes.emplace(key, std::move(node));
    raw->created();
    return raw;
}

template<class P>
typename P::Value Container::read(const P &p)
{
    return nodeFor(p)->value();
}

template<class P>
Subscription Container::listen(const P &p, Listener<typename P::Value> callback, bool fireImmediately)
{
    auto *node = nodeFor(p);
    node->ensureFresh();
    return Subscription(this, node, detail::addValueListener(node, std::move(callback), fireImmediately));
}

template<class N>
N &Container::notifier(const NotifierProvider<N> &p)
{
    return nodeFor(p)->notifier();
}

template<class NodeT>
QCoro::Task<typename NodeT::Result> Container::awaitSettled(NodeT *node)
{
    for (;;) {
        node->ensureFresh();
        if (!node->state().isLoading())
            break;
        detail::SettleAwaiter settled(node);
        co_await settled;
    }
    co_return node->state().requireValue();
}

template<class P>
QCoro::Task<typename P::Result> Container::future(const P &p)
{
    return awaitSettled(nodeFor(p));
}

template<class P>
QCoro::Task<typename P::Result> Container::refresh(const P &p)
{
    invalidate(p);
    return future(p);
}

// ---- Ref ----

template<class P>
typename P::Value Ref::watch(const P &p) const
{
    Container &owner = container();
    auto *node = owner.nodeFor(p);
    node->ensureFresh();
    if (m_computation->alive) {
        detail::NodeBase *dependent = m_computation->node;
        m_computation->watches.push_back(
            Subscription(&owner, node, node->addListener([dependent] { dependent->invalidate(true); })));
    }
    return node->value();
}

template<class P, class F>
auto Ref::watch(const P &p, F selector) const -> std::decay_t<std::invoke_result_t<F, const typename P::Value &>>
{
    using S = std::decay_t<std::invoke_result_t<F, const typename P::Value &>>;
    Container &owner = container();
    auto *node = owner.nodeFor(p);
    node->ensureFresh();
    std::optional<S> selected;
    if (auto current = node->peek())
        selected.emplace(selector(*current));
    if (m_computation->alive) {
        detail::NodeBase *dependent = m_computation->node;
        auto onChange = [dependent, node, selector, selected]() {
            auto next = node->peek();
            if (!next || !selected || !(selector(*next) == *selected))
                dependent->invalidate(true);
        };
        m_computation->watches.push_back(Subscription(&owner, node, node->addListener(std::move(onChange))));
    }
    if (!selected)
        return selector(node->value()); // rethrows the input's failure
    return *selected;
}

template<class P>
typename P::Value Ref::read(const P &p) const
{
    return container().nodeFor(p)->value();
}

template<class P>
void Ref::listen(const P &p, Listener<typename P::Value> callback, bool fireImmediately) const
{
    Container &owner = container();
    auto *node = owner.nodeFor(p);
    node->ensureFresh();
    if (!m_computation->alive)
        return;
    m_computation->listens.push_back(
        Subscription(&owner, node, detail::addValueListener(node, std::move(callback), fireImmediately)));
}

template<class N>
N &Ref::notifier(const NotifierProvider<N> &p) const
{
    return container().notifier(p);
}

template<class P>
QCoro::Task<typename P::Result> Ref::future(const P &p) const
{
    Container &owner = container();
    auto *node = owner.nodeFor(p);
    node->ensureFresh();
    if (m_computation->alive) {
        detail::NodeBase *dependent = m_computation->node;
        // The settle we are about to await is not a change for us.
        bool awaitingFirst = node->state().isLoading();
        auto onChange = [dependent, node, awaitingFirst]() mutable {
            if (node->state().isLoading())
                return;
            if (std::exchange(awaitingFirst, false))
                return;
            dependent->invalidate(true);
        };
        m_computation->watches.push_back(Subscription(&owner, node, node->addListener(std::move(onChange))));
    }
    return owner.awaitSettled(node);
}

template<class P>
void Ref::invalidate(const P &p) const
{
    container().invalidate(p);
}

template<class T>
AsyncValue<T> AsyncRef<T>::state() const
{
    return static_cast<detail::AsyncNode<T> *>(ownNode())->state();
}

template<class T>
void AsyncRef<T>::setValue(T value) const
{
    if (!m_computation->alive)
        return;
    static_cast<detail::AsyncNode<T> *>(ownNode())->publishValue(m_computation, std::move(value));
}

} // namespace qv::state
