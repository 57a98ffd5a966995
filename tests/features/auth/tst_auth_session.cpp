// The session holder against the fake service over TLS, with an in-memory
// secure store: restore, sign-in, branch choice, sign-out, and the
// session-scoped invalidation that follows them.

#include "test_main.h"

#include "session_fixture.h"

#include "await.h"
#include "fake_secure_store.h"
#include "fake_service.h"

#include "core/api/api_providers.h"
#include "core/api/json_reader.h"
#include "core/api/token_storage.h"
#include "core/cache/disk_cache.h"
#include "core/errors/errors.h"
#include "core/platform/method_channel.h"
#include "features/auth/data/auth_providers.h"
#include "core/screen/pending_changes.h"
#include "features/auth/data/session_cache.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QTimer>

#include <memory>

// Scripted replies name only the fields a case changes.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qv;
using namespace qv::test;
using namespace std::chrono_literals;

namespace {
// The flush of a pending change whose work is over as soon as it is called.
QCoro::Task<void> done() { co_return; }

// Suspends the coroutine on a timer and leaves the event loop running, so the rest of the session
// goes on during the wait. The timer lives in the coroutine's frame until it has fired.
QCoro::Task<void> waitMs(int ms)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(std::chrono::milliseconds(ms));
    co_await timer;
}

// Each value handed to the push hook, in order. It is global because recordPush is a plain
// function with no test object to write to; init() empties it.
QList<bool> g_pushCalls;

// Takes the place of the push service's hook: true asks for push messages after a sign-in, false
// stops them. Tests compare the whole list, so a call too many fails them too.
QCoro::Task<void> recordPush(bool wanted)
{
    g_pushCalls << wanted;
    co_return;
}

// A stored profile whose "Cached" texts are written by hand and not taken from the fake service's
// seed, so a test can tell a session read from the store from one built out of a reply. It is
// written with toCacheJson(), in the format the restore reads.
QString profileWithBranch(const QString &branchId)
{
    AuthSession s;
    s.isAuthenticated = true;
    s.email = QStringLiteral("cached@example.com");
    s.ownerName = QStringLiteral("Cached Owner");
    s.tenantName = QStringLiteral("Cached Tenant");
    s.roles = {"owner"};
    s.salonId = branchId;
    s.salonBrand = QStringLiteral("Cached Tenant");
    s.salonBranch = QStringLiteral("Old branch");
    s.salonBranchShort = QStringLiteral("Old branch");
    s.salonName = QStringLiteral("Cached Tenant Old branch");
    return QString::fromUtf8(json::serialize(s.toCacheJson()));
}

// A value-less provider that counts its computations, scoped like a data provider.
int g_scopedComputes = 0;
// Returns the new count, so each computation gives another value and the counter shows exactly how
// often the provider ran.
QCoro::Task<int> computeProbe(state::AsyncRef<int>, AuthSession) { co_return ++g_scopedComputes; }
// Follows the salon only, and computes as soon as someone is signed in, with or without a branch.
// That is why it already has a first value before a branch is chosen.
const SessionProvider<int> scopedProbeProvider{SessionCacheRank::appointments, WhenNotReady::emptySignedOut, &computeProbe,
                                               SessionWatch::salonOnly};

// One provider per not-ready rule; each gives 1 when it really computed.
QCoro::Task<int> computeOne(state::AsyncRef<int>, AuthSession) { co_return 1; }
// These three share rank and computation and differ only in the rule, so a difference in their
// results comes from the rule alone.
const SessionProvider<int> emptyRuleProvider{SessionCacheRank::appointments, WhenNotReady::empty, &computeOne};
const SessionProvider<int> signedInRuleProvider{SessionCacheRank::appointments, WhenNotReady::emptySignedOut, &computeOne};
const SessionProvider<int> failRuleProvider{SessionCacheRank::appointments, WhenNotReady::fail, &computeOne};
} // namespace

// Each test prepares the store and the scripted replies first, then lets the startup restore
// settle, and only then drives the holder. The restore reads the store and calls the service on
// its own, so what it should find must be there before. Results are checked in four places: the
// session, the store's entries, the requests the service recorded, and the calls to the push hook.
class TestAuthSession : public QObject {
    Q_OBJECT

    SessionFixture m_session;

    AuthSessionNotifier &holder() { return m_session.holder(); }
    AuthSession session() { return m_session.session(); }
    void startAndSettle() { m_session.settleRestore(); }
    // A token issued by the fake service for the owner, so that "/auth/me" accepts it, unlike
    // made-up ones such as "revoked".
    QString validToken() { return m_session.service().issueToken(m_session.service().ownerEmail()); }
    QString branchId(int i) { return m_session.branchId(i); }
    int countRequests(const QByteArray &method, const QString &path) { return m_session.requestCount(method, path); }

private slots:
    // The store and the push hook are set once for the whole run. What they collect belongs to a
    // single test and is reset in init().
    void initTestCase()
    {
        m_session.installStore();
        AuthSessionNotifier::setPushSync(&recordPush);
    }

