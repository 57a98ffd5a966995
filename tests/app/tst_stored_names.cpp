// What users already have on disk and in their keyring is a contract: the
// secure store's keys and values, the stored profile's member names, the
// settings file's place, group and names, the window frame's file and group,
// and the dashboard's disk copies. Every name below is written out as text on
// purpose, never taken from the constants the code uses, so renaming one in
// the code fails here instead of silently losing what users have stored.

#include "test_main.h"

#include "await.h"
#include "session_fixture.h"

#include "core/api/json_reader.h"
#include "core/config/app_settings.h"
#include "core/l10n/app_locale_notifier.h"
#include "core/theme/appearance_notifier.h"
#include "features/auth/data/auth_providers.h"
#include "features/dashboard/data/dashboard_providers.h"
#include "main_window.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qv;
using namespace qv::test;

namespace {
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QString dataHome() { return qEnvironmentVariable("XDG_DATA_HOME"); }
QString configHome() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }
} // namespace

class StoredNamesTest : public QObject {
    Q_OBJECT

    SessionFixture m_session;

    FakeSecureStore &store() { return m_session.store(); }

private slots:
    void initTestCase()
    {
        QVERIFY(!dataHome().isEmpty());
        QVERIFY(!configHome().isEmpty());
        m_session.installStore();
    }
    void init() { m_session.setUp(); }
    void cleanup() { m_session.tearDown(); }

