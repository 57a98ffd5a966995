#pragma once
// The state of an asynchronous provider: loading, data or error. A provider
// that computes again keeps its previous value and error, so a screen goes on
// showing what it had until the new result arrives.

#include "core/errors/errors.h"

#include <QString>

#include <exception>
#include <optional>
#include <utility>

namespace qv::state {

template<class T>
class AsyncValue {
public:
    // Loading, with nothing to show yet.
    AsyncValue() = default;

    static AsyncValue data(T value)
    {
        AsyncValue v;
        v.m_value.emplace(std::move(value));
        v.m_loading = false;
        return v;
    }
    static AsyncValue failure(std::exception_ptr error)
    {
        AsyncValue v;
        v.m_error = std::move(error);
        v.m_loading = false;
        return v;
    }

    // A computation is running (the first one, or a new one over a kept result).
    bool isLoading() const { return m_loading; }
    // Loading while a previous value or error is kept.
    bool isRefreshing() const { return m_loading && (hasValue() || hasError()); }
    // Loading because an input the provider watches changed (signed out, another
    // branch...), as opposed to an invalidation. Screens show their loading view
    // then instead of the previous, now foreign, content.
    bool isReloading() const { return m_loading && m_reloading; }

    bool hasValue() const { return m_value.has_value(); }
    // Only when hasValue().
    const T &value() const { return *m_value; }
    const std::optional<T> &valueOrNull() const { return m_value; }

    // The error of the last settled computation; it keeps its C++ type
    // (ApiException, FormatError, TypeError, StateError...).
    bool hasError() const { return bool(m_error); }
    const std::exception_ptr &error() const { return m_error; }
    // The error's text form (qv::errorText), or empty without an error.
    QString errorText() const { return m_error ? qv::errorText(m_error) : QString(); }

    // The value of a settled state; rethrows the error; throws StateError while
    // loading without a value.
    const T &requireValue() const
    {
        if (m_error)
            std::rethrow_exception(m_error);
        if (!m_value)
            throw StateError(QStringLiteral("Not ready"));
        return *m_value;
    }

    // What the screen should show: the loading view, the error, or the value.
    // The loading view shows while nothing is kept, or while reloading; an
    // error wins over a kept value (a failed refresh shows the error).
    bool showsLoading() const { return m_loading && (m_reloading || (!hasValue() && !hasError())); }
    bool showsError() const { return !showsLoading() && hasError(); }
    bool showsValue() const { return !showsLoading() && !hasError() && hasValue(); }

    // The same result, now loading again (the container uses these).
    AsyncValue asLoading(bool reloading) const
    {
        AsyncValue v = *this;
        v.m_loading = true;
        v.m_reloading = reloading;
        return v;
    }
    // Settled with `value`; the error is cleared.
    AsyncValue withValue(T value) const
    {
        AsyncValue v = data(std::move(value));
        return v;
    }
    // Settled with `error`. After a refresh the previous value is kept; after a
    // reload it belonged to another session (user, branch) and is dropped, so
    // nothing can show it beside the new error.
    AsyncValue withError(std::exception_ptr error) const
    {
        AsyncValue v = *this;
        if (m_loading && m_reloading)
            v.m_value.reset();
        v.m_error = std::move(error);
        v.m_loading = false;
        v.m_reloading = false;
        return v;
    }

private:
    std::optional<T> m_value;
    std::exception_ptr m_error;
    bool m_loading = true;
    bool m_reloading = false;
};

} // namespace qv::state
