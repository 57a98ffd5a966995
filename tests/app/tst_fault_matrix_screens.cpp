// The fault matrix (tests/support/fault_matrix.h) through the dashboard and
// the data screens of the front desk, catalogue, branches, company and
// reports, the whole application against the fake service: each screen
// meets the fault as it loads and shows its error view (or, for a reply it
// can read, its content), with the session kept; the dashboard keeps its last
// figures where the service failed; a restore that meets the fault starts
// offline, or signs out on 401. (The other data screens:
// tst_fault_matrix_records.cpp.)

#include "app_harness.h"
#include "await.h"
#include "fault_matrix.h"
#include "test_main.h"

#include "core/api/api_providers.h"
#include "core/l10n/translation_service.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/auth_session_notifier.h"
#include "features/auth/data/session_cache.h"

using namespace qv;
using namespace qv::test;

class FaultMatrixScreensTest : public QObject {
    Q_OBJECT

private slots:
    void init() { startRow(); }
    void cleanup() { endRow(); }

    // (b) Every data screen meets the fault as it loads: its error view (or,
    // for a reply it can read, its content), the session kept; the dashboard
    // keeps its last figures where the service failed; a restore that meets
    // the fault starts offline, or signs out on 401.
    void throughTheScreens_data() { addFaultRows(); }
    void throughTheScreens()
    {
        QFETCH(int, row);
        const FaultRow &f = faultTable()[row];
        auto app = AppHarness::openedAtHome(QSize(1000, 900));
        QObject *dashboard = controllerOf(*app, QStringLiteral("dashboardScreen"));
        QVERIFY(dashboard);
        auto *today = dashboard->property("today").value<state::ProviderWatcher *>();
        QVERIFY(today);
        QTRY_COMPARE(today->state(), state::ProviderWatcher::Content);
        const auto client = clientOf(*app);

        applyFault(f.fault, app->service(), *client, "*", QStringLiteral("*"));
        invalidateSessionCaches(app->container());
        // The dashboard: the disk copy answers for a service that failed;
        // a reply that cannot be read is an error.
        QVERIFY(settled({today}));
        QCOMPARE(today->state(), f.load == Outcome::Malformed ? state::ProviderWatcher::Error : state::ProviderWatcher::Content);

        visitScreens(*app, f, frontDeskProbes);
        if (QTest::currentTestFailed())
            return;

        // A repeated restore (as after a cancelled subscription) meets the fault.
        test::await(app->container().notifier(authSessionProvider).restore());
        if (f.restoreSignsOut) {
            QVERIFY(app->waitForRoute(QStringLiteral("/login")));
            QVERIFY(!app->store().entries.contains(storageKeys::token));
        } else {
            QVERIFY(app->waitForRoute(QStringLiteral("/home")));
            QVERIFY(signedIn(*app));
            QVERIFY(app->store().entries.contains(storageKeys::token));
        }
        QVERIFY(clearFaults(app->service(), *client));
    }
};

QV_TEST_MAIN(FaultMatrixScreensTest)
#include "tst_fault_matrix_screens.moc"
