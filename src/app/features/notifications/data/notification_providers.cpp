/*
 * Wires the notifications feature into the provider container. The feed is computed through the
 * API for the current session, and a push message invalidates it so that it is loaded anew. The
 * session's sync hook reads the push service from the container and passes on whether registration
 * is wanted. Closures that may outlive the container or service hold weak pointers to them.
 */
#include "notification_providers.h"

#include "core/api/api_providers.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/auth_session_notifier.h"
#include "features/auth/data/session_cache.h"
#include "features/notifications/application/push_notification_service.h"


namespace qv {

const state::Provider<std::shared_ptr<NotificationsApi>> notificationsApiProvider{
    [](state::Ref ref) { return std::make_shared<NotificationsApi>(ref.watch(apiClientProvider)); }};

namespace {
QCoro::Task<NotificationsFeed> computeFeed(state::AsyncRef<NotificationsFeed> ref, AuthSession)
{
    // The local shared pointer keeps the API object alive until the request has finished.
    const std::shared_ptr<NotificationsApi> api = ref.watch(notificationsApiProvider);
    co_return co_await api->feed();
}
} // namespace

const SessionProvider<NotificationsFeed> notificationsFeedProvider{SessionCacheRank::notificationsFeed, WhenNotReady::empty,
                                                                   &computeFeed};

const state::Provider<std::shared_ptr<PushDeviceRepository>> pushDeviceRepositoryProvider{
    [](state::Ref ref) { return std::make_shared<PushDeviceRepository>(ref.watch(apiClientProvider)); }};

namespace {
// Takes the repository by value, so the coroutine's own frame keeps it alive; a reference into the
// calling lambda could dangle once that is destroyed.
QCoro::Task<void> unregisterWith(std::shared_ptr<PushDeviceRepository> repository, QString token)
{
    co_await repository->unregisterDevice(std::move(token));
}
} // namespace

const state::Provider<std::shared_ptr<PushNotificationService>> pushNotificationServiceProvider{[](state::Ref ref) {
    const std::shared_ptr<PushDeviceRepository> repository = ref.watch(pushDeviceRepositoryProvider);
    auto service = std::make_shared<PushNotificationService>(
        [repository](QString token) { return unregisterWith(repository, std::move(token)); });
    QPointer<state::Container> container(&ref.container());
    service->onMessage = [container] {
        if (container)
            container->invalidate(notificationsFeedProvider);
    };
    // Held weakly, so the dispose callback does not itself prolong the service's life.
    std::weak_ptr<PushNotificationService> weak = service;
    ref.onDispose([weak] {
        // Others, such as a running prompt, may still hold the service after disposal; clearing
        // the callback stops it from invalidating the feed.
        if (auto alive = weak.lock())
            alive->onMessage = nullptr;
    });
    return service;
}};

namespace {
QCoro::Task<void> syncPushIn(QPointer<state::Container> container, bool wanted)
{
    if (!container)
        co_return;
    // Held in this frame, so the service survives until its sync is done, even if the container
    // lets go of it.
    const std::shared_ptr<PushNotificationService> service = container->read(pushNotificationServiceProvider);
    co_await service->syncForAuth(wanted);
}
} // namespace

void installPushSync(state::Container &container)
{
    QPointer<state::Container> target(&container);
    AuthSessionNotifier::setPushSync([target](bool wanted) { return syncPushIn(target, wanted); });
}

} // namespace qv
