/*
 * Checks what a MethodChannel call comes to when nothing is registered under its name and when a
 * fake secure store is. Each call is a coroutine waited for with await, which also passes on what
 * the call throws. The registry is one shared instance, so it is emptied before each test.
 */
#include "test_main.h"

#include "core/platform/method_channel.h"
#include "fake_secure_store.h"
#include "await.h"

#include <QCoro/QCoroTask>

using namespace qv::platform;

class MethodChannelTest : public QObject {
    Q_OBJECT
private slots:
    void init() { ChannelRegistry::instance().clear(); }

    void unregisteredChannelFailsAsNotImplemented()
    {
        MethodChannel channel(QStringLiteral("nobody/home"));
        try {
            qv::test::await(channel.invokeMethod(QStringLiteral("ping")));
            // Reached only when the call returns without throwing, so a silent success fails the
            // test.
            QFAIL("expected a PlatformError");
        } catch (const PlatformError &error) {
            QCOMPARE(error.code(), PlatformError::notImplemented);
        }
    }

    void callsReachTheRegisteredHandlerInOrder()
    {
        qv::test::FakeSecureStore store;
        store.install();
        MethodChannel channel(channels::secureStore);
        const QVariantMap write{{QStringLiteral("key"), QStringLiteral("k")}, {QStringLiteral("value"), QStringLiteral("v")}};
        qv::test::await(channel.invokeMethod(secureStoreMethods::write, write));
        QCOMPARE(qv::test::await(
                     channel.invokeMethod(secureStoreMethods::read, QVariantMap{{QStringLiteral("key"), QStringLiteral("k")}}))
                     .toString(),
                 QStringLiteral("v"));
        // A key that was not written reads as an invalid QVariant, not as an error.
        QVERIFY(!qv::test::await(channel.invokeMethod(secureStoreMethods::read,
                                                      QVariantMap{{QStringLiteral("key"), QStringLiteral("none")}}))
                     .isValid());
        QCOMPARE(ChannelRegistry::instance().names(), QStringList{channels::secureStore});
    }
};

QV_TEST_MAIN(MethodChannelTest)
#include "tst_method_channel.moc"
