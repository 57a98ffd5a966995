#pragma once
// What the reviews screen does to a review. Every action runs on objects that
// live as long as the application (the provider container, the snack host,
// the pending-changes registry), so it finishes the same when the screen has
// been closed meanwhile. None of them ever fails: errors end as snack bars.

#include "core/widgets/snack_host.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

namespace qv {

namespace state {
class Container;
}

class ReviewActions {
    Q_DECLARE_TR_FUNCTIONS(ReviewActions)
public:
    static constexpr int undoWindowMs = 6000;

    // Deletes a review with a window to undo it:
    //  - the review is hidden at once, and "Review deleted" with "Undo" shows
    //    for 6 seconds in place of whatever snack bar was showing (a deletion
    //    waiting in its window is closed that way and goes out at once);
    //  - Undo brings the review back and nothing is sent; any other close (the
    //    time runs out, the user dismisses it, another snack bar replaces it)
    //    sends the DELETE; a session change or quit sends it at once
    //    (PendingChanges), and it is never sent under another session;
    //  - success reloads the list (the review stays hidden); a failure brings
    //    it back and says why.
    static QCoro::Task<void> deleteWithUndo(QPointer<state::Container> container, QString id,
                                            QPointer<SnackHost> host = SnackHost::instance());

    // Flips a review's visibility on the service and reloads the list. Nothing
    // changes on screen before the reloaded list arrives; while a flip of this
    // review is on its way (until its reloaded list is in, when `screen` still
    // shows it), another tap does nothing. A failure is told while `screen` lives.
    static QCoro::Task<void> toggleVisibility(QPointer<state::Container> container, QString id,
                                              QPointer<QObject> screen,
                                              QPointer<SnackHost> host = SnackHost::instance());
};

} // namespace qv
