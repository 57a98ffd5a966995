/*
 * Builds scenes of the integration screens, each of them the whole application run against the
 * fake service. One factory gives every scene the same two steps: before the start it applies an
 * optional edit to the service and stores the owner's session, and after it waits for Home, pushes
 * the route and waits for a named item. The list at the end supplies what differs, namely size,
 * route, item and edit. Edits change the seed or script a reply, and they belong in the first step
 * so that the data is in place when the app starts.
 */
#include "scenes_integrations.h"

#include "app_harness.h"

#include <QQuickView>
#include <QtTest/QtTest>

namespace qv::shots {

namespace {

using qv::test::AppHarness;
using qv::test::FakeService;

// `item` is the object name whose appearance proves that the wanted state was reached, so a
// variant with another state needs an item that belongs to that state.
Scene integrationScene(const char *name, QSize size, const char *path, const char *item,
                       std::function<void(FakeService &)> edit = {})
{
    Scene s;
    s.name = QString::fromLatin1(name);
    s.size = size;
    s.settleMs = 600;
    s.prepare = [edit](AppHarness &app, const QString &) {
        // Calling an empty std::function throws, and most scenes pass no edit, hence the test.
        if (edit)
            edit(app.service());
        app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
    };
    // Both strings are copied into the closure, because `show` runs long after this call has
    // returned.
    const QString route = QString::fromLatin1(path);
    const QString target = QString::fromLatin1(item);
    s.show = [route, target](AppHarness &app, QString *error) {
        if (!app.waitForRoute(QStringLiteral("/home"))) {
            *error = QStringLiteral("the app is on \"%1\", not \"/home\"").arg(app.route());
            return false;
        }
        app.router().push(route);
        // The item is looked for after the route has been reached, so a missing item and a wrong
        // route both end in this one message, which names the route the app is really on.
        if (!app.waitForRoute(route) || !app.waitFor(target, 10000)) {
            *error = QStringLiteral("\"%1\" did not show on \"%2\"").arg(target, app.route());
            return false;
        }
        // qWait keeps the event loop running, so replies and images that arrive after the item
        // appeared are still handled. The scene's own settle time is separate from this.
        QTest::qWait(600);
        // Two pixels in from the left and bottom edges, (2, 898) in a view 900 high, so that no
        // hover effect lands in the picture.
        QTest::mouseMove(&app.view(), QPoint(2, app.view().height() - 2));
        return true;
    };
    return s;
}

} // namespace

QList<Scene> integrationScenes()
{
    const QSize narrow{420, 900};
    const QSize wide{1280, 900};
    return {
        integrationScene("integrations-hub", wide, "/integrations", "integrationTile"),
        integrationScene("integrations-hub-narrow", narrow, "/integrations", "integrationTile"),
        integrationScene("integrations-booking-link", narrow, "/integrations/booking-link", "downloadQr"),
        integrationScene("integrations-booking-link-wide", {1280, 1100}, "/integrations/booking-link", "downloadQr"),
        integrationScene("integrations-booking-link-no-qr", narrow, "/integrations/booking-link", "downloadQr",
                         [](FakeService &service) {
                             // The address points at the fake service's own host, which is known
                             // once the harness exists; that is why it is put together inside the
                             // edit and not in the list.
                             service.seed().integrations["booking"].as_object()["qr_url"] = boost::json::string(
                                 ("https://" + service.host() + "/media/missing.png").toStdString());
                         }),
        integrationScene("integrations-embed", narrow, "/integrations/embed", "copyPopup"),
        integrationScene("integrations-embed-hostile", narrow, "/integrations/embed", "copyPopup",
                         &qv::test::makeIntegrationsHostile),
        integrationScene("integrations-google", {420, 1200}, "/integrations/google", "connectPlaceId"),
        integrationScene("integrations-google-connected", {1280, 1100}, "/integrations/google", "syncNow",
                         [](FakeService &service) {
                             // This has to be a reference: with a copy the assignments below would
                             // leave the seed unchanged.
                             auto &google = service.seed().integrations["google"].as_object();
                             google["gbp_linked_at"] = "2026-11-02T10:00:00Z";
                             google["rwg_sandbox"] = false;
                             google["place_id"] = "ChIJN1t_tDeuEmsRUsoyG83frY4";
                             google["schedule_enabled"] = true;
                             google["last_error"] = "Merchant feed rejected: opening hours missing for Sunday.";
                         }),
        integrationScene("integrations-whatsapp", narrow, "/integrations/whatsapp", "saveWhatsApp",
                         [](FakeService &service) {
                             // One key is replaced and the rest of the seeded entry stays, so the
                             // page shows its usual content together with the error.
                             service.seed().integrations["whatsapp"].as_object()["last_error"] =
                                 "Template \"booking_reminder\" is awaiting approval.";
                         }),
        integrationScene(
            "integrations-whatsapp-not-live", narrow, "/integrations/whatsapp", "whatsappNotLive",
            [](FakeService &service) { service.seed().integrations["whatsapp"].as_object()["platform_enabled"] = false; }),
        integrationScene("integrations-stripe", narrow, "/integrations/stripe", "stripeOpenSettings"),
        integrationScene("integrations-retry", narrow, "/integrations", "integrationsRetry",
                         [](FakeService &service) {
                             // A failed request can't be expressed as seed data, so this scene
                             // scripts the reply itself and waits for the retry item in place of a
                             // tile.
                             qv::test::ScriptedReply failure;
                             failure.status = 500;
                             failure.message = QStringLiteral("Server error");
                             service.script("GET", QStringLiteral("/integrations"), failure);
                         }),
    };
}

} // namespace qv::shots
