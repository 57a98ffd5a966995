/*
 * Copies integration texts and opens integration links, with snack messages as the only feedback.
 * A link is first checked by openableLink, then offered to the platform's URL opener in up to two
 * modes, and ends on the clipboard when neither takes it. The screen pointer decides whether the
 * user is still there to be told.
 */
#include "features/integrations/presentation/integration_actions.h"

#include "core/platform/method_channel.h"
#include "core/utils/log_categories.h"
#include "core/widgets/snack_host.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QVariantMap>

namespace qv::integrations {

namespace {
QVariantMap openerArguments(const QUrl &url, const QString &mode)
{
    return QVariantMap{{QStringLiteral("url"), url.toString(QUrl::FullyEncoded)}, {QStringLiteral("mode"), mode}};
}

QCoro::Task<bool> askOpener(QUrl url, QString mode)
{
    const QVariant answer = co_await platform::MethodChannel(platform::channels::urlOpener)
                                .invokeMethod(platform::urlOpenerMethods::open, openerArguments(url, mode));
    // Only a real boolean true counts as opened; an empty answer or the text "true" is a no.
    co_return answer.typeId() == QMetaType::Bool &&answer.toBool();
}
} // namespace

std::optional<QUrl> openableLink(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return std::nullopt;
    return url;
}

void copyIntegrationText(const QString &text, const QString &message)
{
    if (text.isEmpty())
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    SnackHost::instance()->enqueue(message);
}

QCoro::Task<void> openIntegrationUrl(QPointer<QObject> screen, QString link)
{
    // The texts of the language in force when the user asked.
    const QString invalidText = QCoreApplication::translate("IntegrationActions", "Invalid link");
    const QString copiedText = QCoreApplication::translate("IntegrationActions",
                                                           "Could not open browser — link copied to clipboard");

    const std::optional<QUrl> url = openableLink(link);
    if (!url) {
        if (screen)
            SnackHost::instance()->enqueue(invalidText);
        co_return;
    }
    bool opened = false;
    try {
        opened = co_await askOpener(*url, platform::urlOpenerMethods::modeExternal);
        // Reached only after an answered no; an exception from the first attempt goes straight to
        // the handlers below.
        if (!opened)
            opened = co_await askOpener(*url, platform::urlOpenerMethods::modeDefault);
    } catch (const std::exception &e) {
        qCWarning(lcIntegrations).noquote() << "Opening a link failed:" << e.what();
        opened = false;
    } catch (...) {
        qCWarning(lcIntegrations).noquote() << "Opening a link failed";
        opened = false;
    }
    // The screen may have closed during the waits; then the clipboard is left alone too.
    if (opened || !screen)
        co_return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(url->toString());
    if (screen)
        SnackHost::instance()->enqueue(copiedText);
}

} // namespace qv::integrations
