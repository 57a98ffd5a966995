// The fault matrix (tests/support/fault_matrix.h) through the forms, the
// whole application against the fake service: a failed save shows the clear
// message, keeps what was entered, the screen and the session; a save that
// the service took (a reply it cannot fully read included) closes the form.

#include "app_harness.h"
#include "fault_matrix.h"
#include "test_main.h"

#include "core/api/api_providers.h"
#include "core/l10n/translation_service.h"
#include "core/widgets/snack_host.h"

#include <QSignalSpy>

using namespace qv;
using namespace qv::test;

class FaultMatrixFormsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { startRow(); }
    void cleanup() { endRow(); }

    // (b) The forms: a failed save shows the clear message, keeps what was
    // typed and the screen, and the session; a save the service took closes
    // the form.
    void throughTheForms_data() { addFaultRows(); }
    void throughTheForms()
    {
        QFETCH(int, row);
        const FaultRow &f = faultTable()[row];
        auto app = AppHarness::openedAtHome(QSize(1000, 1300));
        const auto client = clientOf(*app);

        for (const FormProbe &probe : formProbes()) {
            app->router().go(QStringLiteral("/home"));
            QVERIFY(app->waitForRoute(QStringLiteral("/home")));
            const QString route = QString::fromLatin1(probe.route);
            app->router().push(route);
            QVERIFY2(app->waitForRoute(route), probe.name);
            QObject *form = controllerOf(*app, QString::fromLatin1(probe.screen));
            QVERIFY2(form, probe.name);
            const QList<state::ProviderWatcher *> watchers = watchersOf(form);
            QTRY_VERIFY2_WITH_TIMEOUT(!anyIn(watchers, state::ProviderWatcher::Loading)
                                          && !anyIn(watchers, state::ProviderWatcher::Error),
                                      probe.name, qv::test::patienceMs);
            const QList<QPair<QString, QString>> typed = probe.fill(*app, form);
            const QVariantMap before = snapshot(form, probe.kept);

            applyFault(f.fault, app->service(), *client, probe.method, probe.path);
            SnackHost::instance()->clear();
            QSignalSpy finished(form, SIGNAL(saveFinished(bool)));
            probe.save(*app, form);
            QVERIFY2(finished.wait(qv::test::patienceMs), probe.name);
            QVERIFY(clearFaults(app->service(), *client));
            if (f.save == Outcome::Delivered) {
                QVERIFY2(finished.last().first().toBool(), probe.name);
                continue; // the form has closed
            }
            QVERIFY2(settled(watchers), probe.name);
            QVERIFY2(!finished.last().first().toBool(), probe.name);
            QCOMPARE(SnackHost::instance()->message(), expectedText(f, f.save, QStringLiteral("en")));
            QCOMPARE(app->route(), route);
            for (const auto &[field, text] : typed)
                QCOMPARE(test::textOf(app->find(field)), text);
            QCOMPARE(snapshot(form, probe.kept), before);
            QVERIFY2(signedIn(*app), probe.name);
        }
    }
};

QV_TEST_MAIN(FaultMatrixFormsTest)
#include "tst_fault_matrix_forms.moc"
