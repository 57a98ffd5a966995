#pragma once
// The "/clients" resource. Readers are strict like every reader of replies.

#include "features/clients/data/client_models.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <boost/json.hpp>

#include <memory>

namespace qv {

class ApiClient;

// What the caller of create uses of the created client.
struct CreatedClient {
    QString id;
    QString name;
};

class ClientsApi {
public:
    explicit ClientsApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    // GET "/clients"; "q" carries the trimmed query when it is not empty.
    QCoro::Task<QList<ClientItem>> list(QString query) const;
    // GET "/clients/<id>". An empty id or "null" is never sent (StateError).
    QCoro::Task<ClientItem> show(QString id) const;
    // POST "/clients": "name" always, then "email", "phone", "notes" when not
    // empty, all as typed. Of a 2xx reply only the id and name are read.
    QCoro::Task<CreatedClient> create(QString name, QString email, QString phone, QString notes, QString idempotencyKey) const;

    static ClientItem clientFromJson(const boost::json::object &json);
    static QList<ClientItem> clientsFromReply(const boost::json::object &reply);
    static boost::json::object createBody(const QString &name, const QString &email, const QString &phone, const QString &notes);
    // The created client's id and name, leniently: whatever else the reply holds.
    static CreatedClient createdFromReply(const boost::json::object &reply);
    static QString clientPath(const QString &id);

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv
