// The session and profile readers: the sign-in reply, the profile ("auth/me"),
// the branch list of the branch choice, and the session copy kept in the
// keyring (which the next start reads back).

#include "fuzz_support.h"

#include "features/auth/data/auth_models.h"

QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    if (!reply)
        return 0;
    qv::fuzz::expectReaderContract("LoginResult::fromData", [&] {
        const LoginResult login = LoginResult::fromData(json::dataObject(*reply));
        (void)qv::fuzz::touch(login.token + login.user.name + login.user.roles.join(QLatin1Char(',')));
    });
    qv::fuzz::expectReaderContract("ApiUser::fromJson", [&] { (void)ApiUser::fromJson(json::dataObject(*reply)); });
    qv::fuzz::expectReaderContract("ApiTenant::fromJson", [&] { (void)ApiTenant::fromJson(*reply); });
    qv::fuzz::expectReaderContract("SalonOption::fromApi", [&] {
        for (const boost::json::value &element : json::arrayOf(*reply, "data")) {
            const SalonOption option = SalonOption::fromApi(element, QStringLiteral("Aura"));
            (void)option;
        }
    });
    qv::fuzz::expectReaderContract("AuthSession::fromCacheJson", [&] {
        const AuthSession session = AuthSession::fromCacheJson(*reply);
        (void)qv::fuzz::touch(session.planLabel() + session.ownerInitials() + session.roleLabel());
        // What is stored reads back as the same session.
        if (AuthSession::fromCacheJson(json::parseObject(json::serialize(session.toCacheJson()))) != session)
            qv::fuzz::contractBroken("AuthSession", "the stored copy reads back as another session");
    });
    return 0;
}
