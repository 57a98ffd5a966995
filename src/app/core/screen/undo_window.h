#pragma once
// A change that shows at once and can be undone for 6 seconds before it is
// sent (a booking's new status, a deleted review). Everything it touches
// outlives the screen (the provider container, the snack host, the
// pending-changes registry), so it ends the same when the screen has gone.
//
//   UndoableChange change;
//   change.what = "Review deletion";                        // names it in log lines
//   change.key = "review " + id;                            // what it changes
//   change.message = tr("Review deleted");                  // the snack bar's text
//   change.apply = [hidden, id] { hidden->hide(id); };      // at once
//   change.revert = [hidden, id] { hidden->show(id); };     // on Undo and on a failure
//   change.send = [api, id] { return api->remove(id); };    // the request
//   change.reload = [c] { if (c) c->invalidate(reviewsListProvider); };
//   detach(UndoWindow::run(std::move(change), SnackHost::instance()), "Review deletion");
//
// How it runs:
//  - apply(), then the bar with the message and "Undo" shows in place of any
//    other (a change waiting in its window closes that way and goes out now);
//  - the bar's 6 seconds count from when it is on screen (SnackHost);
//  - Undo: revert(), nothing is sent. Any other close (time-out, dismissal, a
//    newer bar) sends the change, once;
//  - before the session changes (sign-out, branch switch, a repeated restore)
//    and at quit, PendingChanges::flushAll sends it at once and closes its
//    bar; a flush also waits for a request already on its way;
//  - success: reload(). A failure: revert() and a snack bar under the one
//    error rule (runUserAction: the service's message, else the generic text
//    and reload()).
//  - belongs(), when set, is asked just before sending: false (the change was
//    made under a session that has ended unflushed) reverts it and sends nothing;
//  - while a change of one key waits in its window or is on its way, another
//    change of that key is ignored: a second tap on the same thing (a double
//    click) would otherwise close the first one's window and send it at once,
//    and the second one's Undo could not bring it back.

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class SnackHost;

namespace qv {

struct UndoableChange {
    const char *what = "Change";
    QString key;
    QString message;
    std::function<void()> apply;
    std::function<void()> revert;
    std::function<QCoro::Task<void>()> send;
    // After a success, and after a failure that was not the service's answer
    // (the change may have landed).
    std::function<void()> reload;
    std::function<bool()> belongs;
};

class UndoWindow {
    Q_DECLARE_TR_FUNCTIONS(qv::UndoWindow)
public:
    static constexpr int durationMs = 6000;

    // "Undo" in the language in force.
    static QString actionLabel();

    // Runs one change from its bar to its end (see above). Without a host the
    // change is sent at once. Never throws.
    static QCoro::Task<void> run(UndoableChange change, QPointer<SnackHost> host);

    // A change of `key` waits in its window or is on its way.
    static bool isPending(const QString &key);
};

namespace detail {
// Where one change's request stands, for a second caller that waits for it.
class UndoSending : public QObject {
    Q_OBJECT
public:
    bool started = false;
    bool done = false;
signals:
    void finished();
};
} // namespace detail

} // namespace qv
