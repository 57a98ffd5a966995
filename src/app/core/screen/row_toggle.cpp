#include "core/screen/row_toggle.h"

#include "core/screen/user_action.h"
#include "core/widgets/snack_host.h"

namespace qv {

QCoro::Task<void> runRowToggle(RowToggle toggle)
{
    const QPointer<state::InFlightIds> guard = toggle.inFlight;
    if (!guard || !guard->begin(toggle.id))
        co_return;
    QCoro::Task<ActionOutcome> flipping = runUserAction(toggle.what, toggle.flip, toggle.reload);
    const ActionOutcome outcome = co_await std::move(flipping);
    if (outcome.ok && toggle.reload) {
        try {
            toggle.reload();
        } catch (...) {
            // The list keeps what it shows; the next reload mends it.
        }
    }
    if ((outcome.ok || outcome.unexpected) && toggle.screen && toggle.reloaded) {
        // Held until the new state is on screen, so a second tap answers what it shows.
        try {
            QCoro::Task<void> next = toggle.reloaded();
            co_await std::move(next);
        } catch (...) {
            // The list shows its own error.
        }
    }
    if (guard)
        guard->end(toggle.id);
    if (!outcome.ok && toggle.screen && toggle.host)
        toggle.host->enqueue(outcome.message());
}

} // namespace qv
