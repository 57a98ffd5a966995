/*
 * Shows the notification sheet some time after a screen has really been drawn.
 * maybeAskAfterFirstFrame() waits for a swapped frame, the countdown then runs, and its timeout
 * starts ask(), which hands the visibility check and showSheet() to maybeAskForNotifications().
 * The sheet's answer travels from its finished signal through SheetListener into a shared
 * SheetOutcome, on which showSheet() is suspended. Screen, sheet and presenter can each vanish
 * meanwhile, so they are held through guarded pointers and checked again before use.
 */
#include "notification_prompt_presenter.h"

#include "core/state/provider_container.h"
#include "core/utils/detached.h"
#include "core/utils/log_categories.h"
#include "features/notifications/application/notification_prompt.h"
#include "features/notifications/application/push_notification_service.h"
#include "features/notifications/data/notification_providers.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <coroutine>
#include <memory>

namespace qv {

namespace {

// Keeps the service alive while the prompt runs.
QCoro::Task<void> askHolding(std::shared_ptr<PushNotificationService> service, QPointer<NotificationPromptPresenter> presenter,
                             QPointer<QQuickItem> screen)
{
    if (presenter)
        co_await presenter->ask(*service, screen);
}

const QString sheetUrl = QStringLiteral("qrc:/Quilvane/features/notifications/presentation/_NotificationPromptSheet.qml");

// The outcome of one sheet. Completing resumes the waiter on the next
// event-loop turn, never inside the signal (or destructor) that completed it.
struct SheetOutcome {
    bool done = false;
    bool accepted = false;
    std::coroutine_handle<> waiter;

    void complete(bool yes)
    {
        // The first answer wins: after finished(true), the false that the listener's destructor
        // sends is ignored.
        if (done)
            return;
        done = true;
        accepted = yes;
        // Empty when the answer came before anyone waited; await_ready() then lets the waiter pass
        // without suspending. Emptying it here ensures the handle is resumed only once.
        if (const auto handle = std::exchange(waiter, {}))
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }

