/*
 * Keeps one process-wide list of invalidators sorted by rank and runs it when the session guard
 * sees a sign-out or a change of branch. Session-scoped providers enter the list from their
 * constructors; when computed, they pass through scopedSession and sessionReady, which tie them to
 * the session and decide whether their compute runs. The guard starts listening when its provider
 * is first computed, not before.
 */
#include "features/auth/data/session_cache.h"

#include "core/cache/disk_cache.h"
#include "core/errors/errors.h"
#include "features/auth/data/auth_providers.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {
struct Entry {
    SessionCacheRank rank;
    const void *identity;
    SessionCaches::Invalidate invalidate;
};

// A function-local static is built on first use, so a provider defined at namespace scope can
// register during static initialisation, whatever order the source files are initialised in.
std::vector<Entry> &entries()
{
    static std::vector<Entry> list;
    return list;
}

bool computeGuard(state::Ref ref)
{
    ref.listen(authSessionProvider, [ref](const std::optional<AuthSession> &previous, const AuthSession &next) {
        const bool nowSignedOut = !next.isAuthenticated && !next.isRestoring;
        bool signedOut = false;
        bool branchChanged = false;
        // Without a previous value both flags stay false and the caches are left alone;
        // nowSignedOut can still clear the disk.
        if (previous) {
            signedOut = previous->isAuthenticated && !next.isAuthenticated;
            // Both ids must be present: from no branch to "7" is a first choice and invalidates
            // nothing, from "7" to "8" does.
            branchChanged = previous->salonId && next.salonId && *previous->salonId != *next.salonId;
        }
        if (signedOut || branchChanged) {
            if (ref.isAlive())
                invalidateSessionCaches(ref.container());
        }
        // Figures on disk belong to one user: gone at every sign-out, also one
        // the guard cannot see as such (a start-up restore that ends signed out).
        if (signedOut || nowSignedOut)
            DiskCache::clear();
    });
    return true;
}
} // namespace

void SessionCaches::addInvalidator(SessionCacheRank rank, const void *identity, Invalidate invalidate)
{
    auto &list = entries();
    for (const Entry &e : list) {
        // The provider's address is its identity, so a repeated registration is dropped even under
        // another rank.
        if (e.identity == identity)
            return;
    }
    // Stable: equal ranks keep their registration order.
    const auto at = std::upper_bound(list.begin(), list.end(), rank,
                                     [](SessionCacheRank r, const Entry &e) { return r < e.rank; });
    list.insert(at, Entry{rank, identity, std::move(invalidate)});
}

int SessionCaches::count() { return int(entries().size()); }

void SessionCaches::invalidateAll(state::Container &container)
{
    // A copy: an invalidation may run code that registers another provider.
    const std::vector<Entry> list = entries();
    for (const Entry &e : list)
        e.invalidate(container);
}

void cacheUntilSalonChanges(const state::Ref &ref)
{
    ref.watch(authSessionProvider, [](const AuthSession &s) { return SalonScope{s.isAuthenticated, s.salonId}; });
}

const state::Provider<bool> sessionCacheGuardProvider{&computeGuard};

namespace detail {
bool sessionReady(const AuthSession &session, WhenNotReady rule)
{
    if (rule == WhenNotReady::always)
        return true;
    if (!session.isAuthenticated)
        return false;
    return rule == WhenNotReady::emptySignedOut || session.hasSalon();
}

AuthSession scopedSession(const state::Ref &ref, SessionWatch watch)
{
    // This watch is what makes salonOnly follow the session at all, because the plain read below
    // does not subscribe.
    cacheUntilSalonChanges(ref);
    return watch == SessionWatch::wholeSession ? ref.watch(authSessionProvider) : ref.read(authSessionProvider);
}

void throwNotReady() { throw ApiException(QStringLiteral("Not ready")); }
} // namespace detail

} // namespace qv
