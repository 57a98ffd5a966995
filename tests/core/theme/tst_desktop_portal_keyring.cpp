// The desktop settings reader against a fake XDG desktop portal on a private
// session bus (the "_keyring" harness provides the bus): the initial values
// come from Settings.Read, later ones from the SettingChanged signal.

#include "test_main.h"

#include "core/theme/desktop_settings.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>

using qv::theme::DesktopSettings;

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The class info fixes the interface name; without it Qt would derive one from the class name, and
// calls addressed to the Settings interface would not match the exported slot.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Exactly one space joins group and key, because Read builds its lookup id the same way.
    QMap<QString, QVariant> values; // "group key" -> value
    QString connectionName;

public slots:
    // As real portals answer: the value wrapped in a second variant.
    QDBusVariant Read(const QString &group, const QString &key, const QDBusMessage &message)
    {
        const QString id = group + QLatin1Char(' ') + key;
        if (!values.contains(id)) {
            // Marking the reply as delayed stops Qt from sending the return value, so the error is
            // the only answer and the empty value returned below is dropped.
            message.setDelayedReply(true);
            QDBusConnection(connectionName)
                .send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                               QStringLiteral("Requested setting not found")));
            return {};
        }
        // The return type is already a variant on the wire, so a stored 1u travels as a variant
        // holding a variant holding an unsigned 1.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(values.value(id))));
    }
};

} // namespace

class TestDesktopPortal : public QObject {
    Q_OBJECT

private slots:
    void followsThePortal()
    {
        QDBusConnection portalBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
        if (!portalBus.isConnected())
            QSKIP("no session bus");
        FakePortal portal;
        portal.connectionName = QStringLiteral("portal");
        // Unsigned on purpose: the setting is a uint32 on the bus. Here 1 makes prefersDark()
        // true, and the 2 sent later makes it false.
        portal.values.insert(QStringLiteral("org.freedesktop.appearance color-scheme"), QVariant::fromValue(1u));
        portal.values.insert(QStringLiteral("org.gnome.desktop.interface text-scaling-factor"), QVariant(1.25));
        QVERIFY(portalBus.registerObject(portalPath, &portal, QDBusConnection::ExportAllSlots));
        // The name is claimed after the object is in place, so a caller that finds the name also
        // finds Read.
        QVERIFY(portalBus.registerService(portalService));

        DesktopSettings settings(DesktopSettings::Source::portal);
        // Before the portal answers: the defaults.
        QVERIFY(!settings.prefersDark());
        // The fake portal lives in this thread, so Read runs only while the event loop does; the
        // retrying checks spin it.
        QTRY_VERIFY(settings.prefersDark());
        QTRY_COMPARE(settings.textScale(), 1.25);
        QVERIFY(!settings.reducedMotion()); // not known to this portal: motion stays on

        // Created after the initial values have arrived, so it counts only the two signals below.
        QSignalSpy changed(&settings, &DesktopSettings::changed);
        auto emitChange = [&](const QString &group, const QString &key, const QVariant &value) {
            QDBusMessage signal = QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
            // One variant layer here, unlike the two in Read's reply.
            signal << group << key << QVariant::fromValue(QDBusVariant(value));
            QVERIFY(portalBus.send(signal));
        };
        emitChange(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), QVariant::fromValue(2u));
        QTRY_VERIFY(!settings.prefersDark());
        // Read never supplied this key, so the signal alone must switch it; animations false means
        // reduced motion true.
        emitChange(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), QVariant(false));
        QTRY_VERIFY(settings.reducedMotion());
        QCOMPARE(changed.count(), 2);

        // Released explicitly because the next test needs the name free, and portalBus still holds
        // the connection open when it is disconnected by name.
        portalBus.unregisterService(portalService);
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }

    void withoutAPortalTheDefaultsStay()
    {
        // Nobody owns the portal's name on this bus now.
        DesktopSettings settings(DesktopSettings::Source::portal);
        QSignalSpy changed(&settings, &DesktopSettings::changed);
        // An absent signal cannot be awaited, so a fixed wait gives a stray change time to show
        // up.
        QTest::qWait(200);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!settings.prefersDark());
        QVERIFY(!settings.reducedMotion());
        QCOMPARE(settings.textScale(), 1.0);
    }
};

QV_TEST_MAIN(TestDesktopPortal)
#include "tst_desktop_portal_keyring.moc"
