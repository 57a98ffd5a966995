// The secure-store plug-in on a machine without any session bus: every call
// fails at once with "store_unavailable", and nothing is written in plain text.
#include "test_main.h"

#include "await.h"
#include "core/platform/method_channel.h"
#include "core/platform/secure_store.h"
#include "plugins/secure_store_plugin.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <cstdlib>

using namespace qv::platform;

namespace {
// Before the application exists: no bus address, and no display a bus could be
// started for.
void withoutBus()
{
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
}

template<class T>
QString codeOf(QCoro::Task<T> task)
{
    try {
        // A hang fails the test after 10 s instead of blocking the run.
        qv::test::await(std::move(task), 10000);
    } catch (const PlatformError &error) {
        return error.code() + QLatin1Char('|') + error.message();
    }
    return QStringLiteral("no error");
}

bool anyFileHolds(const QString &secret)
{
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret.toUtf8()))
            return true;
    }
    return false;
}
} // namespace

class SecureStoreUnavailableTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
        ChannelRegistry::instance().clear();
        m_plugin.registerChannel();
    }

    void everyCallFailsAsUnavailable()
    {
        const QString secret = QStringLiteral("canary-without-keyring-Ψ");
        const QStringList results{codeOf(SecureStore::write(QStringLiteral("qv_brands_token"), secret)),
                                  codeOf(SecureStore::read(QStringLiteral("qv_brands_token"))),
                                  codeOf(SecureStore::remove(QStringLiteral("qv_brands_token")))};
        for (const QString &result : results) {
            QVERIFY2(result.startsWith(PlatformError::storeUnavailable + QLatin1Char('|')), qPrintable(result));
            QVERIFY2(result.contains(QLatin1String("Secret Service")), qPrintable(result));
        }
        QVERIFY(!anyFileHolds(secret));
        // And again: the failure is not a one-off of the first call.
        QVERIFY(codeOf(SecureStore::read(QStringLiteral("qv_brands_locale"))).startsWith(PlatformError::storeUnavailable));
    }

private:
    qv::host::SecureStorePlugin m_plugin;
};

QV_TEST_MAIN_BEFORE_APPLICATION(SecureStoreUnavailableTest, withoutBus)
#include "tst_secure_store_unavailable.moc"
