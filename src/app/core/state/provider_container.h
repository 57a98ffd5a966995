#pragma once
// The reactive state container.
//
// Providers are global definitions; their values live in a Container (the app
// owns one; screens get it from their engine's ScreenContext; tests make their
// own). A value is created on
// first read or watch and kept for the life of the container: nothing is
// released for lack of watchers and family keys are never dropped.
//
//   inline const Provider<ApiClient *> apiClientProvider{[](Ref ref) { ... }};
//   inline const FutureProvider<Profile> profileProvider{
//       [](AsyncRef<Profile> ref) -> QCoro::Task<Profile> { ... }};
//   inline const FutureFamily<Summary> summaryProvider{
//       [](AsyncRef<Summary> ref, QString period) -> QCoro::Task<Summary> { ... }};
//   inline const NotifierProvider<AuthSessionNotifier> authSessionProvider;
//
//   container.read(summaryProvider(QStringLiteral("today")))  -> AsyncValue<Summary>
//
// Kinds and what reading them gives (P::Value):
//   Provider<T>          plain, computed synchronously           -> T (a failed compute rethrows)
//   FutureProvider<T>    computed by a QCoro::Task<T> coroutine  -> AsyncValue<T>
//   FutureFamily<T>      the same, one value per QString key     -> family(key) gives a member
//   NotifierProvider<N>  a state holder (N : StateNotifier<S>)   -> S (container.notifier(p) gives N&)
//
// Recomputation: when an input that a compute watched changes, or the provider
// is invalidated, its computation is disposed at once (onDispose callbacks run,
// its watches end, a running coroutine can no longer publish). A provider that
// something watches or listens to then computes again once, on the next turn
// of the event loop, however many causes arrived meanwhile; one that nothing
// watches computes again on its next read. An async provider keeps its
// previous value and error while it computes again.
//
// Everything runs on the UI thread. No exception from a compute escapes into
// Qt: a failed async compute is the provider's error state.

#include "core/state/async_value.h"
#include "core/state/state_notifier.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv::state {

class Container;
class Ref;
template<class T>
class AsyncRef;
template<class T>
class Provider;
template<class T>
class FutureProvider;
template<class T>
class FutureFamily;
template<class T>
class FamilyMember;
template<class N>
class NotifierProvider;

namespace detail {
class NodeBase;
struct Computation;
template<class T>
class PlainNode;
template<class T>
class AsyncNode;
template<class N>
class HolderNode;
} // namespace detail

// A listener's registration. Cancelled when destroyed (or by cancel()); safe to
// keep beyond the container's life.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription &&other) noexcept;
    Subscription &operator=(Subscription &&other) noexcept;
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;
    ~Subscription() { cancel(); }

    void cancel();
    bool isActive() const;

private:
    friend class Container;
    friend class Ref;
    Subscription(Container *container, detail::NodeBase *node, quint64 id);
    QPointer<Container> m_container;
    detail::NodeBase *m_node = nullptr;
    quint64 m_id = 0;
};

// A listener gets the value it saw last (none the first time when
// fireImmediately) and the new one. Plain providers: each successful compute;
// async providers: each change of state (loading, data, error); holders: every
// assignment.
template<class V>
using Listener = std::function<void(const std::optional<V> &previous, const V &next)>;

// Handed to a compute: its view of the container for this one computation.
// A cheap handle, safe to keep in a coroutine: once the computation is disposed
// watch() only reads, publishing does nothing, and once the container is gone
// every access throws StateError.
class Ref {
public:
    // The value of `p`, recording a dependency: when `p` changes, this
    // computation is disposed and the provider computes again.
    template<class P>
    typename P::Value watch(const P &p) const;

    // As watch, but the dependency fires only when selector(value) changes by
    // ==; gives the selected value. E.g. the pair (isAuthenticated, salonId).
    template<class P, class F>
    auto watch(const P &p, F selector) const -> std::decay_t<std::invoke_result_t<F, const typename P::Value &>>;

    // The value of `p` without a dependency (created if needed).
    template<class P>
    typename P::Value read(const P &p) const;

