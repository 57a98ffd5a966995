#pragma once
// The session against the fake service, for data and screen tests: an
// in-memory secure store, a fresh fake service set as the app's service, and
// a fresh state container per test.
//
//   qv::test::SessionFixture m_session;
//   void initTestCase() { m_session.installStore(); }
//   void init() { m_session.setUp(); }
//   void cleanup() { m_session.tearDown(); }
//   m_session.signIn();                          // signed in at the first branch

#include "fake_secure_store.h"
#include "fake_service.h"

#include "core/state/provider_container.h"
#include "features/auth/data/auth_models.h"

#include <memory>

namespace qv {
class AuthSessionNotifier;
}

namespace qv::test {

class SessionFixture {
public:
    // Registers the in-memory store on the secure-store channel (once per test case).
    void installStore() { m_store.install(); }

    // A clean store and disk cache, a new service and a new container.
    void setUp();
    void tearDown();

    FakeSecureStore &store() { return m_store; }
    FakeService &service() const { return *m_service; }
    state::Container &container() const { return *m_container; }
    AuthSessionNotifier &holder();
    AuthSession session();

    // Creates the holder as the root view does (through the session-cache
    // guard), which starts the restore, and waits until it has settled.
    void settleRestore();
    // A stored sign-in (token, and the branch of that index unless negative)
    // as left by an earlier run; to be set before the restore starts.
    void storeSignIn(int branchIndex = 0);
    // Signs in with the owner's credentials and, unless told not to, chooses
    // the first branch.
    void signIn(bool chooseBranch = true);

    QString branchId(int index) const;
    int requestCount(const QByteArray &method, const QString &path) const;

private:
    FakeSecureStore m_store;
    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<state::Container> m_container;
};

} // namespace qv::test
