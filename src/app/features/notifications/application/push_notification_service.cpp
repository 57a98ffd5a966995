/*
 * Drives the push token through a replaceable back end. syncForAuth() is the entry point: it sets
 * the back end up, records whether registration is wanted, then registers or unregisters. A failed
 * registration goes to scheduleRetry(), whose timer runs fetchAndRegister() again with growing
 * delays. The operations are coroutines, so those that use members after a co_await first check
 * through a QPointer that the service still exists.
 */
#include "push_notification_service.h"

#include "core/utils/detached.h"
#include "core/utils/log_categories.h"

#include <algorithm>
#include <exception>

namespace qv {

namespace {
PushBackend *g_backend = nullptr;

// Rethrows the stored exception to get at its text; the pointer must not be null.
QString describe(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
} // namespace

PushBackend *configuredPushBackend() { return g_backend; }
void setConfiguredPushBackend(PushBackend *backend) { g_backend = backend; }

int pushRetryDelaySeconds(int attempt)
{
    // Doubling starts at 2: attempt 4 gives 32, attempt 5 gives 64, cut to 60. From 30 on the
    // shift is skipped, since 2 << 30 no longer fits a 32-bit int.
    const int shifted = attempt >= 30 ? 60 : (2 << attempt);
    return std::clamp(shifted, 2, 60);
}

PushNotificationService::PushNotificationService(UnregisterDevice unregisterDevice, QObject *parent)
    : QObject(parent), m_unregisterDevice(std::move(unregisterDevice))
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] { detach(fetchAndRegister(), "Push token retry"); });
}

QCoro::Task<void> PushNotificationService::syncForAuth(bool wanted)
{
    QPointer<PushNotificationService> self(this);
    co_await init();
    if (!self)
        co_return;
    // Recorded before registering, because scheduleRetry() refuses to start the timer unless
    // registration is wanted.
    m_wantRegistered = wanted;
    // Drops a retry left from the previous state and gives the new one its full number of
    // attempts.
    m_retryTimer.stop();
    m_retryAttempts = 0;
    if (wanted)
        co_await fetchAndRegister();
    else
        co_await unregisterQuietly();
}

QCoro::Task<void> PushNotificationService::init()
{
    PushBackend *backend = configuredPushBackend();
    if (m_initialised || !backend)
        co_return;
    QPointer<PushNotificationService> self(this);
    std::exception_ptr failure;
    try {
        co_await backend->initLocalNotifications();
    } catch (...) {
        failure = std::current_exception();
    }
    // Failing local notifications are only logged; messaging is still set up below.
    if (failure)
        qCWarning(lcNotifications).noquote() << "Local notifications init skipped: " + describe(failure);
    if (!self)
        co_return;
    failure = nullptr;
    try {
        co_await backend->setUpMessaging();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qCWarning(lcNotifications).noquote() << "Push messaging set-up skipped: " + describe(failure);
        co_return;
    }
    // Set only once messaging is up, so after a failure the next syncForAuth() goes through the
    // whole set-up again.
    if (self)
        m_initialised = true;
}

QCoro::Task<void> PushNotificationService::fetchAndRegister()
{
    PushBackend *backend = configuredPushBackend();
    if (!backend)
        co_return;
    QPointer<PushNotificationService> self(this);
    std::exception_ptr failure;
    try {
        const QString token = co_await backend->fetchToken();
        if (!self)
            co_return;
        // Stored before registering, so the token is known while the request runs; a failure below
        // clears it again.
        m_token = token;
        co_await backend->registerToken(token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !self)
        co_return;
    qCWarning(lcNotifications).noquote() << "Fetching the push token failed: " + describe(failure);
    // Fetching and registering fail alike: the token is forgotten and the retry starts over with a
    // fresh fetch.
    m_token.reset();
    scheduleRetry();
}

void PushNotificationService::scheduleRetry()
{
    // Eight failed retries end the series, after waits of 2, 4, 8, 16, 32, 60, 60 and 60 seconds.
    // The next syncForAuth() resets the count.
    if (m_retryAttempts >= maxRetries || !m_wantRegistered)
        return;
    m_retryTimer.stop();
    const int delay = pushRetryDelaySeconds(m_retryAttempts);
    ++m_retryAttempts;
    m_retryTimer.start(m_second * delay);
}

QCoro::Task<void> PushNotificationService::unregisterQuietly()
{
    // Without a token there is nothing the server could be asked to forget.
    if (!m_token || m_token->isEmpty())
        co_return;
    try {
        co_await m_unregisterDevice(*m_token);
    } catch (...) {
        // A failed unregistration is not retried.
    }
}

QCoro::Task<bool> PushNotificationService::needsPermissionPrompt()
{
    PushBackend *backend = configuredPushBackend();
    if (!backend)
        co_return false;
    try {
        co_return co_await backend->userHasYetToDecide();
    } catch (...) {
        // An unanswered question counts as already decided, so no prompt appears.
        co_return false;
    }
}

QCoro::Task<bool> PushNotificationService::requestPermission()
{
    PushBackend *backend = configuredPushBackend();
    if (!backend)
        co_return false;
    std::exception_ptr failure;
    try {
        co_return co_await backend->requestPermission();
    } catch (...) {
        failure = std::current_exception();
    }
    qCWarning(lcNotifications).noquote() << "Push permission request failed: " + describe(failure);
    co_return false;
}

} // namespace qv
