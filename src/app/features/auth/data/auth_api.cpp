/*
 * Sends the sign-in, account, branch and dashboard requests through the shared client and unwraps
 * the JSON replies for the caller. Each call is a coroutine that awaits one request; an exception
 * from the client passes on to the caller, except at sign-out.
 */
#include "features/auth/data/auth_api.h"

#include "core/api/api_client.h"
#include "core/api/json_reader.h"
#include "core/utils/log_categories.h"

namespace qv {

AuthApi::AuthApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

QCoro::Task<LoginResult> AuthApi::login(QString email, QString password)
{
    boost::json::object body;
    body["email"] = json::fromQString(email);
    body["password"] = json::fromQString(password);
    body["device_name"] = "quilvane-brands";
    std::optional<boost::json::object> payload(std::move(body));
    const boost::json::object reply = co_await m_client->post(QStringLiteral("/auth/login"), std::move(payload), QString(),
                                                              false);
    co_return LoginResult::fromData(json::dataObject(reply));
}

QCoro::Task<ApiUser> AuthApi::me()
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/auth/me"));
    co_return ApiUser::fromJson(json::dataObject(reply));
}

QCoro::Task<boost::json::array> AuthApi::branchesRaw()
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/branches"));
    // The entries under "data" go out as raw JSON, unlike the account, which becomes an ApiUser.
    co_return json::arrayOf(reply, "data");
}

QCoro::Task<void> AuthApi::logout()
{
    // No failure of the request leaves this coroutine, so a caller awaiting it can go on signing
    // out when the server can't be reached; the log is the only trace.
    try {
        co_await m_client->post(QStringLiteral("/auth/logout"));
    } catch (const std::exception &error) {
        qCWarning(lcAuth).noquote() << "Sign-out request failed:" << error.what();
    } catch (...) {
        // Reached by exceptions not derived from std::exception, which have no what() to log.
        qCWarning(lcAuth) << "Sign-out request failed";
    }
}

QCoro::Task<boost::json::object> AuthApi::dashboardSummaryJson(QString period)
{
    QueryParams query;
    query.append({QStringLiteral("period"), period});
    std::optional<QueryParams> q(std::move(query));
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/dashboard/summary"), std::move(q));
    co_return json::dataObject(reply);
}

} // namespace qv
