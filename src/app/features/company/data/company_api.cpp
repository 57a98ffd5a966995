/*
 * Requests "/settings" and builds the profile from the reply's data object; an exception passes to
 * the awaiting caller.
 */
#include "features/company/data/company_api.h"

#include "core/api/api_client.h"
#include "core/api/json_reader.h"

namespace qv {

QCoro::Task<CompanyProfile> CompanyApi::show() const
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/settings"));
    co_return CompanyProfile::fromJson(json::dataObject(reply));
}

} // namespace qv
