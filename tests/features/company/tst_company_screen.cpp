// The company screen against the fake service: the company → tenant
// fallbacks and "—" for what is missing, the plan label in three languages,
// the booking link card, the logo (fetched from the service over https; an
// address of another scheme is never fetched and the storefront tile stays),
// and "Not ready" / errors as a Retry-only view.

#include "await.h"
#include "screen_view.h"
#include "session_fixture.h"
#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/l10n/translation_service.h"
#include "core/widgets/network_image.h"
#include "features/auth/data/auth_session_notifier.h"
#include "features/company/presentation/company_controller.h"

using namespace qv;
using qv::test::ScreenView;
using qv::test::ScriptedReply;

namespace {
const QString companyScreen = QStringLiteral("features/company/presentation/CompanyScreen.qml");

// Builds a reply whose "data" is exactly the given object, so a block left out here is missing for
// the screen too.
ScriptedReply settingsReply(boost::json::object data)
{
    ScriptedReply reply;
    reply.json = boost::json::object{{"data", std::move(data)}};
    return reply;
}

// Rows carry their text in "value", while the title and plan items use "text". The row must exist,
// as the found item is used without a check.
QString valueOf(const ScreenView &screen, const QString &row) { return screen.find(row)->property("value").toString(); }
} // namespace

// Drives the real QML screen over the fake service. A test signs in, scripts a reply if it needs
// one, and only then opens the ScreenView, so that the first load already meets that state. It
// waits for an item to appear, reads properties of items found by object name, and uses request
// counts to prove what was or was not fetched.
class CompanyScreenTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;

