// The plug-ins that talk to desktop services, on a private session bus:
// notifications against a stand-in notification server, and the secure store
// on a bus where no keyring runs or can be started.
#include "test_main.h"

#include "await.h"
#include "core/platform/method_channel.h"
#include "core/platform/secure_store.h"
#include "plugins/local_notifications_plugin.h"
#include "plugins/secure_store_plugin.h"
#include "private_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

using namespace qv::platform;
using qv::test::await;

namespace {
// A notification server that records what it was sent.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Holds the arguments of the latest Notify in parameter order, so the test reads the summary
    // at index 3, the body at 4 and the hints at 6. Adding or moving an entry shifts those
    // indexes.
    QVariantList lastCall;

public slots:
    // Qt derives the D-Bus signature from these C++ types, so changing a parameter type makes this
    // a different method to a caller. The fixed 7 is recognisable when it comes back as the result
    // of show.
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        lastCall = {appName, replacesId, appIcon, summary, body, actions, hints, timeout};
        return 7;
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
};

// Turns a thrown PlatformError into its code so that QCOMPARE can check it. A task that succeeds
// gives "no error", which makes the comparison fail with a readable text; other exceptions pass
// through.
template<class T>
QString codeOf(QCoro::Task<T> task)
{
    try {
        await(std::move(task), 10000);
    } catch (const PlatformError &error) {
        return error.code();
    }
    return QStringLiteral("no error");
}
} // namespace

class DesktopBusPluginsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failure here in initTestCase stops the remaining test functions from running, so none
        // of them goes on without the private bus.
        QVERIFY2(!qv::test::privateSessionBus().address().empty(), "dbus-daemon could not be started");
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        ChannelRegistry::instance().clear();
        m_notifications.registerChannel();
        m_secureStore.registerChannel();
    }

    // Reading must report the missing store as well: an ordinary empty result would come out of
    // codeOf as "no error" and fail.
    void secureStoreWithoutKeyringIsUnavailable()
    {
        QCOMPARE(codeOf(SecureStore::write(QStringLiteral("qv_brands_token"), QStringLiteral("x"))),
                 PlatformError::storeUnavailable);
        QCOMPARE(codeOf(SecureStore::read(QStringLiteral("qv_brands_token"))), PlatformError::storeUnavailable);
        QCOMPARE(codeOf(SecureStore::remove(QStringLiteral("qv_brands_token"))), PlatformError::storeUnavailable);
    }

    // Nobody owns the notification name yet, as the fake appears only in the next function. Asking
    // to initialize is answered with a plain false, while show fails with an error.
    void notificationsWithoutServer()
    {
        MethodChannel channel(channels::localNotifications);
        QCOMPARE(await(channel.invokeMethod(localNotificationMethods::initialize)).toBool(), false);
        QVariantMap arguments;
        arguments.insert(QStringLiteral("title"), QStringLiteral("t"));
        QCOMPARE(codeOf(channel.invokeMethod(localNotificationMethods::show, arguments)),
                 PlatformError::notificationsUnavailable);
    }

    void notificationsReachTheServer()
    {
        // A second, named connection to the same bus gives the fake server a place of its own,
        // apart from sessionBus().
        QDBusConnection server = QDBusConnection::connectToBus(QString::fromStdString(qv::test::privateSessionBus().address()),
                                                               QStringLiteral("fake-server"));
        FakeNotificationServer fake;
        // The object is in place before the name is claimed, so a call sent as soon as the name
        // appears finds something to answer it. ExportAllSlots is needed because the slots are not
        // marked scriptable.
        QVERIFY(server.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake, QDBusConnection::ExportAllSlots));
        QVERIFY(server.registerService(QStringLiteral("org.freedesktop.Notifications")));

        MethodChannel channel(channels::localNotifications);
        // This is the same plug-in object that answered false before, so the answer has to follow
        // the server's presence now.
        QCOMPARE(await(channel.invokeMethod(localNotificationMethods::initialize)).toBool(), true);
        QVariantMap arguments;
        arguments.insert(QStringLiteral("title"), QStringLiteral("Νέα κράτηση"));
        arguments.insert(QStringLiteral("body"), QStringLiteral("Ελένη · 10:30"));
        QCOMPARE(await(channel.invokeMethod(localNotificationMethods::show, arguments)).toUInt(), 7u);
        // Shows that Notify was reached, and guards the at() calls below, which need a filled
        // list.
        QCOMPARE(fake.lastCall.size(), 8);
        QCOMPARE(fake.lastCall.at(0).toString(), QStringLiteral("Quilvane Orv"));
        QCOMPARE(fake.lastCall.at(3).toString(), QStringLiteral("Νέα κράτηση"));
        QCOMPARE(fake.lastCall.at(4).toString(), QStringLiteral("Ελένη · 10:30"));
        QCOMPARE(fake.lastCall.at(6).toMap().value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("app.quilvane.Orv"));

        server.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-server"));
    }

private:
    // Registered once in initTestCase and used by all the test functions, so the plug-ins are
    // members and live as long as the test object.
    qv::host::LocalNotificationsPlugin m_notifications;
    qv::host::SecureStorePlugin m_secureStore;
};

QV_TEST_MAIN_BEFORE_APPLICATION(DesktopBusPluginsTest, qv::test::startPrivateSessionBus)
#include "tst_desktop_bus_plugins.moc"
