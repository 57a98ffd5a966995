/*
 * Decides in a fixed order whether to show the invitation: once per run, only if permission is
 * undecided, not while snoozed, and only if the screen is still up. Accepting leads to the
 * permission request, refusing to a stored snooze time.
 */
#include "notification_prompt.h"

#include "core/api/token_storage.h"
#include "core/platform/secure_store.h"
#include "push_notification_service.h"

#include <QPointer>
#include <QRegularExpression>

namespace qv {
namespace notificationPrompt {

bool askedThisSession = false;

QString snoozeText(const QDateTime &localTime)
{
    // QDateTime keeps milliseconds only, so microseconds are always zero here.
    return localTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// When the first parse fails, the fraction is cut and any suffix kept: "09:07:05.123456Z" becomes
// "09:07:05.123Z". Text without a zone is read as local time, which matches what snoozeText
// writes.
std::optional<QDateTime> parseSnooze(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QDateTime parsed = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        // Six fraction digits: keep the milliseconds.
        static const QRegularExpression micro(QStringLiteral("^(.*\\.\\d{3})\\d{3}(.*)$"));
        const auto match = micro.match(trimmed);
        if (match.hasMatch())
            parsed = QDateTime::fromString(match.captured(1) + match.captured(2), Qt::ISODateWithMs);
    }
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toLocalTime();
}

} // namespace notificationPrompt

QCoro::Task<void> maybeAskForNotifications(PushNotificationService &service, std::function<bool()> stillShown,
                                           std::function<QCoro::Task<bool>()> showSheet)
{
    using namespace notificationPrompt;
    if (askedThisSession)
        co_return;
    // Set before the first co_await, so a second call made while this one is suspended returns at
    // once. It stays set whichever check ends the call.
    askedThisSession = true;

    QPointer<PushNotificationService> guard(&service);
    if (!co_await service.needsPermissionPrompt())
        co_return;

    std::optional<QString> stored;
    try {
        stored = co_await platform::SecureStore::read(storageKeys::notificationPromptSnoozedUntil);
    } catch (...) {
        stored.reset(); // an unreadable snooze counts as none
    }
    if (stored) {
        const auto until = parseSnooze(*stored);
        if (until && QDateTime::currentDateTime() < *until)
            co_return;
    }
    // Checked after the awaits above, during which the user may have left the screen. No snooze is
    // written here.
    if (!stillShown())
        co_return;

    const bool accepted = co_await showSheet();
    if (accepted) {
        // The service may have been destroyed while the sheet was open.
        if (guard)
            co_await service.requestPermission();
        co_return;
    }
    try {
        co_await platform::SecureStore::write(storageKeys::notificationPromptSnoozedUntil,
                                              snoozeText(QDateTime::currentDateTime().addSecs(snoozeSeconds)));
    } catch (...) {
        // Left unsnoozed: the next run asks again.
    }
}

} // namespace qv
