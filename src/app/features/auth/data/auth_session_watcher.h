#pragma once
// The session for QML: a controller owns one and exposes it as a property.
//
//   m_session = new AuthSessionWatcher(*state::Container::app(), this);
//   QML:  controller.session.session.ownerName, .hasSalon, .planLabel ...

#include "core/state/provider_container.h"
#include "features/auth/data/auth_models.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qv {

class AuthSessionWatcher : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qv::AuthSession session READ session NOTIFY sessionChanged)

public:
    explicit AuthSessionWatcher(state::Container &container, QObject *parent = nullptr);

    const AuthSession &session() const { return m_session; }

signals:
    // On every new session value (also an equal one).
    void sessionChanged();

private:
    state::Subscription m_subscription;
    AuthSession m_session;
};

} // namespace qv
