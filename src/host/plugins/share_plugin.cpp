#include "plugins/share_plugin.h"

#include "core/platform/method_channel.h"

#include <QCoro/QCoroSignal>
#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <memory>

namespace qv::host {

using platform::PlatformError;

namespace {
QList<SharedFile> sharedFiles(const QVariant &list)
{
    QList<SharedFile> files;
    for (const QVariant &entry : list.toList()) {
        const QVariantMap map = entry.toMap();
        const QString path = map.value(QStringLiteral("path")).toString();
        const QFileInfo info(path);
        if (path.isEmpty() || !info.isAbsolute() || !info.isFile())
            throw PlatformError(PlatformError::invalidArguments, QStringLiteral("A shared file must be an existing file given by its absolute path"));
        files.append({info.absoluteFilePath(), map.value(QStringLiteral("mimeType")).toString()});
    }
    return files;
}
} // namespace

SharePlugin::SharePlugin(QWindow *parentWindow, QObject *parent) : QObject(parent), m_parentWindow(parentWindow) {}

void SharePlugin::registerChannel()
{
    platform::ChannelRegistry::instance().registerChannel(
        platform::channels::shareSheet,
        [this](const QString &method, const QVariant &arguments) { return handle(method, arguments); });
}

QCoro::Task<QVariant> SharePlugin::handle(QString method, QVariant arguments)
{
    if (method != platform::shareMethods::share)
        throw PlatformError(PlatformError::notImplemented, QStringLiteral("Unknown share method ") + method);
    const QVariantMap args = arguments.toMap();
    co_return co_await share(sharedFiles(args.value(QStringLiteral("files"))),
                             args.value(QStringLiteral("subject")).toString(), args.value(QStringLiteral("text")).toString());
}

QCoro::Task<QVariant> SharePlugin::share(QList<SharedFile> files, QString subject, QString text)
{
    // The sheet has an engine of its own, made when it opens and freed when
    // it closes, so it costs nothing while no sheet is open.
    auto *sheet = new ShareSheetController(std::move(files), std::move(subject), std::move(text));
    auto *view = new QQuickView;
    QObject::connect(view, &QWindow::visibleChanged, sheet, [sheet](bool visible) {
        if (!visible)
            sheet->close();
    });
    view->setTitle(sheet->subject().isEmpty() ? QCoreApplication::translate("ShareSheet", "Share") : sheet->subject());
    view->setTransientParent(m_parentWindow);
    view->setModality(Qt::WindowModal);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setInitialProperties({{QStringLiteral("sheet"), QVariant::fromValue<QObject *>(sheet)}});
    view->setSource(QUrl(QStringLiteral("qrc:/host/ShareSheet.qml")));
    if (view->status() != QQuickView::Ready) {
        const QString errors = view->errors().isEmpty() ? QString() : view->errors().constFirst().toString();
        delete view;
        delete sheet;
        throw PlatformError(QStringLiteral("share_failed"), QStringLiteral("The share sheet could not be shown: ") + errors);
    }
    const QSize size = view->rootObject() ? QSize(int(view->rootObject()->implicitWidth()), int(view->rootObject()->implicitHeight()))
                                          : QSize(440, 280);
    view->resize(size.expandedTo(QSize(360, 200)));
    auto closed = qCoro(sheet, &ShareSheetController::closed);
    view->show();
    emit sheetOpened(sheet);
    co_await std::move(closed);
    view->hide();
    view->deleteLater();
    sheet->deleteLater();
    co_return QVariant();
}

} // namespace qv::host
