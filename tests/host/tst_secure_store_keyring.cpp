// The secure-store plug-in against a real Secret Service (a throw-away
// gnome-keyring in a private D-Bus session; see tests/support/with-keyring.sh).
#include "test_main.h"

#include "await.h"
#include "core/api/token_storage.h"
#include "core/platform/method_channel.h"
#include "core/platform/secure_store.h"
#include "plugins/secure_store_plugin.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDir>
#include <QDirIterator>
#include <QFile>

using namespace qv::platform;
using qv::test::await;

namespace {
// Every file under HOME whose bytes contain `secret` in plain UTF-8.
QStringList filesHolding(const QString &secret)
{
    QStringList found;
    // The Hidden flag takes the walk into dot directories such as ~/.local, where desktop programs
    // keep their data; without it a leaked copy there would go unseen. Links to directories are
    // not followed, so the walk cannot loop.
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened counts as not holding the secret. The comparison is on raw
        // bytes, so it also finds the text inside binary files.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret.toUtf8()))
            found << file.fileName();
    }
    return found;
}

// Items of the keyring whose attributes name this service and key. The
// service name is written out: it is what users' keyrings already hold.
int keyringItemsFor(const QString &key)
{
    // This map type travels as the D-Bus dictionary a{ss} that SearchItems expects. It has to be
    // registered with QtDBus first, which initTestCase() does.
    QMap<QString, QString> attributes;
    attributes.insert(QStringLiteral("server"), QStringLiteral("quilvane-orv"));
    attributes.insert(QStringLiteral("user"), key);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    call << QVariant::fromValue(attributes);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    // SearchItems answers with two lists, unlocked and locked items. A failed call gives -1 and
    // not 0, so the check after a delete cannot pass just because the service did not answer.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return -1;
    int count = 0;
    // Both lists are added up, so an item in a locked collection still counts: one unlocked and
    // one locked match give 2.
    for (const QVariant &list : reply.arguments()) {
        const auto paths = qdbus_cast<QList<QDBusObjectPath>>(list.value<QDBusArgument>());
        count += paths.size();
    }
    return count;
}

} // namespace

