#pragma once
// The sign-in screen's state and actions. The QML view binds its fields to
// email / password, shows `error` under them, and calls submit(); a sign-in
// goes on to "/salon-select".

#include "core/screen/screen_controller.h"
#include "core/state/provider_container.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qv {

class LoginController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool obscurePassword READ obscurePassword WRITE setObscurePassword NOTIFY obscurePasswordChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The text under the fields: the service's message, or the generic text
    // for any other failure (in the language in force); empty when none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // The stored session is still being read: only a progress indicator shows.
    Q_PROPERTY(bool restoring READ restoring NOTIFY restoringChanged)

public:
    explicit LoginController(QObject *parent = nullptr);
    ~LoginController() override;

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    bool obscurePassword() const { return m_obscurePassword; }
    void setObscurePassword(bool obscure);
    bool busy() const { return m_busy; }
    QString error() const { return m_failure ? m_failure->message() : QString(); }
    bool restoring() const { return m_restoring; }

    // The sign-in action (button and the password field's Enter key). Does
    // nothing while a sign-in runs or when the e-mail (trimmed) or the
    // password is empty.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void toggleObscurePassword() { setObscurePassword(!m_obscurePassword); }

signals:
    void emailChanged();
    void passwordChanged();
    void obscurePasswordChanged();
    void busyChanged();
    void errorChanged();
    void restoringChanged();

protected:
    void start() override;
    void retranslate() override;

private:
    static QCoro::Task<void> restoreLastEmail(QPointer<LoginController> self);
    void setBusy(bool busy);
    void setFailure(std::optional<ActionOutcome> failure);

    QString m_email;
    QString m_password;
    bool m_obscurePassword = true;
    bool m_busy = false;
    std::optional<ActionOutcome> m_failure;
    bool m_restoring = false;
    state::Subscription m_session;
};

} // namespace qv
