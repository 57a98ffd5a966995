/*
 * Gives each test a new fake service and container and brings the session to a signed-in state
 * through the real session notifier. setUp comes before everything else here, since the service
 * and the container exist only between it and tearDown.
 */
#include "session_fixture.h"

#include "await.h"

#include "core/api/api_providers.h"
#include "core/api/token_storage.h"
#include "core/cache/disk_cache.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/session_cache.h"

#include <QtTest/QtTest>

namespace qv::test {

void SessionFixture::setUp()
{
    // The store object lives as long as the fixture, so entries, scripted failures and recorded
    // calls are cleared by hand.
    m_store.entries.clear();
    m_store.failing = false;
    m_store.failingReads.clear();
    m_store.failingWrites.clear();
    m_store.failingDeletes.clear();
    m_store.failingCode = QStringLiteral("store_error");
    m_store.writeDelayMs = 0;
    m_store.calls.clear();
    m_service = std::make_unique<FakeService>();
    // Set before the container exists, so that nothing created in it can read other settings.
    setAppSettingsOverride(m_service->settings());
    DiskCache::clear();
    m_container = std::make_unique<state::Container>();
}

void SessionFixture::tearDown()
{
    // The container goes first, while the service and settings its contents use are still in
    // place.
    m_container.reset();
    setAppSettingsOverride(std::nullopt);
    m_service.reset();
}

AuthSessionNotifier &SessionFixture::holder() { return m_container->notifier(authSessionProvider); }

AuthSession SessionFixture::session() { return m_container->read(authSessionProvider); }

void SessionFixture::settleRestore()
{
    m_container->read(sessionCacheGuardProvider);
    (void)holder();
    QTRY_VERIFY(!session().isRestoring);
}

void SessionFixture::storeSignIn(int branchIndex)
{
    // Written straight into the store, without the notifier, so only a restore that starts later
    // picks it up.
    m_store.entries.insert(storageKeys::token, m_service->issueToken(m_service->ownerEmail()));
    if (branchIndex >= 0)
        m_store.entries.insert(storageKeys::branchId, branchId(branchIndex));
}

void SessionFixture::signIn(bool chooseBranch)
{
    // Login begins once the restore has settled, so the two do not change the session at the same
    // time.
    settleRestore();
    await(holder().login(m_service->ownerEmail(), m_service->ownerPassword()));
    QVERIFY(session().isAuthenticated);
    if (!chooseBranch)
        return;
    const QList<SalonOption> branches = await(holder().loadBranches(QStringLiteral("Quilvane")));
    QVERIFY(!branches.isEmpty());
    await(holder().selectSalon(branches.first()));
    QVERIFY(session().hasSalon());
    // Choosing a branch fetches the branch list again; let it land so that a
    // test's own requests (and scripted replies) start from a quiet service.
    await(container().future(branchesProvider));
}

// The index must lie within the seed's branch list; the numeric id becomes text, the form the
// store holds.
QString SessionFixture::branchId(int index) const { return QString::number(m_service->seed().branches.at(index).id); }

// Requests made by signIn may count as well, so compare the numbers before and after a step.
int SessionFixture::requestCount(const QByteArray &method, const QString &path) const
{
    return int(m_service->requestsTo(method, path).size());
}

} // namespace qv::test
