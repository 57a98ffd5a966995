#pragma once
// The providers through which screens read clients.

#include "core/state/provider_container.h"
#include "features/auth/data/session_cache.h"
#include "features/clients/data/client_models.h"
#include "features/clients/data/clients_api.h"

#include <QList>

#include <memory>

namespace qv {

extern const state::Provider<std::shared_ptr<ClientsApi>> clientsApiProvider;
// By search text ("" for all; every text is its own member, even one of
// blanks); the empty list without a signed-in branch.
extern const SessionFamily<QList<ClientItem>> clientsListProvider;
// By client id; requested for any session.
extern const SessionFamily<ClientItem> clientDetailProvider;

} // namespace qv
