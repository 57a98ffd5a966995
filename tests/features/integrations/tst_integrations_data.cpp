// Integrations data: the strict readers (defaults per model, flag rules,
// wrong types), the tone colours, the action bodies exactly as sent, the
// provider ("Not ready" without a branch), the hub's pull to refresh, which
// links may be opened, and the shared QR file (atomic, owner-only, replaced).

#include "await.h"
#include "screen_view.h"
#include "session_fixture.h"
#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/errors/errors.h"
#include "core/theme/app_colors.h"
#include "features/integrations/data/integrations_providers.h"
#include "features/integrations/presentation/booking_link_controller.h"
#include "features/integrations/presentation/integration_actions.h"

#include <QDir>
#include <QQuickItem>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace qv;
using namespace qv::integrations;
using qv::test::ScriptedReply;

namespace {
// Checks integrations data from JSON text up to the hub screen. The reader cases pass literal JSON
// through payloadOf or a single block's fromJson, with no request involved. The action, provider
// and hub cases sign in, then compare the requests the service recorded with the payload or screen
// that results, scripting a reply where a failure is wanted. The link and QR cases call their
// functions directly, and the QR case works on a file in the cache location.
IntegrationsPayload payloadOf(const char *data) { return IntegrationsPayload::fromJson(json::parseObject(data)); }
} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so the exact request
// counts below start from a newly set up session.
class IntegrationsDataTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;

