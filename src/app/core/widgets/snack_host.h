#pragma once
// The application's one snack-bar host. It outlives every screen, so a
// message shown just before a screen closes stays visible, and a coroutine
// that waits for a snack bar to close (the undo windows of bookings and
// reviews) learns how it closed even after its screen is gone.
//
// Snack bars show one at a time, in the order they were asked for; each
// closes through its action, its time-out, hideCurrent(), a dismissal by the
// user, replaceCurrent() or clear(). QML shows the current one (SnackOverlay).
// A bar's time counts from when it is on screen: the first frame of the
// overlay's window that shows it (at once while that window is not shown),
// so a slow frame never takes time from an undo window.

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;
class QQuickWindow;
class QWindow;

namespace qv::widgets {

// One queued or shown snack bar.
struct SnackEntry {
    int id = 0;
    QString message;
    QString actionLabel;
    int durationMs = 0;
};

// What times the bar that shows: a precise QTimer in the application (a
// coarse one ends a 6-second window up to 300 ms early); tests move their own.
class SnackCountdown {
public:
    virtual ~SnackCountdown() = default;
    // Calls `elapsed` once, `ms` from now, unless stopped or started again first.
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // What is left while active.
    virtual int remainingMs() const = 0;

    std::function<void()> elapsed;
};

std::unique_ptr<SnackCountdown> makeTimerCountdown();

// The coroutines waiting for one snack bar, and how it closed.
struct SnackWaiters {
    std::optional<int> reason;
    std::vector<std::coroutine_handle<>> handles;
};

} // namespace qv::widgets

class SnackHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    Q_PROPERTY(int currentId READ currentId NOTIFY currentChanged)
    Q_PROPERTY(QString message READ message NOTIFY currentChanged)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY currentChanged)
    Q_PROPERTY(int duration READ duration NOTIFY currentChanged)
    Q_PROPERTY(int queuedCount READ queuedCount NOTIFY queueChanged)

public:
    enum CloseReason {
        Action, // the user took the action
        Timeout, // its duration ran out
        Hidden, // hideCurrent(): the app closed it (e.g. a newer change)
        Dismissed, // the user closed it (close button, Escape, swipe)
        Replaced, // replaceCurrent() put another one in its place
        Removed, // clear(), or the host went away before it showed
    };
    Q_ENUM(CloseReason)

    static constexpr int defaultDurationMs = 4000;

    // Hosts made here are for tests; the application uses instance().
    explicit SnackHost(QObject *parent, std::unique_ptr<qv::widgets::SnackCountdown> countdown = {});
    ~SnackHost() override;

    static SnackHost *instance();
    static SnackHost *create(QQmlEngine *, QJSEngine *);

    // Queues a snack bar (shown at once when none is showing) and returns its
    // id. A duration ≤ 0 means it stays until closed some other way.
    int enqueue(const QString &message, const QString &actionLabel = {}, int durationMs = defaultDurationMs);
    // Shows at once in place of the current one, which closes as Replaced.
    int replaceCurrent(const QString &message, const QString &actionLabel = {}, int durationMs = defaultDurationMs);

    // Queues a snack bar and waits until it has closed.
    QCoro::Task<CloseReason> show(QString message, QString actionLabel = {}, int durationMs = defaultDurationMs);
    // Waits until snack bar `id` has closed; at once for one that already has
    // (Removed when the id was never known).
    QCoro::Task<CloseReason> closed(int id);
    // How `id` closed, when it has (remembered for the last 256 snack bars).
    std::optional<CloseReason> closeReason(int id) const;

    bool showing() const { return m_current.has_value(); }
    int currentId() const { return m_current ? m_current->id : 0; }
    QString message() const { return m_current ? m_current->message : QString(); }
    QString actionLabel() const { return m_current ? m_current->actionLabel : QString(); }
    int duration() const { return m_current ? m_current->durationMs : 0; }
    int queuedCount() const { return int(m_queue.size()); }

    // For QML.
    Q_INVOKABLE int showSnack(const QString &message, const QString &actionLabel = {}, int durationMs = defaultDurationMs)
    {
        return enqueue(message, actionLabel, durationMs);
    }
    Q_INVOKABLE void triggerAction() { closeCurrent(Action); }
    Q_INVOKABLE void dismissCurrent() { closeCurrent(Dismissed); }
    Q_INVOKABLE void hideCurrent() { closeCurrent(Hidden); }
    // Closes the current one and drops every queued one (all as Removed).
    Q_INVOKABLE void clear();
    // Holds the time-out while the pointer rests on the snack bar.
    Q_INVOKABLE void setTimerPaused(bool paused);
    // The window (a QQuickWindow) that shows the bars, SnackOverlay's; null: none.
    Q_INVOKABLE void setWindow(QObject *window);

signals:
    void currentChanged();
    void queueChanged();
    void snackClosed(int id, SnackHost::CloseReason reason);

private:
    void closeCurrent(CloseReason reason);
    void finish(const qv::widgets::SnackEntry &entry, CloseReason reason);
    void showNext();
    void remember(int id, CloseReason reason);
    bool waitsForFrame() const;
    void onScreen();
    void runCountdown();

    std::optional<qv::widgets::SnackEntry> m_current;
    QList<qv::widgets::SnackEntry> m_queue;
    QHash<int, std::shared_ptr<qv::widgets::SnackWaiters>> m_waiters;
    bool m_destroying = false;
    std::unique_ptr<qv::widgets::SnackCountdown> m_countdown;
    // Held as a QWindow: its signals still come while ~QWindow runs, when it
    // is no longer a QQuickWindow.
    QPointer<QWindow> m_window;
    QList<QMetaObject::Connection> m_windowLinks;
    // The current bar has been on screen (its time runs unless paused).
    bool m_shown = false;
    int m_remainingMs = 0;
    bool m_paused = false;
    int m_nextId = 1;
    QHash<int, CloseReason> m_reasons;
    QList<int> m_reasonOrder;
};

using SnackClosedReason = SnackHost::CloseReason;
