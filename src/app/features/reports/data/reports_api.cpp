/*
 * Fetches a report through the shared ApiClient, unwraps the reply's data object and passes it to
 * the matching fromJson. A failure in any of these steps reaches the awaiting caller as an
 * exception.
 */
#include "features/reports/data/reports_api.h"

#include "core/api/api_client.h"
#include "core/api/json_reader.h"

namespace qv {

QCoro::Task<OverallReport> ReportsApi::overall() const
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/reports/overall"));
    co_return OverallReport::fromJson(json::dataObject(reply));
}

QCoro::Task<DailyReport> ReportsApi::daily(QString date) const
{
    // Stays unset for an empty date; "2024-05-01" gives the single pair date=2024-05-01.
    std::optional<QueryParams> query;
    if (!date.isEmpty())
        query = QueryParams{{QStringLiteral("date"), date}};
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/reports/daily"), query);
    co_return DailyReport::fromJson(json::dataObject(reply));
}

} // namespace qv