// The test functions share one keyring and run in the order they are declared.
// noPlaintextCopyExists() depends on that, as it also looks for a value written by an earlier
// function.
class SecureStoreKeyringTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Must come before the first keyringItemsFor(), which could not marshal its attribute map
        // otherwise.
        qDBusRegisterMetaType<QMap<QString, QString>>();
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the keyring harness provides a session bus");
        ChannelRegistry::instance().clear();
        m_plugin.registerChannel();
    }

    // Each row stores `first`, replaces it with `second` and then deletes the key, so no row
    // leaves an item behind for the next.
    void writeReadOverwriteDelete_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("token") << QStringLiteral("qv_brands_token") << QStringLiteral("tok-1|abc")
                               << QStringLiteral("tok-2|def");
        QTest::newRow("greek text") << QStringLiteral("qv_brands_last_email")
                                    << QStringLiteral("Καλημέρα, κομμωτήριο «Ώρα» — ΘΈΜΑ ά ΐ")
                                    << QStringLiteral("Mirëdita ë ç · 😀 χαίρε");
        QTest::newRow("profile json") << QStringLiteral("qv_brands_profile")
                                      << QStringLiteral(R"({"name":"Ελένη","roles":["owner"],"n":1})") << QStringLiteral("{}");
        // The value is empty but stored: reading it back must give an optional that holds "",
        // which is different from the missing optional of a key never written.
        QTest::newRow("empty text stays a value")
            << QStringLiteral("qv_brands_locale") << QString(QLatin1String("")) << QStringLiteral("el");
    }
    void writeReadOverwriteDelete()
    {
        QFETCH(QString, key);
        QFETCH(QString, first);
        QFETCH(QString, second);
        await(SecureStore::write(key, first));
        auto value = await(SecureStore::read(key));
        QVERIFY(value.has_value());
        QCOMPARE(*value, first);

        await(SecureStore::write(key, second));
        QCOMPARE(await(SecureStore::read(key)).value_or(QStringLiteral("<none>")), second);
        // Asks the keyring directly, past the plug-in. Two writes must leave one item: 2 would
        // mean that the overwrite had added a second one beside the first.
        QCOMPARE(keyringItemsFor(key), 1);

        await(SecureStore::remove(key));
        QVERIFY(!await(SecureStore::read(key)).has_value());
        QCOMPARE(keyringItemsFor(key), 0);
        // Deleting again is not an error.
        await(SecureStore::remove(key));
    }

    void missingKeyReadsAsNoValue() { QVERIFY(!await(SecureStore::read(QStringLiteral("never_written"))).has_value()); }

    // clearAll() has to drop the token and the branch id but keep the last e-mail address,
    // although all three sit in the same store.
    void keysAreIndependent()
    {
        qv::TokenStorage storage;
        await(storage.writeToken(QStringLiteral("the-token")));
        await(storage.writeBranchId(QStringLiteral("42")));
        await(storage.writeLastEmail(QStringLiteral("ana@example.com")));
        await(storage.clearAll());
        QVERIFY(!await(storage.readToken()).has_value());
        QVERIFY(!await(storage.readBranchId()).has_value());
        QCOMPARE(await(storage.readLastEmail()).value_or(QString()), QStringLiteral("ana@example.com"));
    }

    // Calls started together complete in the order they were made.
    void overlappingCallsKeepTheirOrder()
    {
        // The read is started before either write has been awaited, so "2" can only come from the
        // calls being carried out in order. A read that overtook the second write would give "1".
        const QString key = QStringLiteral("qv_brands_branch_id");
        auto first = SecureStore::write(key, QStringLiteral("1"));
        auto second = SecureStore::write(key, QStringLiteral("2"));
        auto read = SecureStore::read(key);
        await(std::move(first));
        await(std::move(second));
        QCOMPARE(await(std::move(read)).value_or(QString()), QStringLiteral("2"));
    }

    void badCallsAreRefused()
    {
        MethodChannel channel(channels::secureStore);
        // Talks to the channel directly, since SecureStore's typed functions could not send such
        // malformed arguments. Success gives an empty string, which matches none of the codes
        // expected below.
        const auto codeOf = [&](const QString &method, const QVariantMap &arguments) {
            try {
                await(channel.invokeMethod(method, arguments));
            } catch (const PlatformError &error) {
                return error.code();
            }
            return QString();
        };
        QVariantMap noKey;
        QCOMPARE(codeOf(secureStoreMethods::read, noKey), PlatformError::invalidArguments);
        QVariantMap numberValue;
        numberValue.insert(QStringLiteral("key"), QStringLiteral("k"));
        // An int, not text: the plug-in must refuse it and not store it as "5".
        numberValue.insert(QStringLiteral("value"), 5);
        QCOMPARE(codeOf(secureStoreMethods::write, numberValue), PlatformError::invalidArguments);
        QVariantMap key;
        key.insert(QStringLiteral("key"), QStringLiteral("k"));
        // The key is well formed here, so the unknown method name is what gets refused.
        QCOMPARE(codeOf(QStringLiteral("list"), key), PlatformError::notImplemented);
    }

    // Nothing written above may sit in a plain file anywhere under HOME (the
    // keyring's own files are encrypted).
    void noPlaintextCopyExists()
    {
        const QString secret = QStringLiteral("plaintext-canary-Ωμέγα-7f3a");
        await(SecureStore::write(QStringLiteral("qv_brands_token"), secret));
        // Proves that the write arrived. Without this, finding no file with the secret would prove
        // nothing.
        QCOMPARE(await(SecureStore::read(QStringLiteral("qv_brands_token"))).value_or(QString()), secret);
        QVERIFY2(filesHolding(secret).isEmpty(), qPrintable(filesHolding(secret).join(QLatin1Char(' '))));
        // This is the start of the "greek text" row's first value, which was overwritten and
        // deleted earlier. Neither step may have left a readable copy.
        QVERIFY(filesHolding(QStringLiteral("Καλημέρα, κομμωτήριο")).isEmpty());
        await(SecureStore::remove(QStringLiteral("qv_brands_token")));
    }

private:
    qv::host::SecureStorePlugin m_plugin;
};

QV_TEST_MAIN(SecureStoreKeyringTest)
#include "tst_secure_store_keyring.moc"
