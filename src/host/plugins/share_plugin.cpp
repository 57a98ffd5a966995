#include "plugins/share_plugin.h"

#include "app.h"
#include "core/platform/method_channel.h"
#include "core/theme/app_colors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QtMath>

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
            throw PlatformError(PlatformError::invalidArguments,
                                QStringLiteral("A shared file must be an existing file given by its absolute path"));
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
    co_return co_await share(sharedFiles(args.value(QStringLiteral("files"))), args.value(QStringLiteral("subject")).toString(),
                             args.value(QStringLiteral("text")).toString());
}

QCoro::Task<QVariant> SharePlugin::share(QList<SharedFile> files, QString subject, QString text)
{
    // The sheet has an engine of its own, made when it opens and freed when
    // it closes, so it costs nothing while no sheet is open. It is made of
    // the app's own controls, so it has the app's theme, type and language.
    auto *sheet = new ShareSheetController(std::move(files), std::move(subject), std::move(text), this);
    auto *view = new QQuickView;
    // The window goes with its sheet: once closed, or with the plug-in.
    QObject::connect(sheet, &QObject::destroyed, [sheet, view] {
        QObject::disconnect(view, nullptr, sheet, nullptr);
        delete view;
    });
    QObject::connect(view, &QWindow::visibleChanged, sheet, [sheet](bool visible) {
        if (!visible)
            sheet->close();
    });
    QObject::connect(sheet, &ShareSheetController::closed, sheet, [sheet, view] {
        view->hide();
        sheet->deleteLater();
    });
    view->setTitle(sheet->subject().isEmpty() ? QCoreApplication::translate("ShareSheet", "Share") : sheet->subject());
    view->setTransientParent(m_parentWindow);
    view->setModality(Qt::WindowModal);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setColor(theme::AppColors::instance()->surface());
    prepareEngine(*view->engine());
    view->setInitialProperties({{QStringLiteral("sheet"), QVariant::fromValue<QObject *>(sheet)}});
    view->setSource(QUrl(QStringLiteral("qrc:/host/ShareSheet.qml")));
    QQuickItem *root = view->rootObject();
    if (view->status() != QQuickView::Ready || !root) {
        const QString errors = view->errors().isEmpty() ? QString() : view->errors().constFirst().toString();
        delete sheet;
        throw PlatformError(QStringLiteral("share_failed"), QStringLiteral("The share sheet could not be shown: ") + errors);
    }
    const QSize size(qCeil(root->implicitWidth()), qCeil(root->implicitHeight()));
    view->setGeometry(sheetFrame(size, m_parentWindow));
    // The window grows with its content, so a message about what was done
    // (saved, copied) shows below the buttons instead of outside the window.
    QObject::connect(root, &QQuickItem::implicitHeightChanged, view,
                     [view, root] { view->resize(view->width(), qCeil(root->implicitHeight())); });
    view->show();
    emit sheetOpened(sheet);
    // The request is done once the sheet is up (as a system share sheet
    // returns once shown); the sheet stays until the user closes it.
    co_return QVariant();
}

QRect SharePlugin::sheetFrame(QSize size, const QWindow *parentWindow)
{
    QRect area;
    if (parentWindow && parentWindow->isVisible())
        area = parentWindow->geometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    const QPoint topLeft(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    return QRect(topLeft, size);
}

} // namespace qv::host
