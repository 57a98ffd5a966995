/*
 * Maps the client resource to requests and values. The three coroutines build a path, query or
 * body, await the client and pass the reply to a static reader, so the mapping can be used without
 * a network. Reading clients is strict, while reading the reply to a create is lenient.
 */
#include "features/clients/data/clients_api.h"

#include "core/api/api_client.h"
#include "core/api/api_path.h"
#include "core/errors/errors.h"
#include "core/api/json_reader.h"
#include "features/bookings/data/bookings_api.h"

namespace qv {

using boost::json::object;

QString ClientsApi::clientPath(const QString &id) { return recordPath(QStringLiteral("/clients/"), id); }

ClientItem ClientsApi::clientFromJson(const object &json)
{
    ClientItem c;
    c.id = json::textFormOf(json, "id");
    c.name = json::text(json, "name");
    c.phone = json::text(json, "phone", QStringLiteral("—"));
    c.email = json::text(json, "email", QStringLiteral("—"));
    c.visits = json::count(json, "visits");
    // A text that is no readable date leaves lastVisit empty and does not fail the client.
    if (std::optional<QString> last = json::optionalText(json, "last_visit"))
        c.lastVisit = parseIsoDateTime(*last);
    c.spentFormatted = json::text(json, "spent_formatted", QStringLiteral("€0"));
    // Tag and colour are derived, so visits and id must be read before them. The colour follows
    // from the id text alone, which gives a client the same one in the list and in the detail.
    c.tag = clientTagFor(c.visits);
    c.color = BookingsApi::paletteColor(idTextHash(c.id) % 6);
    c.notes = json::optionalText(json, "notes");
    return c;
}

QList<ClientItem> ClientsApi::clientsFromReply(const object &reply)
{
    QList<ClientItem> clients;
    for (const boost::json::value &element : json::arrayOf(reply, "data"))
        clients.append(clientFromJson(json::asObject(element, "client")));
    return clients;
}

object ClientsApi::createBody(const QString &name, const QString &email, const QString &phone, const QString &notes)
{
    object body;
    body["name"] = json::fromQString(name);
    // Emptiness is judged on the text as typed: an empty email is left out, but one made of blanks
    // is sent.
    if (!email.isEmpty())
        body["email"] = json::fromQString(email);
    if (!phone.isEmpty())
        body["phone"] = json::fromQString(phone);
    if (!notes.isEmpty())
        body["notes"] = json::fromQString(notes);
    return body;
}

CreatedClient ClientsApi::createdFromReply(const object &reply)
{
    CreatedClient created;
    // The POST has succeeded by now, so throwing here would report a failed save for a client that
    // exists. A reply without a "data" object gives the id "null" and an empty name.
    const object *data = json::objectIfAny(reply, "data");
    if (!data)
        return CreatedClient{QStringLiteral("null"), {}};
    created.id = json::textFormOf(*data, "id");
    const boost::json::value *name = data->if_contains("name");
    // A name that is absent or not a string stays empty.
    if (name && name->is_string())
        created.name = json::toQString(name->get_string());
    return created;
}

// The parameters of these coroutines are taken by value, so the frame owns them and the caller's
// strings may go while the request is pending.
QCoro::Task<QList<ClientItem>> ClientsApi::list(QString query) const
{
    const QString trimmed = query.trimmed();
    // Stays unset for a blank query, so "q" is left out altogether and the whole list is asked
    // for.
    std::optional<QueryParams> params;
    if (!trimmed.isEmpty())
        params = QueryParams{{QStringLiteral("q"), trimmed}};
    const object reply = co_await m_client->get(QStringLiteral("/clients"), params);
    co_return clientsFromReply(reply);
}

QCoro::Task<ClientItem> ClientsApi::show(QString id) const
{
    // The path is built before the request, so an unusable id fails without anything being sent.
    const QString path = clientPath(id);
    const object reply = co_await m_client->get(path);
    co_return clientFromJson(json::dataObject(reply));
}

QCoro::Task<CreatedClient> ClientsApi::create(QString name, QString email, QString phone, QString notes,
                                              QString idempotencyKey) const
{
    const object body = createBody(name, email, phone, notes);
    const object reply = co_await m_client->post(QStringLiteral("/clients"), body, idempotencyKey);
    co_return createdFromReply(reply);
}

} // namespace qv
