#pragma once
// The branch's reports: "/reports/overall" and "/reports/daily" (one day,
// "yyyy-MM-dd", or the service's own choice without a date).

#include "features/reports/data/report_models.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace qv {

class ApiClient;

class ReportsApi {
public:
    explicit ReportsApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    QCoro::Task<OverallReport> overall() const;
    // An empty date asks without the "date" query.
    QCoro::Task<DailyReport> daily(QString date) const;

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv
