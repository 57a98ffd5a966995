#pragma once
// Providers of the notifications feature.

#include "core/state/provider_container.h"
#include "features/auth/data/session_cache.h"
#include "features/notifications/data/notification_models.h"
#include "features/notifications/data/notifications_api.h"
#include "features/notifications/data/push_device_repository.h"

#include <memory>

namespace qv {

class PushNotificationService;

extern const state::Provider<std::shared_ptr<NotificationsApi>> notificationsApiProvider;
// The signed-in branch's feed; the empty feed without a signed-in branch.
extern const SessionProvider<NotificationsFeed> notificationsFeedProvider;

extern const state::Provider<std::shared_ptr<PushDeviceRepository>> pushDeviceRepositoryProvider;
// The push service; a push message refreshes the feed through its onMessage.
extern const state::Provider<std::shared_ptr<PushNotificationService>> pushNotificationServiceProvider;

// Lets the session tell the push service of `container` after every sign-in,
// restore and sign-out whether this device should be registered.
void installPushSync(state::Container &container);

} // namespace qv
