#pragma once
// "Sign out" for any screen: ends the session and goes to "/login". Ends at
// the latest a little after the sign-out limit, also with the service
// unreachable.
//
//   SignOutAction { id: signOut }
//   QvButton { busy: signOut.running; onClicked: signOut.run() }

#include "core/screen/screen_controller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qv {

class SignOutAction : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit SignOutAction(QObject *parent = nullptr);

    bool running() const { return m_running; }

    // A second call while one runs does nothing.
    Q_INVOKABLE void run();

signals:
    void runningChanged();
    // The session has ended.
    void finished();

private:
    bool m_running = false;
};

} // namespace qv
