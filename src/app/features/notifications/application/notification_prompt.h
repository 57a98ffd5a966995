#pragma once
// The invitation to turn notifications on: shown at most once per run, and
// not again for seven days after the user declines.

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace qv {

class PushNotificationService;

namespace notificationPrompt {

// Set the first time the prompt is considered in this run.
extern bool askedThisSession;

inline constexpr qint64 snoozeSeconds = 604800;

// Local date-time as ISO-8601 without a zone: milliseconds always,
// microseconds only when they are not zero.
QString snoozeText(const QDateTime &localTime);
// Lenient reading of a stored snooze time; none when it does not parse.
std::optional<QDateTime> parseSnooze(const QString &text);

} // namespace notificationPrompt

// The dashboard calls this shortly after it first draws. `stillShown` tells
// whether the calling screen is still on display; `showSheet` shows the prompt
// and gives true when the user chose to turn notifications on.
QCoro::Task<void> maybeAskForNotifications(PushNotificationService &service, std::function<bool()> stillShown,
                                           std::function<QCoro::Task<bool>()> showSheet);

} // namespace qv
