#include "features/reviews/application/review_actions.h"

#include "core/api/errors.h"
#include "core/state/provider_container.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/pending_changes.h"
#include "features/reviews/data/reviews_providers.h"

#include <QDebug>

#include <memory>

namespace qv {

namespace {

QString genericFailure()
{
    return QCoreApplication::translate("ReviewActions", "Something went wrong. Please try again.");
}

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
    try {
        if (container && SessionKey::of(container->read(authSessionProvider)) != pending->session) {
            // Not this session's to send any more (the flush before the change did not run).
            qDebug() << "Review deletion dropped: the session changed";
            showHidden(container, pending->id);
            co_return;
        }
        co_await pending->api->remove(pending->id);
        if (container)
            container->invalidate(reviewsListProvider);
    } catch (const ApiException &error) {
        showHidden(container, pending->id);
        tell(pending->host, error.displayMessage());
    } catch (...) {
        qDebug().noquote() << "Review deletion failed:" << errorText(std::current_exception());
        showHidden(container, pending->id);
        // The request may have reached the service: the list is read again.
        if (container)
            container->invalidate(reviewsListProvider);
        tell(pending->host, genericFailure());
    }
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
        qDebug().noquote() << "Review deletion could not start:" << errorText(std::current_exception());
        showHidden(container, id);
        tell(host, genericFailure());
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
    if (!container)
        co_return;
    state::InFlightIds *guard = nullptr;
    try {
        guard = &container->notifier(reviewTogglesInFlightProvider);
    } catch (...) {
        co_return;
    }
    if (!guard->begin(id))
        co_return;
    const QPointer<state::InFlightIds> guardAlive(guard);

    QString failure;
    bool reload = false;
    try {
        const std::shared_ptr<ReviewsApi> api = container->read(reviewsApiProvider);
        co_await api->toggleVisibility(id);
        reload = true;
    } catch (const ApiException &error) {
        failure = error.displayMessage();
    } catch (...) {
        qDebug().noquote() << "Review visibility change failed:" << errorText(std::current_exception());
        failure = genericFailure();
        reload = true; // it may have reached the service
    }

    if (reload && container) {
        container->invalidate(reviewsListProvider);
        // Held until the new state is on screen, so a second tap answers what it shows.
        if (screen) {
            try {
                (void)co_await container->future(reviewsListProvider);
            } catch (...) {
                // The list shows its own error.
            }
        }
    }
    if (guardAlive)
        guardAlive->end(id);
    if (!failure.isEmpty() && screen)
        tell(host, failure);
}

} // namespace qv
