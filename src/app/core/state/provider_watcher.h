#pragma once
// The one bridge from an async provider to QML. A screen's controller owns one
// ProviderWatcher per provider it shows, exposes it as a CONSTANT property,
// says how to judge emptiness, and turns each value it is handed into its own
// properties or list model:
//
//   // controller.h
//   Q_PROPERTY(qv::state::ProviderWatcher *feed READ feed CONSTANT)
//   Q_PROPERTY(qv::state::RowListModel *items READ items CONSTANT)
//
//   // controller.cpp, in start()
//   m_feed.watch(container(), notificationsFeedProvider,
//                [this](const NotificationsFeed *feed) {      // null: nothing to show
//                    m_items.setRows(feed ? rowsOf(*feed) : QList<NoticeRow>{});
//                },
//                [](const NotificationsFeed &feed) { return feed.items.isEmpty(); });
//
//   // Screen.qml: switch on the enum, never on strings
//   QvSkeletonList { visible: controller.feed.state === ProviderWatcher.Loading }
//   QvButton { visible: controller.feed.state === ProviderWatcher.Error; onClicked: controller.feed.retry() }
//   QvText { visible: controller.feed.state === ProviderWatcher.Empty }
//   ListView { visible: controller.feed.state === ProviderWatcher.Content; model: controller.items }
//
// What shows follows the loading rule of every data screen: Loading only while
// the provider has neither a value nor an error, or while it reloads after the
// session changed (sign-out, another user or branch: the old value is never
// shown again, not even beside an error); a plain refresh (Retry, pull to
// refresh, an invalidation) keeps the content or the error, with `refreshing`
// set, until the new result replaces it. A failed refresh shows the error.

#include "core/state/provider_container.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace qv::state {

class ProviderWatcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller owns its watchers")
    // What the screen shows.
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // Computing again while the content or the error stays shown.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    // In the Error state, the text of the service's refusal (ApiException's
    // text form), or the generic text for any other failure (a reply that
    // cannot be read says nothing the user could act on); empty otherwise.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    enum State {
        Loading, // the loading view (skeleton)
        Error, // the error view
        Empty, // a value that the controller judged empty
        Content, // a value to show
    };
    Q_ENUM(State)

    explicit ProviderWatcher(QObject *parent = nullptr);

    // Follows `provider` in `container`, replacing what was followed before
    // (e.g. a family member for a new search text). `show` runs at once and on
    // every change of what to show, before the properties change: with the
    // value in the Empty and Content states (again for each new value; not
    // while a refresh runs, except at once here: a member's kept value that is
    // computing again replaces the previous member's), with null when the
    // state becomes Loading or Error (drop what was shown). `isEmpty` tells
    // Empty from Content (none: never empty).
    template<class P>
    void watch(Container &container, const P &provider, std::function<void(const typename P::Result *value)> show = {},
               std::function<bool(const typename P::Result &value)> isEmpty = {});
    // Stops following; the properties keep their last values (a screen about
    // to leave keeps what it shows).
    void stop();
    bool isWatching() const { return m_subscription.isActive(); }

    State state() const { return m_state; }
    bool refreshing() const { return m_refreshing; }
    QString errorText() const { return m_errorText; }
    // Content or Empty: the controller holds a value.
    bool showsValue() const { return m_state == Content || m_state == Empty; }

    // "Retry": invalidates the followed provider.
    Q_INVOKABLE void retry();
    // Pull-to-refresh: invalidates it and emits refreshFinished once its next
    // result has arrived or failed.
    Q_INVOKABLE void refresh();

signals:
    void stateChanged();
    void refreshingChanged();
    void errorTextChanged();
    void refreshFinished();

private:
    template<class T>
    void apply(const AsyncValue<T> &value, const std::function<void(const T *)> &show,
               const std::function<bool(const T &)> &isEmpty);
    void publish(State state, bool refreshing, QString errorText);
    QCoro::Task<void> runRefresh();

    Subscription m_subscription;
    QPointer<Container> m_container;
    std::function<void()> m_invalidate;
    std::function<QCoro::Task<void>()> m_refresh;
    State m_state = Loading;
    bool m_refreshing = false;
    QString m_errorText;
    // The last `show` call handed a value (not null).
    bool m_showing = false;
    // That value belongs to the provider followed before the last watch():
    // the next change of what to show hands over the new one's own value,
    // even a kept one that is computing again, or null.
    bool m_showsOther = false;
};

// What an error view shows for `error` (see errorText above).
QString shownErrorText(const std::exception_ptr &error);

namespace detail {
QCoro::Task<void> discardResult(QCoro::Task<void> task);
template<class T>
QCoro::Task<void> discardResult(QCoro::Task<T> task)
{
    co_await std::move(task);
}
} // namespace detail

template<class T>
void ProviderWatcher::apply(const AsyncValue<T> &value, const std::function<void(const T *)> &show,
                            const std::function<bool(const T &)> &isEmpty)
{
    State next = Loading;
    if (value.showsError())
        next = Error;
    else if (value.showsValue())
        next = isEmpty && isEmpty(value.value()) ? Empty : Content;
    if (next == Empty || next == Content) {
        // A new value, or content shown again; a refresh in flight changes
        // nothing, unless what the controller holds is another provider's.
        if (!m_showing || m_showsOther || !value.isLoading()) {
            m_showing = true;
            if (show)
                show(&value.value());
        }
    } else if (m_showing) {
        m_showing = false;
        if (show)
            show(nullptr);
    }
    m_showsOther = false;
    publish(next, value.isLoading() && next != Loading, next == Error ? shownErrorText(value.error()) : QString());
}

template<class P>
void ProviderWatcher::watch(Container &container, const P &provider, std::function<void(const typename P::Result *value)> show,
                            std::function<bool(const typename P::Result &value)> isEmpty)
{
    using T = typename P::Result;
    m_subscription.cancel();
    m_showsOther = m_showing;
    m_subscription = container.listen(
        provider,
        [this, show = std::move(show), isEmpty = std::move(isEmpty)](
            const std::optional<AsyncValue<T>> &, const AsyncValue<T> &next) { apply<T>(next, show, isEmpty); },
        true);
    QPointer<Container> target(&container);
    detail::Held<P> held(provider);
    m_invalidate = [target, held] {
        if (target)
            target->invalidate(held.get());
    };
    m_refresh = [target, held] { return detail::discardResult(target->refresh(held.get())); };
    m_container = target;
}

} // namespace qv::state
