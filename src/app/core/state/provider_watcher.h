#pragma once
// The bridge from an async provider to QML. A screen's controller owns one
// ProviderWatcher per provider it shows, exposes it as a property, and turns
// the value into its own properties in the change callback:
//
//   m_summary.watch(*Container::app(), dashboardSummaryProvider(period),
//                   [this](const AsyncValue<DashboardSummary> &v) { ...; emit summaryChanged(); });
//
//   QML:  if (controller.summary.loading) skeleton
//         else if (controller.summary.hasError) error view with controller.summary.errorText
//         else content;  Retry: controller.summary.retry()
//
// The properties say what the screen should show (AsyncValue::showsLoading and
// friends): exactly one of loading / hasError / hasValue is true once the
// provider has something, and a refresh keeps the previous content or error.

#include "core/state/provider_container.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace qv::state {

class ProviderWatcher : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // Show the loading view (nothing to show yet, or reloading after a sign-out
    // or a branch change).
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // Show the error view.
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    // Show the content.
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    // Computing again while the previous content or error stays shown.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    // The error's text form when hasError.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    // Whatever the controller's change callback puts here with setValue (for a
    // screen that needs no property of its controller's own).
    Q_PROPERTY(QVariant value READ value NOTIFY changed)

public:
    explicit ProviderWatcher(QObject *parent = nullptr);

    // Follows `p` in `container` (replacing what was followed before, e.g. a
    // family member for a new search text). `onChange` runs at once with the
    // current state and after every change, before `changed` is emitted.
    template<class P>
    void watch(Container &container, const P &p,
               std::function<void(const typename P::Value &)> onChange = {});
    // Stops following; the properties keep their last values.
    void stop();

    bool loading() const { return m_loading; }
    bool hasError() const { return m_hasError; }
    bool hasValue() const { return m_hasValue; }
    bool refreshing() const { return m_refreshing; }
    QString errorText() const { return m_errorText; }
    QVariant value() const { return m_value; }
    // From the change callback; `changed` follows it.
    void setValue(QVariant value) { m_value = std::move(value); }

    // Invalidates the followed provider ("Retry").
    Q_INVOKABLE void retry();
    // Pull-to-refresh: invalidates it and emits refreshFinished once its next
    // result has arrived or failed.
    Q_INVOKABLE void refresh();

signals:
    void changed();
    void refreshFinished();

private:
    template<class T>
    void update(const AsyncValue<T> &value);

    Subscription m_subscription;
    QCoro::Task<void> runRefresh();

    QPointer<Container> m_container;
    std::function<void()> m_invalidate;
    std::function<QCoro::Task<void>()> m_refresh;
    bool m_loading = true;
    bool m_hasError = false;
    bool m_hasValue = false;
    bool m_refreshing = false;
    QString m_errorText;
    QVariant m_value;
};

template<class T>
void ProviderWatcher::update(const AsyncValue<T> &value)
{
    m_loading = value.showsLoading();
    m_hasError = value.showsError();
    m_hasValue = value.showsValue();
    m_refreshing = value.isLoading() && !m_loading;
    m_errorText = m_hasError ? value.errorText() : QString();
}

namespace detail {
QCoro::Task<void> discardResult(QCoro::Task<void> task);
template<class T>
QCoro::Task<void> discardResult(QCoro::Task<T> task)
{
    co_await std::move(task);
}
} // namespace detail

template<class P>
void ProviderWatcher::watch(Container &container, const P &p,
                            std::function<void(const typename P::Value &)> onChange)
{
    m_subscription = container.listen(
        p,
        [this, onChange](const std::optional<typename P::Value> &, const typename P::Value &next) {
            update(next);
            if (onChange)
                onChange(next);
            emit changed();
        },
        true);
    QPointer<Container> target(&container);
    detail::Held<P> held(p);
    m_invalidate = [target, held] {
        if (target)
            target->invalidate(held.get());
    };
    m_refresh = [target, held] { return detail::discardResult(target->refresh(held.get())); };
    m_container = target;
}

} // namespace qv::state
