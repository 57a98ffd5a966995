/*
 * Sends the push token as the only field of a JSON body to the endpoint that unregisters this
 * device.
 */
#include "push_device_repository.h"

#include "core/api/api_client.h"
#include "core/api/json_reader.h"

namespace qv {

QCoro::Task<void> PushDeviceRepository::unregisterDevice(QString token) const
{
    boost::json::object body;
    body["fcm_token"] = json::fromQString(token);
    co_await m_client->post(QStringLiteral("/notifications/unregister-device"), std::move(body));
}

} // namespace qv
