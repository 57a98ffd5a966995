#pragma once
// The session endpoints of the service.

#include "features/auth/data/auth_models.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <boost/json.hpp>

#include <memory>

namespace qv {

class ApiClient;

class AuthApi {
public:
    explicit AuthApi(std::shared_ptr<ApiClient> client);

    // POST "/auth/login" without a token. The token may come back empty; the
    // caller decides what that means.
    QCoro::Task<LoginResult> login(QString email, QString password);
    // GET "/auth/me": the user of the stored token.
    QCoro::Task<ApiUser> me();
    // GET "/branches": the "data" array (empty when missing or null; another
    // type fails). Elements are checked when they are read.
    QCoro::Task<boost::json::array> branchesRaw();
    // POST "/auth/logout". Never fails: the local sign-out goes on regardless.
    QCoro::Task<void> logout();
    // GET "/dashboard/summary?period=…": the "data" object (empty when missing or null).
    QCoro::Task<boost::json::object> dashboardSummaryJson(QString period);


private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv
