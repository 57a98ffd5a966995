// Signs in once, the way the sign-in and branch screens do, so that the next
// start of quilvane-orv finds a stored session:
//   qv-bench-sign-in EMAIL PASSWORD
// It runs in the benchmark's private D-Bus session with the same profile
// folders (XDG_CONFIG_HOME...) as the app, so the token, the branch id and the
// profile land in the same keyring entries, through the same secure-store
// channel, as after a real sign-in. It chooses the first branch offered.

#include "core/errors/errors.h"
#include "features/auth/data/auth_providers.h"
#include "plugins/secure_store_plugin.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

QCoro::Task<void> signIn(qv::AuthSessionNotifier *session, QString email, QString password, int *result)
{
    try {
        co_await session->login(email, password);
        const QString brand = session->state().tenantName.value_or(QString());
        const QList<qv::SalonOption> branches = co_await session->loadBranches(brand);
        if (branches.isEmpty())
            throw std::runtime_error("the service offers no branch");
        co_await session->selectSalon(branches.constFirst());
        std::printf("signed in, branch %s\n", qPrintable(branches.constFirst().id));
        *result = 0;
    } catch (...) {
        std::fprintf(stderr, "qv-bench-sign-in: %s\n", qPrintable(qv::errorText(std::current_exception())));
        *result = 1;
    }
    QCoreApplication::exit(*result);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The app's names, so its settings file and keyring service are the ones used.
    QCoreApplication::setApplicationName(QStringLiteral("quilvane-orv"));
    QCoreApplication::setOrganizationName(QString());
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: qv-bench-sign-in EMAIL PASSWORD\n");
        return 2;
    }
    qv::host::SecureStorePlugin store;
    store.registerChannel();
    qv::state::Container container;
    qv::AuthSessionNotifier &session = container.notifier(qv::authSessionProvider);
    int result = 1;
    signIn(&session, args[1], args[2], &result);
    return app.exec();
}
