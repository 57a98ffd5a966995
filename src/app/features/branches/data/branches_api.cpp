/*
 * Fetches the branches with one GET request and turns the reply's list into BranchDetail values
 * through fromJson().
 */
#include "features/branches/data/branches_api.h"

#include "core/api/api_client.h"
#include "core/api/data_list.h"

namespace qv {

QCoro::Task<QList<BranchDetail>> BranchesApi::list() const
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/branches"));
    co_return json::dataList<BranchDetail>(reply, &BranchDetail::fromJson);
}

} // namespace qv
