/*
 * Two channels share one coroutine that fails whatever the method, with an error naming the
 * channel and the method so the caller can tell which call was refused.
 */
#include "plugins/push_plugins.h"

#include "core/platform/method_channel.h"

namespace qv::host {

using platform::PlatformError;

namespace {
QCoro::Task<QVariant> notConfigured(QString channel, QString method)
{
    throw PlatformError(PlatformError::notConfigured,
                        QStringLiteral("Push messaging is not configured on this platform (") + channel + QStringLiteral(", ")
                            + method + QStringLiteral(")"));
    // Never reached, but co_return makes this function a coroutine: the error is then kept in the
    // task and raised where it is awaited, not thrown out of the handler call.
    co_return QVariant();
}
} // namespace

void registerPushCoreConfigurationChannel()
{
    platform::ChannelRegistry::instance().registerChannel(
        platform::channels::pushCoreConfiguration, [](const QString &method, const QVariant &) {
            return notConfigured(platform::channels::pushCoreConfiguration, method);
        });
}

void registerPushMessagingChannel()
{
    platform::ChannelRegistry::instance().registerChannel(
        platform::channels::pushMessaging,
        [](const QString &method, const QVariant &) { return notConfigured(platform::channels::pushMessaging, method); });
}

} // namespace qv::host
