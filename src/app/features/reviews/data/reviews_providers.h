#pragma once
// Providers of the reviews feature.

#include "core/state/in_flight_ids.h"
#include "core/state/provider_container.h"
#include "core/state/state_notifier.h"
#include "features/auth/data/session_cache.h"
#include "features/reviews/data/review_models.h"
#include "features/reviews/data/reviews_api.h"

#include <QSet>
#include <QString>

#include <memory>

namespace qv {

extern const state::Provider<std::shared_ptr<ReviewsApi>> reviewsApiProvider;
// The signed-in branch's reviews; the empty payload without a signed-in branch.
extern const SessionProvider<ReviewsPayload> reviewsListProvider;

// Reviews the user deleted (waiting in their undo window, or sent): not shown.
// Emptied whenever the session caches are (sign-out, another branch), so a
// review of another account or branch that happens to share an id is never hidden.
class HiddenReviews : public state::StateNotifier<QSet<QString>> {
public:
    HiddenReviews() : StateNotifier({}) {}
    void hide(const QString &id);
    void show(const QString &id);
    void clear();
};
extern const state::NotifierProvider<HiddenReviews> hiddenReviewsProvider;

// Reviews with a visibility change in flight (one flip per review at a time).
extern const state::NotifierProvider<state::InFlightIds> reviewTogglesInFlightProvider;

} // namespace qv
