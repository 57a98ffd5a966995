// The fault matrix (tests/support/fault_matrix.h) through the REST client
// alone, in the three languages; and through one screen and one form in each
// language: the bookings list shows the error's text, the new-booking form
// the message of its failed save and keeps what was entered. Whatever the
// fault: no crash, no hang (every wait is bounded), the clear message.

#include "app_harness.h"
#include "await.h"
#include "fault_matrix.h"
#include "test_main.h"

#include "core/api/api_providers.h"
#include "core/api/json_reader.h"
#include "core/errors/errors.h"
#include "core/l10n/translation_service.h"
#include "core/platform/method_channel.h"
#include "core/widgets/snack_host.h"
#include "features/auth/data/session_cache.h"
#include "fake_secure_store.h"

#include <QSignalSpy>

using namespace qv;
using namespace qv::test;

class FaultMatrixTest : public QObject {
    Q_OBJECT

    FakeSecureStore m_store;

private slots:
    void init() { startRow(); }
    void cleanup() { endRow(); }

    // (a) The REST client alone: every fault, in the three languages.
    void throughTheClient_data() { addFaultRows(); }
    void throughTheClient()
    {
        QFETCH(int, row);
        const FaultRow &f = faultTable()[row];
        platform::ChannelRegistry::instance().clear();
        m_store = test::FakeSecureStore();
        m_store.install();
        FakeService service;
        m_store.entries.insert(storageKeys::token, service.issueToken(service.ownerEmail()));
        ApiClient client(TokenStorage(), service.settings());
        QCOMPARE(client.replyLimit(), qint64(32) * 1024 * 1024); // far above any real reply, far below 50 MB

        for (const QString &language : faultLanguages) {
            Translations::instance().setLanguage(language);
            service.clearRequests();
            applyFault(f.fault, service, client, "GET", QStringLiteral("/branches"));
            Outcome outcome = Outcome::Delivered;
            boost::json::object reply;
            try {
                reply = test::await(client.get(QStringLiteral("/branches")));
            } catch (const ApiException &e) {
                if (e.statusCode()) {
                    outcome = Outcome::Status;
                    QCOMPARE(*e.statusCode(), f.status);
                    QVERIFY(!e.errors()); // a wrong-kind "errors" is dropped
                } else {
                    outcome = Outcome::Unreachable;
                }
                QCOMPARE(e.displayMessage(), expectedText(f, outcome, language));
            } catch (const FormatError &) {
                outcome = Outcome::Malformed;
            }
            QCOMPARE(int(outcome), int(f.client));

            switch (f.fault) {
            case Fault::HugeBody:
                // Cut off at the limit: the client hung up before the end.
                QTRY_VERIFY(service.lastPartialSend().clientClosed);
                QVERIFY2(service.lastPartialSend().written < hugeBodySize,
                         qPrintable(QString::number(service.lastPartialSend().written)));
                break;
            case Fault::HugeDeclaredBody:
                // Refused by its declared length: the client hung up without
                // reading up to its limit (what went out sits in socket buffers).
                QTRY_VERIFY(service.lastPartialSend().clientClosed);
                QVERIFY2(service.lastPartialSend().written < client.replyLimit(),
                         qPrintable(QString::number(service.lastPartialSend().written)));
                break;
            case Fault::RedirectToOtherHost:
                QVERIFY(service.requestsTo("GET", QStringLiteral("/elsewhere")).isEmpty());
                QCOMPARE(service.requests().size(), 1);
                break;
            case Fault::WrongAuthority:
            case Fault::Refused:
                QVERIFY(service.requests().isEmpty());
                break;
            case Fault::NulInTexts: {
                const QString name = json::text(json::arrayOf(reply, "data").at(0).as_object(), "name");
                QVERIFY(name.endsWith(QChar(0)));
                QVERIFY(name.size() > 2);
                break;
            }
            default:
                break;
            }
            QVERIFY(clearFaults(service, client));
            // The next request is served again.
            QCOMPARE(json::arrayOf(test::await(client.get(QStringLiteral("/branches"))), "data").size(), size_t(3));
        }
    }

