#pragma once
// The local-notifications channel over the desktop's notification server
// (org.freedesktop.Notifications on the session bus).

#include <QCoro/QCoroTask>
#include <QVariant>

namespace qv::host {

class LocalNotificationsPlugin {
public:
    void registerChannel();
    QCoro::Task<QVariant> handle(QString method, QVariant arguments);

private:
    QCoro::Task<QVariant> initialize();
    QCoro::Task<QVariant> show(QString title, QString body);
};

} // namespace qv::host
