#pragma once
// The business's branches for the branches screen: its own request of
// "/branches", apart from the branch choice of the session.

#include "features/branches/data/branch_detail.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <memory>

namespace qv {

class ApiClient;

class BranchesApi {
public:
    explicit BranchesApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    // In reply order; one malformed element fails the whole list.
    QCoro::Task<QList<BranchDetail>> list() const;

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv
