/*
 * Drives the app's language holder against fake secure stores and checks which language it holds,
 * what it stores and how often it signals. A case installs its store on the channel registry
 * first, then takes the notifier from a Container, because creating the notifier is what starts
 * the read of the stored choice. GatedStore keeps that read waiting until open(), so a test can
 * act in between; FakeSecureStore serves the cases where the read need not be held up. Both show
 * the stored values in their entries map, where the tests compare what was written with the state
 * in force.
 */
#include "test_main.h"

#include "await.h"
#include "fake_secure_store.h"

#include "core/api/token_storage.h"
#include "core/l10n/app_locale_notifier.h"
#include "core/platform/method_channel.h"
#include "core/state/provider_container.h"

#include <QCoro/QCoroSignal>
#include <QSignalSpy>

using namespace qv;
using namespace qv::platform;
using qv::state::Container;

namespace {

// A store whose reads wait until the test opens the gate, so that a choice
// can be made while the stored value is still being read.
class GatedStore : public QObject {
    Q_OBJECT
public:
    // The registered handler captures this, so the store has to outlive calls that go through the
    // registry. The tests therefore declare the store before the Container, which is then
    // destroyed first.
    void install()
    {
        ChannelRegistry::instance().registerChannel(
            channels::secureStore,
            [this](const QString &method, const QVariant &arguments) { return handle(method, arguments.toMap()); });
    }
    // Lets every waiting read go on and waits until they have ended (the
    // awaiting coroutines resume from the event loop).
    bool open()
    {
        // The signal wakes only reads that already wait; a read begun later waits for the next
        // open(). With no read waiting the result is true at once, and false means that some read
        // had not ended within patienceMs.
        emit opened();
        return QTest::qWaitFor([this] { return pendingReads == 0; }, qv::test::patienceMs);
    }

    // Stands for the stored contents. A test may change it while a read waits, and the read then
    // returns the changed value.
    QMap<QString, QString> entries;
    // Looked at after the gate, so it counts if it is set at any time before open().
    bool readFails = false;
    // Goes up when a read reaches the gate and down when it resumes, before the read returns or
    // throws, so a failing read is counted down too.
    int pendingReads = 0;

signals:
    void opened();

private:
    // The parameters are taken by value because the coroutine can outlive the call that started
    // it; references would dangle once a read has suspended.
    QCoro::Task<QVariant> handle(QString method, QVariantMap arguments)
    {
        const QString key = arguments.value(QStringLiteral("key")).toString();
        if (method == secureStoreMethods::read) {
            ++pendingReads;
            co_await qCoro(this, &GatedStore::opened);
            --pendingReads;
            if (readFails)
                throw PlatformError(QStringLiteral("store_error"), QStringLiteral("Read failed"));
            // The lookup happens after the wait, so a read gives what is stored when the gate
            // opens. A missing key gives an invalid QVariant, which differs from a stored empty
            // string.
            co_return entries.contains(key) ? QVariant(entries.value(key)) : QVariant();
        }
        // Writes do not pass the gate, so a setLocale can finish while the first read still waits.
        if (method == secureStoreMethods::write)
            entries.insert(key, arguments.value(QStringLiteral("value")).toString());
        co_return QVariant();
    }
};

} // namespace

class AppLocaleNotifierTest : public QObject {
    Q_OBJECT
private slots:
    // The registry is shared by all tests, and a handler left in it would point at a store that
    // went out of scope with its test.
    void init() { ChannelRegistry::instance().clear(); }

    void restoresTheStoredChoice_data()
    {
        // Keeps a missing entry apart from an empty one; both are expected to end in English.
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing stored") << false << ""
                                        << "en";
        QTest::newRow("el") << true << "el"
                            << "el";
        QTest::newRow("EL") << true << "EL"
                            << "el";
        QTest::newRow("sq") << true << "sq"
                            << "sq";
        QTest::newRow("de") << true << "de"
                            << "en";
        QTest::newRow("empty") << true << ""
                               << "en";
    }
    void restoresTheStoredChoice()
    {
        QFETCH(bool, stored);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        GatedStore store;
        store.install();
        if (stored)
            store.entries.insert(storageKeys::locale, value);
        Container container;
        AppLocaleNotifier &notifier = container.notifier(appLocaleProvider);
        // English until the stored value has been read.
        QCOMPARE(notifier.state(), QStringLiteral("en"));
        // One waiting read proves that creating the notifier began it, and that the "en" just seen
        // came before any stored value.
        QCOMPARE(store.pendingReads, 1);
        QVERIFY(store.open());
        QCOMPARE(notifier.state(), expected);
        // Reading never writes.
        QCOMPARE(store.entries.value(storageKeys::locale, QStringLiteral("<none>")), stored ? value : QStringLiteral("<none>"));
    }

    void aFailedReadLeavesEnglish()
    {
        GatedStore store;
        store.install();
        store.readFails = true;
        Container container;
        AppLocaleNotifier &notifier = container.notifier(appLocaleProvider);
        // The gate still holds the read here, so the spy cannot miss a change that the read would
        // cause.
        QSignalSpy changes(&notifier, &AppLocaleNotifier::stateChanged);
        QVERIFY(store.open());
        QCOMPARE(notifier.state(), QStringLiteral("en"));
        QCOMPARE(container.read(appLocaleProvider), QStringLiteral("en"));
        QCOMPARE(changes.size(), 0);
    }

    void aChoiceBeforeTheReadIsNotOverwritten()
    {
        GatedStore store;
        store.install();
        store.entries.insert(storageKeys::locale, QStringLiteral("el"));
        Container container;
        AppLocaleNotifier &notifier = container.notifier(appLocaleProvider);
        // Completes although the first read is still waiting, since only reads are gated.
        qv::test::await(notifier.setLocale(QStringLiteral("sq")));
        QCOMPARE(notifier.state(), QStringLiteral("sq"));
        QCOMPARE(store.entries.value(storageKeys::locale), QStringLiteral("sq"));
        // The old stored value is read only now.
        store.entries.insert(storageKeys::locale, QStringLiteral("el"));
        // With "el" put back, the late read returns something other than the choice. Had "sq"
        // stayed stored, the test would pass even if the read overwrote the state.
        QVERIFY(store.open());
        QCOMPARE(notifier.state(), QStringLiteral("sq"));
    }

    void aHolderGoneBeforeTheReadEndsIsLeftAlone()
    {
        GatedStore store;
        store.install();
        store.entries.insert(storageKeys::locale, QStringLiteral("el"));
        // On the heap so that it can be destroyed while the read it started is suspended.
        auto *container = new Container;
        container->notifier(appLocaleProvider);
        delete container;
        // Resumes the read after the notifier has gone; its continuation must end without touching
        // the deleted object.
        QVERIFY(store.open());
        QCOMPARE(store.pendingReads, 0);
    }

    void setLocaleResolvesSetsAtOnceAndStores_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("el") << "el"
                            << "el";
        QTest::newRow("SQ") << "SQ"
                            << "sq";
        // An unsupported choice is resolved before it is stored, so "en" is written and not "fr".
        QTest::newRow("fr") << "fr"
                            << "en";
        QTest::newRow("empty") << ""
                               << "en";
    }
    void setLocaleResolvesSetsAtOnceAndStores()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        qv::test::FakeSecureStore store;
        store.install();
        Container container;
        AppLocaleNotifier &notifier = container.notifier(appLocaleProvider);
        QSignalSpy changes(&notifier, &AppLocaleNotifier::stateChanged);
        qv::test::await(notifier.setLocale(chosen));
        QCOMPARE(notifier.state(), expected);
        // Holds for the "fr" and empty rows too, where the state goes from "en" to "en": setting
        // an equal value still signals.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(container.read(appLocaleProvider), expected);
        QCOMPARE(store.entries.value(storageKeys::locale), expected);
        // Only the last call is compared, because the read made at creation is expected before it.
        QCOMPARE(store.calls.last(), QStringLiteral("write ") + storageKeys::locale);
    }

    void theLanguageInForceIsStoredAgain()
    {
        qv::test::FakeSecureStore store;
        store.install();
        store.entries.insert(storageKeys::locale, QStringLiteral("el"));
        Container container;
        AppLocaleNotifier &notifier = container.notifier(appLocaleProvider);
        // No waiting is needed: with this store the read has ended by the time notifier() returns.
        QCOMPARE(notifier.state(), QStringLiteral("el"));
        // Drops the record of the first read, so that the list compared below holds the write
        // alone.
        store.calls.clear();
        QSignalSpy changes(&notifier, &AppLocaleNotifier::stateChanged);
        qv::test::await(notifier.setLocale(QStringLiteral("el")));
        QCOMPARE(notifier.state(), QStringLiteral("el"));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(store.calls, QStringList{QStringLiteral("write ") + storageKeys::locale});
    }

    void aFailedWriteKeepsTheLanguageAndReachesTheCaller()
    {
        qv::test::FakeSecureStore store;
        store.install();
        store.entries.insert(storageKeys::locale, QStringLiteral("el"));
        Container container;
        AppLocaleNotifier &notifier = container.notifier(appLocaleProvider);
        // Set after the stored "el" has been read, so that only the write fails.
        store.failing = true;
        bool failed = false;
        try {
            qv::test::await(notifier.setLocale(QStringLiteral("sq")));
        } catch (const PlatformError &) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(notifier.state(), QStringLiteral("sq"));
        // State and store now differ: "sq" stays in force, while the entry keeps the last value
        // that was written successfully.
        QCOMPARE(store.entries.value(storageKeys::locale), QStringLiteral("el"));
    }
};

QV_TEST_MAIN(AppLocaleNotifierTest)
#include "tst_app_locale_notifier.moc"