    // Calls `callback` on every change of `p` until this computation is disposed.
    template<class P>
    void listen(const P &p, Listener<typename P::Value> callback, bool fireImmediately = false) const;

    // The holder object of a state-holder provider.
    template<class N>
    N &notifier(const NotifierProvider<N> &p) const;

    // The next settled value of an async provider (throws its error), watching
    // only its settled results: its loading transitions do not recompute us.
    template<class P>
    QCoro::Task<typename P::Result> future(const P &p) const;

    // Forwards to the container.
    template<class P>
    void invalidate(const P &p) const;
    // Invalidates the provider of this computation.
    void invalidateSelf() const;

    // Runs when this computation is disposed (invalidated, an input changed, or
    // the container is destroyed), in the order registered.
    void onDispose(std::function<void()> callback) const;

    // Whether this computation is still the provider's current one.
    bool isAlive() const;

    // Throws StateError when the container is gone.
    Container &container() const;

protected:
    friend class Container;
    template<class T>
    friend class detail::AsyncNode;
    template<class T>
    friend class detail::PlainNode;
    explicit Ref(std::shared_ptr<detail::Computation> computation) : m_computation(std::move(computation)) {}
    detail::NodeBase *ownNode() const; // throws StateError when the container is gone
    std::shared_ptr<detail::Computation> m_computation;
};

// The Ref of an async compute: also sees its own provider's state and may
// publish values before or after it returns (a disk copy first, then fresh).
template<class T>
class AsyncRef : public Ref {
public:
    // The provider's current state: while this computation runs, loading with
    // the previous value and error kept.
    AsyncValue<T> state() const;
    // Publishes `value` as data now, when this computation is still current.
    void setValue(T value) const;

private:
    template<class U>
    friend class detail::AsyncNode;
    explicit AsyncRef(std::shared_ptr<detail::Computation> computation) : Ref(std::move(computation)) {}
};

// ---- Provider definitions (define once, as global `inline const` objects) ----

template<class T>
class Provider {
public:
    using Value = T;
    using Compute = std::function<T(Ref ref)>;
    explicit Provider(Compute compute) : m_compute(std::move(compute)) {}
    Provider(const Provider &) = delete;

private:
    friend class Container;
    friend class detail::PlainNode<T>;
    const void *identity() const { return this; }
    QString key() const { return {}; }
    std::unique_ptr<detail::PlainNode<T>> createNode(Container &container) const;
    Compute m_compute;
};

template<class T>
class FutureProvider {
public:
    using Value = AsyncValue<T>;
    using Result = T;
    using Compute = std::function<QCoro::Task<T>(AsyncRef<T> ref)>;
    explicit FutureProvider(Compute compute) : m_compute(std::move(compute)) {}
    FutureProvider(const FutureProvider &) = delete;

private:
    friend class Container;
    const void *identity() const { return this; }
    QString key() const { return {}; }
    std::unique_ptr<detail::AsyncNode<T>> createNode(Container &container) const;
    Compute m_compute;
};

template<class T>
class FutureFamily {
public:
    using Compute = std::function<QCoro::Task<T>(AsyncRef<T> ref, QString key)>;
    explicit FutureFamily(Compute compute) : m_compute(std::move(compute)) {}
    FutureFamily(const FutureFamily &) = delete;

    // The member for `key`, usable wherever a provider is.
    FamilyMember<T> operator()(QString key) const { return FamilyMember<T>(this, std::move(key)); }

private:
    friend class Container;
    friend class FamilyMember<T>;
    Compute m_compute;
};

template<class T>
class FamilyMember {
public:
    using Value = AsyncValue<T>;
    using Result = T;
    const QString &familyKey() const { return m_key; }

private:
    friend class Container;
    friend class FutureFamily<T>;
    FamilyMember(const FutureFamily<T> *family, QString key) : m_family(family), m_key(std::move(key)) {}
    const void *identity() const { return m_family; }
    QString key() const { return m_key; }
    std::unique_ptr<detail::AsyncNode<T>> createNode(Container &container) const;
    const FutureFamily<T> *m_family;
    QString m_key;
};

