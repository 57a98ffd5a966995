#include "features/auth/data/auth_session_notifier.h"

#include "core/api/json_reader.h"
#include "core/api/token_storage.h"
#include "core/cache/disk_cache.h"
#include "core/errors/errors.h"
#include "core/utils/all_or_timeout.h"
#include "core/utils/detached.h"
#include "core/utils/log_categories.h"
#include "features/auth/data/auth_api.h"
#include "features/auth/data/auth_providers.h"
#include "core/screen/pending_changes.h"

#include <QCoreApplication>
#include <QPointer>

#include <vector>

namespace qv {

namespace {
// A signed-in session of `user` with `tenant` (the tenant name falls back to
// the product's), before any branch is chosen.
AuthSession signedInSession(const ApiUser &user, const std::optional<ApiTenant> &tenant)
{
    const QString tenantName = tenant ? tenant->name : fallbackTenantName;
    AuthSession session;
    session.isAuthenticated = true;
    session.email = user.email;
    session.ownerName = user.name;
    session.tenantName = tenantName;
    if (tenant) {
        session.plan = tenant->plan;
        session.businessType = tenant->businessType;
        session.businessTypeLabel = tenant->businessTypeLabel;
        session.businessNoun = tenant->businessNoun;
    }
    session.roles = user.roles;
    session.salonBrand = tenantName;
    return session;
}

AuthSessionNotifier::PushSync &pushSyncHook()
{
    static AuthSessionNotifier::PushSync hook;
    return hook;
}

bool signsOut(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ApiException &e) {
        return e.statusCode() == 401 || e.statusCode() == 403;
    } catch (...) {
        return false;
    }
}
} // namespace

AuthSessionNotifier::AuthSessionNotifier() : StateNotifier(AuthSession::initial()) {}

void AuthSessionNotifier::setPushSync(PushSync sync) { pushSyncHook() = std::move(sync); }

void AuthSessionNotifier::start() { detach(restore(), "Session restore"); }

TokenStorage AuthSessionNotifier::tokens() const { return readTokenStorage(container()); }

QCoro::Task<void> AuthSessionNotifier::restore()
{
    QPointer<AuthSessionNotifier> self(this);
    // Taken before the flush below, so a sign-out started meanwhile overtakes
    // this restore instead of being overtaken (and undone) by it.
    const quint64 generation = ++m_generation;
    // Changes waiting in an undo window belong to the session that is ending.
    if (state().isAuthenticated)
        co_await PendingChanges::flushAll();
    if (!self || !current(generation))
        co_return;
    setState(AuthSession::initial());

    std::optional<QString> token;
    bool unreadable = false;
    try {
        token = co_await tokens().readToken();
    } catch (...) {
        // The store cannot be read (a locked keyring...). Signed out, but
        // nothing is deleted: the entries may be fine, and the next start
        // reads them again.
        qCWarning(lcAuth).noquote() << "Session restore: the token cannot be read:" << errorText(std::current_exception());
        unreadable = true;
    }
    if (!self || !current(generation))
        co_return;
    if (unreadable || !token || token->isEmpty()) {
        setState(AuthSession::signedOut());
        co_await syncPush(false);
        co_return;
    }

    std::exception_ptr failure;
    try {
        const std::shared_ptr<AuthApi> authApi = readAuthApi(container());
        const ApiUser user = co_await authApi->me();
        if (!self || !current(generation))
            co_return;
        const QString tenantName = user.tenant ? user.tenant->name : fallbackTenantName;
        std::optional<SalonOption> match;
        const std::optional<QString> branchId = co_await tokens().readBranchId();
        if (!self || !current(generation))
            co_return;
        if (branchId) {
            const QList<SalonOption> branches = co_await loadBranches(tenantName);
            if (!self || !current(generation))
                co_return;
            for (const SalonOption &option : branches) {
                if (option.id == *branchId) {
                    match = option;
                    break;
                }
            }
        }
        AuthSession session = signedInSession(user, user.tenant);
        if (match)
            session = session.withSalon(*match);
        setState(session);
        co_await persist();
        if (!self || !current(generation))
            co_return;
        co_await syncPush(true);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !current(generation))
        co_return;
    qCWarning(lcAuth).noquote() << "Session restore failed:" << errorText(failure);

    if (!signsOut(failure)) {
        // Offline start from the last stored profile; the token stays stored.
        const std::optional<AuthSession> cached = co_await cachedSession();
        if (!self || !current(generation))
            co_return;
        if (cached) {
            setState(*cached);
            co_await syncPush(true);
            co_return;
        }
    }
    try {
        co_await tokens().clearAll();
    } catch (...) {
        // Signed out all the same; a sign-in replaces what is left.
        qCWarning(lcAuth).noquote() << "Session restore: clearing the store failed:" << errorText(std::current_exception());
    }
    if (!self || !current(generation))
        co_return;
    setState(AuthSession::signedOut());
    co_await syncPush(false);
}

