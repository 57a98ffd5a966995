/*
 * Runs the app's real route table, redirect rules, page models and Router without a window and
 * checks where each navigation lands. Most router tests build one with router(), which reads its
 * session through a callback on m_session; setSession() changes that value and then has the
 * redirect run again. Tests navigate with go, push, pop and goTab and read the result from the
 * root stack, the tab stacks and the models a view would show. Tabs are addressed by index: 0
 * home, 1 bookings, 2 calendar, 3 customers, 4 more.
 */
#include "test_main.h"

#include "await.h"
#include "core/routing/app_routes.h"
#include "core/routing/redirect.h"
#include "core/routing/router.h"
#include "core/l10n/translation_service.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <QSignalSpy>

using namespace qv::routing;

namespace {
// The flags are set by position, so a change in the order of RouteSession's fields changes the
// meaning of these helpers without a compile error. Only the first is set while restoring; the
// second is set in both signed-in sessions and the third only with a branch.
RouteSession restoring() { return {true, false, false, false}; }
RouteSession signedOut() { return {}; }
RouteSession noBranch() { return {false, true, false, true}; }
// The last flag decides about "/subscription": with false the redirect sends it to "/more", with
// true it stays.
RouteSession withBranch(bool billing = true) { return {false, true, true, billing}; }

// Gives full locations, query included, so a stack holding "/bookings?filter=all" does not compare
// equal to one holding "/bookings".
QStringList paths(const QList<Page> &stack)
{
    QStringList out;
    for (const Page &page : stack)
        out << page.location.uri();
    return out;
}

// Reads through data() with a model index, the way a view does, so the role mapping is tested
// along with the values.
QVariant role(const PageModel *model, int row, PageModel::Role role) { return model->data(model->index(row), role); }

QVariantMap arguments(const PageModel *model, int row) { return role(model, row, PageModel::ArgumentsRole).toMap(); }

// The arguments a page's route gives its screen (also while the screen is not built).
QVariantMap screenArguments(const Page &page)
{
    // A not-found page has no route, and a route may have no properties function; both give an
    // empty map here, so callers can look up a key without checking first.
    return page.route && page.route->properties ? page.route->properties(page.location, page.params) : QVariantMap{};
}

QString screenFile(const PageModel *model, int row) { return role(model, row, PageModel::ScreenRole).toUrl().toString(); }

// Callers drop the returned task: a QCoro task starts at once and runs on without its handle. The
// location is taken by value so that it lives in the coroutine's frame, while into and finished
// are written after the page has gone and must outlive it. finished is set last, so once it is
// true the result is in place.
QCoro::Task<void> awaitResult(Router *router, Location location, QVariant *into, bool *finished)
{
    *into = co_await router->pushForResult(std::move(location));
    *finished = true;
}
} // namespace

// Lets a session be a column in the data tables below. The macro specialises a Qt template, so it
// stands at global scope, outside the unnamed namespace and the class.
Q_DECLARE_METATYPE(RouteSession)

class RouterTest : public QObject {
    Q_OBJECT

    RouteSession m_session;
    // Declared after m_session, so it is destroyed first and its session callback does not outlive
    // the value it reads.
    std::unique_ptr<Router> m_router;

    // Replaces any earlier router. The reference is good until the next call or until cleanup().
    Router &router(RouteSession session)
    {
        // The session has to be in place before the router is made, because a new router already
        // stands where the redirect puts it: with signedOut() it is on "/login" before any
        // navigation.
        m_session = session;
        // The callback captures this and returns the current m_session each time, so a later
        // change is seen without handing the router anything new.
        m_router = std::make_unique<Router>(appRouteTable(), [this] { return m_session; });
        return *m_router;
    }
    // Needs a router made by router() first. The value is stored before the redirect runs, as the
    // router reads it back through the callback; the other way round it would decide on the old
    // session.
    void setSession(RouteSession session)
    {
        m_session = session;
        m_router->reapplyRedirect();
    }

private slots:
    // Runs after each data row as well as each plain test, also when a check failed, so no row
    // starts with the stacks of the one before.
    void cleanup() { m_router.reset(); }

    // matches and unusable are separate answers. "/settings" against "/settings/appearance" is
    // simply another path, while "/bookings/" has the right shape for "/bookings/:id" but an id
    // that cannot be used, so it does not match and is flagged as well.
    void patternMatching_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("unusable");
        QTest::newRow("literal") << "/settings/appearance"
                                 << "/settings/appearance" << true << "" << false;
        QTest::newRow("literal differs") << "/settings/appearance"
                                         << "/settings/Appearance" << false << "" << false;
        QTest::newRow("longer path") << "/settings"
                                     << "/settings/appearance" << false << "" << false;
        QTest::newRow("parameter") << "/bookings/:id"
                                   << "/bookings/42" << true << "42" << false;
        // The path must be split at its slashes before it is decoded. "a%2Fb%20c" is one segment
        // and gives the id "a/b c"; decoded first, it would be two segments and not fit the
        // pattern.
        QTest::newRow("parameter decoded") << "/bookings/:id"
                                           << "/bookings/a%2Fb%20c" << true << "a/b c" << false;
        QTest::newRow("empty id") << "/bookings/:id"
                                  << "/bookings/" << false << "" << true;
        QTest::newRow("null id") << "/bookings/:id"
                                 << "/bookings/null" << false << "" << true;
        // The check for "null" has to look at the decoded text, or this spelling would get through
        // as an id.
        QTest::newRow("encoded null id") << "/bookings/:id"
                                         << "/bookings/nul%6C" << false << "" << true;
        // Only the exact lower-case text is refused, so an id that differs in case stays usable.
        QTest::newRow("Null is an id") << "/bookings/:id"
                                       << "/bookings/Null" << true << "Null" << false;
        QTest::newRow("relative path") << "/bookings/:id"
                                       << "bookings/42" << false << "" << false;
    }
    void patternMatching()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, path);
        QFETCH(bool, matches);
        QFETCH(QString, id);
        QFETCH(bool, unusable);
        bool bad = false;
        // The flag starts as false and is passed by pointer, so rows that simply do not match also
        // show that it is left or set false.
        const auto params = matchPattern(pattern, path, &bad);
        QCOMPARE(params.has_value(), matches);
        QCOMPARE(bad, unusable);
        // Only a pattern with a parameter yields an id, and params may be read only after a match.
        if (matches && pattern.contains(QLatin1Char(':')))
            QCOMPARE(params->value(QStringLiteral("id")), id);
    }

    // "/bookings/new" and "/customers/new" also fit the patterns with ":id", where "new" would be
    // taken for an id. The literal routes must win, or the form screens could not be reached.
    void tableOrder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("screen");
        QTest::newRow("new booking before detail") << "/bookings/new" << int(RouteMatch::found) << "NewBookingScreen";
        QTest::newRow("booking detail") << "/bookings/b-7" << int(RouteMatch::found) << "BookingDetailScreen";
        QTest::newRow("bookings tab") << "/bookings" << int(RouteMatch::found) << "BookingsScreen";
        QTest::newRow("new client before detail") << "/customers/new" << int(RouteMatch::found) << "AddClientScreen";
        QTest::newRow("client detail") << "/customers/9" << int(RouteMatch::found) << "ClientDetailScreen";
        QTest::newRow("menu stub") << "/more/item" << int(RouteMatch::found) << "MenuStubScreen";
        QTest::newRow("boot") << "/boot" << int(RouteMatch::found) << "_BootSplash";
        QTest::newRow("appearance") << "/settings/appearance" << int(RouteMatch::found) << "AppearanceScreen";
        QTest::newRow("stripe") << "/integrations/stripe" << int(RouteMatch::found) << "StripeIntegrationScreen";
        QTest::newRow("unknown") << "/nowhere" << int(RouteMatch::notFound) << "";
        QTest::newRow("case differs") << "/Home" << int(RouteMatch::notFound) << "";
        QTest::newRow("trailing slash") << "/home/" << int(RouteMatch::notFound) << "";
        // Not the same as an unknown path: the router refuses an unusable id and stays where it
        // is, but shows the not-found page for a path no route knows.
        QTest::newRow("null booking") << "/bookings/null" << int(RouteMatch::unusableId) << "";
        QTest::newRow("empty client") << "/customers/" << int(RouteMatch::unusableId) << "";
    }
    void tableOrder()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, screen);
        const RouteTable table = appRouteTable();
        const RouteMatch match = table.match(path);
        QCOMPARE(int(match.status), status);
        // Only a found match has a screen to compare; the other rows leave that column empty.
        if (status == RouteMatch::found)
            QCOMPARE(match.route->screenName, screen);
    }

    void tableFraming()
    {
        // Every full-screen route is framed but the splash, sign-in and staff.
        const RouteTable table = appRouteTable();
        // An exact count, so adding or removing a route means changing this number too.
        QCOMPARE(table.routes().size(), 35);
        for (const auto &route : table.routes()) {
            // A route of any other kind must not be framed at all, so a tab's own route has to
            // have the flag false.
            const bool expected = route->kind == RouteKind::fullScreen && route->pattern != QLatin1String("/boot")
                && route->pattern != QLatin1String("/login") && route->pattern != QLatin1String("/staff");
            QVERIFY2(route->framed == expected, qPrintable(route->pattern));
        }
        // Every index up to tabCount needs a root route, since the tabs are addressed by number.
        for (int i = 0; i < Router::tabCount; ++i)
            QVERIFY(table.tabRoot(i));
        // Fixes which tab stands at index 3; the tests below use such numbers directly.
        QCOMPARE(table.tabRoot(3)->pattern, QStringLiteral("/customers"));
    }

    // The last column is what uri() writes back, which is a normal form and not always the text
    // that was parsed.
    void locationText_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariantMap>("query");
        QTest::addColumn<QString>("text");
        // "/" and the empty text both read as the splash path, so a start without a location goes
        // through the same redirect as "/boot".
        QTest::newRow("root is boot") << "/"
                                      << "/boot" << QVariantMap{} << "/boot";
        QTest::newRow("empty is boot") << ""
                                       << "/boot" << QVariantMap{} << "/boot";
        QTest::newRow("query") << "/bookings?filter=today"
                               << "/bookings" << QVariantMap{{"filter", "today"}} << "/bookings?filter=today";
        // Reading turns "+" into a space and "%26" into "&", and a key without "=" gets an empty
        // value. Writing puts the keys in sorted order, each with its "=", so
        // "q=a+b%26c&empty=&flag" comes back as "empty=&flag=&q=a+b%26c".
        QTest::newRow("decoded query") << "/x?q=a+b%26c&empty=&flag"
                                       << "/x" << QVariantMap{{"q", "a b&c"}, {"empty", ""}, {"flag", ""}}
                                       << "/x?empty=&flag=&q=a+b%26c";
        QTest::newRow("fragment dropped") << "/home#top"
                                          << "/home" << QVariantMap{} << "/home";
        // Text outside ASCII is written back as percent-encoded UTF-8, so the location stays plain
        // ASCII.
        QTest::newRow("greek value") << "/x?n=%CE%B1"
                                     << "/x" << QVariantMap{{"n", QString::fromUtf8("α")}} << "/x?n=%CE%B1";
    }
    void locationText()
    {
        QFETCH(QString, uri);
        QFETCH(QString, path);
        QFETCH(QVariantMap, query);
        QFETCH(QString, text);
        const Location location = Location::parse(uri);
        QCOMPARE(location.path, path);
        // Copied into a QVariantMap because that is the type of the expected column; QCOMPARE
        // needs the same type on both sides.
        QVariantMap got;
        for (auto it = location.query.cbegin(); it != location.query.cend(); ++it)
            got.insert(it.key(), it.value());
        QCOMPARE(got, query);
        QCOMPARE(location.uri(), text);
    }

    void idPaths_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path"); // empty: refused
        QTest::newRow("plain") << "42"
                               << "/bookings/42";
        QTest::newRow("slash and space") << "a/b c"
                                         << "/bookings/a%2Fb%20c";
        QTest::newRow("query mark") << "1?x=2"
                                    << "/bookings/1%3Fx%3D2";
        // Dots are kept as an ordinary id and not resolved as a step up, which would turn the path
        // into another one.
        QTest::newRow("dots") << ".."
                              << "/bookings/..";
        QTest::newRow("empty") << ""
                               << "";
        // Refused when the path is built, for the same reason it is refused when one is matched:
        // it would not reach the detail screen.
        QTest::newRow("null text") << "null"
                                   << "";
    }
    void idPaths()
    {
        QFETCH(QString, id);
        QFETCH(QString, path);
        const auto built = bookingPath(id);
        // A refused id gives no value, which is compared here as the empty text.
        QCOMPARE(built.value_or(QString()), path);
        if (built) {
            // What is built reaches the detail screen with the same id.
            const RouteTable table = appRouteTable();
            // The round trip ties building to matching. "1?x=2" becomes "/bookings/1%3Fx%3D2";
            // without the encoding, the part from "?" on would be read as a query and the id would
            // shrink to "1".
            const RouteMatch match = table.match(*built);
            QCOMPARE(match.route->screenName, QStringLiteral("BookingDetailScreen"));
            QCOMPARE(match.params.value(QStringLiteral("id")), id);
        }
        // Client paths must accept and refuse the same ids as booking paths; their text is not
        // compared here.
        QCOMPARE(clientPath(id).has_value(), !path.isEmpty());
    }

    // One step of the rules at a time, called without a router. The rows go by session: restoring,
    // signed out, signed in without a branch, and with one.
    void redirectRules_data()
    {
        QTest::addColumn<RouteSession>("session");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target"); // empty: stays
        QTest::newRow("restoring keeps boot") << restoring() << "/boot"
                                              << "";
        // During a restore it is not yet known who is signed in, so both "/home" and "/login" wait
        // on the splash and neither screen flashes up.
        QTest::newRow("restoring sends home to boot") << restoring() << "/home"
                                                      << "/boot";
        QTest::newRow("restoring sends login to boot") << restoring() << "/login"
                                                       << "/boot";
        QTest::newRow("boot signed out") << signedOut() << "/boot"
                                         << "/login";
        QTest::newRow("boot with branch") << withBranch() << "/boot"
                                          << "/home";
        QTest::newRow("boot without branch") << noBranch() << "/boot"
                                             << "/salon-select";
        QTest::newRow("signed out detail") << signedOut() << "/bookings/5"
                                           << "/login";
        // The rule looks at the path before any route is matched, so a signed-out user gets the
        // sign-in screen for an unknown path and not the not-found page.
        QTest::newRow("signed out unknown") << signedOut() << "/nowhere"
                                            << "/login";
        // Each session's own waiting place must stay put: "/login" here, "/boot" while restoring,
        // "/salon-select" without a branch. A redirect to itself would go round until the limit
        // stops it.
        QTest::newRow("signed out login stays") << signedOut() << "/login"
                                                << "";
        QTest::newRow("no branch login") << noBranch() << "/login"
                                         << "/salon-select";
        QTest::newRow("no branch home") << noBranch() << "/home"
                                        << "/salon-select";
        QTest::newRow("no branch stays") << noBranch() << "/salon-select"
                                         << "";
        QTest::newRow("branch login") << withBranch() << "/login"
                                      << "/home";
        QTest::newRow("branch salon select") << withBranch() << "/salon-select"
                                             << "/home";
        QTest::newRow("branch detail stays") << withBranch() << "/bookings/5"
                                             << "";
        // Without billing only the subscription page is closed; "/settings" stays open to the same
        // session, as the last row shows.
        QTest::newRow("staff subscription") << withBranch(false) << "/subscription"
                                            << "/more";
        QTest::newRow("billing subscription") << withBranch(true) << "/subscription"
                                              << "";
        QTest::newRow("staff settings") << withBranch(false) << "/settings"
                                        << "";
    }
    void redirectRules()
    {
        QFETCH(RouteSession, session);
        QFETCH(QString, path);
        QFETCH(QString, target);
        // No value means the path stays, compared here as the empty text.
        QCOMPARE(redirectFor(session, path).value_or(QString()), target);
    }

    void startUpFollowsTheRestore_data()
    {
        QTest::addColumn<RouteSession>("settled");
        QTest::addColumn<QString>("landing");
        QTest::addColumn<bool>("shell");
        QTest::newRow("signed out") << signedOut() << "/login" << false;
        QTest::newRow("no branch") << noBranch() << "/salon-select" << false;
        QTest::newRow("branch") << withBranch() << "/home" << true;
    }
    // Starts in a restore, tries to leave the splash, and then settles the session. The landing
    // page follows from the settled session alone.
    void startUpFollowsTheRestore()
    {
        QFETCH(RouteSession, settled);
        QFETCH(QString, landing);
        QFETCH(bool, shell);
        Router &r = router(restoring());
        QCOMPARE(r.location().uri(), QStringLiteral("/boot"));
        QVERIFY(!r.shellActive());
        // Asking for "/home" now must not get past the splash; the redirect turns it back into
        // "/boot".
        r.go(QStringLiteral("/home"));
        QCOMPARE(r.path(), QStringLiteral("/boot"));
        // No navigation is called here: running the redirect again on "/boot" is what moves the
        // router on.
        setSession(settled);
        QCOMPARE(r.path(), landing);
        QCOMPARE(r.shellActive(), shell);
    }

    // A router made before its session source waits on "/boot", as during a restore.
    void withoutASessionSourceItWaitsOnTheSplash()
    {
        Router bare(appRouteTable(), Router::SessionSource{});
        QCOMPARE(bare.path(), QStringLiteral("/boot"));
        bare.go(QStringLiteral("/home"));
        QCOMPARE(bare.path(), QStringLiteral("/boot"));
    }

    void everySessionValueReRunsTheRedirect()
    {
        Router &r = router(withBranch());
        r.go(QStringLiteral("/more"));
        r.push(QStringLiteral("/more/item"));
        r.push(QStringLiteral("/settings"));
        QSignalSpy changes(&r, &Router::changed);
        setSession(withBranch()); // the same value again: nothing to redirect
        QCOMPARE(changes.count(), 0);
        // Losing billing changes nothing yet, because the page on top is "/settings", which that
        // session may see. Only the next request for "/subscription" meets the rule.
        setSession(withBranch(false));
        QCOMPARE(changes.count(), 0);
        r.push(QStringLiteral("/subscription"));
        QCOMPARE(r.path(), QStringLiteral("/more")); // redirected push is a go
        // As a go, the redirected push has dropped "/settings" from above the shell and
        // "/more/item" from the tab, leaving the tab's first screen alone.
        QVERIFY(r.rootStack().isEmpty());
        QCOMPARE(paths(r.tabStack(4)), QStringList{"/more"});

        r.push(QStringLiteral("/bookings/42"));
        setSession(signedOut()); // no navigation by the caller
        QCOMPARE(r.path(), QStringLiteral("/login"));
        QVERIFY(!r.shellActive());
        QCOMPARE(paths(r.rootStack()), QStringList{"/login"});
        // Signing out has to empty every tab, or the next user would find the pages of the last
        // one.
        for (int i = 0; i < Router::tabCount; ++i)
            QVERIFY(r.tabStack(i).isEmpty());

        // Signing in again builds a fresh shell: the old stacks are gone.
        setSession(restoring());
        QCOMPARE(r.path(), QStringLiteral("/boot"));
        setSession(withBranch());
        QCOMPARE(r.path(), QStringLiteral("/home"));
        // The tab held "/more" before signing out. Now it is empty, because only the home tab has
        // been shown since.
        QCOMPARE(paths(r.tabStack(4)), QStringList{});
    }

    // The router does not remember the booking that was asked for. Each new session redirects the
    // page then on top, so "/login" leads to "/salon-select" and that leads to "/home".
    void deepLinkWhileSignedOutLandsOnHome()
    {
        Router &r = router(signedOut());
        // True means that the navigation went through, not that the requested path is the one
        // shown.
        QVERIFY(r.go(QStringLiteral("/bookings/77")));
        QCOMPARE(r.path(), QStringLiteral("/login"));
        setSession(noBranch());
        QCOMPARE(r.path(), QStringLiteral("/salon-select"));
        setSession(withBranch());
        QCOMPARE(r.path(), QStringLiteral("/home"));
    }

    // The limit lies between five and six redirects. The row named loop uses 1000 different paths
    // and repeats none, so looking for a repeated path would not stop it; counting does.
    void redirectLimit_data()
    {
        QTest::addColumn<int>("chain");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("one") << 1 << true;
        QTest::newRow("five") << 5 << true;
        QTest::newRow("six") << 6 << false;
        QTest::newRow("loop") << 1000 << false;
    }
    void redirectLimit()
    {
        // "/r<n>" redirects to "/r<n-1>" down to "/r0" = "/settings".
        QFETCH(int, chain);
        QFETCH(bool, arrives);
        Router &r = router(withBranch());
        r.setRedirect([](const RouteSession &, const QString &path) -> std::optional<QString> {
            // "/settings" does not start with "/r", so it gets no redirect and ends the chain.
            if (!path.startsWith(QLatin1String("/r")))
                return std::nullopt;
            // The number after "/r" is how many redirects are left. From "/r5" they go to "/r4",
            // "/r3", "/r2", "/r1" and "/settings": five steps, just within the limit. "/r6" would
            // need a sixth.
            const int n = path.mid(2).toInt();
            return n <= 1 ? QStringLiteral("/settings") : QStringLiteral("/r%1").arg(n - 1);
        });
        // A chain that is too long returns false and yet changes the page, to the not-found page.
        // That differs from an unusable id, which also returns false but leaves the page alone.
        QCOMPARE(r.go(QStringLiteral("/r%1").arg(chain)), arrives);
        if (arrives) {
            QCOMPARE(r.path(), QStringLiteral("/settings"));
            QVERIFY(r.rootStack().last().route);
        } else {
            QVERIFY(!r.rootStack().last().route); // the not-found page
        }
    }

    void queryAndExtraAreKept()
    {
        Router &r = router(withBranch());
        // The query is carried in three places that must agree: the location, the arguments given
        // to the screen, and the row a view reads.
        QVERIFY(r.go(QStringLiteral("/bookings?filter=today")));
        QCOMPARE(r.currentTab(), 1);
        QCOMPARE(r.location().query.value(QStringLiteral("filter")), QStringLiteral("today"));
        QCOMPARE(screenArguments(r.tabStack(1).first()).value("filter").toString(), QStringLiteral("today"));
        PageModel *bookings = r.tabPages(1);
        QCOMPARE(bookings->count(), 1);
        QCOMPARE(role(bookings, 0, PageModel::LocationRole).toString(), QStringLiteral("/bookings?filter=today"));

        // A new query keeps the page (its screen is updated, not rebuilt).
        const quint64 key = r.tabStack(1).first().key;
        // Both spies are set up after the first go, so they count only what the change of query
        // does: one row with new data and none removed.
        QSignalSpy changed(bookings, &PageModel::dataChanged);
        QSignalSpy removed(bookings, &PageModel::rowsRemoved);
        r.go(QStringLiteral("/bookings?filter=all"));
        QCOMPARE(r.tabStack(1).first().key, key);
        QCOMPARE(screenArguments(r.tabStack(1).first()).value("filter").toString(), QStringLiteral("all"));
        QCOMPARE(role(bookings, 0, PageModel::LocationRole).toString(), QStringLiteral("/bookings?filter=all"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(removed.count(), 0);
        r.go(QStringLiteral("/bookings"));
        // Without the query the argument is missing or invalid, not left at "all" from the
        // navigation before.
        QVERIFY(!screenArguments(r.tabStack(1).first()).value("filter").isValid());

        const QVariantMap item{{"label", "Gift cards"}, {"subtitle", "Soon"}};
        // The push is made from the bookings tab. It switches to the tab that owns the path and
        // puts that tab's first screen below the new page, so there is something to go back to.
        QVERIFY(r.push(QStringLiteral("/more/item"), item));
        QCOMPARE(r.currentTab(), 4);
        QCOMPARE(paths(r.tabStack(4)), (QStringList{"/more", "/more/item"}));
        // The extra value travels beside the location and is not part of its text; the screen
        // receives it as its item argument.
        QCOMPARE(r.tabStack(4).last().location.extra.toMap(), item);
        QCOMPARE(arguments(r.tabPages(4), 1).value("item").toMap(), item);
        QVERIFY(r.rootStack().isEmpty());

        // The redirect reads the path alone; its target carries no query.
        setSession(withBranch(false));
        // The target is taken as it is, so "?tab=invoices" does not follow to "/more".
        r.go(QStringLiteral("/subscription?tab=invoices"));
        QCOMPARE(r.location().uri(), QStringLiteral("/more"));
    }

    void tabStacksAreKept()
    {
        Router &r = router(withBranch());
        r.go(QStringLiteral("/more"));
        r.push(QStringLiteral("/more/item"));
        // A copy of the stack as it is now. Its keys are compared later to tell a page that was
        // kept from one built anew at the same path.
        const QList<Page> more = r.tabStack(4);
        r.go(QStringLiteral("/customers"));
        QCOMPARE(r.currentTab(), 3);
        r.goTab(0);
        QCOMPARE(r.path(), QStringLiteral("/home"));
        // Switching by tab shows the stack as it was left, with "/more/item" still on top. Calling
        // go with the tab's path, further down, cuts the stack back instead.
        r.goTab(4);
        QCOMPARE(r.path(), QStringLiteral("/more/item"));
        QCOMPARE(r.tabStack(4).size(), 2);
        QCOMPARE(r.tabStack(4).at(1).key, more.at(1).key);
        QCOMPARE(paths(r.tabStack(3)), QStringList{"/customers"});
        QVERIFY(r.tabStack(2).isEmpty()); // never shown, never built

        // A full-screen page above the shell leaves the tabs alone.
        r.push(QStringLiteral("/bookings/5"));
        QCOMPARE(r.path(), QStringLiteral("/bookings/5"));
        // Popping uncovers the tab that was current before, with its own stack still in place.
        QVERIFY(r.pop());
        QCOMPARE(r.path(), QStringLiteral("/more/item"));

        // Going to a tab path resets that tab's stack only.
        r.go(QStringLiteral("/customers"));
        r.go(QStringLiteral("/more"));
        QCOMPARE(paths(r.tabStack(4)), QStringList{"/more"});
        // The first page keeps its key, so the reset removes what lies above it and does not
        // rebuild it.
        QCOMPARE(r.tabStack(4).first().key, more.first().key);
        QCOMPARE(paths(r.tabStack(3)), QStringList{"/customers"});
    }

    void reTapReturnsToTheFirstScreen()
    {
        Router &r = router(withBranch());
        r.go(QStringLiteral("/bookings?filter=all"));
        const quint64 root = r.tabStack(1).first().key;
        r.go(QStringLiteral("/more"));
        r.push(QStringLiteral("/more/item"));
        r.push(QStringLiteral("/more/item"));
        // This tab is already current, so choosing it again drops both pushed pages. When another
        // tab is current, the same call only switches.
        r.goTab(4);
        QCOMPARE(paths(r.tabStack(4)), QStringList{"/more"});
        r.goTab(1);
        QCOMPARE(r.location().uri(), QStringLiteral("/bookings?filter=all")); // as it was left
        // The second choice also clears the query of the first screen, though nothing lies above
        // it. The page keeps its key and gets the plain "/bookings" as new data.
        r.goTab(1);
        QCOMPARE(r.location().uri(), QStringLiteral("/bookings"));
        QCOMPARE(r.tabStack(1).first().key, root);
    }

    void popHandsBackItsResult()
    {
        Router &r = router(withBranch());
        QVariant result;
        bool finished = false;
        // The coroutine runs as far as its wait inside this call, so the page is already on top in
        // the next line. result and finished are locals it writes to later, which is why the test
        // waits for each push to finish.
        awaitResult(&r, Location::parse(QStringLiteral("/payments/new")), &result, &finished);
        QCOMPARE(r.path(), QStringLiteral("/payments/new"));
        QVERIFY(r.canPop());
        QVERIFY(r.pop(QStringLiteral("saved")));
        QCOMPARE(r.path(), QStringLiteral("/home"));
        QVERIFY(!finished); // resumed on the next turn, not inside pop
        QTRY_VERIFY(finished);
        QCOMPARE(result.toString(), QStringLiteral("saved"));

        // A page that goes away without pop hands back nothing.
        finished = false;
        // Filled beforehand so that the check below proves the value was overwritten with an
        // invalid one, and not that nothing was written.
        result = QStringLiteral("stale");
        awaitResult(&r, Location::parse(QStringLiteral("/offers/new")), &result, &finished);
        // Going elsewhere removes the waiting page. The waiter must still be resumed, or a caller
        // would hang on a page that no longer exists.
        r.go(QStringLiteral("/calendar"));
        QTRY_VERIFY(finished);
        QVERIFY(!result.isValid());

        // Inside a tab's stack too.
        finished = false;
        awaitResult(&r, Location::parse(QStringLiteral("/more/item")), &result, &finished);
        // The page lies on the tab's stack and not above the shell, but pop takes it off and
        // delivers the number in the same way.
        QVERIFY(r.pop(42));
        QTRY_VERIFY(finished);
        QCOMPARE(result.toInt(), 42);

        // A refused push never shows and finishes at once.
        finished = false;
        result = 1;
        // The id is unusable, so no page is made that could later hand anything back. The wait has
        // to end by itself with an invalid value.
        awaitResult(&r, Location::parse(QStringLiteral("/bookings/null")), &result, &finished);
        QTRY_VERIFY(finished);
        QVERIFY(!result.isValid());

        QVERIFY(!r.pop()); // the More tab's first screen stays
        QVERIFY(!r.canPop());
    }

    void popOnTheLastPage()
    {
        Router &r = router(signedOut());
        QVERIFY(!r.canPop());
        QVERIFY(!r.pop());
        QCOMPARE(r.path(), QStringLiteral("/login"));

        // A screen gone to directly still has the tabs below it.
        setSession(withBranch());
        // The new session has already moved the router from "/login" to "/home", so the shell
        // exists before this page is put above it.
        QVERIFY(r.go(QStringLiteral("/settings")));
        QVERIFY(r.shellActive());
        // The root stack lists only the pages above the shell. One entry here therefore does not
        // mean a last page, and pop still succeeds.
        QCOMPARE(paths(r.rootStack()), QStringList{"/settings"});
        QVERIFY(r.pop());
        QCOMPARE(r.path(), QStringLiteral("/home"));
    }

    void unknownAndUnusablePaths()
    {
        Router &r = router(withBranch());
        r.go(QStringLiteral("/calendar"));
        // An unknown path is accepted and shown as a page without a route. It lies above the shell
        // like any other page, so popping it returns to the calendar.
        QVERIFY(r.go(QStringLiteral("/nowhere?x=1")));
        QCOMPARE(r.rootStack().size(), 1);
        QVERIFY(!r.rootStack().first().route);
        QVERIFY(r.pop());
        QCOMPARE(r.path(), QStringLiteral("/calendar"));

        // Set up after the navigation above, so it counts only the three refused calls. None may
        // report a change.
        QSignalSpy changes(&r, &Router::changed);
        QVERIFY(!r.push(QStringLiteral("/bookings/null")));
        QVERIFY(!r.go(QStringLiteral("/customers/")));
        // "%6Eull" decodes to "null", so the router refuses it just as the matcher does.
        QVERIFY(!r.push(QStringLiteral("/customers/%6Eull")));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(r.path(), QStringLiteral("/calendar"));
    }

    // What a view is told to show for a page: the screen file, its arguments
    // and whether it stands in the wide frame.
    void rowsDescribeTheirPages_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("screen"); // the file's name
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<bool>("framed");
        QTest::newRow("built screen") << "/notifications"
                                      << "NotificationsScreen.qml" << QVariantMap{} << true;
        // The screen gets the decoded id "a/b", while the row's location keeps "a%2Fb"; the two
        // must not be mixed up when a path is built from either.
        QTest::newRow("built screen, with an id") << "/customers/a%2Fb"
                                                  << "ClientDetailScreen.qml" << QVariantMap{{"clientId", "a/b"}} << true;
        QTest::newRow("built screen, unframed") << "/staff"
                                                << "StaffScreen.qml" << QVariantMap{} << false;
        // The not-found screen is told the path without its query, and it is framed although it
        // has no route.
        QTest::newRow("unknown path") << "/nowhere?x=1"
                                      << "NotFoundScreen.qml" << QVariantMap{{"path", "/nowhere"}} << true;
    }
    void rowsDescribeTheirPages()
    {
        QFETCH(QString, uri);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, expected);
        QFETCH(bool, framed);
        Router &r = router(withBranch());
        // Gives the customers tab its first page, which the last two checks need, and puts the
        // shell below the page pushed next.
        r.go(QStringLiteral("/customers"));
        QVERIFY(r.push(uri));
        // Unlike rootStack(), this model has a row for the shell, so row 1 here is the first entry
        // there.
        const PageModel *pages = r.pages();
        // The shell first, then the pushed page.
        QCOMPARE(pages->count(), 2);
        QCOMPARE(screenFile(pages, 0), QStringLiteral("qrc:/Quilvane/core/shell/AppShell.qml"));
        QCOMPARE(role(pages, 0, PageModel::FramedRole).toBool(), false);
        QVERIFY2(screenFile(pages, 1).startsWith(QLatin1String("qrc:/Quilvane/")), qPrintable(screenFile(pages, 1)));
        // Only the start and the file name are compared, so a screen may move between folders of
        // the module without a change here.
        QVERIFY2(screenFile(pages, 1).endsWith(QLatin1Char('/') + screen), qPrintable(screenFile(pages, 1)));
        QCOMPARE(arguments(pages, 1), expected);
        QCOMPARE(role(pages, 1, PageModel::FramedRole).toBool(), framed);
        QCOMPARE(role(pages, 1, PageModel::LocationRole).toString(), uri);
        // The key ties a row to its page in the stack; it is how a page is known again when its
        // location or arguments change.
        QCOMPARE(role(pages, 1, PageModel::KeyRole).toULongLong(), r.rootStack().last().key);
        // Tab screens are never framed by their page: the shell frames its content.
        QCOMPARE(r.tabPages(3)->count(), 1);
        QCOMPARE(role(r.tabPages(3), 0, PageModel::FramedRole).toBool(), false);
    }

    // Every route whose screen is built names a file that exists; a route
    // marked not built has no file yet (otherwise its screen would never show).
    void everyScreenFileExists()
    {
        QStringList missing;
        QStringList builtButMarkedNot;
        // Looked up by bare file name, since a route not yet built is searched for by its screen
        // name wherever the file may lie.
        QHash<QString, QString> moduleFiles; // file name -> path in the module
        QDirIterator it(QStringLiteral(":/Quilvane"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            moduleFiles.insert(QFileInfo(file).fileName(), file);
        }
        // Guards the search itself. With no resources found the map would be empty, and the check
        // for routes wrongly marked as not built would pass without having looked at anything.
        QVERIFY(moduleFiles.contains(QStringLiteral("RoutePage.qml")));
        const RouteTable table = appRouteTable();
        for (const auto &route : table.routes()) {
            // A built route must have a file at its exact path. One not built must have no file of
            // its screen's name anywhere in the module.
            if (route->isBuilt()) {
                if (!QFile::exists(QStringLiteral(":/Quilvane/") + route->screenPath))
                    missing << route->pattern + QStringLiteral(" -> ") + route->screenPath;
            } else if (moduleFiles.contains(route->screenName + QStringLiteral(".qml"))) {
                builtButMarkedNot << route->pattern + QStringLiteral(" -> ")
                        + moduleFiles.value(route->screenName + QStringLiteral(".qml"));
            }
        }
        // Both lists are filled before either is checked, so a failure names every route in its
        // list and not just the first.
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("screen files missing: ") + missing.join(QStringLiteral(", "))));
        QVERIFY2(builtButMarkedNot.isEmpty(),
                 qPrintable(QStringLiteral("routes marked not built whose screen exists: ")
                            + builtButMarkedNot.join(QStringLiteral(", "))));
    }

    // A stack's new pages reach its model as the least change: the pages kept
    // at the bottom stay rows (reporting new data), the others are removed and
    // the new ones inserted, never a reset.
    void pageModelAppliesTheDifference_data()
    {
        QTest::addColumn<QList<int>>("before"); // keys; a negative key: same page, new data
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first page") << QList<int>{} << QList<int>{1} << QStringList{"insert 0-0"};
        QTest::newRow("push") << QList<int>{1} << QList<int>{1, 2} << QStringList{"insert 1-1"};
        QTest::newRow("push two") << QList<int>{1} << QList<int>{1, 2, 3} << QStringList{"insert 1-2"};
        QTest::newRow("pop") << QList<int>{1, 2} << QList<int>{1} << QStringList{"remove 1-1"};
        QTest::newRow("pop to first") << QList<int>{1, 2, 3} << QList<int>{1} << QStringList{"remove 1-2"};
        // The page below stays a row. The old top is removed before the new one is inserted, both
        // at row 1, so the two are not in the model together.
        QTest::newRow("replace top") << QList<int>{1, 2} << QList<int>{1, 3} << QStringList{"remove 1-1", "insert 1-1"};
        QTest::newRow("replace all") << QList<int>{1} << QList<int>{2} << QStringList{"remove 0-0", "insert 0-0"};
        QTest::newRow("clear") << QList<int>{1, 2} << QList<int>{} << QStringList{"remove 0-1"};
        QTest::newRow("new arguments in place") << QList<int>{1} << QList<int>{-1} << QStringList{"data 0-0"};
        // New data for the kept rows is reported before the removal.
        QTest::newRow("new arguments, then pop") << QList<int>{1, 2} << QList<int>{-1} << QStringList{"data 0-0", "remove 1-1"};
        QTest::newRow("nothing changed") << QList<int>{1, 2} << QList<int>{1, 2} << QStringList{};
        // Rows are kept only up to the first different key. From 1, 2, 3 to 1, 4, 3 that leaves
        // row 0; page 3 is removed and inserted again although its key is in both lists.
        QTest::newRow("a middle page changed")
            << QList<int>{1, 2, 3} << QList<int>{1, 4, 3} << QStringList{"remove 1-2", "insert 1-2"};
    }
    void pageModelAppliesTheDifference()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(QStringList, expected);
        // Builds rows from keys. 1 and -1 give the same key and location but version 1 and version
        // 2, which is how a row says "same page, new arguments".
        const auto rows = [](const QList<int> &keys) {
            QList<PageRow> out;
            for (const int key : keys) {
                PageRow row;
                row.key = quint64(std::abs(key));
                row.location = QStringLiteral("/p%1").arg(std::abs(key));
                row.arguments = {{QStringLiteral("version"), key < 0 ? 2 : 1}};
                out.append(row);
            }
            return out;
        };
        PageModel model;
        // Filled before anything is connected, so these first inserts are not recorded.
        model.apply(rows(before));
        QStringList seen;
        // All three handlers append to one list, so the comparison covers the order of the signals
        // as well as their ranges.
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex &, int first, int last) { seen << QStringLiteral("insert %1-%2").arg(first).arg(last); });
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [&](const QModelIndex &, int first, int last) { seen << QStringLiteral("remove %1-%2").arg(first).arg(last); });
        connect(&model, &QAbstractItemModel::dataChanged, this, [&](const QModelIndex &from, const QModelIndex &to) {
            seen << QStringLiteral("data %1-%2").arg(from.row()).arg(to.row());
        });
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy counts(&model, &PageModel::countChanged);
        model.apply(rows(after));
        QCOMPARE(seen, expected);
        QCOMPARE(resets.count(), 0);
        // The count is reported once for a whole change, and only if it differs in the end.
        // "replace top" goes from 2 rows to 2 and reports nothing, though a row was removed and
        // one inserted; "push two" goes from 1 to 3 and reports once.
        QCOMPARE(counts.count(), before.size() == after.size() ? 0 : 1);
        // Whatever the steps were, the model must end with exactly the new rows, arguments
        // included.
        QCOMPARE(model.rows(), rows(after));
    }

    // The tabs come from the route table: path, label in the language in
    // force, the outlined and the filled icon, and the stack's page model.
    void tabsComeFromTheRouteTable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("en") << "en" << QStringList{"Home", "Bookings", "Calendar", "Clients", "More"};
        QTest::newRow("el") << "el"
                            << QStringList{QString::fromUtf8("Αρχική"), QString::fromUtf8("Κρατήσεις"),
                                           QString::fromUtf8("Ημερολόγιο"), QString::fromUtf8("Πελάτες"),
                                           QString::fromUtf8("Περισσότερα")};
        QTest::newRow("sq") << "sq"
                            << QStringList{"Ballina", "Rezervimet", "Kalendari", QString::fromUtf8("Klientët"),
                                           QString::fromUtf8("Më shumë")};
    }
    void tabsComeFromTheRouteTable()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, labels);
        Router &r = router(withBranch());
        TabModel *tabs = r.tabs();
        // Has to be listening before the language changes, as the signal is expected during that
        // call.
        QSignalSpy relabelled(tabs, &TabModel::labelsChanged);
        qv::Translations::instance().setLanguage(language);
        // The language is shared by the whole program. The guard sets it back even when a check
        // fails and leaves the function early, so the next test starts in English.
        auto restore = qScopeGuard([] { qv::Translations::instance().setLanguage(QStringLiteral("en")); });
        // The row for "en" sets the language already in force, so no new labels may be reported;
        // the other two must report them.
        QCOMPARE(relabelled.isEmpty(), language == QLatin1String("en"));
        QCOMPARE(tabs->labels(), labels);

        const QStringList paths{"/home", "/bookings", "/calendar", "/customers", "/more"};
        const QStringList icons{"home", "event_note", "calendar_month", "people", "menu"};
        QCOMPARE(tabs->rowCount(), Router::tabCount);
        for (int i = 0; i < Router::tabCount; ++i) {
            const QModelIndex at = tabs->index(i);
            QCOMPARE(tabs->data(at, TabModel::PathRole).toString(), paths.at(i));
            QCOMPARE(tabs->data(at, TabModel::LabelRole).toString(), labels.at(i));
            QCOMPARE(tabs->data(at, TabModel::IconRole).toString(), icons.at(i));
            // Both icon roles carry the same name, so a view cannot tell the selected look from
            // the name alone.
            QCOMPARE(tabs->data(at, TabModel::SelectedIconRole).toString(), icons.at(i));
            // Compares pointers: a view must get the very model the router updates for this tab.
            QCOMPARE(tabs->data(at, TabModel::PagesRole).value<PageModel *>(), r.tabPages(i));
            QCOMPARE(r.tabPath(i), paths.at(i));
        }
    }

    // A route sent by the server lands in one of three ways: pushed over the current page, gone to
    // in its place, or replaced by "/home" when it cannot be opened.
    void serverRoutes_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("lands");
        QTest::addColumn<bool>("pushed");
        QTest::newRow("booking") << "/bookings/12"
                                 << "/bookings/12" << true;
        QTest::newRow("new booking") << "/bookings/new"
                                     << "/bookings/new" << true;
        QTest::newRow("payment") << "/payments/new"
                                 << "/payments/new" << true;
        QTest::newRow("reviews") << "/reviews"
                                 << "/reviews" << true;
        QTest::newRow("clients tab") << "/customers"
                                     << "/customers" << false;
        QTest::newRow("bookings tab") << "/bookings"
                                      << "/bookings" << false;
        QTest::newRow("bookings filter") << "/bookings?filter=today"
                                         << "/bookings?filter=today" << false;
        QTest::newRow("inquiries") << "/inquiries"
                                   << "/inquiries" << false;
        // Gone to and not pushed, unlike a booking's detail, so the notifications page is no
        // longer below it.
        QTest::newRow("client detail") << "/customers/3"
                                       << "/customers/3" << false;
        // Falls back to "/home" here, where go with an unknown path would show the not-found page.
        QTest::newRow("unknown") << "/promo/2024"
                                 << "/home" << false;
        QTest::newRow("null booking") << "/bookings/null"
                                      << "/home" << false;
        QTest::newRow("empty booking") << "/bookings/"
                                       << "/home" << false;
        QTest::newRow("other site") << "https://example.com/bookings/1"
                                    << "/home" << false;
        QTest::newRow("no slash") << "bookings/1"
                                  << "/home" << false;
        // Starts with a slash like a path of the app but names a host, so it must not be read as
        // "/home" with something in front.
        QTest::newRow("scheme relative") << "//example.com/home"
                                         << "/home" << false;
        QTest::newRow("sign-in screen") << "/login"
                                        << "/home" << false;
        QTest::newRow("empty") << ""
                               << "/home" << false;
    }
    void serverRoutes()
    {
        QFETCH(QString, route);
        QFETCH(QString, lands);
        QFETCH(bool, pushed);
        Router &r = router(withBranch());
        // One page above the shell to begin with, so the depth of the stack afterwards tells a
        // push from a go.
        r.go(QStringLiteral("/notifications"));
        QCOMPARE(r.rootStack().size(), 1);
        r.openServerRoute(route);
        QCOMPARE(r.location().uri(), lands);
        // A push leaves the notifications page below the new one. Otherwise at most one page is
        // left above the shell: none for a tab, one for a full-screen page.
        if (pushed)
            QCOMPARE(paths(r.rootStack()), (QStringList{"/notifications", lands}));
        else
            QCOMPARE(r.rootStack().size() <= 1, true);
        // Being known and being opened differ for two rows: "/login" and the empty text, which
        // Location::parse reads as "/boot", are known although opening them ends on "/home".
        QCOMPARE(r.isKnownRoute(route), lands == route || route == QLatin1String("/login") || route.isEmpty());
    }

    void signInFlowDropsTheShell()
    {
        Router &r = router(withBranch());
        r.go(QStringLiteral("/customers"));
        QVERIFY(r.shellActive());
        // Branch choice again (e.g. a redirect chain in tests) takes the tabs away.
        r.setRedirect([](const RouteSession &, const QString &) { return std::optional<QString>(); });
        // With a branch the usual rules would turn this path into "/home". The redirect set above
        // returns nothing for any path, so the page can be reached.
        r.go(QStringLiteral("/salon-select"));
        QVERIFY(!r.shellActive());
        // A single row means that the shell's row has gone as well; a page pushed above the shell
        // would make two.
        QCOMPARE(r.pages()->count(), 1);
        QVERIFY(r.tabStack(3).isEmpty());
        // The tab's model must be emptied together with its stack, or a view would go on showing
        // pages the router no longer has.
        QCOMPARE(r.tabPages(3)->count(), 0);
    }
};

QV_TEST_MAIN(RouterTest)
#include "tst_router.moc"