private slots:
    void initTestCase() { m_session.installStore(); }
    void init()
    {
        m_session.setUp();
        // The image cache is shared by the whole process. A logo left from an earlier test could
        // be shown without a request and upset the exact logo counts.
        widgets::ImageMemoryCache::instance().clear();
    }
    void cleanup()
    {
        // The language is global as well: planLabel leaves it at Greek or Albanian, while the
        // screen tests expect English such as "Pro Plan".
        Translations::instance().setLanguage(QStringLiteral("en"));
        m_session.tearDown();
    }

    void planLabel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("label");
        QTest::newRow("en") << "en"
                            << "Pro"
                            << "Pro Plan";
        // The plan's place depends on the language: Greek and Albanian put the word for plan
        // first, English puts it last.
        QTest::newRow("el") << "el"
                            << "Pro"
                            << "Πλάνο Pro";
        QTest::newRow("sq") << "sq"
                            << "Pro"
                            << "Plani Pro";
        // No plan gives no label at all, rather than a bare "Πλάνο".
        QTest::newRow("none") << "el"
                              << ""
                              << "";
    }
    void planLabel()
    {
        QFETCH(QString, language);
        QFETCH(QString, plan);
        // Has to come before planLabelOf, which takes no language and uses the one in force.
        Translations::instance().setLanguage(language);
        QTEST(CompanyController::planLabelOf(plan), "label");
    }

    // The fake's profile: its name, plan, rows, booking link and a logo it
    // serves over https, fetched once and shown.
    void showsTheServicesProfileWithItsLogo()
    {
        m_session.signIn();
        ScreenView screen(m_session.container(), companyScreen, QSize(420, 900));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        // The profile arrives asynchronously, so this polls. The plain comparisons after it read
        // once and depend on the list being up.
        QTRY_VERIFY(screen.find(QStringLiteral("companyList"))->isVisible());
        const auto &seed = m_session.service().seed();
        QCOMPARE(screen.find(QStringLiteral("companyName"))->property("text").toString(), seed.tenant.name);
        QCOMPARE(screen.find(QStringLiteral("companyPlan"))->property("text").toString(), QStringLiteral("Pro Plan"));
        QVERIFY(screen.find(QStringLiteral("companyBookingLink"))->isVisible());
        QCOMPARE(valueOf(screen, QStringLiteral("companyLocation")), QStringLiteral("Θεσσαλονίκη, Ελλάδα, 551 33"));

        QQuickItem *logo = screen.find(QStringLiteral("companyLogo"));
        // The logo is a second request that can start only once the profile has given its address,
        // so it gets a wait of its own.
        QTRY_COMPARE(logo->property("status").toInt(), int(NetworkImageLoader::Ready));
        QCOMPARE(m_session.requestCount("GET", qv::test::fakeLogoPath), 1);
        QVERIFY(!screen.find(QStringLiteral("companyLogoFallback"))->property("active").toBool());
    }

    // One reply covers the different kinds of "nothing": a null name falls back to the tenant, an
    // empty e-mail does not, and an empty phone and a missing address both show as a dash.
    void fallbacksAndMissingValues()
    {
        m_session.signIn();
        m_session.service().script(
            "GET", QStringLiteral("/settings"),
            settingsReply(
                {{"company", boost::json::object{{"name", nullptr}, {"email", ""}, {"phone", ""}, {"postcode", "1019"}}},
                 {"tenant", boost::json::object{{"name", "Aura Tenant"}, {"email", "tenant@aura.example"}, {"plan", " pro"}}},
                 {"brand", nullptr}}));
        ScreenView screen(m_session.container(), companyScreen, QSize(420, 900));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY(screen.find(QStringLiteral("companyList"))->isVisible());
        QCOMPARE(screen.find(QStringLiteral("companyName"))->property("text").toString(), QStringLiteral("Aura Tenant"));
        QCOMPARE(valueOf(screen, QStringLiteral("companyEmail")), QStringLiteral("—")); // an empty company e-mail stays empty
        QCOMPARE(valueOf(screen, QStringLiteral("companyPhone")), QStringLiteral("—"));
        QCOMPARE(valueOf(screen, QStringLiteral("companyAddress")), QStringLiteral("—"));
        QCOMPARE(valueOf(screen, QStringLiteral("companyLocation")), QStringLiteral("1019"));
        // The label keeps the plan's leading space: " pro" has no letter in first place to raise,
        // and " Plan" follows it.
        QCOMPARE(screen.find(QStringLiteral("companyPlan"))->property("text").toString(), QStringLiteral(" pro Plan"));
        QVERIFY(!screen.find(QStringLiteral("companyBookingLink"))->isVisible());
        // No brand: the storefront tile, and nothing fetched.
        QVERIFY(screen.find(QStringLiteral("companyLogoFallback"))->property("active").toBool());
        // The logo item still exists without a brand; it is hidden, not removed.
        QVERIFY(!screen.find(QStringLiteral("companyLogo"))->isVisible());
        QCOMPARE(m_session.requestCount("GET", qv::test::fakeLogoPath), 0);
    }

    // Logo addresses other than https are never fetched; the tile stays.
    void logoOfAnotherSchemeIsRefused_data()
    {
        // The row names only the scheme because the http address needs the fake's host, which is
        // asked for when the test runs.
        QTest::addColumn<QString>("scheme");
        QTest::newRow("http") << "http";
        QTest::newRow("file") << "file";
        QTest::newRow("data") << "data";
    }
    void logoOfAnotherSchemeIsRefused()
    {
        QFETCH(QString, scheme);
        m_session.signIn();
        QString address;
        if (scheme == QLatin1String("http"))
            address = QStringLiteral("http://") + m_session.service().host() + qv::test::fakeLogoPath;
        else if (scheme == QLatin1String("file"))
            address = QStringLiteral("file:///etc/hostname");
        else
            address = QStringLiteral("data:image/png;base64,iVBORw0KGgo=");
        ScriptedReply reply;
        // Changes one member of the fake's own body and leaves the rest valid, so the logo is the
        // only thing that can go wrong. The address is captured by copy because the edit is stored
        // in the reply and applied later.
        reply.edit = [address](boost::json::object &body) {
            body["data"].as_object()["brand"].as_object()["logo_url"] = json::fromQString(address);
        };
        m_session.service().script("GET", QStringLiteral("/settings"), reply);
        ScreenView screen(m_session.container(), companyScreen, QSize(420, 900));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY(screen.find(QStringLiteral("companyList"))->isVisible());
        QQuickItem *logo = screen.find(QStringLiteral("companyLogo"));
        // Shows that the address did reach the image item, so the Error below is a refusal of this
        // address and not the result of an empty one.
        QCOMPARE(logo->property("url").toString(), address);
        QTRY_COMPARE(logo->property("status").toInt(), int(NetworkImageLoader::Error));
        // A count of zero straight after the Error could come too early; the pause gives a late
        // request time to arrive. The count speaks for the http row, while for file and data the
        // Error status is the evidence.
        QTest::qWait(200);
        QCOMPARE(m_session.requestCount("GET", qv::test::fakeLogoPath), 0);
    }

    // Walks one screen through three states: no branch, a branch with a failing reply, and a retry
    // that works.
    void notReadyAndFailuresShowOnlyRetry()
    {
        m_session.signIn(false);
        ScreenView screen(m_session.container(), companyScreen);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY(screen.find(QStringLiteral("companyRetry"))->isVisible());
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/settings")), 0);
        QStringList shown;
        // Looks at direct children only. A visible child without a name would add an empty entry
        // and fail the comparison, so nothing can appear beside Retry unnoticed.
        for (QQuickItem *child : screen.find(QStringLiteral("companyError"))->childItems())
            if (child->isVisible())
                shown << child->objectName();
        QCOMPARE(shown, QStringList{"companyRetry"});

        // At a branch, a failing reply is still only Retry; a retry that works shows the profile.
        ScriptedReply failing;
        failing.status = 502;
        failing.rawBody = QByteArrayLiteral("<html>Bad gateway</html>");
        failing.contentType = "text/html";
        // The failure is used up by the first request, so the retry gets the fake's normal reply.
        failing.times = 1;
        m_session.service().script("GET", QStringLiteral("/settings"), failing);
        const QList<SalonOption> options = qv::test::await(m_session.holder().loadBranches(QStringLiteral("Quilvane")));
        // Choosing a branch makes the screen load by itself: the count goes from 0 to 1 before
        // Retry is pressed. The failing reply is therefore scripted before this line.
        qv::test::await(m_session.holder().selectSalon(options.first()));
        QTRY_COMPARE(m_session.requestCount("GET", QStringLiteral("/settings")), 1);
        // The request has arrived; its failure reaches the screen a moment later.
        QTRY_VERIFY(screen.find(QStringLiteral("companyRetry"))->isVisible());
        // The failed load must be over before the click, so that the click starts a load of its
        // own.
        QVERIFY(!screen.controller<CompanyController>()->profile()->refreshing());
        // Raises the signal by name, so the test needs neither the button's C++ type nor its
        // position.
        QMetaObject::invokeMethod(screen.find(QStringLiteral("companyRetry")), "clicked");
        QTRY_VERIFY(screen.find(QStringLiteral("companyList"))->isVisible());
        QTRY_COMPARE(screen.find(QStringLiteral("companyLogo"))->property("status").toInt(), int(NetworkImageLoader::Ready));
    }
};

QV_TEST_MAIN(CompanyScreenTest)
#include "tst_company_screen.moc"
