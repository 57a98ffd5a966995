#include "features/auth/presentation/login_controller.h"

#include "core/api/api_providers.h"
#include "core/api/token_storage.h"
#include "core/errors/errors.h"
#include "core/utils/detached.h"
#include "features/auth/data/auth_providers.h"

#include <QDebug>

namespace qv {

LoginController::LoginController(QObject *parent) : QObject(parent) {}

LoginController::~LoginController() = default;

state::Container *LoginController::container() const
{
    return m_container ? m_container.data() : state::Container::app();
}

void LoginController::setContainer(state::Container *container)
{
    m_container = container;
    followSession();
}

void LoginController::componentComplete()
{
    followSession();
    restoreLastEmail();
}

void LoginController::followSession()
{
    state::Container *c = container();
    if (!c)
        return;
    try {
        m_session = c->listen(
            authSessionProvider,
            [this](const std::optional<AuthSession> &, const AuthSession &next) {
                if (m_restoring != next.isRestoring) {
                    m_restoring = next.isRestoring;
                    emit restoringChanged();
                }
            },
            true);
    } catch (const std::exception &e) {
        qDebug().noquote() << "Sign-in screen: the session cannot be followed:" << e.what();
    }
}

void LoginController::preview(const QString &email, const QString &password, const QString &error)
{
    m_session.cancel();
    m_lastEmailAsked = true;
    if (m_restoring) {
        m_restoring = false;
        emit restoringChanged();
    }
    setEmail(email);
    setPassword(password);
    setErrorState(error, false);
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

void LoginController::setErrorState(QString message, bool generic)
{
    if (m_error == message && m_genericError == generic)
        return;
    m_error = std::move(message);
    m_genericError = generic;
    emit errorChanged();
}

void LoginController::submit()
{
    // One attempt at a time: a second press while the first runs sends nothing.
    if (m_busy)
        return;
    const QString email = m_email.trimmed();
    if (email.isEmpty() || m_password.isEmpty())
        return;
    setBusy(true);
    setErrorState({}, false);
    detach(runSubmit(QPointer<LoginController>(this), email, m_password), "Sign-in");
}

QCoro::Task<void> LoginController::runSubmit(QPointer<LoginController> self, QString email, QString password)
{
    bool ok = false;
    QString message;
    bool generic = false;
    try {
        state::Container *c = self ? self->container() : nullptr;
        if (!c)
            throw StateError(QStringLiteral("Not ready"));
        // The holder rolls a half-finished sign-in back itself.
        co_await c->notifier(authSessionProvider).login(email, password);
        ok = true;
    } catch (const ApiException &e) {
        message = e.displayMessage();
    } catch (...) {
        // Not the service's message (a malformed reply, a store failure): its
        // details go to the log, the user sees the generic text.
        qDebug().noquote() << "Sign-in failed:" << errorText(std::current_exception());
        generic = true;
    }
    if (!self)
        co_return;
    if (!ok)
        self->setErrorState(message, generic);
    self->setBusy(false);
    if (ok)
        emit self->signedIn();
}

void LoginController::restoreLastEmail()
{
    if (m_lastEmailAsked)
        return;
    m_lastEmailAsked = true;
    detach(runRestoreLastEmail(QPointer<LoginController>(this)), "Reading the last e-mail");
}

QCoro::Task<void> LoginController::runRestoreLastEmail(QPointer<LoginController> self)
{
    state::Container *c = self ? self->container() : nullptr;
    if (!c)
        co_return;
    const TokenStorage storage = c->read(tokenStorageProvider);
    const std::optional<QString> last = co_await storage.readLastEmail();
    if (!self || !last || last->isEmpty() || *last == self->m_email)
        co_return;
    self->setEmail(*last);
    self->setPassword(QString());
}

} // namespace qv
