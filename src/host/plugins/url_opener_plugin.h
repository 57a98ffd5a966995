#pragma once
// The URL opener channel: hands web, mail and phone links to the desktop's
// default handler. Every other scheme (file:, data:, custom handlers, ...) is
// refused, since the links come from the service.

#include <QCoro/QCoroTask>
#include <QUrl>
#include <QVariant>

#include <functional>

namespace qv::host {

// Whether a link may be opened: http and https with a host, mailto and tel.
bool isOpenableUrl(const QUrl &url);

class UrlOpenerPlugin {
public:
    using Opener = std::function<bool(const QUrl &)>;

    // `opener` does the actual opening (QDesktopServices::openUrl unless a
    // test passes its own).
    explicit UrlOpenerPlugin(Opener opener = {});

    void registerChannel();
    QCoro::Task<QVariant> handle(QString method, QVariant arguments);

private:
    Opener m_opener;
};

} // namespace qv::host
