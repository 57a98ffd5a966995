#include "features/reviews/application/review_actions.h"

#include "core/errors/errors.h"
#include "core/screen/user_action.h"
#include "core/state/provider_container.h"
#include "core/utils/log_categories.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/pending_changes.h"
#include "features/reviews/data/reviews_providers.h"

#include <memory>

namespace qv {

namespace {

// Who a change belongs to: it is sent only while this is still the session.
struct SessionKey {
    bool isAuthenticated = false;
    std::optional<QString> email;
    std::optional<QString> salonId;
    bool operator==(const SessionKey &) const = default;

    static SessionKey of(const AuthSession &s)
    {
        SessionKey key;
        key.isAuthenticated = s.isAuthenticated;
        key.email = s.email;
        key.salonId = s.salonId;
        return key;
    }
};

struct PendingDeletion {
    QString id;
    QPointer<state::Container> container;
    QPointer<SnackHost> host;
    std::shared_ptr<ReviewsApi> api;
    SessionKey session;
    int snackId = 0;
    bool sent = false; // the DELETE has been started (by its window or by a flush)
};

void showHidden(const QPointer<state::Container> &container, const QString &id)
{
    if (container)
        container->notifier(hiddenReviewsProvider).show(id);
}

void tell(const QPointer<SnackHost> &host, const QString &message)
{
    if (host)
        host->enqueue(message);
}

// Sends the deletion once; reports and reverts a failure.
QCoro::Task<void> send(std::shared_ptr<PendingDeletion> pending)
{
    if (pending->sent)
        co_return;
    pending->sent = true;
    const QPointer<state::Container> container = pending->container;
    bool otherSession = false;
    try {
        otherSession = container && SessionKey::of(container->read(authSessionProvider)) != pending->session;
    } catch (...) {
        otherSession = true;
    }
    if (otherSession) {
        // Not this session's to send any more (the flush before the change did not run).
        qCInfo(lcReviews) << "Review deletion dropped: the session changed";
        showHidden(container, pending->id);
        co_return;
    }
    const std::function<void()> reload = [container] {
        if (container)
            container->invalidate(reviewsListProvider);
    };
    QCoro::Task<ActionOutcome> sending = runUserAction(
        "Review deletion", [pending]() { return pending->api->remove(pending->id); }, reload);
    const ActionOutcome outcome = co_await std::move(sending);
    if (outcome.ok) {
        reload(); // the review stays hidden
        co_return;
    }
    showHidden(container, pending->id);
    tell(pending->host, outcome.message());
}

// Before a session change or quit: the deletion goes out now, and its snack bar closes.
QCoro::Task<void> flush(std::shared_ptr<PendingDeletion> pending)
{
    if (pending->sent)
        co_return;
    QCoro::Task<void> sending = send(pending); // marks it sent before the snack bar closes
    if (pending->host && pending->host->currentId() == pending->snackId)
        pending->host->hideCurrent();
    co_await std::move(sending);
}

} // namespace

QCoro::Task<void> ReviewActions::deleteWithUndo(QPointer<state::Container> container, QString id,
                                                QPointer<SnackHost> host)
{
    auto pending = std::make_shared<PendingDeletion>();
    pending->id = id;
    pending->container = container;
    pending->host = host;
    try {
        if (!container || !host)
            throw StateError(QStringLiteral("Not ready"));
        pending->api = container->read(reviewsApiProvider);
        pending->session = SessionKey::of(container->read(authSessionProvider));
        container->notifier(hiddenReviewsProvider).hide(id);
    } catch (...) {
        qCWarning(lcReviews).noquote() << "Review deletion could not start:" << errorText(std::current_exception());
        showHidden(container, id);
        tell(host, genericErrorText());
        co_return;
    }

    // In place of what is showing: a deletion waiting in its window closes and goes out now.
    pending->snackId = host->replaceCurrent(tr("Review deleted"), tr("Undo"), undoWindowMs);
    const int handle = PendingChanges::add([pending] { return flush(pending); });
    const SnackHost::CloseReason reason = co_await host->closed(pending->snackId);
    PendingChanges::remove(handle);
    if (pending->sent)
        co_return;
    if (reason == SnackHost::Action) {
        showHidden(container, id);
        co_return;
    }
    co_await send(pending);
}

QCoro::Task<void> ReviewActions::toggleVisibility(QPointer<state::Container> container, QString id,
                                                  QPointer<QObject> screen, QPointer<SnackHost> host)
{
    QPointer<state::InFlightIds> guard;
    try {
        if (container)
            guard = &container->notifier(reviewTogglesInFlightProvider);
    } catch (...) {
    }
    if (!guard || !guard->begin(id))
        co_return;

    const std::function<void()> reload = [container] {
        if (container)
            container->invalidate(reviewsListProvider);
    };
    std::function<QCoro::Task<void>()> work = [container, id]() -> QCoro::Task<void> {
        if (!container)
            throw StateError(QStringLiteral("Not ready"));
        const std::shared_ptr<ReviewsApi> api = container->read(reviewsApiProvider);
        co_await api->toggleVisibility(id);
    };
    QCoro::Task<ActionOutcome> flipping = runUserAction("Review visibility change", std::move(work), reload);
    const ActionOutcome outcome = co_await std::move(flipping);
    if (outcome.ok)
        reload();
    if ((outcome.ok || outcome.unexpected) && container && screen) {
        // Held until the new state is on screen, so a second tap answers what it shows.
        try {
            QCoro::Task<ReviewsPayload> next = container->future(reviewsListProvider);
            (void)co_await std::move(next);
        } catch (...) {
            // The list shows its own error.
        }
    }
    if (guard)
        guard->end(id);
    if (!outcome.ok && screen)
        tell(host, outcome.message());
}

} // namespace qv
