/*
 * Turns each store operation into one awaited call on the secure-store channel, with the key and
 * any value packed into a map.
 */
#include "core/platform/secure_store.h"

#include "core/platform/method_channel.h"

namespace qv::platform {

QCoro::Task<std::optional<QString>> SecureStore::read(QString key)
{
    // (Arguments are built before co_await: GCC 12 miscompiles brace lists inside it.)
    QVariantMap arguments;
    arguments.insert(QStringLiteral("key"), key);
    // The map stays in this coroutine's frame until the call finishes, which matters because
    // invokeMethod takes it by reference.
    const QVariant value = co_await MethodChannel(channels::secureStore).invokeMethod(secureStoreMethods::read, arguments);
    // Only an invalid or null answer becomes nullopt; a stored text that is empty but not null is
    // returned as a value.
    if (!value.isValid() || value.isNull())
        co_return std::nullopt;
    co_return value.toString();
}

QCoro::Task<void> SecureStore::write(QString key, QString value)
{
    QVariantMap arguments;
    arguments.insert(QStringLiteral("key"), key);
    arguments.insert(QStringLiteral("value"), value);
    co_await MethodChannel(channels::secureStore).invokeMethod(secureStoreMethods::write, arguments);
}

QCoro::Task<void> SecureStore::remove(QString key)
{
    QVariantMap arguments;
    arguments.insert(QStringLiteral("key"), key);
    co_await MethodChannel(channels::secureStore).invokeMethod(secureStoreMethods::remove, arguments);
}

} // namespace qv::platform