private slots:
    void initTestCase() { m_session.installStore(); }
    void init() { m_session.setUp(); }
    void cleanup() { m_session.tearDown(); }

    void emptyDataGivesEveryDefault()
    {
        // A missing block and an explicit null must both read as the defaults.
        for (const char *data :
             {"{}", R"({"booking": null, "embed": null, "whatsapp": null, "google": null, "stripe": null})"}) {
            const IntegrationsPayload p = payloadOf(data);
            // Equality with a default-built payload would still pass if a default were changed in
            // the type itself, so the literal values are checked as well.
            QCOMPARE(p, IntegrationsPayload{});
            QCOMPARE(p.booking.status, QStringLiteral("Ready"));
            QCOMPARE(p.booking.statusTone, QStringLiteral("ready"));
            QCOMPARE(p.embed.status, QStringLiteral("Ready"));
            QCOMPARE(p.whatsapp.status, QStringLiteral("Off"));
            QCOMPARE(p.whatsapp.statusTone, QStringLiteral("setup"));
            QCOMPARE(p.google.status, QStringLiteral("Setup"));
            QCOMPARE(p.stripe.status, QStringLiteral("Setup"));
            QCOMPARE(p.stripe.statusTone, QStringLiteral("setup"));
            QVERIFY(p.booking.bookUrl.isEmpty() && p.booking.qrUrl.isEmpty());
            QVERIFY(p.embed.iframeSnippet.isEmpty() && p.embed.popupSnippet.isEmpty());
            QVERIFY(!p.whatsapp.platformEnabled && !p.whatsapp.cloudEnabled && !p.whatsapp.notifyReminder);
            // The exception among the WhatsApp flags checked here: it starts on, the others start
            // off.
            QVERIFY(p.whatsapp.notifyConfirmation);
            QVERIFY(!p.google.isLinked() && !p.google.rwgEnabled && !p.google.placeId);
            QVERIFY(!p.stripe.connected && p.stripe.hint.isEmpty());
        }
        // A missing "data" reads as an empty object too.
        QCOMPARE(IntegrationsPayload::fromJson(json::dataObject(json::parseObject("{}"))), IntegrationsPayload{});
    }

    void flagRules_data()
    {
        QTest::addColumn<QString>("whatsapp");
        QTest::addColumn<bool>("platform");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("reminder");
        // Two rules are at work. Confirmation is on unless the value is exactly false; the other
        // two flags are off unless the value is exactly true. The three bools in a row are
        // platform, confirmation and reminder.
        QTest::newRow("null confirmation is on") << R"({"notify_confirmation": null})" << false << true << false;
        QTest::newRow("only false turns confirmation off") << R"({"notify_confirmation": false})" << false << false << false;
        QTest::newRow("other kinds keep confirmation on") << R"({"notify_confirmation": "no"})" << false << true << false;
        // The number 1 and the text "true" read as false without an error, unlike the wrong types
        // further down, which throw.
        QTest::newRow("only true is true") << R"({"platform_enabled": 1, "notify_reminder": "true"})" << false << true << false;
        QTest::newRow("true") << R"({"platform_enabled": true, "notify_reminder": true})" << true << true << true;
    }
    void flagRules()
    {
        QFETCH(QString, whatsapp);
        const WhatsAppIntegration w = WhatsAppIntegration::fromJson(json::parseObject(whatsapp.toUtf8()));
        // QTEST compares with the named column of the current row, so the expected flags need no
        // QFETCH.
        QTEST(w.platformEnabled, "platform");
        QTEST(w.notifyConfirmation, "confirm");
        QTEST(w.notifyReminder, "reminder");
    }

    void googleLinkAndPlaceId()
    {
        // Being linked depends on the text being non-empty, not on it parsing as a date: "" and
        // null are not linked, while "not a date" is.
        QVERIFY(!GoogleIntegration::fromJson(json::parseObject(R"({"gbp_linked_at": ""})")).isLinked());
        QVERIFY(!GoogleIntegration::fromJson(json::parseObject(R"({"gbp_linked_at": null})")).isLinked());
        QVERIFY(GoogleIntegration::fromJson(json::parseObject(R"({"gbp_linked_at": "not a date"})")).isLinked());
        const GoogleIntegration g = GoogleIntegration::fromJson(
            json::parseObject(R"({"place_id": "", "last_error": "Quota", "schedule_enabled": true})"));
        // An empty place id stays a present, empty value instead of turning into a missing one,
        // yet hasPlaceId() counts it as none.
        QCOMPARE(g.placeId, std::optional<QString>(QString()));
        QVERIFY(!g.hasPlaceId());
        QCOMPARE(g.lastError, std::optional<QString>(QStringLiteral("Quota")));
        QVERIFY(g.scheduleEnabled);
    }

    void wrongTypesFailTheWholeRead_data()
    {
        QTest::addColumn<QString>("data");
        // Each row holds one wrong value and leaves the rest out. Missing fields read as defaults,
        // so the throw can only come from that value.
        QTest::newRow("block is a text") << R"({"stripe": "connected"})";
        QTest::newRow("block is an array") << R"({"booking": []})";
        QTest::newRow("url is a number") << R"({"booking": {"book_url": 7}})";
        // Fields marked unused are type-checked too, so a wrong type there also fails the read.
        QTest::newRow("unused title") << R"({"embed": {"title": false}})";
        QTest::newRow("unused merchant status") << R"({"google": {"merchant_status": 1}})";
        QTest::newRow("unused last sync") << R"({"google": {"last_synced_at": {}}})";
        QTest::newRow("status tone") << R"({"whatsapp": {"status_tone": true}})";
        QTest::newRow("last error") << R"({"whatsapp": {"last_error": ["x"]}})";
        QTest::newRow("hint") << R"({"stripe": {"hint": 0}})";
    }
    void wrongTypesFailTheWholeRead()
    {
        QFETCH(QString, data);
        // One bad field throws for the whole payload; no partly filled result comes back. The
        // temporary UTF-8 bytes live until the full expression ends, so the pointer stays valid
        // during the call.
        QVERIFY_THROWS_EXCEPTION(TypeError, payloadOf(data.toUtf8().constData()));
    }

    void toneColours()
    {
        for (bool dark : {false, true}) {
            // The mode is global state and must be set before the colours are read, since both
            // sides of each comparison are taken under it.
            theme::AppColors::setDark(dark, false);
            QCOMPARE(statusToneColor(QStringLiteral("on")), theme::AppColors::tealDark());
            QCOMPARE(statusToneColor(QStringLiteral("setup")), theme::AppColors::orange());
            // Tones match by exact case: "On" and "SETUP" fall through to green, just like unknown
            // or empty text.
            for (const char *other : {"ready", "", "On", "SETUP", "live"})
                QCOMPARE(statusToneColor(QString::fromLatin1(other)), theme::AppColors::green());
        }
        // Puts the global mode back to light so that later cases do not inherit dark.
        theme::AppColors::setDark(false, false);
    }

    void actionsSendTheirBodiesExactly()
    {
        m_session.signIn();
        const auto api = m_session.container().read(integrationsApiProvider);
        auto &service = m_session.service();

        // An empty place id is the service's to refuse, not the client's.
        try {
            (void)qv::test::await(api->connectGoogle(QString()));
            // Reached only if the call returned normally; a thrown ApiException goes to the
            // handler instead.
            QFAIL("expected the service's refusal");
        } catch (const ApiException &e) {
            QCOMPARE(e.displayMessage(), QStringLiteral("Enter your Google Place ID."));
        }
        // The recorded body proves that the empty id really was sent.
        QCOMPARE(service.lastRequest().body, QByteArray(R"({"place_id":""})"));

        IntegrationsPayload after = qv::test::await(api->connectGoogle(QStringLiteral("ChIJ  x")));
        // The two inner spaces must survive: they are neither trimmed nor collapsed in the body or
        // in the payload that comes back.
        QCOMPARE(service.lastRequest().body, QByteArray(R"({"place_id":"ChIJ  x"})"));
        QCOMPARE(after.google.placeId, std::optional<QString>(QStringLiteral("ChIJ  x")));

        after = qv::test::await(api->toggleSchedule(true));
        QCOMPARE(service.lastRequest().body, QByteArray(R"({"enabled":true})"));
        QVERIFY(after.google.scheduleEnabled);

        for (const auto &[method, path] :
             {std::pair{"POST", "/integrations/google/sync"}, std::pair{"POST", "/integrations/gbp-linked"}}) {
            // Both calls share the checks below, and the path decides which one runs. Only
            // markGbpLinked stores its payload in after, which the isLinked() check after the loop
            // relies on.
            if (QByteArray(path).endsWith("sync"))
                (void)qv::test::await(api->syncGoogle());
            else
                after = qv::test::await(api->markGbpLinked());
            const qv::test::RecordedRequest sent = service.lastRequest();
            QCOMPARE(sent.method, QByteArray(method));
            QCOMPARE(sent.apiPath, QString::fromLatin1(path));
            QVERIFY(sent.body.isEmpty());
            QVERIFY(!sent.hasHeader("Idempotency-Key"));
            QVERIFY(sent.hasHeader("Authorization"));
        }
        QVERIFY(after.google.isLinked());

        // The arguments are cloud, confirmation and reminder, in that order. False values are
        // written out in the body rather than left out.
        after = qv::test::await(api->updateWhatsApp(false, false, true));
        QCOMPARE(service.lastRequest().method, QByteArray("PATCH"));
        QCOMPARE(service.lastRequest().body,
                 QByteArray(R"({"cloud_enabled":false,"notify_confirmation":false,"notify_reminder":true})"));
        QVERIFY(!after.whatsapp.cloudEnabled && !after.whatsapp.notifyConfirmation && after.whatsapp.notifyReminder);
        // The service keeps the changes: the next GET shows them.
        const IntegrationsPayload again = qv::test::await(api->show());
        // Compares the whole payload, so the place id, schedule and link set by the earlier calls
        // must have lasted as well.
        QCOMPARE(again, after);
    }

    void providerIsNotReadyWithoutABranch()
    {
        // False leaves the session without a branch. The provider then fails by itself, and the
        // count of 0 below shows that it never asked the service.
        m_session.signIn(false);
        try {
            (void)qv::test::await(m_session.container().future(integrationsProvider));
            QFAIL("expected Not ready");
        } catch (const ApiException &e) {
            QCOMPARE(e.message(), QStringLiteral("Not ready"));
        }
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/integrations")), 0);
    }

    void providerReadsTheBranchsIntegrations()
    {
        m_session.signIn();
        const IntegrationsPayload p = qv::test::await(m_session.container().future(integrationsProvider));
        QCOMPARE(p.booking.bookUrl, QStringLiteral("https://book.quilvane.example/aura-hair-beauty"));
        // The prefix stops before the port, so the check holds whichever port the service listens
        // on.
        QVERIFY(p.booking.qrUrl.startsWith(QStringLiteral("https://127.0.0.1:")));
        QVERIFY(p.whatsapp.platformEnabled);
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/integrations")), 1);

        ScriptedReply broken;
        // Turns one field of an otherwise normal reply into a number, so the strict reader's
        // TypeError has to come out through the provider.
        broken.edit = [](boost::json::object &reply) { reply["data"].as_object()["google"].as_object()["place_id"] = 12; };
        m_session.service().script("GET", QStringLiteral("/integrations"), broken);
        // The first payload is already loaded; invalidating it makes the next future() send a new
        // GET, which meets the scripted reply.
        m_session.container().invalidate(integrationsProvider);
        QVERIFY_THROWS_EXCEPTION(TypeError, qv::test::await(m_session.container().future(integrationsProvider)));
    }

    // The hub's pull reloads without waiting; the tiles stay until the reload
    // fails, and then Retry shows.
    void hubPullReloadsAndAFailureShowsRetry()
    {
        m_session.signIn();
        qv::test::ScreenView screen(m_session.container(),
                                    QStringLiteral("features/integrations/presentation/IntegrationsScreen.qml"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        // Waiting for all five tiles means the first load is done, so the reply scripted next can
        // only meet the reload.
        QTRY_COMPARE(screen.visibleItems(QStringLiteral("integrationTile")).size(), 5);
        ScriptedReply down;
        down.status = 503;
        down.message = QStringLiteral("Down for maintenance");
        // The gate holds the reply back until open(), which gives the test a steady moment in
        // mid-reload to look at the screen.
        const auto gate = std::make_shared<qv::test::ReplyGate>();
        down.gate = gate;
        m_session.service().script("GET", QStringLiteral("/integrations"), down);
        // Below the last tile: the list fits the window and still pulls.
        screen.pull(QPoint(210, 640));
        // The first load plus the pull. The request is recorded while its reply is still held.
        QTRY_COMPARE(m_session.requestCount("GET", QStringLiteral("/integrations")), 2);
        // Must come before gate->open(): it shows that the old tiles remain while the reload is
        // pending.
        QCOMPARE(screen.visibleItems(QStringLiteral("integrationTile")).size(), 5);
        gate->open();
        // With the 503 released, Retry takes the place of the tiles instead of showing beside
        // them.
        QTRY_VERIFY(screen.find(QStringLiteral("integrationsRetry"))->isVisible());
        QVERIFY(screen.visibleItems(QStringLiteral("integrationTile")).isEmpty());
    }

    void openableLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("opened"); // "" when refused
        QTest::newRow("https") << "https://book.quilvane.example/a"
                               << "https://book.quilvane.example/a";
        QTest::newRow("http") << "http://book.quilvane.example/a"
                              << "http://book.quilvane.example/a";
        // Blanks and line ends around the link are dropped before it is judged, and the result is
        // the trimmed link.
        QTest::newRow("spaces trimmed") << "  https://book.quilvane.example/a \n"
                                        << "https://book.quilvane.example/a";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no scheme") << "book.quilvane.example/a"
                                   << "";
        // An https address later in the text does not help; the scheme at the front decides.
        QTest::newRow("javascript") << "javascript:alert(1)//https://x.example"
                                    << "";
        // Having a host is not enough either when the scheme is not http or https.
        QTest::newRow("file with host") << "file://localhost/etc/passwd"
                                        << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("mailto") << "mailto:help@quilvane.example"
                                << "";
        QTest::newRow("tel") << "tel:+302310000000"
                             << "";
        QTest::newRow("custom handler") << "steam://run/1"
                                        << "";
        // The reverse case: an accepted scheme, but nothing between the slashes to serve as a
        // host.
        QTest::newRow("https without host") << "https:///path"
                                            << "";
        // The space inside the host makes the address invalid, so there is no URL to open.
        QTest::newRow("does not parse") << "https://exa mple.com/"
                                        << "";
    }
    void openableLinks()
    {
        QFETCH(QString, text);
        QFETCH(QString, opened);
        const std::optional<QUrl> url = openableLink(text);
        // A refused link becomes a null QString, which compares equal to the empty text in the
        // table.
        QCOMPARE(url ? url->toString() : QString(), opened);
    }

    void sharedQrIsWrittenAtomicallyForItsOwnerOnly()
    {
        const QString path = writeSharedQr(QByteArrayLiteral("\x89PNG first"));
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QCOMPARE(path, cache + QStringLiteral("/quilvane-booking-qr.png"));
        // Qt reports the owner bits and the current user's bits separately, so a file with mode
        // 0600 that belongs to the running user shows all four flags. The comparison is exact, so
        // a single group or other bit fails it.
        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser;
        QCOMPARE(QFileInfo(path).permissions(), ownerOnly);

        // A second download replaces the bytes; an earlier copy's looser mode does not survive.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        // Writes to the same path while the file there is still readable by others. The new bytes
        // must replace the old ones completely, and the mode must go from 0604 back to 0600.
        writeSharedQr(QByteArrayLiteral("\x89PNG second"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArrayLiteral("\x89PNG second"));
        QCOMPARE(QFileInfo(path).permissions(), ownerOnly);
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(cache).entryList({QStringLiteral("quilvane-booking-qr*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("quilvane-booking-qr.png")});
    }
};

QV_TEST_MAIN(IntegrationsDataTest)
#include "tst_integrations_data.moc"
