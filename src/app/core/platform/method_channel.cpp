/*
 * Keeps one process-wide list of named handlers and passes each call to the handler registered
 * under the channel's name. The lookup happens at call time, so a channel object may be built
 * before its handler is registered.
 */
#include "core/platform/method_channel.h"

namespace qv::platform {

ChannelRegistry &ChannelRegistry::instance()
{
    static ChannelRegistry registry;
    return registry;
}

void ChannelRegistry::registerChannel(const QString &name, MethodHandler handler)
{
    for (auto &entry : m_channels) {
        if (entry.first == name) {
            entry.second = std::move(handler);
            return;
        }
    }
    m_channels.append({name, std::move(handler)});
}

bool ChannelRegistry::has(const QString &name) const { return handler(name) != nullptr; }

QStringList ChannelRegistry::names() const
{
    QStringList out;
    for (const auto &entry : m_channels)
        out << entry.first;
    return out;
}

void ChannelRegistry::clear() { m_channels.clear(); }

// The pointer aims into the list itself, so do not hold it across a later registerChannel or
// clear.
const MethodHandler *ChannelRegistry::handler(const QString &name) const
{
    for (const auto &entry : m_channels)
        if (entry.first == name)
            return &entry.second;
    return nullptr;
}

QCoro::Task<QVariant> MethodChannel::invokeMethod(const QString &method, const QVariant &arguments) const
{
    const MethodHandler *handler = ChannelRegistry::instance().handler(m_name);
    if (!handler)
        throw PlatformError(PlatformError::notImplemented, QStringLiteral("No handler on channel ") + m_name);
    // Being a coroutine, this delivers the throw above when the task is awaited, not at the call
    // itself.
    co_return co_await (*handler)(method, arguments);
}

} // namespace qv::platform