    // A sign-in at a branch leaves exactly these entries.
    void signInWritesTheseEntries()
    {
        m_session.signIn();
        QStringList keys = store().entries.keys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"qv_brands_branch_id", "qv_brands_last_email", "qv_brands_profile", "qv_brands_token"}));
        QCOMPARE(store().entries.value("qv_brands_branch_id"), QStringLiteral("1"));
        QCOMPARE(store().entries.value("qv_brands_last_email"), QStringLiteral("eleni@aura-salon.gr"));
        QVERIFY(m_session.service().isTokenValid(store().entries.value("qv_brands_token")));

        // The profile's members, in this order.
        const json::object profile = json::parseObject(store().entries.value("qv_brands_profile").toUtf8());
        QStringList members;
        for (const auto &m : profile)
            members << json::toQString(m.key());
        QCOMPARE(members,
                 (QStringList{"email", "ownerName", "tenantName", "plan", "roles", "businessType", "businessTypeLabel",
                              "businessNoun", "salonId", "salonName", "salonBrand", "salonBranch", "salonBranchShort"}));
    }

    // Entries as an earlier run left them are read back: the offline start
    // from the stored profile (the service is down), the language and the
    // appearance choices.
    void entriesFromAnEarlierRunAreRead()
    {
        store().entries.insert("qv_brands_token", "42|stored-token");
        store().entries.insert("qv_brands_branch_id", "2");
        store().entries.insert("qv_brands_last_email", "nikos@aura-salon.gr");
        const char *profile = R"({"email":"nikos@aura-salon.gr","ownerName":"Nikos Georgiou","tenantName":"Aura","plan":"pro",)"
                              R"("roles":["admin"],"businessType":null,"businessTypeLabel":null,"businessNoun":null,)"
                              R"("salonId":"2","salonName":"Aura Blloku","salonBrand":"Aura","salonBranch":"Blloku",)"
                              R"("salonBranchShort":"Blloku"})";
        store().entries.insert("qv_brands_profile", QString::fromUtf8(profile));
        store().entries.insert("qv_brands_locale", "sq");
        store().entries.insert("qv_brands_theme", "dark");
        store().entries.insert("qv_brands_text_size", "extraLarge");
        m_session.service().script("GET", "/auth/me", ScriptedReply{.drop = FakeResponse::Drop::BeforeReply});

        m_session.settleRestore();
        const AuthSession s = m_session.session();
        QVERIFY(s.isAuthenticated);
        QCOMPARE(s.salonId, std::optional<QString>("2"));
        QCOMPARE(s.ownerName, std::optional<QString>("Nikos Georgiou"));
        QCOMPARE(s.roles, QStringList{"admin"});

        state::Container &c = m_session.container();
        c.read(appLocaleProvider);
        QTRY_COMPARE(c.read(appLocaleProvider), QStringLiteral("sq"));
        c.read(theme::appearanceProvider);
        QTRY_VERIFY(c.notifier(theme::appearanceProvider).restoreFinished());
        QCOMPARE(c.read(theme::appearanceProvider).theme, theme::AppThemeChoice::dark);
        QCOMPARE(c.read(theme::appearanceProvider).textSize, theme::TextSizeChoice::extraLarge);
    }

    // The choices are written under these keys with these values.
    void choicesAreWrittenUnderTheseKeys()
    {
        state::Container &c = m_session.container();
        c.read(appLocaleProvider);
        c.read(theme::appearanceProvider);
        QTRY_VERIFY(c.notifier(theme::appearanceProvider).restoreFinished());
        await(c.notifier(appLocaleProvider).setLocale("el"));
        await(c.notifier(theme::appearanceProvider).setTheme(theme::AppThemeChoice::light));
        await(c.notifier(theme::appearanceProvider).setTextSize(theme::TextSizeChoice::extraLarge));
        QCOMPARE(store().entries.value("qv_brands_locale"), QStringLiteral("el"));
        QCOMPARE(store().entries.value("qv_brands_theme"), QStringLiteral("light"));
        QCOMPARE(store().entries.value("qv_brands_text_size"), QStringLiteral("extraLarge"));
        await(c.notifier(theme::appearanceProvider).setTheme(theme::AppThemeChoice::system));
        await(c.notifier(theme::appearanceProvider).setTextSize(theme::TextSizeChoice::small));
        QCOMPARE(store().entries.value("qv_brands_theme"), QStringLiteral("system"));
        QCOMPARE(store().entries.value("qv_brands_text_size"), QStringLiteral("small"));
    }

    // The dashboard's copy of a branch and period is this file; one left by
    // an earlier run is shown at once.
    void dashboardCopiesLiveInTheseFiles()
    {
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), dataHome() + "/quilvane-orv");
        const QString file = dataHome() + "/quilvane-orv/qv_cache/dashboard_1_today.json";
        m_session.storeSignIn(0);
        m_session.settleRestore();
        writeFile(file, R"({"revenue":{"formatted":"€1,234 from disk"}})");
        // The service answers only once the copy on disk has been shown.
        const auto gate = std::make_shared<ReplyGate>();
        m_session.service().script("GET", "/dashboard/summary",
                                   ScriptedReply{.gate = gate, .edit = [](boost::json::object &) {}});
        const auto today = dashboardSummaryProvider(QStringLiteral("today"));
        QCOMPARE(await(m_session.container().future(today)).revenueFormatted, QStringLiteral("€1,234 from disk"));
        gate->open();
        // The fresh reply replaces the file.
        QTRY_VERIFY([&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) && !f.readAll().contains("from disk");
        }());

        await(m_session.container().future(dashboardSummaryProvider(QStringLiteral("month"))));
        QVERIFY(QFile::exists(dataHome() + "/quilvane-orv/qv_cache/dashboard_1_month.json"));
    }

    // The settings file, its group and names.
    void settingsFileGroupAndNames()
    {
        const QString path = configHome() + "/quilvane-orv/settings.ini";
        writeFile(path, "[service]\nhost=svc.example:8443\napp_key=qvb_contract\nca_file=/etc/ssl/demo-ca.pem\n");
        const AppSettings s = AppSettings::load();
        QCOMPARE(s.host, QStringLiteral("svc.example:8443"));
        QCOMPARE(s.appKey, QStringLiteral("qvb_contract"));
        QCOMPARE(s.caFile, QStringLiteral("/etc/ssl/demo-ca.pem"));
        QFile::remove(path);
    }

    // The window's frame is kept in this file, under this group and names.
    void windowFrameFileGroupAndNames()
    {
        const QString path = configHome() + "/quilvane-orv/window-state.ini";
        QCOMPARE(host::MainWindow::defaultStateFile(), path);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        writeFile(path,
                  QStringLiteral("[QuilvaneOrvMain]\nx=%1\ny=%2\nwidth=1000\nheight=700\n")
                      .arg(area.x() + 40)
                      .arg(area.y() + 30)
                      .toUtf8());
        host::MainWindow window;
        QCOMPARE(window.geometry(), QRect(area.x() + 40, area.y() + 30, 1000, 700));
        window.resize(1000, 680);
        window.saveFrame();
        QSettings written(path, QSettings::IniFormat);
        QCOMPARE(written.value("QuilvaneOrvMain/width").toInt(), 1000);
        QCOMPARE(written.value("QuilvaneOrvMain/height").toInt(), 680);
        QVERIFY(written.contains("QuilvaneOrvMain/x"));
        QVERIFY(written.contains("QuilvaneOrvMain/y"));
        QFile::remove(path);
    }
};

QV_TEST_MAIN(StoredNamesTest)
#include "tst_stored_names.moc"
