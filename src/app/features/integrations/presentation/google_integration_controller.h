#pragma once
// The Google screen ("/integrations/google"): the booking link for the
// Business Profile, "I've added it", and Reserve with Google's Place ID with
// connect, sync and schedule sync. Every action goes through one guarded
// runner: while one runs, no other starts and the field and buttons disable.
// The Place ID field is filled from the service once, at the first value that
// carries a place id.

#include "features/integrations/presentation/integrations_controller.h"

#include <functional>

namespace qv::integrations {

class GoogleIntegrationController : public qv::integrations::IntegrationsController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString placeId READ placeId WRITE setPlaceId NOTIFY placeIdChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit GoogleIntegrationController(QObject *parent = nullptr);

    QString placeId() const { return m_placeId; }
    void setPlaceId(const QString &placeId);
    bool busy() const { return m_busy; }

    Q_INVOKABLE void markLinked();
    // Sends the field's text with surrounding white space removed (also when empty).
    Q_INVOKABLE void connectPlaceId();
    Q_INVOKABLE void syncNow();
    // Asks for the opposite of the service's schedule sync.
    Q_INVOKABLE void toggleSchedule();

signals:
    void placeIdChanged();
    void busyChanged();
    // An action has ended (tests wait for it).
    void actionFinished(bool ok);

protected:
    void shown(const IntegrationsPayload *payload) override;

private:
    using Request = std::function<QCoro::Task<void>(IntegrationsApi &api)>;
    void runAction(const char *what, Request request);
    void setBusy(bool busy);

    QString m_placeId;
    bool m_busy = false;
    bool m_seeded = false;
};

} // namespace qv::integrations
