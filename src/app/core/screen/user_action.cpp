/*
 * Runs a coroutine supplied by the caller and turns its ending, normal or thrown, into an
 * ActionOutcome. The kind of exception decides which fields are set, and those fields in turn
 * decide the text that message() picks. A refusal by the service returns at once, while other
 * failures fall through to the shared reload step.
 */
#include "core/screen/user_action.h"

#include "core/errors/errors.h"
#include "core/utils/log_categories.h"

#include <QCoreApplication>

namespace qv {

QString genericErrorText() { return QCoreApplication::translate("qv::UserAction", "Something went wrong. Please try again."); }

QString keyringErrorText()
{
    return QCoreApplication::translate(
        "qv::UserAction",
        "The desktop keyring could not keep your sign-in. Make sure it is running and unlocked, then try again.");
}

QCoro::Task<ActionOutcome> runUserAction(const char *what, std::function<QCoro::Task<void>()> work, std::function<void()> reload)
{
    ActionOutcome outcome;
    try {
        // Thrown inside the try, so an empty `work` ends as an unexpected failure like a throw
        // from the request.
        if (!work)
            throw StateError(QStringLiteral("Nothing to run"));
        co_await work();
        co_return outcome;
    } catch (const ApiException &error) {
        outcome.ok = false;
        outcome.serviceMessage = error.displayMessage();
        outcome.fieldErrors = error.errors().value_or(FieldErrors{});
        co_return outcome;
    } catch (const KeyringError &error) {
        qCWarning(lcScreen).noquote() << what << "failed in the desktop keyring:" << error.what();
        outcome.ok = false;
        outcome.keyring = true;
    } catch (...) {
        // The details go to the log only: they may hold what the user must not see.
        qCWarning(lcScreen).noquote() << what << "failed:" << errorText(std::current_exception());
        outcome.ok = false;
        outcome.unexpected = true;
    }
    // Success and ApiException have returned by now. A throw from reload is logged and leaves the
    // outcome as it was.
    if (reload) {
        try {
            reload();
        } catch (...) {
            qCWarning(lcScreen).noquote() << what << "could not reload:" << errorText(std::current_exception());
        }
    }
    co_return outcome;
}

} // namespace qv
