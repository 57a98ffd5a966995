#pragma once
// The sign-in screen's state and actions. The QML view binds its fields to
// email / password, shows `error` under them, and calls submit().

#include "core/state/provider_container.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qv {

class LoginController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool obscurePassword READ obscurePassword WRITE setObscurePassword NOTIFY obscurePasswordChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The message to show: the service's own (a reply's displayMessage), or,
    // when the desktop keyring is missing, locked or refused to keep the
    // sign-in, a text saying so in the language in force; empty when none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // An error that is not the service's: the view shows the generic text.
    Q_PROPERTY(bool genericError READ genericError NOTIFY errorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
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
    QString error() const { return m_error; }
    bool genericError() const { return m_genericError; }
    bool hasError() const { return m_genericError || !m_error.isEmpty(); }
    bool restoring() const { return m_restoring; }

    // The sign-in action (button and the password field's Enter key). Does
    // nothing while a sign-in runs or when the e-mail (trimmed) or the
    // password is empty.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void toggleObscurePassword() { setObscurePassword(!m_obscurePassword); }
    // Puts the last signed-in e-mail into the field (once, when the screen opens).
    Q_INVOKABLE void restoreLastEmail();

    // Shows the given input and message without the service or the session
    // (the screenshot tour and design previews); the session is no longer followed.
    Q_INVOKABLE void preview(const QString &email, const QString &password, const QString &error);

    void classBegin() override {}
    void componentComplete() override;

    // The container the controller works on (the app's unless set; tests).
    void setContainer(state::Container *container);

signals:
    void emailChanged();
    void passwordChanged();
    void obscurePasswordChanged();
    void busyChanged();
    void errorChanged();
    void restoringChanged();
    // Emitted after a successful sign-in, right before the screen navigates.
    void signedIn();

private:
    static QCoro::Task<void> runSubmit(QPointer<LoginController> self, QString email, QString password);
    static QCoro::Task<void> runRestoreLastEmail(QPointer<LoginController> self);
    void setBusy(bool busy);
    void setErrorState(QString message, bool generic, bool keyring = false);
    static QString keyringText();
    void followSession();
    state::Container *container() const;

    QString m_email;
    QString m_password;
    bool m_obscurePassword = true;
    bool m_busy = false;
    QString m_error;
    bool m_genericError = false;
    bool m_keyringError = false;
    bool m_restoring = false;
    bool m_lastEmailAsked = false;
    QPointer<state::Container> m_container;
    state::Subscription m_session;
};

} // namespace qv
