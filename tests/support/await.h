#pragma once
// Runs a coroutine to its end from a test and hands back its value, or
// rethrows its exception (QCoro::waitFor does not carry exceptions).

#include "patience.h"

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

namespace qv::test {

namespace detail {
template<class T>
struct AwaitState {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    QEventLoop loop;
};
template<>
struct AwaitState<void> {
    std::exception_ptr error;
    bool done = false;
    QEventLoop loop;
};

template<class T>
QCoro::Task<void> drive(QCoro::Task<T> task, AwaitState<T> *state)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            state->value.emplace(co_await std::move(task));
    } catch (...) {
        state->error = std::current_exception();
    }
    state->done = true;
    state->loop.quit();
}
} // namespace detail

// Waits at most `timeoutMs` (a hung coroutine fails the test instead of hanging it).
template<class T>
T await(QCoro::Task<T> task, int timeoutMs = patienceMs)
{
    // On a time-out the coroutine may still finish later, so its state is
    // left alive rather than freed under it.
    auto *heapState = new detail::AwaitState<T>;
    auto &state = *heapState;
    detail::drive<T>(std::move(task), heapState);
    if (!state.done) {
        QTimer::singleShot(timeoutMs, &state.loop, [&state] { state.loop.quit(); });
        state.loop.exec();
    }
    if (!state.done)
        throw std::runtime_error("await: the coroutine did not finish in time");
    std::unique_ptr<detail::AwaitState<T>> owner(heapState);
    if (state.error)
        std::rethrow_exception(state.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*state.value);
}

} // namespace qv::test
