#include "fake_secure_store.h"

#include "core/platform/method_channel.h"

namespace qv::test {

void FakeSecureStore::install()
{
    using namespace qv::platform;
    ChannelRegistry::instance().registerChannel(
        channels::secureStore, [this](const QString &method, const QVariant &arguments) -> QCoro::Task<QVariant> {
            const QVariantMap args = arguments.toMap();
            const QString key = args.value(QStringLiteral("key")).toString();
            calls << method + QLatin1Char(' ') + key;
            if (failing)
                throw PlatformError(QStringLiteral("store_error"), QStringLiteral("The secure store failed"));
            if (method == secureStoreMethods::read) {
                if (failingReads.contains(key))
                    throw PlatformError(QStringLiteral("store_error"), QStringLiteral("Read failed"));
                co_return entries.contains(key) ? QVariant(entries.value(key)) : QVariant();
            }
            if (method == secureStoreMethods::write) {
                entries.insert(key, args.value(QStringLiteral("value")).toString());
                co_return QVariant();
            }
            if (method == secureStoreMethods::remove) {
                if (failingDeletes.contains(key))
                    throw PlatformError(QStringLiteral("store_error"), QStringLiteral("Delete failed"));
                entries.remove(key);
                co_return QVariant();
            }
            throw PlatformError(PlatformError::notImplemented, method);
        });
}

} // namespace qv::test
