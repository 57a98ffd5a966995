#include "plugins/secure_store_plugin.h"

#include "core/platform/method_channel.h"

#include <QCoro/QCoroDBus>
#include <QCoro/QCoroSignal>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <qt6keychain/keychain.h>

namespace qv::host {

using platform::PlatformError;

namespace {

const QString unavailableMessage = QStringLiteral(
    "No secure storage is available: the desktop keyring (Secret Service) is not running or cannot be reached.");

[[noreturn]] void throwUnavailable() { throw PlatformError(PlatformError::storeUnavailable, unavailableMessage); }

// Names under which a keyring QtKeychain can use answers on the session bus.
const QStringList keyringBusNames = {QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd6"),
                                     QStringLiteral("org.kde.kwalletd5"), QStringLiteral("org.kde.kwalletd")};

QCoro::Task<QStringList> busNames(QString member)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                             QStringLiteral("/org/freedesktop/DBus"),
                                                             QStringLiteral("org.freedesktop.DBus"), member);
    const QDBusMessage reply = co_await QDBusConnection::sessionBus().asyncCall(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        co_return QStringList();
    co_return reply.arguments().constFirst().toStringList();
}

// Whether any keyring is running or can be started on the session bus.
QCoro::Task<bool> keyringReachable()
{
    if (!QDBusConnection::sessionBus().isConnected())
        co_return false;
    const QStringList running = co_await busNames(QStringLiteral("ListNames"));
    const QStringList activatable = co_await busNames(QStringLiteral("ListActivatableNames"));
    for (const QString &name : keyringBusNames)
        if (running.contains(name) || activatable.contains(name))
            co_return true;
    co_return false;
}

QString requiredKey(const QVariantMap &arguments)
{
    const QVariant key = arguments.value(QStringLiteral("key"));
    if (key.typeId() != QMetaType::QString || key.toString().isEmpty())
        throw PlatformError(PlatformError::invalidArguments, QStringLiteral("A secure-store call needs a non-empty text key"));
    return key.toString();
}

} // namespace

SecureStorePlugin::SecureStorePlugin(QObject *parent) : QObject(parent) {}

void SecureStorePlugin::registerChannel()
{
    // The handler only forwards to a member coroutine: its own closure holds
    // nothing a running call needs.
    platform::ChannelRegistry::instance().registerChannel(
        platform::channels::secureStore,
        [this](const QString &method, const QVariant &arguments) { return handle(method, arguments); });
}

QCoro::Task<QVariant> SecureStorePlugin::handle(QString method, QVariant arguments)
{
    const QVariantMap args = arguments.toMap();
    if (method == platform::secureStoreMethods::read)
        co_return co_await read(requiredKey(args));
    if (method == platform::secureStoreMethods::write) {
        const QVariant value = args.value(QStringLiteral("value"));
        if (value.typeId() != QMetaType::QString)
            throw PlatformError(PlatformError::invalidArguments, QStringLiteral("A secure-store write needs a text value"));
        co_await write(requiredKey(args), value.toString());
        co_return QVariant();
    }
    if (method == platform::secureStoreMethods::remove) {
        co_await remove(requiredKey(args));
        co_return QVariant();
    }
    throw PlatformError(PlatformError::notImplemented, QStringLiteral("Unknown secure-store method ") + method);
}

QCoro::Task<QVariant> SecureStorePlugin::read(QString key)
{
    auto *job = new QKeychain::ReadPasswordJob(serviceName);
    job->setKey(key);
    co_await run(job);
    const QKeychain::Error error = job->error();
    const QString text = job->textData();
    const QString message = job->errorString();
    job->deleteLater();
    if (error == QKeychain::EntryNotFound)
        co_return QVariant();
    if (error != QKeychain::NoError)
        co_await fail(error, message);
    co_return QVariant(text);
}

QCoro::Task<void> SecureStorePlugin::write(QString key, QString value)
{
    auto *job = new QKeychain::WritePasswordJob(serviceName);
    job->setKey(key);
    job->setTextData(value);
    co_await run(job);
    const QKeychain::Error error = job->error();
    const QString message = job->errorString();
    job->deleteLater();
    if (error != QKeychain::NoError)
        co_await fail(error, message);
}

QCoro::Task<void> SecureStorePlugin::remove(QString key)
{
    auto *job = new QKeychain::DeletePasswordJob(serviceName);
    job->setKey(key);
    co_await run(job);
    const QKeychain::Error error = job->error();
    const QString message = job->errorString();
    job->deleteLater();
    // Deleting what is not there leaves the store as asked.
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound)
        co_await fail(error, message);
}

QCoro::Task<void> SecureStorePlugin::run(QKeychain::Job *job)
{
    // Without a session bus there is no keyring to ask; fail before the
    // keyring library tries to start a bus of its own.
    if (!QDBusConnection::sessionBus().isConnected()) {
        delete job;
        throwUnavailable();
    }
    // Never fall back to a plaintext file; the job is freed by the caller
    // after it has been read (QtKeychain would otherwise free it while the
    // finished signal is still queued for us).
    job->setInsecureFallback(false);
    job->setAutoDelete(false);
    auto finished = qCoro(job, &QKeychain::Job::finished);
    job->start();
    co_await std::move(finished);
}

QCoro::Task<void> SecureStorePlugin::fail(int keychainError, QString keychainMessage)
{
    // (No co_await inside a condition: GCC 12 miscompiles it.)
    bool reachable = false;
    if (keychainError != QKeychain::NoBackendAvailable)
        reachable = co_await keyringReachable();
    if (!reachable)
        throwUnavailable();
    if (keychainError == QKeychain::AccessDenied)
        throw PlatformError(PlatformError::storeError,
                            QStringLiteral("The desktop keyring refused access (it may be locked): ") + keychainMessage);
    throw PlatformError(PlatformError::storeError, QStringLiteral("The desktop keyring failed: ") + keychainMessage);
}

} // namespace qv::host
