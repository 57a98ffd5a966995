#pragma once
// What the inquiries screen does to an inquiry, on objects that outlive the
// screen. It never fails: errors end as snack bars.

#include "core/widgets/snack_host.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

namespace qv {

namespace state {
class Container;
}

class InquiryActions {
public:
    // Flips an inquiry between read and unread on the service and reloads the
    // list. Nothing changes on screen before the reloaded list arrives; while
    // a flip of this inquiry is on its way (until its reloaded list is in,
    // when `screen` still shows it), another tap does nothing. A failure is
    // told while `screen` lives.
    static QCoro::Task<void> toggleRead(QPointer<state::Container> container, QString id, QPointer<QObject> screen,
                                        QPointer<SnackHost> host = SnackHost::instance());
};

} // namespace qv
