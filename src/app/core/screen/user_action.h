#pragma once
// The one error rule of user actions (a tap that sends a request):
//   - an ApiException is the service's own word: its displayMessage is shown;
//   - anything else (a malformed reply, a store failure, a bug) is logged and
//     shown as the one generic text, and what the request may have changed is
//     reloaded, since it may have gone through.
// Screens run their actions through ScreenController::run; code outside a
// controller awaits runUserAction directly.
//
//   const ActionOutcome outcome = co_await runUserAction("Mark all read", work, reload);
//   if (!outcome.ok) SnackHost::instance()->enqueue(outcome.message());

#include "core/errors/errors.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <stdexcept>

namespace qv {

// "Something went wrong. Please try again." in the language in force: the one
// text for every failure that is not the service's own.
QString genericErrorText();

// The text for a desktop keyring that is missing, locked or refused to keep
// what was asked of it (its prompt cancelled), in the language in force.
QString keyringErrorText();

// Thrown by an action whose failure lies with the desktop keyring (missing,
// locked, or its prompt cancelled): the user is told so instead of the
// generic text.
class KeyringError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a user action ended.
struct ActionOutcome {
    bool ok = true;
    // The failure was not the service's word (shown as the generic text).
    bool unexpected = false;
    // The desktop keyring failed (missing, locked, or its prompt cancelled).
    bool keyring = false;
    // The service's displayMessage when it refused.
    QString serviceMessage;
    // The service's words about each field when it refused, in its order
    // (forms show them at their fields: FormFieldErrors).
    FieldErrors fieldErrors;

    // What to show for a failure: the service's message, or the keyring's or
    // the generic text in the language in force now (read it again after a
    // language switch).
    QString message() const
    {
        if (keyring)
            return keyringErrorText();
        return unexpected ? genericErrorText() : serviceMessage;
    }

    static ActionOutcome success() { return {}; }
};

// Awaits `work` under the rule above; never throws. `what` names the action in
// the log line. `reload` runs after an unexpected failure only.
QCoro::Task<ActionOutcome> runUserAction(const char *what, std::function<QCoro::Task<void>()> work,
                                         std::function<void()> reload = {});

} // namespace qv