    // The sign-in: a failure shows inline, keeps both fields, stores no token
    // and stays on the sign-in; a reply it can read signs in.
    void throughTheSignIn_data() { addFaultRows(); }
    void throughTheSignIn()
    {
        QFETCH(int, row);
        const FaultRow &f = faultTable()[row];
        AppHarness app;
        QVERIFY(app.start());
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QObject *login = controllerOf(app, QStringLiteral("loginScreen"));
        QVERIFY(login);
        const QString email = app.service().ownerEmail();
        const QString password = app.service().ownerPassword();
        QVERIFY(app.typeInto(QStringLiteral("loginEmail"), email));
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), password));
        const auto client = clientOf(app);

        applyFault(f.fault, app.service(), *client, "POST", QStringLiteral("/auth/login"));
        QVERIFY(app.click(QStringLiteral("loginSubmit")));
        if (f.signIn == Outcome::Delivered) {
            QVERIFY(app.waitForRoute(QStringLiteral("/salon-select")));
            QVERIFY(clearFaults(app.service(), *client));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!login->property("busy").toBool() && !login->property("error").toString().isEmpty(),
                                 qv::test::patienceMs);
        QVERIFY(clearFaults(app.service(), *client));
        const QString expected = expectedText(f, f.signIn, QStringLiteral("en"));
        QCOMPARE(login->property("error").toString(), expected);
        QCOMPARE(textOf(app.find(QStringLiteral("loginError"))), expected);
        QCOMPARE(login->property("email").toString(), email);
        QCOMPARE(login->property("password").toString(), password);
        QCOMPARE(app.route(), QStringLiteral("/login"));
        QVERIFY(!app.store().entries.contains(storageKeys::token));
    }

    // One screen and one form in each language: the bookings list shows the
    // error's text, the new-booking form the message of its failed save.
    void inEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : faultLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void inEachLanguage()
    {
        QFETCH(QString, language);
        auto app = AppHarness::openedAtHome(QSize(1000, 1300));
        app->setLanguage(language);
        const auto client = clientOf(*app);

        app->router().go(QStringLiteral("/bookings"));
        QVERIFY(app->waitFor(QStringLiteral("bookingsScreen")));
        for (const FaultRow &f : faultTable()) {
            if (f.load == Outcome::Delivered)
                continue;
            applyFault(f.fault, app->service(), *client, "GET", QStringLiteral("/appointments"));
            invalidateSessionCaches(app->container());
            const QString shown = f.load == Outcome::Malformed
                ? expectedText(f, f.load, language)
                : QStringLiteral("ApiException(%1): %2")
                      .arg(f.load == Outcome::Status ? QString::number(f.status) : QStringLiteral("null"),
                           expectedText(f, f.load, language));
            QTRY_COMPARE_WITH_TIMEOUT(test::textOf(app->find(QStringLiteral("bookingsErrorText"))), shown, qv::test::patienceMs);
            QVERIFY(clearFaults(app->service(), *client));
            QVERIFY(app->click(QStringLiteral("bookingsRetry")));
            QTRY_VERIFY_WITH_TIMEOUT(!app->find(QStringLiteral("bookingsError")), qv::test::patienceMs);
        }

        const FormProbe &booking = formProbes().first();
        app->router().push(QString::fromLatin1(booking.route));
        QObject *form = controllerOf(*app, QString::fromLatin1(booking.screen));
        QVERIFY(form);
        const QList<state::ProviderWatcher *> watchers = watchersOf(form);
        QTRY_VERIFY_WITH_TIMEOUT(!anyIn(watchers, state::ProviderWatcher::Loading), qv::test::patienceMs);
        const QList<QPair<QString, QString>> typed = booking.fill(*app, form);
        const QVariantMap before = snapshot(form, booking.kept);
        for (const FaultRow &f : faultTable()) {
            if (f.save == Outcome::Delivered)
                continue;
            applyFault(f.fault, app->service(), *client, booking.method, booking.path);
            SnackHost::instance()->clear();
            QSignalSpy finished(form, SIGNAL(saveFinished(bool)));
            booking.save(*app, form);
            QVERIFY2(finished.wait(qv::test::patienceMs), f.name);
            QVERIFY(clearFaults(app->service(), *client));
            QVERIFY2(settled(watchers), f.name);
            QVERIFY2(!finished.last().first().toBool(), f.name);
            QCOMPARE(SnackHost::instance()->message(), expectedText(f, f.save, language));
            for (const auto &[field, text] : typed)
                QCOMPARE(test::textOf(app->find(field)), text);
            QCOMPARE(snapshot(form, booking.kept), before);
        }
        QVERIFY(signedIn(*app));
    }
};

QV_TEST_MAIN(FaultMatrixTest)
#include "tst_fault_matrix.moc"
