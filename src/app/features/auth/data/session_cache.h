#pragma once
// Session-scoped data providers.
//
// Every data provider that belongs to the signed-in branch is declared as a
// SessionProvider (or SessionFamily, keyed by text):
//
//     const SessionProvider<NotificationsFeed> notificationsFeedProvider{
//         SessionCacheRank::notificationsFeed, WhenNotReady::empty,
//         [](state::AsyncRef<NotificationsFeed> ref, AuthSession session) -> QCoro::Task<NotificationsFeed> {
//             co_return co_await ref.watch(notificationsApiProvider)->feed();
//         }};
//
// The kind registers the provider for the session-cache invalidation under its
// rank, watches the session (so a sign-in, a sign-out or another branch computes
// it again), and answers by the provider's own not-ready rule while nobody is
// signed in at a branch; the compute runs only for a ready session.

#include "core/state/provider_container.h"
#include "features/auth/data/auth_models.h"

#include <QString>

#include <functional>

namespace qv {

// The order in which invalidateSessionCaches invalidates. A feature registers
// its provider under its own rank; weekBookingCountsProvider is deliberately absent.
enum class SessionCacheRank {
    branches = 1,
    dashboardSummary,
    appointments,
    appointment,
    dayAppointments,
    clientsList,
    clientDetail,
    apiServices,
    apiStaff,
    serviceCategories,
    serviceSubcategories,
    notificationsFeed,
    integrations,
    settings,
    billing,
    companyProfile,
    branchesList,
    reviewsList,
    inquiriesList,
    dailyReport,
    overallReport,
    unpaidAppointments,
};

class SessionCaches {
public:
    using Invalidate = std::function<void(state::Container &)>;

    // Registers `provider` (a provider or a whole family) once, under `rank`.
    template<class P>
    static void add(SessionCacheRank rank, const P &provider)
    {
        const P *p = &provider;
        addInvalidator(rank, p, [p](state::Container &container) { container.invalidate(*p); });
    }
    static void addInvalidator(SessionCacheRank rank, const void *identity, Invalidate invalidate);
    // Registered identities in invalidation order (tests).
    static int count();

    // Invalidates every registered provider in rank order.
    static void invalidateAll(state::Container &container);
};

// What a session-scoped provider gives while the session is not ready.
enum class WhenNotReady {
    empty, // ready when signed in at a branch; otherwise the empty value T{}
    emptySignedOut, // ready when signed in (a branch is not needed); otherwise T{}
    fail, // ready when signed in at a branch; otherwise ApiException "Not ready"
    always, // no guard: computed for any session (a record fetched by its id)
};

// How much of the session the provider follows. Most follow every new session
// value; those keyed by a record id follow only (signed in, branch).
enum class SessionWatch { wholeSession, salonOnly };

inline void invalidateSessionCaches(state::Container &container) { SessionCaches::invalidateAll(container); }

// The pair a data provider is scoped by.
struct SalonScope {
    bool isAuthenticated = false;
    std::optional<QString> salonId;
    bool operator==(const SalonScope &) const = default;
};

// Watches (isAuthenticated, salonId) of the session, so a sign-in, a sign-out
// or another branch computes the provider again.
void cacheUntilSalonChanges(const state::Ref &ref);

// A plain provider without a value. Read once at start (the root view does):
// from then on it follows the session and, on a sign-out (from signed in to not
// signed in, which includes a repeated restore) or a switch from one branch to
// another, invalidates the session caches. The disk cache is cleared whenever
// the session becomes signed out, from any state, and on a sign-out as above.
extern const state::Provider<bool> sessionCacheGuardProvider;

namespace detail {
bool sessionReady(const AuthSession &session, WhenNotReady rule);
AuthSession scopedSession(const state::Ref &ref, SessionWatch watch);
[[noreturn]] void throwNotReady();

template<class T, class Compute, class... Key>
QCoro::Task<T> computeScoped(state::AsyncRef<T> ref, WhenNotReady rule, SessionWatch watch, Compute compute, Key... key)
{
    const AuthSession session = scopedSession(ref, watch);
    if (!sessionReady(session, rule)) {
        if (rule == WhenNotReady::fail)
            throwNotReady();
        co_return T{};
    }
    co_return co_await compute(ref, session, key...);
}
} // namespace detail

// An async provider of the signed-in branch's data (see the top of this file).
template<class T>
class SessionProvider : public state::FutureProvider<T> {
public:
    using Compute = std::function<QCoro::Task<T>(state::AsyncRef<T> ref, AuthSession session)>;
    SessionProvider(SessionCacheRank rank, WhenNotReady rule, Compute compute, SessionWatch watch = SessionWatch::wholeSession)
        : state::FutureProvider<T>([rule, watch, compute = std::move(compute)](state::AsyncRef<T> ref) {
              return detail::computeScoped<T>(std::move(ref), rule, watch, compute);
          })
    {
        SessionCaches::add(rank, static_cast<const state::FutureProvider<T> &>(*this));
    }
};

// The same, one value per text key (a search text, a day, a record id).
template<class T>
class SessionFamily : public state::FutureFamily<T> {
public:
    using Compute = std::function<QCoro::Task<T>(state::AsyncRef<T> ref, AuthSession session, QString key)>;
    SessionFamily(SessionCacheRank rank, WhenNotReady rule, Compute compute, SessionWatch watch = SessionWatch::wholeSession)
        : state::FutureFamily<T>([rule, watch, compute = std::move(compute)](state::AsyncRef<T> ref, QString key) {
              return detail::computeScoped<T>(std::move(ref), rule, watch, compute, std::move(key));
          })
    {
        SessionCaches::add(rank, static_cast<const state::FutureFamily<T> &>(*this));
    }
};

} // namespace qv
