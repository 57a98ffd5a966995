#pragma once
// Keeps this machine's push token registered while a user is signed in, and
// decides whether to invite the user to turn notifications on.
//
// Every operation first asks whether a push back end is configured. On the
// desktop none is (start-up's one attempt fails), so the service makes no
// request, starts no timer and never shows the prompt; the session still
// calls into it.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace qv {

// The push-messaging client and local-notifications service, as far as the
// service uses them. Only tests install one.
class PushBackend {
public:
    virtual ~PushBackend() = default;
    virtual QCoro::Task<void> initLocalNotifications() = 0;
    virtual QCoro::Task<void> setUpMessaging() = 0;
    virtual QCoro::Task<QString> fetchToken() = 0;
    virtual QCoro::Task<void> registerToken(QString token) = 0;
    virtual QCoro::Task<bool> userHasYetToDecide() = 0;
    virtual QCoro::Task<bool> requestPermission() = 0;
};

// The back end start-up configured, or none.
PushBackend *configuredPushBackend();
void setConfiguredPushBackend(PushBackend *backend);

// Seconds before retry number `attempt` (counting from 0): 2, 4, 8, 16, 32, then 60.
int pushRetryDelaySeconds(int attempt);

class PushNotificationService : public QObject {
    Q_OBJECT
public:
    // `unregisterDevice` sends the token to the server's unregister call.
    using UnregisterDevice = std::function<QCoro::Task<void>(QString token)>;
    explicit PushNotificationService(UnregisterDevice unregisterDevice, QObject *parent = nullptr);

    static constexpr int maxRetries = 8;

    QCoro::Task<void> syncForAuth(bool wanted);
    QCoro::Task<void> init();
    QCoro::Task<bool> needsPermissionPrompt();
    QCoro::Task<bool> requestPermission();

    // Refreshes the notifications feed; set by whoever owns the service.
    std::function<void()> onMessage;

    std::optional<QString> token() const { return m_token; }
    bool initialised() const { return m_initialised; }
    bool wantRegistered() const { return m_wantRegistered; }
    int retryAttempts() const { return m_retryAttempts; }
    bool retryPending() const { return m_retryTimer.isActive(); }
    std::chrono::milliseconds pendingRetryDelay() const { return m_retryTimer.intervalAsDuration(); }

    // Length of one "second" of the retry schedule (tests shorten it).
    void setSecondLength(std::chrono::milliseconds length) { m_second = length; }

private:
    QCoro::Task<void> fetchAndRegister();
    void scheduleRetry();
    QCoro::Task<void> unregisterQuietly();

    UnregisterDevice m_unregisterDevice;
    std::optional<QString> m_token;
    bool m_initialised = false;
    bool m_wantRegistered = false;
    int m_retryAttempts = 0;
    QTimer m_retryTimer;
    std::chrono::milliseconds m_second{1000};
};

} // namespace qv
