#include "core/screen/undo_window.h"

#include "core/errors/errors.h"
#include "core/screen/pending_changes.h"
#include "core/screen/user_action.h"
#include "core/utils/log_categories.h"
#include "core/widgets/snack_host.h"

#include <QCoro/QCoroSignal>
#include <QSet>

#include <memory>

namespace qv {

namespace {

QSet<QString> &pendingKeys()
{
    static QSet<QString> keys;
    return keys;
}

// Holds a change's key from its start to its end.
class KeyHold {
public:
    explicit KeyHold(QString key) : m_key(std::move(key))
    {
        if (!m_key.isEmpty())
            pendingKeys().insert(m_key);
    }
    ~KeyHold()
    {
        if (!m_key.isEmpty())
            pendingKeys().remove(m_key);
    }
    KeyHold(const KeyHold &) = delete;
    KeyHold &operator=(const KeyHold &) = delete;

private:
    QString m_key;
};

struct Pending {
    UndoableChange change;
    QPointer<SnackHost> host;
    int snack = 0;
    detail::UndoSending sending;
};

// Runs a step of the caller's; a step that throws is logged, never passed on.
void step(const Pending &pending, const std::function<void()> &fn, const char *which)
{
    if (!fn)
        return;
    try {
        fn();
    } catch (...) {
        qCWarning(lcScreen).noquote() << pending.change.what << which << "failed:" << errorText(std::current_exception());
    }
}

bool belongs(const Pending &pending)
{
    if (!pending.change.belongs)
        return true;
    try {
        return pending.change.belongs();
    } catch (...) {
        return false;
    }
}

QCoro::Task<void> send(std::shared_ptr<Pending> pending)
{
    const UndoableChange &change = pending->change;
    if (!belongs(*pending)) {
        // Not this session's to send any more (the flush before the change did not run).
        qCInfo(lcScreen).noquote() << change.what << "dropped: the session changed";
        step(*pending, change.revert, "revert");
        co_return;
    }
    QCoro::Task<ActionOutcome> sending = runUserAction(change.what, change.send, change.reload);
    const ActionOutcome outcome = co_await std::move(sending);
    if (outcome.ok) {
        step(*pending, change.reload, "reload");
        co_return;
    }
    step(*pending, change.revert, "revert");
    if (pending->host)
        pending->host->enqueue(outcome.message());
}

// Sends the change once; a second caller waits for that one request to end.
QCoro::Task<void> commit(std::shared_ptr<Pending> pending)
{
    detail::UndoSending &sending = pending->sending;
    if (sending.started) {
        if (!sending.done)
            co_await qCoro(&sending, &detail::UndoSending::finished);
        co_return;
    }
    sending.started = true;
    QCoro::Task<void> request = send(pending); // not inside co_await: GCC 12 miscompiles that
    co_await std::move(request);
    sending.done = true;
    emit sending.finished();
}

// The session is about to change, or the program to end: the change goes now
// and its window closes.
QCoro::Task<void> sendNow(std::shared_ptr<Pending> pending)
{
    // Started first, so the window's own end (below) finds it under way.
    QCoro::Task<void> sending = commit(pending);
    if (pending->host && pending->host->currentId() == pending->snack)
        pending->host->hideCurrent();
    co_await std::move(sending);
}

QCoro::Task<void> runWindow(std::shared_ptr<Pending> pending)
{
    const KeyHold hold(pending->change.key);
    step(*pending, pending->change.apply, "apply");
    const QPointer<SnackHost> host = pending->host;
    if (!host) {
        QCoro::Task<void> sending = commit(pending);
        co_await std::move(sending);
        co_return;
    }
    pending->snack = host->replaceCurrent(pending->change.message, UndoWindow::actionLabel(), UndoWindow::durationMs);
    const int registered = PendingChanges::add([pending] { return sendNow(pending); });
    const SnackHost::CloseReason reason = co_await host->closed(pending->snack);
    if (reason == SnackHost::Action && !pending->sending.started) {
        PendingChanges::remove(registered);
        step(*pending, pending->change.revert, "revert");
        co_return;
    }
    // Still registered while it is sent, so a sign-out or quit meanwhile waits for it.
    QCoro::Task<void> sending = commit(pending);
    co_await std::move(sending);
    PendingChanges::remove(registered);
}

} // namespace

QString UndoWindow::actionLabel() { return tr("Undo"); }

QCoro::Task<void> UndoWindow::run(UndoableChange change, QPointer<SnackHost> host)
{
    const char *what = change.what;
    if (isPending(change.key)) {
        qCDebug(lcScreen).noquote() << what << "ignored: the same change waits already";
        co_return;
    }
    try {
        auto pending = std::make_shared<Pending>();
        pending->change = std::move(change);
        pending->host = host;
        QCoro::Task<void> window = runWindow(std::move(pending));
        co_await std::move(window);
    } catch (...) {
        // Every step reports its own failures; nothing may escape a detached task.
        qCWarning(lcScreen).noquote() << what << "ended unexpectedly:" << errorText(std::current_exception());
    }
}

bool UndoWindow::isPending(const QString &key) { return !key.isEmpty() && pendingKeys().contains(key); }

} // namespace qv
