// The fault matrix (tests/support/fault_matrix.h) through the data screens
// of payments, offers, reviews, inquiries, notifications, integrations,
// settings and subscription, the whole application against the fake service:
// each screen meets the fault as it loads and shows its error view (or, for a
// reply it can read, its content), with the route and the session kept.

#include "app_harness.h"
#include "fault_matrix.h"
#include "test_main.h"

#include "core/api/api_providers.h"
#include "features/auth/data/session_cache.h"

using namespace qv;
using namespace qv::test;

class FaultMatrixRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { startRow(); }
    void cleanup() { endRow(); }

    void throughTheScreens_data() { addFaultRows(); }
    void throughTheScreens()
    {
        QFETCH(int, row);
        const FaultRow &f = faultTable()[row];
        auto app = AppHarness::openedAtHome(QSize(1000, 900));
        const auto client = app->container().read(apiClientProvider);
        applyFault(f.fault, app->service(), *client, "*", QStringLiteral("*"));
        invalidateSessionCaches(app->container());
        visitScreens(*app, f, recordProbes);
        QVERIFY(clearFaults(app->service(), *client));
    }
};

QV_TEST_MAIN(FaultMatrixRecordsTest)
#include "tst_fault_matrix_records.moc"