// N derives from StateNotifier<S>; by default made with `new N()`.
template<class N>
class NotifierProvider {
public:
    using Value = typename N::State;
    using Factory = std::function<std::unique_ptr<N>()>;
    NotifierProvider() : m_factory([] { return std::make_unique<N>(); }) {}
    explicit NotifierProvider(Factory factory) : m_factory(std::move(factory)) {}
    NotifierProvider(const NotifierProvider &) = delete;

private:
    friend class Container;
    const void *identity() const { return this; }
    QString key() const { return {}; }
    std::unique_ptr<detail::HolderNode<N>> createNode(Container &container) const;
    Factory m_factory;
};

// ---- The container ----

class Container : public QObject {
    Q_OBJECT
public:
    explicit Container(QObject *parent = nullptr);
    // Disposes every computation (their onDispose callbacks run), destroys the
    // holders, and makes pending future()/refresh() awaits throw StateError.
    // Coroutines still running touch nothing of it afterwards.
    ~Container() override;

    // The current value of `p`, computing it first when it has none or was
    // invalidated. An async provider starts its computation and gives loading.
    template<class P>
    typename P::Value read(const P &p);

    // Calls `callback` on every change of `p` until the subscription ends. With
    // fireImmediately it is called at once with no previous value.
    template<class P>
    Subscription listen(const P &p, Listener<typename P::Value> callback, bool fireImmediately = false);

    // The holder object of a state-holder provider (created if needed).
    template<class N>
    N &notifier(const NotifierProvider<N> &p);

    // Disposes the current computation at once; the provider computes again on
    // the next event-loop turn when watched, else on its next read. A family
    // invalidates every key; a member (family(key)) only its key. Providers not
    // created yet are left alone. Holders are never invalidated.
    template<class T>
    void invalidate(const Provider<T> &p)
    {
        invalidateKey(&p, QString(), false);
    }
    template<class T>
    void invalidate(const FutureProvider<T> &p)
    {
        invalidateKey(&p, QString(), false);
    }
    template<class T>
    void invalidate(const FamilyMember<T> &member)
    {
        invalidateKey(member.identity(), member.key(), false);
    }
    template<class T>
    void invalidate(const FutureFamily<T> &family)
    {
        invalidateAll(&family);
    }
    template<class T>
    void invalidate(const FutureFamily<T> &family, const QString &key)
    {
        invalidate(family(key));
    }

    // The next settled value of an async provider: its value now when settled,
    // else when the running (or a superseding) computation settles. Throws the
    // provider's error, or StateError when the container dies first.
    template<class P>
    QCoro::Task<typename P::Result> future(const P &p);

    // Invalidates `p` and gives its next settled value (pull-to-refresh).
    template<class P>
    QCoro::Task<typename P::Result> refresh(const P &p);

    // Runs now the recomputations that changes so far have scheduled for the
    // next event-loop turn. For a change whose old values must never be drawn
    // again: until the turn ends, a frame could show them beside the new state.
    void settle() { flush(); }

    // Whether `p` has been created in this container.
    template<class P>
    bool contains(const P &p) const
    {
        return m_nodes.count({p.identity(), p.key()}) != 0;
    }

private:
    friend class Ref;
    friend class Subscription;
    friend class detail::NodeBase;
    template<class T>
    friend class AsyncRef;
    template<class T>
    friend class detail::AsyncNode;
    template<class N>
    friend class detail::HolderNode;

    template<class P>
    auto *nodeFor(const P &p);
    template<class NodeT>
    QCoro::Task<typename NodeT::Result> awaitSettled(NodeT *node);
    void invalidateKey(const void *identity, const QString &key, bool dependencyChanged);
    void invalidateAll(const void *identity);
    void schedule(detail::NodeBase *node);
    void flush();
    bool usable() const { return !m_tearingDown; }

    std::map<std::pair<const void *, QString>, std::unique_ptr<detail::NodeBase>> m_nodes;
    std::vector<detail::NodeBase *> m_pending;
    bool m_flushPosted = false;
    bool m_tearingDown = false;
};

} // namespace qv::state

#include "core/state/provider_container_impl.h"
