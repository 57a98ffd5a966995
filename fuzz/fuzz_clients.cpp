// The clients readers: the list ("clients", also grouped by letter), one
// client, and the new-client reply.

#include "fuzz_support.h"

#include "features/clients/data/clients_api.h"

// Gives one parsed object to three independent readers: two take the whole reply, the
// single-client one only what dataObject takes from it.
QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    if (!reply)
        return 0;
    // Grouping runs inside the same check, on whatever list the reader made, so a failure there
    // counts under the reader's label.
    qv::fuzz::expectReaderContract("ClientsApi::clientsFromReply", [&] {
        const QList<ClientItem> list = ClientsApi::clientsFromReply(*reply);
        (void)ClientsMock::grouped(list);
    });
    qv::fuzz::expectReaderContract("ClientsApi::clientFromJson",
                                   [&] { (void)ClientsApi::clientFromJson(json::dataObject(*reply)); });
    qv::fuzz::expectReaderContract("ClientsApi::createdFromReply", [&] { (void)ClientsApi::createdFromReply(*reply); });
    return 0;
}