    void init()
    {
        // Emptied before setUp(), so that nothing from the test before counts and anything the new
        // setup causes does.
        g_pushCalls.clear();
        g_scopedComputes = 0;
        m_session.setUp();
    }

    void cleanup() { m_session.tearDown(); }

    void restoreWithoutTokenSignsOut()
    {
        startAndSettle();
        QCOMPARE(session(), AuthSession::signedOut());
        // A start that ends signed out still tells the push hook once, with false, although nobody
        // was signed in before.
        QCOMPARE(g_pushCalls, QList<bool>{false});
        // Without a token there is nothing to ask the service, so the start sends no request at
        // all.
        QCOMPARE(m_session.service().requests().size(), 0);
    }

    // Each way a restore can go. A token the service rejects ends the session even with a profile
    // in the store; other failures fall back to the profile if there is a readable one, and sign
    // out if not.
    void restoreMatrix_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("withProfile");
        QTest::addColumn<bool>("signedIn");
        // "1" is the index of a branch in the service's seed, "cached" stands for the branch in
        // the stored profile, which has the id 77.
        QTest::addColumn<QString>("expectedBranch"); // "" for none
        QTest::addColumn<bool>("storeKept"); // token and profile still stored

        QTest::newRow("ok, stored branch") << "ok" << false << true << "1" << true;
        // The token is good but the stored branch is not in the service's list: the user stays
        // signed in and has to choose a branch again.
        QTest::newRow("stale branch id") << "stale" << false << true << "" << true;
        QTest::newRow("401") << "401" << true << false << "" << false;
        QTest::newRow("403") << "403" << true << false << "" << false;
        QTest::newRow("500 with profile") << "500" << true << true << "cached" << true;
        // Without a profile there is nothing to show, so even a passing server error signs out and
        // removes the token.
        QTest::newRow("500 without profile") << "500" << false << false << "" << false;
        QTest::newRow("down with profile") << "down" << true << true << "cached" << true;
        QTest::newRow("down without profile") << "down" << false << false << "" << false;
        QTest::newRow("malformed reply with profile") << "malformed" << true << true << "cached" << true;
        QTest::newRow("branch id unreadable, profile") << "branchReadFails" << true << true << "cached" << true;
        QTest::newRow("broken profile") << "brokenProfile" << false << false << "" << false;
        // The session ends although its token cannot be deleted from the store. A failing store
        // must not keep a rejected user signed in.
        QTest::newRow("401, deletes fail") << "401deleteFails" << true << false << "" << true;
        // A token that cannot be read signs out, but the stored entries stay: unreadable now does
        // not mean rejected.
        QTest::newRow("token unreadable") << "tokenReadFails" << true << false << "" << true;
    }
    void restoreMatrix()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, withProfile);
        QFETCH(bool, signedIn);
        QFETCH(QString, expectedBranch);
        QFETCH(bool, storeKept);

        // "revoked" was never issued by the fake service, so its own token check gives the 401 and
        // no scripted reply is needed.
        const QString token = scenario == "401" || scenario == "401deleteFails" ? QStringLiteral("revoked") : validToken();
        m_session.store().entries[storageKeys::token] = token;
        m_session.store().entries[storageKeys::lastEmail] = QStringLiteral("last@example.com");
        m_session.store().entries[storageKeys::branchId] = scenario == "stale" ? QStringLiteral("999") : branchId(1);
        // The profile's branch is 77 while the separately stored id is that of branch 1. The id in
        // the result therefore shows which of the two the session was built from.
        if (withProfile)
            m_session.store().entries[storageKeys::profile] = profileWithBranch(QStringLiteral("77"));
        if (scenario == "brokenProfile")
            m_session.store().entries[storageKeys::profile] = QStringLiteral("{not json");

        if (scenario == "403")
            m_session.service().script("GET", "/auth/me", ScriptedReply{.status = 403, .message = QStringLiteral("Forbidden")});
        // The broken profile is paired with a failing service, so that the restore has to turn to
        // it. It must then end like the row without a profile, not with a parse error.
        if (scenario == "500" || scenario == "brokenProfile")
            m_session.service().script("GET", "/auth/me", ScriptedReply{.status = 500});
        // The connection drops before any reply, so there is no status code to judge the token by;
        // that counts as a failure and not as a rejection.
        if (scenario == "down")
            m_session.service().script("GET", "/auth/me", ScriptedReply{.drop = FakeResponse::Drop::BeforeReply});
        if (scenario == "malformed")
            m_session.service().script("GET", "/auth/me", ScriptedReply{.edit = [](boost::json::object &body) {
                                           // A number as the name makes the user's reader throw
                                           // TypeError on a reply with status 200. The restore has
                                           // to treat that like an unreachable service and not
                                           // like a rejected token.
                                           body["data"].as_object()["name"] = 5;
                                       }});
        if (scenario == "branchReadFails")
            m_session.store().failingReads << storageKeys::branchId;
        if (scenario == "401deleteFails")
            m_session.store().failingDeletes << storageKeys::token;
        if (scenario == "tokenReadFails")
            m_session.store().failingReads << storageKeys::token;

        // Entries, scripts and failures are all set before this line, because the restore it waits
        // for reads them.
        startAndSettle();
        const AuthSession s = session();
        QCOMPARE(s.isAuthenticated, signedIn);
        QVERIFY(!s.isRestoring);
        // Exactly one call per start, made with the final outcome and not with a state in between.
        QCOMPARE(g_pushCalls, QList<bool>{signedIn});
        if (expectedBranch == "cached") {
            QCOMPARE(s.salonId, std::optional<QString>("77"));
            QCOMPARE(s.ownerName, std::optional<QString>("Cached Owner"));
        } else if (expectedBranch == "1") {
            QCOMPARE(s.salonId, std::optional<QString>(branchId(1)));
            const auto &b = m_session.service().seed().branches.at(1);
            QCOMPARE(s.salonBranch, std::optional<QString>(b.name));
            QCOMPARE(s.salonName, std::optional<QString>(m_session.service().seed().tenant.name + " " + b.name));
            QCOMPARE(s.tenantName, std::optional<QString>(m_session.service().seed().tenant.name));
            QCOMPARE(s.email, std::optional<QString>(m_session.service().ownerEmail()));
        } else {
            QVERIFY(!s.salonId);
        }
        if (signedIn && expectedBranch != "cached") {
            // The fresh session is stored as the profile.
            const AuthSession stored = AuthSession::fromCacheJson(
                json::parseObject(m_session.store().entries.value(storageKeys::profile).toUtf8()));
            // Whole sessions can be compared because the restored one is signed in and settled,
            // which is also what fromCacheJson() gives to everything it reads.
            QCOMPARE(stored, s);
        }
        QCOMPARE(m_session.store().entries.contains(storageKeys::token), storeKept);
        // A profile is there if one was put in or if the restore signed in and wrote it. In the
        // "ok" row none was put in, yet one is stored afterwards. The row with the failing delete
        // is left out, as the table says nothing about its profile.
        if (scenario != "401deleteFails")
            QCOMPARE(m_session.store().entries.contains(storageKeys::profile), storeKept && (withProfile || signedIn));
        // The stale id stays stored; the last e-mail always stays.
        if (scenario == "stale")
            QCOMPARE(m_session.store().entries.value(storageKeys::branchId), QStringLiteral("999"));
        QCOMPARE(m_session.store().entries.value(storageKeys::lastEmail), QStringLiteral("last@example.com"));
    }

    void loginSignsInWithoutBranch()
    {
        startAndSettle();
        // Put in only after the startup restore has settled, so that its removal can be credited
        // to the login.
        m_session.store().entries[storageKeys::branchId] = QStringLiteral("5"); // a previous user's
        await(holder().login(m_session.service().ownerEmail(), m_session.service().ownerPassword()));
        const AuthSession s = session();
        QVERIFY(s.isAuthenticated);
        QVERIFY(!s.hasSalon());
        QCOMPARE(s.salonBrand, std::optional<QString>(m_session.service().seed().tenant.name));
        QCOMPARE(s.tenantName, std::optional<QString>(m_session.service().seed().tenant.name));
        QCOMPARE(s.plan, std::optional<QString>(m_session.service().seed().tenant.plan));
        QCOMPARE(s.roles, m_session.service().seed().owner().roles);
        // The new user must not start in the branch of the one before; the login deletes the id
        // and leaves the choice open.
        QVERIFY(!m_session.store().entries.contains(storageKeys::branchId));
        QVERIFY(m_session.service().isTokenValid(m_session.store().entries.value(storageKeys::token)));
        QCOMPARE(m_session.store().entries.value(storageKeys::lastEmail), m_session.service().ownerEmail());
        QCOMPARE(AuthSession::fromCacheJson(json::parseObject(m_session.store().entries.value(storageKeys::profile).toUtf8())),
                 s);
        // The false comes from the startup restore without a token, the true from the login.
        QCOMPARE(g_pushCalls, (QList<bool>{false, true}));
        // Sent without a token, with the device name.
        const RecordedRequest login = m_session.service().requestsTo("POST", "/auth/login").first();
        QVERIFY(!login.hasHeader("Authorization"));
        QCOMPARE(json::text(login.json(), "device_name"), QStringLiteral("quilvane-brands"));
    }

    // Two rows expect an ApiException with a text for the user. The other two have an empty
    // message because they fail with another exception type, whose text is not compared.
    void loginFailures_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << "password"
                                        << "These credentials do not match our records.";
        QTest::newRow("no token") << "noToken"
                                  << "Login succeeded but no token was returned.";
        QTest::newRow("store fails after the token") << "rollback"
                                                     << "";
        QTest::newRow("wrong-typed tenant") << "badTenant"
                                            << "";
    }
    void loginFailures()
    {
        // Whatever goes wrong, the caller sees the exception and the session, the store and the
        // push hook stay as they were before the attempt.
        QFETCH(QString, scenario);
        QFETCH(QString, message);
        startAndSettle();
        QString password = m_session.service().ownerPassword();
        if (scenario == "password")
            password = QStringLiteral("wrong");
        if (scenario == "noToken")
            m_session.service().script("POST", "/auth/login", ScriptedReply{.edit = [](boost::json::object &body) {
                                           body["data"].as_object().erase("token");
                                       }});
        if (scenario == "badTenant")
            m_session.service().script("POST", "/auth/login", ScriptedReply{.edit = [](boost::json::object &body) {
                                           body["data"].as_object()["user"].as_object()["tenant"] = "acme";
                                       }});
        // The login deletes the old branch id, and this makes that step fail after the service has
        // already issued a token. The login must then take back what it stored.
        if (scenario == "rollback")
            m_session.store().failingDeletes << storageKeys::branchId;

        bool failed = false;
        try {
            await(holder().login(m_session.service().ownerEmail(), password));
        } catch (const ApiException &e) {
            failed = true;
            QCOMPARE(e.displayMessage(), message);
            // The login itself raises this error on a reply that was otherwise a success, so the
            // exception carries no status code.
            if (scenario == "noToken")
                QVERIFY(!e.statusCode());
        } catch (const platform::PlatformError &) {
            // Set only for the scenario that should end this way: the right failure with the wrong
            // exception type leaves failed at false and is caught below.
            failed = scenario == "rollback";
        } catch (const TypeError &) {
            failed = scenario == "badTenant";
        }
        QVERIFY(failed);
        QCOMPARE(session(), AuthSession::signedOut());
        // Nothing is left stored: no live token behind a failure.
        QVERIFY(!m_session.store().entries.contains(storageKeys::token));
        QVERIFY(!m_session.store().entries.contains(storageKeys::profile));
        // The single false is from the startup restore. A failed login does not tell the push hook
        // anything.
        QCOMPARE(g_pushCalls, QList<bool>{false});
    }

    void loginWithoutTenantUsesFallbackName()
    {
        startAndSettle();
        m_session.service().script("POST", "/auth/login", ScriptedReply{.edit = [](boost::json::object &body) {
                                       body["data"].as_object()["user"].as_object().erase("tenant");
                                   }});
        await(holder().login(m_session.service().ownerEmail(), m_session.service().ownerPassword()));
        // With no tenant in the reply a fixed name is used for both tenant and brand, while the
        // plan stays unset and so reads as the free one.
        QCOMPARE(session().tenantName, std::optional<QString>("Quilvane"));
        QCOMPARE(session().salonBrand, std::optional<QString>("Quilvane"));
        QVERIFY(!session().plan);
    }

    // The remembered address for the next sign-in and the one in the session may differ: the first
    // falls back to what was typed, the second keeps the reply's empty text.
    void typedEmailKeptWhenReplyHasNone()
    {
        startAndSettle();
        m_session.service().script("POST", "/auth/login", ScriptedReply{.edit = [](boost::json::object &body) {
                                       body["data"].as_object()["user"].as_object()["email"] = "";
                                   }});
        await(holder().login(m_session.service().ownerEmail(), m_session.service().ownerPassword()));
        QCOMPARE(m_session.store().entries.value(storageKeys::lastEmail), m_session.service().ownerEmail());
        QCOMPARE(session().email, std::optional<QString>(QString()));
    }

    void branchesFollowTheSession()
    {
        startAndSettle();
        QVERIFY(await(m_session.container().future(branchesProvider)).isEmpty()); // signed out: no request
        QCOMPARE(countRequests("GET", "/branches"), 0);

        // Signed in without a branch is enough to load the list, as it must be, since the user
        // picks the first branch from it.
        await(holder().login(m_session.service().ownerEmail(), m_session.service().ownerPassword()));
        const QList<SalonOption> branches = await(m_session.container().future(branchesProvider));
        QCOMPARE(branches.size(), m_session.service().seed().branches.size());
        QCOMPARE(branches.first().id, branchId(0));
        QCOMPARE(branches.first().badge, QStringLiteral("Main"));
        QCOMPARE(branches.first().brand, m_session.service().seed().tenant.name);
        QCOMPARE(countRequests("GET", "/branches"), 1);

        // Choosing a branch fetches the list again.
        await(holder().selectSalon(branches.at(1)));
        QCOMPARE(session().salonId, std::optional<QString>(branchId(1)));
        QCOMPARE(m_session.store().entries.value(storageKeys::branchId), branchId(1));
        QCOMPARE(AuthSession::fromCacheJson(json::parseObject(m_session.store().entries.value(storageKeys::profile).toUtf8())),
                 session());
        // Reads the provider again after the choice. One more request, two in total, shows that
        // the list was not served from its earlier value.
        await(m_session.container().future(branchesProvider));
        QTRY_COMPARE(countRequests("GET", "/branches"), 2);
        QCOMPARE(g_pushCalls, (QList<bool>{false, true})); // selectSalon tells the push service nothing
    }

    // What each not-ready rule gives signed out, signed in without a branch,
    // and at a branch ("fail" is ApiException "Not ready", shown as -1).
    void notReadyRulesFollowTheSession()
    {
        // Turns each result into a number so that three providers can be compared as one list. Any
        // other ApiException gives -2 and so cannot pass for the expected "Not ready".
        auto outcome = [this](const SessionProvider<int> &p) {
            try {
                return await(m_session.container().future(p));
            } catch (const ApiException &e) {
                return e.message() == QLatin1String("Not ready") ? -1 : -2;
            }
        };
        auto outcomes = [&] {
            return QList<int>{outcome(emptyRuleProvider), outcome(signedInRuleProvider), outcome(failRuleProvider)};
        };
        startAndSettle();
        // Signed out: both "empty" rules give the default 0 without computing, and the third
        // throws.
        QCOMPARE(outcomes(), (QList<int>{0, 0, -1}));
        await(holder().login(m_session.service().ownerEmail(), m_session.service().ownerPassword()));
        // Signed in without a branch is the state that separates the rules: emptySignedOut
        // computes, while empty and fail still wait for a branch.
        QCOMPARE(outcomes(), (QList<int>{0, 1, -1}));
        const QList<SalonOption> branches = await(m_session.container().future(branchesProvider));
        await(holder().selectSalon(branches.at(0)));
        QCOMPARE(outcomes(), (QList<int>{1, 1, 1}));
        await(holder().logout());
        // After the sign-out the results are those of the start again; the values computed at the
        // branch must not live on.
        QCOMPARE(outcomes(), (QList<int>{0, 0, -1}));
    }

    void selectSalonFailureKeepsState()
    {
        startAndSettle();
        await(holder().login(m_session.service().ownerEmail(), m_session.service().ownerPassword()));
        const AuthSession before = session();
        // Switched on only now, because the login before it has to write to the same store.
        m_session.store().failing = true;
        const SalonOption option = SalonOption::fromApi(json::parseObject(R"({"id": 3, "name": "X"})"), "Acme");
        // The store's error reaches the caller, and the session shown afterwards is the old one: a
        // choice that could not be stored must not look made.
        QVERIFY_THROWS_EXCEPTION(platform::PlatformError, await(holder().selectSalon(option)));
        QCOMPARE(session(), before);
    }

    void firstBranchDoesNotInvalidateSwitchDoes()
    {
        startAndSettle();
        await(holder().login(m_session.service().ownerEmail(), m_session.service().ownerPassword()));
        const QList<SalonOption> branches = await(m_session.container().future(branchesProvider));

        // A watched data provider, as a screen keeps one.
        state::Subscription sub = m_session.container().listen(scopedProbeProvider, [](const auto &, const auto &) {});
        m_session.container().read(scopedProbeProvider);
        state::Subscription branchesWatch = m_session.container().listen(branchesProvider, [](const auto &, const auto &) {});
        // One computation before any choice, since the probe's rule asks only for a sign-in. The
        // counts below go up from here.
        QTRY_COMPARE(g_scopedComputes, 1);
        // Taken as the base, so that the checks below count only the requests caused by the two
        // choices.
        const int branchRequests = countRequests("GET", "/branches");

        // First choice: the pair changed, so it computes again once; the guard invalidates nothing.
        await(holder().selectSalon(branches.at(0)));
        QTRY_COMPARE(g_scopedComputes, 2);
        QTRY_COMPARE(countRequests("GET", "/branches"), branchRequests + 1);
        // QTRY_COMPARE stops at the first match. The extra wait gives a second, unwanted
        // computation time to show up before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(g_scopedComputes, 2);

        // A switch: the guard's invalidation and the session change make one computation,
        // and the branch list one request.
        await(holder().selectSalon(branches.at(1)));
        QTRY_COMPARE(g_scopedComputes, 3);
        await(m_session.container().future(branchesProvider));
        QTest::qWait(50);
        QCOMPARE(g_scopedComputes, 3);
        // Two choices, two requests, though the switch both invalidates the list and changes the
        // session it depends on.
        QCOMPARE(countRequests("GET", "/branches"), branchRequests + 2);
    }

    void logoutWithServiceUnreachableEndsWithinTheLimit()
    {
        m_session.store().entries[storageKeys::token] = validToken();
        m_session.store().entries[storageKeys::branchId] = branchId(0);
        startAndSettle();
        // The test needs a real session at a branch, otherwise the missing entries below would
        // prove nothing.
        QVERIFY(session().hasSalon());
        // The service does not answer until the sign-out has ended: only its
        // limit can have ended it.
        const auto gate = std::make_shared<ReplyGate>();
        m_session.service().script("POST", "/auth/logout", ScriptedReply{.gate = gate});
        // Short enough for a quick test. The gate stays shut, so a sign-out that waited for the
        // reply without a limit would never return here.
        holder().setLogoutLimit(150ms);
        await(holder().logout());
        QCOMPARE(session(), AuthSession::signedOut());
        QVERIFY(!m_session.store().entries.contains(storageKeys::token));
        QVERIFY(!m_session.store().entries.contains(storageKeys::branchId));
        QVERIFY(!m_session.store().entries.contains(storageKeys::profile));
        // The true is from the restore that found the stored token, the false from the sign-out,
        // which tells the hook even though the service did not answer.
        QCOMPARE(g_pushCalls, (QList<bool>{true, false}));
        // The request did go out with the token.
        QTRY_COMPARE(countRequests("POST", "/auth/logout"), 1);
        QVERIFY(m_session.service().requestsTo("POST", "/auth/logout").first().header("Authorization").startsWith("Bearer "));
        // Let the late reply go out while everything is still alive.
        QCOMPARE(gate->held(), 1);
        gate->open();
        QTRY_COMPARE(gate->held(), 0);
    }

    void logoutRevokesTokenWhenReachable()
    {
        const QString token = validToken();
        m_session.store().entries[storageKeys::token] = token;
        startAndSettle();
        // Only the first sign-out request fails; with times at 1 the second one reaches the
        // service's normal handling.
        m_session.service().script("POST", "/auth/logout", ScriptedReply{.status = 500, .times = 1});
        await(holder().logout()); // a failing request is swallowed
        QCOMPARE(session(), AuthSession::signedOut());
        // The sign-out removed the token from the store, but the service never processed the
        // request and still accepts it. Putting it back allows a second sign-in with the same
        // token.
        m_session.store().entries[storageKeys::token] = token;
        startAndSettle();
        await(holder().restore());
        QVERIFY(session().isAuthenticated);
        await(holder().logout());
        // This time the request got through, so the token is dead at the service as well and not
        // just gone from the store.
        QVERIFY(!m_session.service().isTokenValid(token));
    }

    void overtakenRestoreDoesNotSetState()
    {
        m_session.store().entries[storageKeys::token] = validToken();
        // The rejection comes 300 ms late and only once, which leaves time for a complete login in
        // between.
        m_session.service().script("GET", "/auth/me", ScriptedReply{.status = 401, .delayMs = 300, .times = 1});
        m_session.container().read(sessionCacheGuardProvider); // the restore waits for the slow, rejecting reply
        QVERIFY(session().isRestoring);
        await(holder().login(m_session.service().ownerEmail(), m_session.service().ownerPassword()));
        const AuthSession signedIn = session();
        QVERIFY(signedIn.isAuthenticated);
        const QString newToken = m_session.store().entries.value(storageKeys::token);
        // Longer than the 300 ms delay, so the old reply has arrived and been handled when the
        // checks run.
        QTest::qWait(450);
        // The old restore's 401 neither signed out nor deleted the new token.
        QCOMPARE(session(), signedIn);
        // A 401 normally removes the stored token, and by now that entry belongs to the login. The
        // restore has to notice that it was overtaken before it touches the store.
        QCOMPARE(m_session.store().entries.value(storageKeys::token), newToken);
    }

    void pendingChangesFlushBeforeTheSessionChanges()
    {
        m_session.store().entries[storageKeys::token] = validToken();
        m_session.store().entries[storageKeys::branchId] = branchId(0);
        startAndSettle();
        const QList<SalonOption> branches = await(m_session.container().future(branchesProvider));

        QStringList flushed;
        // The flush records the session it runs under. Pending changes belong to the branch they
        // were made in, so the holder has to flush them before it moves on.
        PendingChanges::add([&flushed, this] {
            flushed << QStringLiteral("switch:") + session().salonId.value_or(QString());
            return done();
        });
        // The restored session is already at this branch, so the change stays registered and is
        // flushed by the real switch below.
        await(holder().selectSalon(branches.at(0))); // the same branch: not a switch
        QVERIFY(flushed.isEmpty());
        await(holder().selectSalon(branches.at(1)));
        QCOMPARE(flushed, QStringList{"switch:" + branchId(0)}); // still under the old branch
        // A flushed change is also removed, so it cannot run a second time under the next session.
        QCOMPARE(PendingChanges::count(), 0);

        // Looks at the store and not at the session: a flush that has to reach the service needs
        // the token, so the sign-out must not delete it before the flush is over.
        PendingChanges::add([&flushed, this] {
            flushed << QStringLiteral("logout:token=") + (m_session.store().entries.contains(storageKeys::token) ? "yes" : "no");
            return done();
        });
        await(holder().logout());
        QCOMPARE(flushed.last(), QStringLiteral("logout:token=yes"));
        QCOMPARE(PendingChanges::count(), 0);
    }

    // A restore replaces the session as well, so it has the same duty as a switch or a sign-out:
    // flush while the old session still stands, then begin.
    void restoreFlushesPendingChangesFirst()
    {
        m_session.storeSignIn(0);
        startAndSettle();
        QStringList flushed;
        PendingChanges::add([&flushed, this] {
            flushed << (session().isAuthenticated ? QStringLiteral("signed in") : QStringLiteral("not signed in"));
            return done();
        });
        await(holder().restore());
        QCOMPARE(flushed, QStringList{"signed in"}); // under the session that is ending
        // The restore finds the same stored sign-in again, so the session ends where it was, with
        // its branch.
        QVERIFY(session().hasSalon());
        QCOMPARE(PendingChanges::count(), 0);
    }

    // A sign-out that starts while pending changes flush before a restore or
    // a branch switch wins, whichever of the two ends first.
    void signOutDuringAFlushWins_data()
    {
        // The two delays decide which side ends first. With 50 and 400 the flush is over while the
        // sign-out waits for its reply; with 400 and 0 the service answers at once and the flush
        // is the slow part.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("flushMs");
        QTest::addColumn<int>("logoutReplyMs");
        QTest::newRow("restore, the flush ends first") << "restore" << 50 << 400;
        QTest::newRow("restore, the sign-out ends first") << "restore" << 400 << 0;
        QTest::newRow("branch switch, the flush ends first") << "switch" << 50 << 400;
        QTest::newRow("branch switch, the sign-out ends first") << "switch" << 400 << 0;
    }
    void signOutDuringAFlushWins()
    {
        QFETCH(QString, change);
        QFETCH(int, flushMs);
        QFETCH(int, logoutReplyMs);
        m_session.storeSignIn(0);
        startAndSettle();
        const QList<SalonOption> branches = await(m_session.container().future(branchesProvider));
        // Keeps every state the session passes through, since a wrong one in between would not
        // show in the final state. Declared before the subscription, so it outlives the callback
        // that refers to it.
        QList<AuthSession> seen;
        state::Subscription sub = m_session.container().listen(
            authSessionProvider, [&seen](const auto &, const AuthSession &next) { seen << next; });
        PendingChanges::add([flushMs] { return waitMs(flushMs); });
        m_session.service().script("POST", "/auth/logout", ScriptedReply{.delayMs = logoutReplyMs});

        // Started and not awaited: a QCoro task runs at once up to its first suspension, here the
        // flush. The sign-out on the next line therefore begins while the change is still waiting.
        QCoro::Task<void> first = change == "restore" ? holder().restore() : holder().selectSalon(branches.at(1));
        QCoro::Task<void> signOut = holder().logout();
        await(std::move(signOut));
        // The overtaken change has to end normally, without an exception, even though its effect
        // is dropped.
        await(std::move(first));
        // Leaves time for a late state change or store write before the checks.
        QTest::qWait(100);

        QCOMPARE(session(), AuthSession::signedOut());
        QCOMPARE(seen.last(), AuthSession::signedOut());
        // After the sign-out began, neither a restoring state nor the new branch may appear, not
        // even for a moment, as screens would react to it.
        for (const AuthSession &s : seen) {
            QVERIFY(!s.isRestoring);
            QVERIFY(s.salonId != std::optional<QString>(branchId(1)));
        }
        // The overtaken change must not write its entries back after the sign-out has removed
        // them, or the next start would sign in again.
        QVERIFY(!m_session.store().entries.contains(storageKeys::token));
        QVERIFY(!m_session.store().entries.contains(storageKeys::branchId));
        QVERIFY(!m_session.store().entries.contains(storageKeys::profile));
    }

    // A sign-in that a newer session change overtakes fails and leaves no
    // token of its own behind.
    void overtakenSignInFailsAndKeepsNothing_data()
    {
        // One of the two delays is set in each row and picks the moment of the overtaking: before
        // the service has answered, or after it issued a token that is still being written.
        QTest::addColumn<QString>("by");
        QTest::addColumn<int>("loginReplyMs");
        QTest::addColumn<int>("storeWriteMs");
        QTest::newRow("a sign-out, while the service answers") << "sign-out" << 300 << 0;
        QTest::newRow("a sign-out, while the token is stored") << "sign-out" << 0 << 300;
        QTest::newRow("another sign-in, while the token is stored") << "sign-in" << 0 << 300;
    }
    void overtakenSignInFailsAndKeepsNothing()
    {
        QFETCH(QString, by);
        QFETCH(int, loginReplyMs);
        QFETCH(int, storeWriteMs);
        startAndSettle();
        // One slow reply is enough, for the login that is to be overtaken. The edit does nothing
        // and so leaves the normal reply as it is.
        if (loginReplyMs)
            m_session.service().script("POST", "/auth/login",
                                       ScriptedReply{.delayMs = loginReplyMs, .edit = [](boost::json::object &) {}, .times = 1});
        // Slows every write from here on, including those of the second login in the last row.
        m_session.store().writeDelayMs = storeWriteMs;
        // Started but not awaited, so that the newer change can run while this one is under way.
        QCoro::Task<void> overtaken = holder().login(m_session.service().ownerEmail(), m_session.service().ownerPassword());
        // Waits until the login has reached the point the row names: its token write has begun, or
        // its request has arrived at the service. Going on earlier would overtake it at some other
        // step.
        if (storeWriteMs)
            QTRY_VERIFY(m_session.store().calls.contains(QStringLiteral("write qv_brands_token")));
        else
            QTRY_COMPARE(countRequests("POST", "/auth/login"), 1);

        if (by == "sign-out") {
            await(holder().logout());
        } else {
            await(holder().login(m_session.service().ownerEmail(), m_session.service().ownerPassword()));
        }
        // The caller gets an exception of its own and can tell "overtaken" from a failed sign-in.
        // The task can only be moved, hence the std::move.
        QVERIFY_THROWS_EXCEPTION(SessionOvertaken, await(std::move(overtaken)));
        // Waits longer than one delayed write, so that a token stored late by the overtaken login
        // would be there to be seen.
        QTest::qWait(storeWriteMs + 100);

        const QList<RecordedRequest> logins = m_session.service().requestsTo("POST", "/auth/login");
        if (by == "sign-out") {
            QCOMPARE(session(), AuthSession::signedOut());
            QVERIFY(!m_session.store().entries.contains(storageKeys::token));
        } else {
            // The newer sign-in holds the session, with its own token.
            QVERIFY(session().isAuthenticated);
            const QString stored = m_session.store().entries.value(storageKeys::token);
            // The stored token must still work: cleaning up after the older login must not remove
            // or revoke the newer one's.
            QVERIFY(m_session.service().isTokenValid(stored));
            // Both logins reached the service, so the older one really was overtaken after its
            // request and did not just never start.
            QCOMPARE(logins.size(), 2);
        }
    }

    // The choice fetches the branch list again at once, also when no screen
    // watches it any more, so the next one to open it finds it fresh.
    void choosingABranchRefreshesTheList()
    {
        startAndSettle();
        await(holder().login(m_session.service().ownerEmail(), m_session.service().ownerPassword()));
        const QList<SalonOption> branches = await(m_session.container().future(branchesProvider));
        QCOMPARE(countRequests("GET", "/branches"), 1);
        await(holder().selectSalon(branches.at(0)));
        // The provider is not read between the choice and this check, so the second request comes
        // from the choice itself.
        QTRY_COMPARE(countRequests("GET", "/branches"), 2);
        // The list is already fresh: reading it gives the branches and, as the last check shows,
        // sends no third request.
        QCOMPARE(await(m_session.container().future(branchesProvider)).size(), branches.size());
        QTest::qWait(50);
        QCOMPARE(countRequests("GET", "/branches"), 2);
    }

    void guardClearsDiskCacheOnSignOut()
    {
        m_session.store().entries[storageKeys::token] = validToken();
        m_session.store().entries[storageKeys::branchId] = branchId(0);
        startAndSettle();
        // Any entry will do. It is written once the session has settled, so that the sign-out is
        // the event that removes it.
        DiskCache::write(QStringLiteral("dashboard_1_today_x"), boost::json::object{{"a", 1}});
        // Kept in a local so that the same path is checked before and after the sign-out.
        const QString folder = DiskCache::folder();
        QVERIFY(QDir(folder).exists());
        await(holder().logout());
        // The whole folder goes and not just this entry, so data cached under other keys does not
        // reach the next user either.
        QVERIFY(!QDir(folder).exists());
        QVERIFY(!DiskCache::read(QStringLiteral("dashboard_1_today_x")));
    }

    void restoreEndingSignedOutClearsDiskCache()
    {
        // Written before the start, like data left behind by an earlier run of the app.
        DiskCache::write(QStringLiteral("dashboard_1_today_x"), boost::json::object{{"a", 1}});
        // The service never issued this token and rejects it. The session then goes from restoring
        // to signed out without ever being signed in, and the cache must be cleared on that path
        // too.
        m_session.store().entries[storageKeys::token] = QStringLiteral("expired");
        startAndSettle();
        QVERIFY(!session().isAuthenticated);
        QVERIFY(!DiskCache::read(QStringLiteral("dashboard_1_today_x")));
    }
};

QV_TEST_MAIN(TestAuthSession)
#include "tst_auth_session.moc"
