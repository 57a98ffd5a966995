#pragma once
// Named message channels between the application and the host's plug-ins.
// The host registers one handler per channel before the application starts;
// the application reaches the secure store, URL opener, share sheet, local
// notifications, push messaging and core app configuration only through them.

#include "core/errors/errors.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace qv::platform {

// Channel names (ours; the host and the application agree on them here).
namespace channels {
inline const QString pushCoreConfiguration = QStringLiteral("app.quilvane.orv/push_core");
inline const QString pushMessaging = QStringLiteral("app.quilvane.orv/push_messaging");
inline const QString localNotifications = QStringLiteral("app.quilvane.orv/local_notifications");
inline const QString secureStore = QStringLiteral("app.quilvane.orv/secure_store");
inline const QString shareSheet = QStringLiteral("app.quilvane.orv/share");
inline const QString urlOpener = QStringLiteral("app.quilvane.orv/url_opener");
} // namespace channels

// Methods of the secure-store channel. Arguments are a QVariantMap.
//   "read"   {key}        -> the stored text, or an invalid QVariant when the key has no value
//   "write"  {key, value} -> nothing
//   "delete" {key}        -> nothing (deleting a missing key is not an error)
// Failures of the store throw PlatformError with code "store_unavailable" or "store_error".
namespace secureStoreMethods {
inline const QString read = QStringLiteral("read");
inline const QString write = QStringLiteral("write");
inline const QString remove = QStringLiteral("delete");
} // namespace secureStoreMethods

// Methods of the URL opener channel. Arguments are a QVariantMap.
//   "open" {url, mode} -> bool: whether the URL was handed to an application.
//   mode is "external" (an external application) or "default" (the platform's
//   default handler); on the desktop both go to the default handler. Only
//   http, https (with a host), mailto and tel are opened; anything else
//   answers false without opening.
namespace urlOpenerMethods {
inline const QString open = QStringLiteral("open");
inline const QString modeExternal = QStringLiteral("external");
inline const QString modeDefault = QStringLiteral("default");
} // namespace urlOpenerMethods

// Methods of the share channel. Arguments are a QVariantMap.
//   "share" {files: [{path, mimeType}], subject, text} -> nothing; the call
//   returns when the share sheet closes. Files must be absolute paths of
//   existing files, else PlatformError "invalid_arguments".
namespace shareMethods {
inline const QString share = QStringLiteral("share");
} // namespace shareMethods

// Methods of the local-notifications channel. Arguments are a QVariantMap.
//   "initialize" {}           -> bool: whether a notification server answers
//   "show" {title, body}      -> the server's notification id (uint)
// A missing notification server fails with PlatformError "notifications_unavailable".
namespace localNotificationMethods {
inline const QString initialize = QStringLiteral("initialize");
inline const QString show = QStringLiteral("show");
} // namespace localNotificationMethods

// The push-messaging and core-configuration channels answer every method with
// PlatformError "not_configured": the desktop has no push back end.

// A channel call fails with PlatformError (core/errors/errors.h).

// A channel's handler: method name and arguments in, a value out (or a thrown
// PlatformError). Handlers live for the run; keep their state in an object the
// handler refers to rather than in lambda captures of a coroutine.
using MethodHandler = std::function<QCoro::Task<QVariant>(const QString &method, const QVariant &arguments)>;

class ChannelRegistry {
public:
    static ChannelRegistry &instance();

    // Registers (or replaces) the handler of a channel. Order is kept.
    void registerChannel(const QString &name, MethodHandler handler);
    bool has(const QString &name) const;
    QStringList names() const;
    // Forgets every channel (tests).
    void clear();

    const MethodHandler *handler(const QString &name) const;

private:
    ChannelRegistry() = default;
    QList<QPair<QString, MethodHandler>> m_channels;
};

class MethodChannel {
public:
    explicit MethodChannel(QString name) : m_name(std::move(name)) {}
    const QString &name() const { return m_name; }

    // Calls a method on the channel's handler. A channel nobody registered
    // fails with PlatformError "not_implemented".
    QCoro::Task<QVariant> invokeMethod(const QString &method, const QVariant &arguments = {}) const;

private:
    QString m_name;
};

} // namespace qv::platform
