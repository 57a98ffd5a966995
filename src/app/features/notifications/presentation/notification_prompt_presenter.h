#pragma once
// Shows the notification prompt over a screen. The dashboard calls
// maybeAsk(itself) shortly after its first frame; the prompt logic decides
// whether to ask (never without a push back end) and this shows the sheet.

#include "core/screen/screen_controller.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

namespace qv {

class PushNotificationService;

class NotificationPromptPresenter : public ScreenController {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NotificationPromptPresenter(QObject *parent = nullptr);
    ~NotificationPromptPresenter() override;

    // At most once per run: asks when the push service says so and the prompt
    // is not snoozed, while `screen` is still shown. Never fails.
    Q_INVOKABLE void maybeAsk(QQuickItem *screen);

    // The same with a given service (tests).
    QCoro::Task<void> ask(PushNotificationService &service, QPointer<QQuickItem> screen);

    // Shows the sheet in `screen`'s window and gives true when the user chose
    // to turn notifications on; false for any other way it closed.
    QCoro::Task<bool> showSheet(QPointer<QQuickItem> screen);

    // The sheet while it shows (tests).
    QObject *sheet() const { return m_sheet; }

signals:
    void sheetShown();

private:
    QPointer<QObject> m_sheet;
};

} // namespace qv
