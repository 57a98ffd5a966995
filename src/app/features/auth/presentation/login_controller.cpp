/*
 * Drives the sign-in form: the setters store a field and signal only on a real change, submit()
 * hands the credentials to the session notifier through run(), and the outcome comes back as a
 * failure text or as a move to the branch choice. The busy flag is raised before the request and
 * lowered in its completion, so attempts cannot overlap. The session subscription feeds only the
 * restoring flag, while the last e-mail is read in a detached coroutine that may outlive the
 * controller.
 */
#include "features/auth/presentation/login_controller.h"

#include "core/api/api_providers.h"
#include "core/api/token_storage.h"
#include "core/platform/method_channel.h"
#include "core/routing/router.h"
#include "core/utils/detached.h"
#include "features/auth/data/auth_providers.h"

namespace qv {

namespace {
// The keyring could not keep the sign-in (missing, locked, or its prompt
// cancelled): said as such, not as the generic text.
QCoro::Task<void> signIn(AuthSessionNotifier &holder, QString email, QString password)
{
    try {
        co_await holder.login(std::move(email), std::move(password));
    } catch (const platform::PlatformError &error) {
        if (error.code() == platform::PlatformError::storeUnavailable || error.code() == platform::PlatformError::storeError)
            throw KeyringError(error.message().toStdString());
        // Other platform errors pass on unchanged, and errors of other types are not caught here
        // at all.
        throw;
    }
}
} // namespace

LoginController::LoginController(QObject *parent) : ScreenController(parent) {}

LoginController::~LoginController() = default;

void LoginController::start()
{
    m_session = container().listen(
        authSessionProvider,
        [this](const std::optional<AuthSession> &, const AuthSession &next) {
            // Session changes that leave this flag as it was, such as a new owner name, send no
            // signal.
            if (m_restoring != next.isRestoring) {
                m_restoring = next.isRestoring;
                emit restoringChanged();
            }
        },
        true);
    // The last signed-in e-mail goes into the field, once, as the screen opens.
    detach(restoreLastEmail(QPointer<LoginController>(this)), "Reading the last e-mail");
}

void LoginController::setEmail(const QString &email)
{
    if (m_email == email)
        return;
    m_email = email;
    emit emailChanged();
}

void LoginController::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    emit passwordChanged();
}

void LoginController::setObscurePassword(bool obscure)
{
    if (m_obscurePassword == obscure)
        return;
    m_obscurePassword = obscure;
    emit obscurePasswordChanged();
}

void LoginController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void LoginController::setFailure(std::optional<ActionOutcome> failure)
{
    // The text is derived from m_failure, so it has to be taken before the assignment; a new
    // failure with the same message emits nothing.
    const QString before = error();
    m_failure = std::move(failure);
    if (error() != before)
        emit errorChanged();
}

void LoginController::retranslate()
{
    if (m_failure && (m_failure->unexpected || m_failure->keyring))
        emit errorChanged();
}

void LoginController::submit()
{
    // One attempt at a time: a second press while the first runs sends nothing.
    if (m_busy || !isStarted())
        return;
    // The e-mail is trimmed but the password is used as typed, so a password made only of spaces
    // passes the check below.
    const QString email = m_email.trimmed();
    if (email.isEmpty() || m_password.isEmpty())
        return;
    setBusy(true);
    setFailure(std::nullopt);
    run("Sign-in",
        {
            // The holder rolls a half-finished sign-in back itself.
            .request = [email, password = m_password](
                           state::Container &c) { return signIn(c.notifier(authSessionProvider), email, password); },
            .done =
                [this](const ActionOutcome &outcome) {
                    if (!outcome.ok)
                        setFailure(outcome);
                    setBusy(false);
                    if (outcome.ok)
                        router().go(QStringLiteral("/salon-select"));
                },
        });
}

QCoro::Task<void> LoginController::restoreLastEmail(QPointer<LoginController> self)
{
    // Kept as a local of the coroutine, so the read does not depend on the controller staying
    // alive.
    const TokenStorage storage = self->container().read(tokenStorageProvider);
    const std::optional<QString> last = co_await storage.readLastEmail();
    // The controller may have been destroyed during the wait, so the guarded pointer is tested
    // before any member is read.
    if (!self || !last || last->isEmpty() || *last == self->m_email)
        co_return;
    self->setEmail(*last);
    self->setPassword(QString());
}

} // namespace qv
