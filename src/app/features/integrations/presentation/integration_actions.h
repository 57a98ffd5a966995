#pragma once
// What every integration screen shares: copying a server text with a
// confirmation, and opening a server link outside the application, with a
// copy to the clipboard when no application takes it.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

namespace qv::integrations {

// The link a text from the service stands for when it may be opened: trimmed,
// parsed strictly, with an http or https scheme and a host. Anything else
// (mail and telephone links, javascript:, file:, custom handlers, a text
// without a scheme) is none.
std::optional<QUrl> openableLink(const QString &text);

// Puts `text` on the clipboard as plain text and confirms with `message` in
// a snack bar. An empty text does nothing at all.
void copyIntegrationText(const QString &text, const QString &message);

// Opens `link` in an external application; when the URL opener answers no,
// asks again in the platform's default mode (an error skips that). When
// neither opens it, the parsed link goes to the clipboard with "Could not
// open browser — link copied to clipboard". A link that may not be opened
// shows "Invalid link". Nothing shows once `screen` is gone; never throws.
QCoro::Task<void> openIntegrationUrl(QPointer<QObject> screen, QString link);

} // namespace qv::integrations
