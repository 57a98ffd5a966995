// The session as QML sees it: AuthSession's gadget properties, following the
// session holder.

#include "test_main.h"

#include "fake_secure_store.h"

#include "core/api/api_providers.h"
#include "core/api/json_reader.h"
#include "core/api/token_storage.h"
#include "features/auth/data/auth_providers.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

using namespace qv;

namespace {
// What a controller does for its view: the current session as a property.
class SessionHolder : public QObject {
    Q_OBJECT
    Q_PROPERTY(qv::AuthSession session READ session NOTIFY sessionChanged)
public:
    // The callback captures this, so the holder keeps the subscription as a member instead of
    // letting it go when the constructor returns.
    explicit SessionHolder(state::Container &container)
    {
        m_subscription = container.listen(
            authSessionProvider,
            [this](const std::optional<AuthSession> &, const AuthSession &next) {
                // The new value is stored before the signal goes out, because QML bindings re-read
                // session() while the signal is being delivered and would otherwise get the
                // previous session.
                m_session = next;
                emit sessionChanged();
            },
            true);
    }
    AuthSession session() const { return m_session; }
signals:
    void sessionChanged();

private:
    // Filled in the constructor body, when m_session already exists, so a callback arriving during
    // listen() has a constructed object to assign to.
    state::Subscription m_subscription;
    AuthSession m_session;
};
} // namespace

class TestAuthSessionQml : public QObject {
    Q_OBJECT

    qv::test::FakeSecureStore m_store;

private slots:
    void initTestCase() { m_store.install(); }

    void bindingsFollowTheSession()
    {
        // A stored profile and a service that cannot be reached: the offline start.
        AuthSession cached;
        // The e-mail is left unset on purpose: the noEmail binding below expects QML to see it as
        // null.
        cached.isAuthenticated = true;
        cached.ownerName = QStringLiteral("Eleni Papadopoulou");
        cached.plan = QStringLiteral("pro");
        cached.salonId = QStringLiteral("2");
        cached.salonBranch = QStringLiteral("Blloku");
        m_store.entries[storageKeys::token] = QStringLiteral("t");
        m_store.entries[storageKeys::profile] = QString::fromUtf8(json::serialize(cached.toCacheJson()));
        AppSettings unreachable = AppSettings::defaults();
        unreachable.host = QStringLiteral("127.0.0.1:1");
        // Set before the container exists, so that the session provider starts out with the
        // unreachable host.
        setAppSettingsOverride(unreachable);

        state::Container container;
        // Locals are destroyed in reverse order: the QML object and engine go before the watcher
        // they point to, and the watcher before its container.
        SessionHolder watcher(container);
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("watcher"), &watcher);
        // QtObject has no default property for children, so the Connections element in the source
        // below has to be held by a property.
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            QtObject {
                property bool restoring: watcher.session.isRestoring
                property bool hasSalon: watcher.session.hasSalon
                property string initials: watcher.session.ownerInitials
                property string plan: watcher.session.planLabel
                property bool noEmail: watcher.session.email === null
                property string branch: watcher.session.salonBranch ?? ""
                property int changes: 0
                property var counter: Connections {
                    target: watcher
                    function onSessionChanged() { changes++ }
                }
            })",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // No event loop has run since the holder was built, so the restore is still pending; the
        // QTRY check that follows processes events until it ends.
        QCOMPARE(object->property("restoring").toBool(), true);
        QTRY_VERIFY_WITH_TIMEOUT(!object->property("restoring").toBool(), qv::test::patienceMs);
        QCOMPARE(object->property("hasSalon").toBool(), true);
        // Initials come from both words of the name: "Eleni Papadopoulou" gives "EP".
        QCOMPARE(object->property("initials").toString(), QStringLiteral("EP"));
        QCOMPARE(object->property("plan").toString(), QStringLiteral("Pro Plan"));
        QCOMPARE(object->property("noEmail").toBool(), true);
        QCOMPARE(object->property("branch").toString(), QStringLiteral("Blloku"));
        // Counting starts only once the QML object exists, and the end of the restore must add at
        // least one change; the exact number is left open.
        QVERIFY(object->property("changes").toInt() >= 1);
        setAppSettingsOverride(std::nullopt);
    }
};

// Q_OBJECT classes defined in a .cpp file need their generated .moc included at the end, after the
// full definitions.
QV_TEST_MAIN(TestAuthSessionQml)
#include "tst_auth_session_qml.moc"
