/*
 * Defines the state the reviews feature shares: the API object, the list loaded with it for the
 * session, and two sets of ids, hidden reviews and flips in flight. The sets live beside the list,
 * not in it, so a reload does not bring a hidden review back.
 */
#include "features/reviews/data/reviews_providers.h"

#include "core/api/api_providers.h"

namespace qv {

const state::Provider<std::shared_ptr<ReviewsApi>> reviewsApiProvider{
    [](state::Ref ref) { return std::make_shared<ReviewsApi>(ref.watch(apiClientProvider)); }};

namespace {
QCoro::Task<ReviewsPayload> computeReviews(state::AsyncRef<ReviewsPayload> ref, AuthSession)
{
    // The local pointer keeps the API object alive until list() has finished.
    const std::shared_ptr<ReviewsApi> api = ref.watch(reviewsApiProvider);
    co_return co_await api->list();
}
} // namespace

const SessionProvider<ReviewsPayload> reviewsListProvider{SessionCacheRank::reviewsList, WhenNotReady::empty, &computeReviews};

void HiddenReviews::hide(const QString &id)
{
    if (state().contains(id))
        return;
    // The set is changed as a copy and handed over through setState, never edited in place.
    QSet<QString> next = state();
    next.insert(id);
    setState(std::move(next));
}

void HiddenReviews::show(const QString &id)
{
    if (!state().contains(id))
        return;
    QSet<QString> next = state();
    next.remove(id);
    setState(std::move(next));
}

void HiddenReviews::clear()
{
    if (!state().isEmpty())
        setState({});
}

const state::NotifierProvider<HiddenReviews> hiddenReviewsProvider;

namespace {
// The hidden set follows the session caches: a holder is never invalidated, so it is emptied instead.
const bool hiddenReviewsFollowSession = [] {
    // Runs during static initialisation; hiddenReviewsProvider is defined above in the same file,
    // so it is already constructed here.
    SessionCaches::addInvalidator(SessionCacheRank::reviewsList, &hiddenReviewsProvider,
                                  [](state::Container &container) { container.notifier(hiddenReviewsProvider).clear(); });
    return true;
}();
} // namespace

const state::NotifierProvider<state::InFlightIds> reviewTogglesInFlightProvider;

} // namespace qv
