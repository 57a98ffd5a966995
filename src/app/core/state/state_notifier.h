#pragma once
// State holders: a notifier object that owns one immutable state value and is
// the only code that replaces it. Its provider (NotifierProvider) creates it on
// first use and keeps it for the life of the container.

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

namespace qv::state {

class Container;
namespace detail {
template<class N>
class HolderNode;
}

// The untyped part, a QObject so that coroutines of a holder can guard
// themselves with a QPointer and controllers can connect to stateChanged.
class NotifierBase : public QObject {
    Q_OBJECT
public:
    // The container that holds this notifier (set before start() runs).
    Container *container() const { return m_container; }

signals:
    // After every assignment of the state, once the container's listeners ran.
    void stateChanged();

protected:
    NotifierBase() = default;

    // Runs once, right after the holder is in its container: read other
    // providers, start work (a restore...). Assignments notify from here on.
    virtual void start() {}

    // Tells the container's listeners and watchers, then emits stateChanged.
    void notifyChanged()
    {
        if (m_notify)
            m_notify();
        emit stateChanged();
    }

private:
    template<class N>
    friend class detail::HolderNode;
    QPointer<Container> m_container;
    std::function<void()> m_notify;
};

template<class S>
class StateNotifier : public NotifierBase {
public:
    using State = S;

    const S &state() const { return m_state; }

protected:
    explicit StateNotifier(S initial) : m_state(std::move(initial)) {}

    // Replaces the state and notifies synchronously, on EVERY assignment, even
    // of a value equal to the current one.
    void setState(S next)
    {
        m_state = std::move(next);
        notifyChanged();
    }

private:
    S m_state;
};

} // namespace qv::state
