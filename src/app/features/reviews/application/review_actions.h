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
    // Deletes a review in the kit's undo window (UndoWindow): the review is
    // hidden at once and "Review deleted" offers "Undo" for 6 seconds; Undo
    // brings it back and sends nothing, any other close sends the DELETE (at
    // once before a session change or quit, never under another session);
    // success reloads the list (the review stays hidden), a failure brings it
    // back and says why.
    static QCoro::Task<void> deleteWithUndo(QPointer<state::Container> container, QString id,
                                            QPointer<SnackHost> host = SnackHost::instance());

    // Flips a review's visibility on the service and reloads the list. Nothing
    // changes on screen before the reloaded list arrives; while a flip of this
    // review is on its way (until its reloaded list is in, when `screen` still
    // shows it), another tap does nothing. A failure is told while `screen` lives.
    static QCoro::Task<void> toggleVisibility(QPointer<state::Container> container, QString id, QPointer<QObject> screen,
                                              QPointer<SnackHost> host = SnackHost::instance());
};

} // namespace qv