    struct Awaiter {
        // Shared, so the outcome outlives the sheet and its listener while the coroutine is
        // suspended.
        std::shared_ptr<SheetOutcome> outcome;
        bool await_ready() const noexcept { return outcome->done; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { outcome->waiter = handle; }
        bool await_resume() const noexcept { return outcome->accepted; }
    };
};

} // namespace

// Lives as the sheet's child: its slot takes the sheet's finished(result),
// and the sheet going away without one counts as a refusal.
class SheetListener : public QObject {
    Q_OBJECT
public:
    SheetListener(const std::shared_ptr<SheetOutcome> &outcome, QObject *sheet) : QObject(sheet), m_outcome(outcome) {}
    ~SheetListener() override { m_outcome->complete(false); }

public slots:
    void onFinished(const QVariant &result)
    {
        // Only a genuine boolean true accepts; another type, such as the string "true", is a
        // refusal.
        m_outcome->complete(result.metaType().id() == QMetaType::Bool && result.toBool());
    }

private:
    std::shared_ptr<SheetOutcome> m_outcome;
};

namespace {
// Made outside the coroutine: the listener owns its share of the outcome.
std::shared_ptr<SheetOutcome> listenTo(QObject *sheet)
{
    auto outcome = std::make_shared<SheetOutcome>();
    auto *listener = new SheetListener(outcome, sheet);
    // Connected by signature text because finished is declared in QML and has no C++ member to
    // point to. The signature must match exactly, or the connection fails at run time.
    QObject::connect(sheet, SIGNAL(finished(QVariant)), listener, SLOT(onFinished(QVariant)));
    return outcome;
}
} // namespace

NotificationPromptPresenter::NotificationPromptPresenter(QObject *parent) : ScreenController(parent)
{
    m_countdown.setSingleShot(true);
    m_countdown.setTimerType(Qt::PreciseTimer);
    m_countdown.setInterval(promptDelay);
    connect(&m_countdown, &QTimer::timeout, this, [this] {
        emit countingChanged();
        if (m_screen)
            maybeAsk(m_screen);
    });
}

void NotificationPromptPresenter::maybeAskAfterFirstFrame(QQuickItem *screen)
{
    // One screen is served at a time; calls made while one is held are ignored.
    if (!screen || m_screen)
        return;
    m_screen = screen;
    m_awaitingFrame = true;
    // The screen may not be in a window yet, or may move to another; either way watchFrames() is
    // called with the new window.
    connect(screen, &QQuickItem::windowChanged, this, &NotificationPromptPresenter::watchFrames);
    watchFrames(screen->window());
}

void NotificationPromptPresenter::watchFrames(QQuickWindow *window)
{
    // Drops the hook on the previous window, so at most one is connected.
    disconnect(m_frames);
    if (!window || !m_awaitingFrame)
        return;
    m_frames = connect(window, &QQuickWindow::frameSwapped, this, [this] {
        // The signal can come from the render thread and be queued to this object, so a further
        // frame may arrive after the first was handled; the flag stops it from restarting the
        // countdown. Frames drawn while the screen is hidden do not count, and the connection then
        // stays for a later one.
        if (!m_awaitingFrame || !m_screen || !m_screen->isVisible())
            return;
        m_awaitingFrame = false;
        disconnect(m_frames);
        m_countdown.start();
        emit countingChanged();
    });
    // A window with nothing new to draw would make no frame.
    window->update();
}

NotificationPromptPresenter::~NotificationPromptPresenter()
{
    // Deleting the sheet destroys its listener, which completes the outcome as refused, so the
    // suspended showSheet() is resumed instead of waiting for ever.
    if (m_sheet)
        m_sheet->deleteLater();
}

void NotificationPromptPresenter::maybeAsk(QQuickItem *screen)
{
    try {
        const std::shared_ptr<PushNotificationService> service = container().read(pushNotificationServiceProvider);
        detach(askHolding(service, QPointer<NotificationPromptPresenter>(this), QPointer<QQuickItem>(screen)),
               "Notification prompt");
    } catch (...) {
        qCWarning(lcNotifications) << "Notification prompt skipped";
    }
}

QCoro::Task<void> NotificationPromptPresenter::ask(PushNotificationService &service, QPointer<QQuickItem> screen)
{
    QPointer<NotificationPromptPresenter> self(this);
    // The guarded presenter comes first, then the screen, then its window: a screen can be visible
    // in itself while its window is hidden or missing.
    auto stillShown = [self, screen] {
        return self && screen && screen->isVisible() && screen->window() && screen->window()->isVisible();
    };
    // Plain lambda that returns a task rather than a coroutine itself, so no suspended frame
    // depends on its captures.
    auto show = [self, screen]() -> QCoro::Task<bool> {
        if (!self)
            return []() -> QCoro::Task<bool> { co_return false; }();
        return self->showSheet(screen);
    };
    co_await maybeAskForNotifications(service, stillShown, show);
}

QCoro::Task<bool> NotificationPromptPresenter::showSheet(QPointer<QQuickItem> screen)
{
    QQmlEngine *engine = screen ? qmlEngine(screen) : nullptr;
    QQuickWindow *window = screen ? screen->window() : nullptr;
    if (!engine || !window)
        co_return false;

    QQmlComponent component(engine, QUrl(sheetUrl));
    // The visual parent, given at creation so that the sheet has it from the start. The
    // setParent() call below sets the separate QObject parent, which decides the lifetime.
    QVariantMap initial{{QStringLiteral("parent"), QVariant::fromValue(static_cast<QObject *>(window->contentItem()))}};
    QObject *sheet = component.createWithInitialProperties(initial, qmlContext(screen));
    if (!sheet) {
        qCWarning(lcNotifications).noquote() << "Notification prompt sheet failed to load:" << component.errorString();
        co_return false;
    }
    // Keeps the QML engine from garbage-collecting the sheet; the window's content item deletes it
    // at the latest.
    QQmlEngine::setObjectOwnership(sheet, QQmlEngine::CppOwnership);
    sheet->setParent(window->contentItem());

    // Listening begins before the sheet opens, so an answer given at once is not lost.
    const std::shared_ptr<SheetOutcome> outcome = listenTo(sheet);
    m_sheet = sheet;
    const QPointer<QObject> shown(sheet);
    QMetaObject::invokeMethod(sheet, "open");
    emit sheetShown();

    // Built outside the co_await expression: GCC 12 mishandles a braced
    // temporary there (the shared outcome would be released twice).
    SheetOutcome::Awaiter decision{outcome};
    // The presenter may be destroyed during this wait, so the code after it uses locals only and
    // no members.
    const bool accepted = co_await decision;
    // The sheet goes once its closing transition has run (unless its window
    // took it along already).
    QTimer::singleShot(400, QCoreApplication::instance(), [done = shown] {
        if (done)
            done->deleteLater();
    });
    co_return accepted;
}

} // namespace qv

#include "notification_prompt_presenter.moc"
