/*
 * Answers secure-store calls from a map in memory, with failures and delays that a test switches
 * on through the public members. install() routes the channel to handle(), a coroutine that logs
 * the call, applies the general failure and then reads, writes or removes one entry. Failures are
 * thrown as PlatformError and reach whoever awaits the task.
 */
#include "fake_secure_store.h"

#include "core/platform/method_channel.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

#include <chrono>

namespace qv::test {

using namespace qv::platform;

void FakeSecureStore::install()
{
    // The handler captures this object, so it must outlive its use on the channel.
    ChannelRegistry::instance().registerChannel(
        channels::secureStore, [this](const QString &method, const QVariant &arguments) { return handle(method, arguments); });
}

// Takes its arguments by value, so the coroutine still owns them after the wait in a write.
QCoro::Task<QVariant> FakeSecureStore::handle(QString method, QVariant arguments)
{
    const QVariantMap args = arguments.toMap();
    const QString key = args.value(QStringLiteral("key")).toString();
    // Logged before any failure, so refused calls are listed too.
    calls << method + QLatin1Char(' ') + key;
    if (failing)
        throw PlatformError(failingCode, QStringLiteral("The secure store failed"));
    if (method == secureStoreMethods::read) {
        if (failingReads.contains(key))
            throw PlatformError(failingCode, QStringLiteral("Read failed"));
        // A missing key gives an invalid QVariant, which differs from a stored empty string.
        co_return entries.contains(key) ? QVariant(entries.value(key)) : QVariant();
    }
    if (method == secureStoreMethods::write) {
        // The old value stays readable during the wait, and a failing write fails only after it.
        if (writeDelayMs > 0) {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(std::chrono::milliseconds(writeDelayMs));
            co_await timer;
        }
        if (failingWrites.contains(key))
            throw PlatformError(failingCode, QStringLiteral("Write failed"));
        entries.insert(key, args.value(QStringLiteral("value")).toString());
        co_return QVariant();
    }
    if (method == secureStoreMethods::remove) {
        if (failingDeletes.contains(key))
            throw PlatformError(failingCode, QStringLiteral("Delete failed"));
        entries.remove(key);
        co_return QVariant();
    }
    throw PlatformError(PlatformError::notImplemented, method);
}

} // namespace qv::test
