#pragma once
// Session-scoped data providers.
//
// A data provider's compute starts with
//
//     SessionCaches::add(SessionCacheRank::appointments, appointmentsProvider);
//     cacheUntilSalonChanges(ref);
//     ref.cacheFor(120s);
//     const AuthSession session = ref.watch(authSessionProvider);
//     if (!session.isAuthenticated || !session.hasSalon()) co_return <not ready>;
//
// so that signing in or out and changing branch compute it again, and a
// branch switch or sign-out invalidates it (invalidateSessionCaches, run by the
// guard). Registration is idempotent; a provider that was never computed needs
// no invalidation, so registering from its own compute is enough.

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

} // namespace qv
