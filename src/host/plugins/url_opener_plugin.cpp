/*
 * Checks a link before handing it to the opener function. Malformed calls and unknown methods or
 * modes throw, whereas a refused link answers false, the same answer as when the opener itself
 * reports failure.
 */
#include "plugins/url_opener_plugin.h"

#include "core/platform/method_channel.h"

#include <QDesktopServices>

namespace qv::host {

using platform::PlatformError;

bool isOpenableUrl(const QUrl &url)
{
    // Text without a scheme, such as "example.com/page", parses as a relative URL and stops here.
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    // These schemes carry their target in the path, so "mailto:?subject=Hi" is refused for naming
    // no recipient there.
    if (scheme == QLatin1String("mailto") || scheme == QLatin1String("tel"))
        return !url.path().isEmpty();
    return false;
}

// An empty function tests false and is replaced by the desktop opener, so m_opener can be called
// without a check.
UrlOpenerPlugin::UrlOpenerPlugin(Opener opener)
    : m_opener(opener ? std::move(opener) : Opener([](const QUrl &url) { return QDesktopServices::openUrl(url); }))
{
}

void UrlOpenerPlugin::registerChannel()
{
    platform::ChannelRegistry::instance().registerChannel(
        platform::channels::urlOpener,
        [this](const QString &method, const QVariant &arguments) { return handle(method, arguments); });
}

QCoro::Task<QVariant> UrlOpenerPlugin::handle(QString method, QVariant arguments)
{
    if (method != platform::urlOpenerMethods::open)
        throw PlatformError(PlatformError::notImplemented, QStringLiteral("Unknown URL opener method ") + method);
    const QVariantMap args = arguments.toMap();
    const QVariant text = args.value(QStringLiteral("url"));
    if (text.typeId() != QMetaType::QString)
        throw PlatformError(PlatformError::invalidArguments, QStringLiteral("The URL opener needs a text url"));
    // A missing mode counts as the default one. Both accepted modes lead to the same opener call.
    const QString mode = args.value(QStringLiteral("mode"), platform::urlOpenerMethods::modeDefault).toString();
    if (mode != platform::urlOpenerMethods::modeExternal && mode != platform::urlOpenerMethods::modeDefault)
        throw PlatformError(PlatformError::invalidArguments, QStringLiteral("Unknown URL opener mode ") + mode);
    // Strict parsing leaves malformed text as an invalid URL, which isOpenableUrl() refuses, where
    // the tolerant mode would try to repair it.
    const QUrl url(text.toString(), QUrl::StrictMode);
    // A refused link is not an error: it simply was not opened.
    if (!isOpenableUrl(url))
        co_return QVariant(false);
    co_return QVariant(m_opener(url));
}

} // namespace qv::host
