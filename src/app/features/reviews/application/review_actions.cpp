/*
 * Runs the two changes a user can make to a review from its list. A deletion hides the review at
 * once and hands UndoWindow a set of callbacks to send, revert or reload it later; a visibility
 * change goes wholly through toggleRow. The container and the snack host are held as QPointers,
 * because either may be destroyed while a task is suspended, so they are tested again at each
 * later use.
 */
#include "features/reviews/application/review_actions.h"

#include "core/errors/errors.h"
#include "core/screen/row_toggle.h"
#include "core/screen/undo_window.h"
#include "core/screen/user_action.h"
#include "core/state/provider_container.h"
#include "core/utils/log_categories.h"
#include "features/auth/data/auth_providers.h"
#include "features/reviews/data/reviews_providers.h"

#include <memory>

namespace qv {

namespace {

// Who a change belongs to: it is sent only while this is still the session.
struct SessionKey {
    // Equality covers all three fields, so changing the salon under the same account already
    // counts as another session. Two unset optionals compare equal.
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

// Does nothing once the container is gone, as there is then no hidden list to change.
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

} // namespace

QCoro::Task<void> ReviewActions::deleteWithUndo(QPointer<state::Container> container, QString id, QPointer<SnackHost> host)
{
    UndoableChange change;
    change.what = "Review deletion";
    // Id "7" gives "review 7"; the pending check compares this text, so it must be the same for
    // each tap on one review.
    change.key = QStringLiteral("review ") + id;
    change.message = tr("Review deleted");
    // A second tap on the same review (a double click) leaves the first deletion as it is.
    if (UndoWindow::isPending(change.key))
        co_return;
    try {
        // Thrown into the catch below, so a missing container or host ends like any other failed
        // start.
        if (!container || !host)
            throw StateError(QStringLiteral("Not ready"));
        // Taken now, not when the window ends: the shared pointer keeps the API alive for the
        // later send, and the session is the one the deletion was made in.
        const std::shared_ptr<ReviewsApi> api = container->read(reviewsApiProvider);
        const SessionKey session = SessionKey::of(container->read(authSessionProvider));
        change.revert = [container, id] { showHidden(container, id); };
        change.send = [api, id] { return api->remove(id); };
        change.reload = [container] {
            if (container)
                container->invalidate(reviewsListProvider);
        };
        // Sent only under the session it was made in.
        change.belongs = [container, session] {
            // Without a container there is no session left to compare, and the change still counts
            // as belonging. Otherwise the session of that moment must equal the captured one.
            return !container || SessionKey::of(container->read(authSessionProvider)) == session;
        };
        // Hidden at once; Undo or a failure shows it again.
        container->notifier(hiddenReviewsProvider).hide(id);
    } catch (...) {
        qCWarning(lcReviews).noquote() << "Review deletion could not start:" << errorText(std::current_exception());
        // The failure may have come from hide() itself, so the review is shown again before the
        // message goes out.
        showHidden(container, id);
        tell(host, genericErrorText());
        co_return;
    }
    // The change is moved away here, so nothing below may use it.
    QCoro::Task<void> window = UndoWindow::run(std::move(change), host);
    co_await std::move(window);
}

// Not a coroutine itself: it hands back toggleRow's task, whose arguments name the in-flight set,
// the list and the API method to call.
QCoro::Task<void> ReviewActions::toggleVisibility(QPointer<state::Container> container, QString id, QPointer<QObject> screen,
                                                  QPointer<SnackHost> host)
{
    return toggleRow("Review visibility change", container, reviewTogglesInFlightProvider, reviewsListProvider,
                     RowFlip{reviewsApiProvider, &ReviewsApi::toggleVisibility}, std::move(id), screen, host);
}

} // namespace qv
