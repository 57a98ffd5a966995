/*
 * Gives screens a client list per search text and one client per id, each computed by a coroutine
 * that reads ClientsApi and awaits one request.
 */
#include "features/clients/data/client_providers.h"

#include "core/api/api_providers.h"

namespace qv {

const state::Provider<std::shared_ptr<ClientsApi>> clientsApiProvider{
    [](state::Ref ref) { return std::make_shared<ClientsApi>(ref.watch(apiClientProvider)); }};

namespace {
QCoro::Task<QList<ClientItem>> computeList(state::AsyncRef<QList<ClientItem>> ref, AuthSession, QString query)
{
    const std::shared_ptr<ClientsApi> api = ref.read(clientsApiProvider);
    // The query goes on untrimmed and the API trims it, so "ann" and "ann " are separate members
    // that send the same request.
    co_return co_await api->list(query);
}

QCoro::Task<ClientItem> computeDetail(state::AsyncRef<ClientItem> ref, AuthSession, QString id)
{
    const std::shared_ptr<ClientsApi> api = ref.read(clientsApiProvider);
    co_return co_await api->show(id);
}
} // namespace

const SessionFamily<QList<ClientItem>> clientsListProvider{SessionCacheRank::clientsList, WhenNotReady::empty, &computeList};
// WhenNotReady::always lets the request go out even without a signed-in branch, unlike the list
// above.
const SessionFamily<ClientItem> clientDetailProvider{SessionCacheRank::clientDetail, WhenNotReady::always, &computeDetail,
                                                     SessionWatch::salonOnly};

} // namespace qv
