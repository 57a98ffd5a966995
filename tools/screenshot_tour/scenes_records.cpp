// Scenes of the catalogue, branches and company screens: each list as the
// demo business has it, narrow (the bottom-bar layout) and wide (the rail,
// the width frame; staff unframed), and their loading, empty, filtered and
// failed states.

#include "scenes.h"

#include "app_harness.h"

#include "core/api/json_reader.h"

#include <QQuickView>
#include <QtTest/QtTest>

namespace qv::shots {

namespace {

using qv::test::AppHarness;
using qv::test::ScriptedReply;

const QSize narrow(420, 860);
const QSize wide(1300, 860);

// The signature is that of Scene::prepare, so the function can be handed over as it is. Scenes
// with more to prepare call it first from their own lambda, since without a stored session `show`
// would wait for Home in vain.
void atBranch(AppHarness &app, const QString &) { app.storeSession(app.service().ownerEmail(), QStringLiteral("1")); }

// The reply for the failed states. A test that scripts it waits for the screen's retry item, not
// for a card.
ScriptedReply failing()
{
    ScriptedReply reply;
    reply.status = 500;
    reply.message = QStringLiteral("Server Error");
    return reply;
}

// The "data" key stays and holds an empty array, so the screen receives a well-formed list without
// rows, which is a different state from a failed request.
ScriptedReply emptyList()
{
    ScriptedReply reply;
    reply.json = boost::json::object{{"data", boost::json::array{}}};
    return reply;
}

// Pushes `route` from Home and waits for `item` on it.
std::function<bool(AppHarness &, QString *)> open(const char *route, const char *item)
{
    // The names are copied into QStrings that the returned function owns; it is stored in a Scene
    // and called later.
    const QString path = QString::fromLatin1(route);
    const QString name = QString::fromLatin1(item);
    return [path, name](AppHarness &app, QString *error) {
        // The push has to start from Home. Pushing while the session is still being restored could
        // be undone by the app's own move to Home.
        if (!app.waitForRoute(QStringLiteral("/home"))) {
            *error = QStringLiteral("the app is on \"%1\", not Home").arg(app.route());
            return false;
        }
        app.router().push(path);
        // The route is checked first, and the item is waited for only once the route is right. The
        // reason given on failure names both.
        if (!app.waitForRoute(path) || !app.waitFor(name)) {
            *error = QStringLiteral("\"%1\" did not show on \"%2\"").arg(name, app.route());
            return false;
        }
        // The pointer rests away from what it could shade.
        QTest::mouseMove(&app.view(), QPoint(2, app.view().height() - 2));
        return true;
    };
}

// The default of 400 ms replaces the struct's 250. Scenes that need longer pass their own value,
// as the company scenes do with 1200 for the logo.
Scene scene(const char *name, QSize size, std::function<void(AppHarness &, const QString &)> prepare,
            std::function<bool(AppHarness &, QString *)> show, int settleMs = 400)
{
    Scene s;
    s.name = QString::fromLatin1(name);
    s.size = size;
    s.prepare = std::move(prepare);
    s.show = std::move(show);
    s.settleMs = settleMs;
    return s;
}

} // namespace

// Scenes are built here but nothing runs yet: the calls to open() return functions, and the tour
// calls them after the app has started. Names become file names, so they must stay unique and keep
// to lower-case letters, digits and '-'.
QList<Scene> recordScenes()
{
    return {
        // Services: the whole catalogue; one category chosen; none; failed; first load.
        scene("services-narrow", narrow, atBranch, open("/services", "serviceCard_1")),
        scene("services-wide", wide, atBranch, open("/services", "serviceCard_1")),
        scene("services-filtered", narrow, atBranch,
              [](AppHarness &app, QString *error) {
                  // open() returns a function, and the second pair of brackets runs it at once.
                  // The full list must be on screen before the chip can be clicked.
                  if (!open("/services", "serviceCard_1")(app, error))
                      return false;
                  app.click(QStringLiteral("serviceChip_Beard"));
                  // open() had already moved the pointer away, but the click came after that, so
                  // it is moved again.
                  QTest::mouseMove(&app.view(), QPoint(2, app.view().height() - 2));
                  return app.waitFor(QStringLiteral("serviceCard_7")) != nullptr;
              }),
        scene(
            "services-empty", narrow,
            [](AppHarness &app, const QString &language) {
                // This lambda takes the place of atBranch as `prepare`, so it has to store the
                // session itself.
                atBranch(app, language);
                app.service().script("GET", QStringLiteral("/services"), emptyList());
            },
            open("/services", "servicesEmpty")),
        scene(
            "services-failed", narrow,
            [](AppHarness &app, const QString &language) {
                atBranch(app, language);
                app.service().script("GET", QStringLiteral("/services"), failing());
            },
            open("/services", "servicesRetry")),
        scene(
            "services-loading", narrow,
            [](AppHarness &app, const QString &language) {
                atBranch(app, language);
                // The reply is held back for 5000 ms while the scene settles for 400, so the
                // picture is taken with the request still open and the skeleton showing. A delay
                // close to the settle time would let the cards in.
                ScriptedReply slow;
                slow.delayMs = 5000;
                // The edit receives the body by reference and leaves it alone; the delay is all
                // that this scene is after.
                slow.edit = [](boost::json::object &) {};
                app.service().script("GET", QStringLiteral("/services"), slow);
            },
            open("/services", "servicesSkeleton")),
        // Categories and sub-categories.
        scene("categories-narrow", narrow, atBranch, open("/categories", "categoryCard_0")),
        scene("categories-wide", wide, atBranch, open("/categories", "categoryCard_0")),
        scene(
            "categories-empty", narrow,
            [](AppHarness &app, const QString &language) {
                atBranch(app, language);
                // The app's route and the service's path differ here: the screen is "/categories",
                // its request goes to "/service-categories". Scripting the route's name would
                // leave the seeded list in place.
                app.service().script("GET", QStringLiteral("/service-categories"), emptyList());
            },
            open("/categories", "categoriesEmpty")),
        scene("subcategories-narrow", narrow, atBranch, open("/subcategories", "subcategoryCard_0")),
        scene("subcategories-wide", wide, atBranch, open("/subcategories", "subcategoryCard_0")),
        // Staff: narrow, and wide without the width frame; failed.
        scene("staff-narrow", narrow, atBranch, open("/staff", "staffCard_1")),
        scene("staff-wide", wide, atBranch, open("/staff", "staffCard_1")),
        scene(
            "staff-failed", narrow,
            [](AppHarness &app, const QString &language) {
                atBranch(app, language);
                app.service().script("GET", QStringLiteral("/staff"), failing());
            },
            open("/staff", "staffRetry")),
        // Branches: the three locations (one without an e-mail); failed.
        scene("branches-narrow", narrow, atBranch, open("/branches", "branchDetailCard_2")),
        scene("branches-wide", wide, atBranch, open("/branches", "branchDetailCard_2")),
        scene("branches-failed", narrow, atBranch,
              [](AppHarness &app, QString *error) {
                  // Only this screen's request fails: the session reads the branch
                  // list too while it restores, so the failure comes after that.
                  if (!app.waitForRoute(QStringLiteral("/home"))) {
                      *error = QStringLiteral("the app is on \"%1\", not Home").arg(app.route());
                      return false;
                  }
                  // The script must come after Home was reached and before open() pushes the
                  // route, as the push is what makes the screen send its request.
                  app.service().script("GET", QStringLiteral("/branches"), failing());
                  // open() waits for Home again, which is already the current route, and then goes
                  // on to the push.
                  return open("/branches", "branchesRetry")(app, error);
              }),
        // Company: the profile with the logo the service serves; one with
        // the tenant's fallbacks and the storefront tile; failed.
        scene("company-narrow", narrow, atBranch, open("/company", "companyHeader"), 1200),
        scene("company-wide", wide, atBranch, open("/company", "companyHeader"), 1200),
        scene(
            "company-fallbacks", narrow,
            [](AppHarness &app, const QString &language) {
                atBranch(app, language);
                ScriptedReply reply;
                // The company object has no name and an empty phone, while the name "Aura Hair &
                // Beauty" is found under the tenant, and the brand is null instead of an object.
                // The screen therefore has to fill its header from the tenant.
                reply.json = boost::json::object{
                    {"data",
                     boost::json::object{{"company", boost::json::object{{"phone", ""}, {"postcode", "1019"}}},
                                         {"tenant", boost::json::object{{"name", "Aura Hair & Beauty"}, {"plan", "starter"}}},
                                         {"brand", nullptr}}}};
                app.service().script("GET", QStringLiteral("/settings"), reply);
            },
            open("/company", "companyHeader")),
        scene(
            "company-failed", narrow,
            [](AppHarness &app, const QString &language) {
                atBranch(app, language);
                // The same request as in the fallback scene, so this path feeds the whole company
                // screen: when it fails, the retry item stands in for the header.
                app.service().script("GET", QStringLiteral("/settings"), failing());
            },
            open("/company", "companyRetry")),
    };
}

} // namespace qv::shots
