/*
 * Answers channel calls by sending D-Bus messages to the session's notification server. The
 * registered handler forwards to handle(), which picks a coroutine by method name, and that
 * coroutine awaits the reply without blocking the event loop. Nothing is remembered between calls,
 * so show() tests the bus itself and does not depend on an earlier initialize(). Without a server,
 * initialize() answers false while show() throws.
 */
#include "plugins/local_notifications_plugin.h"

#include "core/platform/method_channel.h"

#include <QCoro/QCoroDBus>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace qv::host {

using platform::PlatformError;

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage notificationCall(const QString &member)
{
    return QDBusMessage::createMethodCall(service, path, interface, member);
}

[[noreturn]] void throwUnavailable(const QString &detail)
{
    throw PlatformError(PlatformError::notificationsUnavailable,
                        QStringLiteral("No desktop notification server answers: ") + detail);
}
} // namespace

void LocalNotificationsPlugin::registerChannel()
{
    // The closure keeps a bare pointer to this plug-in, so the plug-in must outlive its use by the
    // registry.
    platform::ChannelRegistry::instance().registerChannel(
        platform::channels::localNotifications,
        [this](const QString &method, const QVariant &arguments) { return handle(method, arguments); });
}

// Both parameters are taken by value because the coroutine can suspend, and references to the
// caller's objects might be gone when it resumes.
QCoro::Task<QVariant> LocalNotificationsPlugin::handle(QString method, QVariant arguments)
{
    if (method == platform::localNotificationMethods::initialize)
        co_return co_await initialize();
    if (method == platform::localNotificationMethods::show) {
        const QVariantMap args = arguments.toMap();
        co_return co_await show(args.value(QStringLiteral("title")).toString(), args.value(QStringLiteral("body")).toString());
    }
    throw PlatformError(PlatformError::notImplemented, QStringLiteral("Unknown notifications method ") + method);
}

QCoro::Task<QVariant> LocalNotificationsPlugin::initialize()
{
    if (!QDBusConnection::sessionBus().isConnected())
        co_return QVariant(false);
    // Any normal reply proves that a server answers; the capabilities it lists are not looked at.
    const QDBusMessage reply = co_await QDBusConnection::sessionBus().asyncCall(
        notificationCall(QStringLiteral("GetCapabilities")));
    co_return QVariant(reply.type() == QDBusMessage::ReplyMessage);
}

QCoro::Task<QVariant> LocalNotificationsPlugin::show(QString title, QString body)
{
    if (!QDBusConnection::sessionBus().isConnected())
        throwUnavailable(QStringLiteral("no session bus"));
    QDBusMessage call = notificationCall(QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("app.quilvane.Orv"));
    QList<QVariant> arguments;
    // The order and exact types form the call's D-Bus signature, hence uint(0) and int(-1). Zero
    // means a new notification that replaces none, and -1 leaves the timeout to the server.
    arguments << QStringLiteral("Quilvane Orv") << uint(0) << QStringLiteral("app.quilvane.Orv") << title << body
              << QStringList() << hints << int(-1);
    call.setArguments(arguments);
    const QDBusMessage reply = co_await QDBusConnection::sessionBus().asyncCall(call);
    // The empty check also protects constFirst() below, which needs at least one element.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        throwUnavailable(reply.errorMessage());
    co_return QVariant(reply.arguments().constFirst().toUInt());
}

} // namespace qv::host
