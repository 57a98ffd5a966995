#pragma once
// The share channel: opens the in-app share sheet, centred on the main
// window, and returns once it shows; the sheet stays until the user closes it.

#include "plugins/share_sheet.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVariant>

class QWindow;

namespace qv::host {

class SharePlugin : public QObject {
    Q_OBJECT
public:
    // Sheets open above `parentWindow` (may be null).
    explicit SharePlugin(QWindow *parentWindow = nullptr, QObject *parent = nullptr);

    void registerChannel();
    QCoro::Task<QVariant> handle(QString method, QVariant arguments);

    // Where a sheet of `size` opens: centred on `parentWindow` while it
    // shows, else on the primary screen.
    static QRect sheetFrame(QSize size, const QWindow *parentWindow);

signals:
    // A sheet has opened (tests drive it through the controller).
    void sheetOpened(qv::host::ShareSheetController *sheet);

private:
    QCoro::Task<QVariant> share(QList<SharedFile> files, QString subject, QString text);

    QPointer<QWindow> m_parentWindow;
};

} // namespace qv::host
