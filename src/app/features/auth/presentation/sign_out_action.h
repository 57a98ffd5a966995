#pragma once
// "Sign out" for any screen: ends the session of the app's container (the
// router then shows the sign-in screen). Ends at the latest a little after the
// sign-out limit, also with the service unreachable.
//
//   SignOutAction { id: signOut }
//   QvButton { enabled: !signOut.running; onClicked: signOut.run() }

#include "core/state/provider_container.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace qv {

class SignOutAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit SignOutAction(QObject *parent = nullptr);

    bool running() const { return m_running; }

    // A second call while one runs does nothing.
    Q_INVOKABLE void run();

    // The container whose session ends (the app's unless set; tests).
    void setContainer(state::Container *container) { m_container = container; }

signals:
    void runningChanged();
    // The session has ended.
    void finished();

private:
    static QCoro::Task<void> signOut(QPointer<SignOutAction> self, QPointer<state::Container> container);

    QPointer<state::Container> m_container;
    bool m_running = false;
};

} // namespace qv
