#pragma once
// The owner of the one session of the run and the only code that changes it:
// restores the stored session at start, signs in, records the branch choice
// and signs out.
//
// Every operation takes a generation number when it starts; after each wait
// it checks that no newer restore, sign-in or sign-out has begun, and
// otherwise stops without touching the state or the store. Late results of an
// overtaken operation therefore never overwrite a newer session.

#include "core/errors/errors.h"
#include "core/state/state_notifier.h"
#include "features/auth/data/auth_models.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

namespace qv {

class AuthApi;
class TokenStorage;

// A sign-in that a newer session change overtook: it has set nothing and
// left no token behind.
class SessionOvertaken : public StateError {
public:
    SessionOvertaken() : StateError(QStringLiteral("A newer session change overtook the sign-in")) {}
};

class AuthSessionNotifier : public state::StateNotifier<AuthSession> {
    Q_OBJECT
public:
    AuthSessionNotifier();

    // Settles in every case: signed in (fresh or from the stored profile) or signed out.
    QCoro::Task<void> restore();
    // Fails with the request's or the store's error; the state then stays as it
    // was and no token is left stored. One that a newer session change
    // overtook fails with SessionOvertaken, likewise without a trace.
    QCoro::Task<void> login(QString email, QString password);
    // Fails when the branch id cannot be stored; the state then stays as it was.
    // Also fetches the branch list again. A sign-out that starts meanwhile wins.
    QCoro::Task<void> selectSalon(SalonOption option);
    // Never fails; ends at the latest a little after the sign-out limit.
    QCoro::Task<void> logout();
    // GET "/branches" as options of `brand`.
    QCoro::Task<QList<SalonOption>> loadBranches(QString brand);

    // How long sign-out waits for the server and the push service (4 s).
    void setLogoutLimit(std::chrono::milliseconds limit) { m_logoutLimit = limit; }

    // Tells the push registration service whether this device should be
    // registered. The push feature installs it; without one nothing happens.
    using PushSync = std::function<QCoro::Task<void>(bool wanted)>;
    static void setPushSync(PushSync sync);

protected:
    void start() override;

private:
    TokenStorage tokens() const;
    bool current(quint64 generation) const { return generation == m_generation; }

    QCoro::Task<void> persist();
    QCoro::Task<std::optional<AuthSession>> cachedSession();
    QCoro::Task<void> syncPush(bool wanted);
    QCoro::Task<void> logoutRequests();

    quint64 m_generation = 0;
    std::chrono::milliseconds m_logoutLimit{4000};
};

} // namespace qv
