#pragma once
// The host's plug-ins, registered on their channels before the application
// starts. They live as long as this object (the whole run).

#include "plugins/local_notifications_plugin.h"
#include "plugins/secure_store_plugin.h"
#include "plugins/share_plugin.h"
#include "plugins/url_opener_plugin.h"

class QWindow;

namespace qv::host {

class HostPlugins {
public:
    explicit HostPlugins(QWindow *mainWindow);

    // Registers every channel, in this order: push core configuration, push
    // messaging, local notifications, secure store, share sheet, URL opener.
    void registerAll();

    SecureStorePlugin secureStore;
    SharePlugin share;
    UrlOpenerPlugin urlOpener;
    LocalNotificationsPlugin localNotifications;
};

} // namespace qv::host
