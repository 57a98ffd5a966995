#pragma once
// The server side of this machine's push registration.

#include <QCoro/QCoroTask>

#include <memory>
#include <QString>

namespace qv {

class ApiClient;

class PushDeviceRepository {
public:
    explicit PushDeviceRepository(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    // Forgets the token on the server; the reply is not read.
    QCoro::Task<void> unregisterDevice(QString token) const;

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv
