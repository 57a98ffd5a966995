#pragma once
// Shows the notification prompt over a screen. The dashboard calls
// maybeAskAfterFirstFrame(itself) when it is made: the prompt is asked for
// promptDelay after the first frame that shows it; the prompt logic decides
// whether to ask (never without a push back end) and this shows the sheet.

#include "core/screen/screen_controller.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>
#include <QTimer>

#include <chrono>

class QQuickWindow;

namespace qv {

class PushNotificationService;

class NotificationPromptPresenter : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // From the screen's first frame until the prompt is asked for.
    Q_PROPERTY(bool counting READ counting NOTIFY countingChanged)

public:
    static constexpr std::chrono::milliseconds promptDelay{900};

    explicit NotificationPromptPresenter(QObject *parent = nullptr);
    ~NotificationPromptPresenter() override;

    // Once per presenter: waits for the first frame of `screen`'s window in
    // which `screen` shows, then promptDelay, then maybeAsk(screen). The
    // presenter lives in the screen, so a screen gone by then asks nothing.
    Q_INVOKABLE void maybeAskAfterFirstFrame(QQuickItem *screen);
    bool counting() const { return m_countdown.isActive(); }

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
    void countingChanged();

private:
    void watchFrames(QQuickWindow *window);

    QPointer<QObject> m_sheet;
    QPointer<QQuickItem> m_screen;
    bool m_awaitingFrame = false;
    QMetaObject::Connection m_frames;
    QTimer m_countdown;
};

} // namespace qv
