/*
 * Hands the main window to the share plug-in and registers the channels, several of them through
 * handlers that are members here.
 */
#include "plugins/host_plugins.h"

#include "plugins/push_plugins.h"

namespace qv::host {

HostPlugins::HostPlugins(QWindow *mainWindow) : share(mainWindow) {}

void HostPlugins::registerAll()
{
    registerPushCoreConfigurationChannel();
    registerPushMessagingChannel();
    localNotifications.registerChannel();
    secureStore.registerChannel();
    share.registerChannel();
    urlOpener.registerChannel();
}

} // namespace qv::host