QCoro::Task<void> AuthSessionNotifier::login(QString email, QString password)
{
    QPointer<AuthSessionNotifier> self(this);
    const quint64 generation = ++m_generation;
    const TokenStorage store = tokens();
    const std::shared_ptr<AuthApi> authApi = readAuthApi(container());
    const LoginResult result = co_await authApi->login(email, password);
    // A sign-in that a newer session change (a sign-out, another sign-in, a
    // restore) overtook is not a success: it fails and keeps nothing.
    const auto stillCurrent = [&self, generation] {
        if (!self || !self->current(generation))
            throw SessionOvertaken();
    };
    stillCurrent();
    if (result.token.isEmpty())
        throw ApiException(QCoreApplication::translate("qv::AuthSessionNotifier", "Login succeeded but no token was returned."));

    co_await store.writeToken(result.token);
    std::exception_ptr failure;
    try {
        stillCurrent();
        co_await store.clearBranchId();
        stillCurrent();
        co_await store.writeLastEmail(result.user.email.isEmpty() ? email : result.user.email);
        stillCurrent();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A failed sign-in never leaves a live token behind; a token that a
        // newer sign-in has stored since is not ours to remove.
        try {
            const std::optional<QString> stored = co_await store.readToken();
            if (stored && *stored == result.token)
                co_await store.clearToken();
        } catch (...) {
            qCWarning(lcAuth) << "Sign-in: removing the token after a failure failed";
        }
        std::rethrow_exception(failure);
    }

    const AuthSession session = signedInSession(result.user, result.tenant ? result.tenant : result.user.tenant);
    // Figures on disk from an earlier user never reach this one.
    DiskCache::clear();
    setState(session);
    co_await persist();
    if (!self || !current(generation))
        co_return;
    co_await syncPush(true);
}

QCoro::Task<void> AuthSessionNotifier::selectSalon(SalonOption option)
{
    QPointer<AuthSessionNotifier> self(this);
    // Taken before the flush: a sign-out (or any session change) that starts
    // while the flush runs wins, and the choice is dropped.
    const quint64 generation = m_generation;
    // A switch from one branch to another ends the previous branch's pending changes first.
    if (state().hasSalon() && *state().salonId != option.id)
        co_await PendingChanges::flushAll();
    if (!self || !current(generation) || !state().isAuthenticated)
        co_return;
    co_await tokens().writeBranchId(option.id);
    if (!self || !current(generation) || !state().isAuthenticated)
        co_return;
    setState(state().withSalon(option));
    // The new branch's screens go to their placeholders before any frame can
    // show its name beside the previous branch's figures.
    if (state::Container *c = container())
        c->settle();
    // The branch list is fetched again now, even when the screen that showed
    // it is about to go: the next one to open it (the dashboard's branch
    // switcher) finds a fresh list.
    if (state::Container *c = container()) {
        try {
            c->read(branchesProvider);
        } catch (...) {
            qCWarning(lcAuth).noquote() << "The branch list could not be refreshed:" << errorText(std::current_exception());
        }
    }
    co_await persist();
}

QCoro::Task<void> AuthSessionNotifier::logout()
{
    QPointer<AuthSessionNotifier> self(this);
    const quint64 generation = ++m_generation;
    const TokenStorage store; // every copy reaches the same store; no container needed
    std::vector<QCoro::Task<void>> work;
    work.push_back(logoutRequests());
    work.push_back(syncPush(false));
    co_await allOrTimeout(std::move(work), m_logoutLimit);
    if (!self || !current(generation))
        co_return;
    try {
        co_await store.clearAll();
    } catch (...) {
        qCWarning(lcAuth).noquote() << "Sign-out: clearing the store failed:" << errorText(std::current_exception());
    }
    if (!self || !current(generation))
        co_return;
    setState(AuthSession::signedOut());
}

QCoro::Task<void> AuthSessionNotifier::logoutRequests()
{
    // Pending changes go out first, while the token is still valid; both run
    // inside sign-out's time limit. The API object is shared so it outlives us.
    const std::shared_ptr<AuthApi> authApi = readAuthApi(container());
    co_await PendingChanges::flushAll(m_logoutLimit);
    co_await authApi->logout();
}

QCoro::Task<QList<SalonOption>> AuthSessionNotifier::loadBranches(QString brand)
{
    const std::shared_ptr<AuthApi> authApi = readAuthApi(container());
    const boost::json::array raw = co_await authApi->branchesRaw();
    QList<SalonOption> options;
    options.reserve(qsizetype(raw.size()));
    for (const boost::json::value &element : raw)
        options.append(SalonOption::fromApi(element, brand));
    co_return options;
}

QCoro::Task<void> AuthSessionNotifier::persist()
{
    if (!state().isAuthenticated)
        co_return;
    const QByteArray text = json::serialize(state().toCacheJson());
    try {
        co_await tokens().writeProfile(QString::fromUtf8(text));
    } catch (...) {
        qCWarning(lcAuth) << "Storing the session profile failed";
    }
}

QCoro::Task<std::optional<AuthSession>> AuthSessionNotifier::cachedSession()
{
    try {
        const std::optional<QString> text = co_await tokens().readProfile();
        if (!text || text->isEmpty())
            co_return std::nullopt;
        co_return AuthSession::fromCacheJson(json::parseObject(text->toUtf8()));
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<void> AuthSessionNotifier::syncPush(bool wanted)
{
    const PushSync hook = pushSyncHook();
    if (!hook)
        co_return;
    try {
        co_await hook(wanted);
    } catch (...) {
        qCWarning(lcAuth) << "Push registration sync failed";
    }
}

} // namespace qv
