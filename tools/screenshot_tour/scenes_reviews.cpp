/*
 * Builds screenshot scenes for the "/reviews" and "/inquiries" routes, each as a pair of
 * callbacks. The first stores a session and, where needed, rewrites the service's seed data; the
 * second drives the running app to the wanted state and reports failure through a bool and an
 * error text. The second relies on what the first left in the seed, so they must run in that
 * order.
 */
#include "scenes_reviews.h"

#include "app_harness.h"

#include <QQuickView>
#include <QtTest/QtTest>

namespace qv::shots {

namespace {

using qv::test::AppHarness;
using qv::test::SeedInquiry;
using qv::test::SeedReview;

// Waits for the route first, then for the item; an empty string skips that check. On failure the
// text says where the app actually was, and `error` is written without a null check, so callers
// must pass a valid pointer.
bool reach(AppHarness &app, const QString &route, const QString &item, QString *error)
{
    if (!route.isEmpty() && !app.waitForRoute(route)) {
        *error = QStringLiteral("the app is on \"%1\", not \"%2\"").arg(app.route(), route);
        return false;
    }
    if (!item.isEmpty() && !app.waitFor(item)) {
        *error = QStringLiteral("\"%1\" did not show on \"%2\"").arg(item, app.route());
        return false;
    }
    return true;
}

bool open(AppHarness &app, const QString &path, const QString &item, QString *error)
{
    // The push goes out only once the app has arrived at "/home"; the empty item means that no
    // element is awaited there.
    if (!reach(app, QStringLiteral("/home"), QString(), error))
        return false;
    app.router().push(path);
    // The pushed path is also the route waited for, so it must be spelled the way the app reports
    // its route.
    if (!reach(app, path, item, error))
        return false;
    QTest::qWait(600); // the cards' entrance
    // Parks the pointer 2 px from the left and bottom edges, e.g. (2, 798) in a view 800 high,
    // away from the content.
    QTest::mouseMove(&app.view(), QPoint(2, app.view().height() - 2));
    return true;
}

Scene scene(const char *name, QSize size, std::function<void(AppHarness &, const QString &)> prepare,
            std::function<bool(AppHarness &, QString *)> show)
{
    Scene s;
    // Names are read as Latin-1, so keep them ASCII.
    s.name = QString::fromLatin1(name);
    s.size = size;
    s.prepare = std::move(prepare);
    s.show = std::move(show);
    return s;
}

// Reviews as a salon in the three countries would get them: names and
// comments in the clients' own languages, one hidden from the site, one
// without a comment, and a name long enough to be cut.
void seedReviews(AppHarness &app)
{
    struct R {
        const char *name;
        int rating;
        const char *comment;
        bool visible;
        int daysAgo;
    };
    static const R reviews[] = {
        {"Ελένη Οικονόμου", 5, "Υπέροχη εξυπηρέτηση, η Μαρία είναι καταπληκτική!", true, 0},
        {"Era Shehu", 4, "Shërbim i shkëlqyer, do të kthehem përsëri.", true, 1},
        {"Sarah Mitchell", 3, "Lovely salon, a little wait at the desk.", false, 3},
        {"Παναγιώτης Αθανασίου-Σταυρίδης του Κωνσταντίνου", 5, "", true, 6},
        {"Klea Dervishi", 4, "Ambient shumë i këndshëm dhe staf i sjellshëm.", true, 12},
    };
    auto &seed = app.service().seed();
    seed.reviews.clear();
    // Ids follow table order, 801 to 805. reviewsDeletedScene clicks the delete button of 802, the
    // second row, so reordering the rows changes which review it removes.
    int id = 801;
    for (const R &r : reviews) {
        SeedReview review;
        review.id = id++;
        review.branchId = 1;
        // The table holds UTF-8 bytes; decoding them as Latin-1 would garble the Greek and
        // Albanian text.
        review.clientName = QString::fromUtf8(r.name);
        review.rating = r.rating;
        review.comment = QString::fromUtf8(r.comment);
        review.visible = r.visible;
        // Times count back from the seed's own `now`, not the system clock, with one more hour
        // taken off: 0 days gives one hour before `now`, 12 days gives 12 days and one hour.
        review.createdAt = seed.now.addDays(-r.daysAgo).addSecs(-3600);
        seed.reviews.append(review);
    }
}

void signedIn(AppHarness &app) { app.storeSession(app.service().ownerEmail(), QStringLiteral("1")); }

} // namespace

Scene reviewsListScene(const char *name, QSize size)
{
    return scene(
        name, size,
        [](AppHarness &app, const QString &) {
            signedIn(app);
            seedReviews(app);
        },
        [](AppHarness &app, QString *error) {
            return open(app, QStringLiteral("/reviews"), QStringLiteral("reviewCard"), error);
        });
}

Scene reviewsAddSheetScene(const char *name, QSize size)
{
    return scene(
        name, size,
        [](AppHarness &app, const QString &) {
            signedIn(app);
            seedReviews(app);
        },
        [](AppHarness &app, QString *error) {
            if (!open(app, QStringLiteral("/reviews"), QStringLiteral("reviewCard"), error))
                return false;
            app.click(QStringLiteral("addReviewButton"));
            // The empty route skips the route check, so only the sheet's name field is awaited
            // before typing starts.
            if (!reach(app, QString(), QStringLiteral("addReviewName"), error))
                return false;
            app.typeInto(QStringLiteral("addReviewName"), QStringLiteral("Nora K"));
            app.click(QStringLiteral("addReviewStar4"));
            QTest::qWait(400);
            QTest::mouseMove(&app.view(), QPoint(2, 2));
            return true;
        });
}

Scene reviewsDeletedScene(const char *name, QSize size)
{
    return scene(
        name, size,
        [](AppHarness &app, const QString &) {
            signedIn(app);
            seedReviews(app);
        },
        [](AppHarness &app, QString *error) {
            if (!open(app, QStringLiteral("/reviews"), QStringLiteral("reviewCard"), error))
                return false;
            // The number in the item name is an id assigned by seedReviews.
            app.click(QStringLiteral("reviewDelete_802"));
            if (!reach(app, QString(), QStringLiteral("snackAction"), error))
                return false;
            QTest::qWait(400);
            QTest::mouseMove(&app.view(), QPoint(2, 2));
            return true;
        });
}

Scene reviewsEmptyScene(const char *name, QSize size)
{
    return scene(
        name, size,
        [](AppHarness &app, const QString &) {
            signedIn(app);
            // Must empty the list before the scene is shown, since it then waits for the
            // empty-state item instead of a card.
            app.service().seed().reviews.clear();
        },
        [](AppHarness &app, QString *error) {
            return open(app, QStringLiteral("/reviews"), QStringLiteral("reviewsEmpty"), error);
        });
}

Scene inquiriesListScene(const char *name, QSize size)
{
    // Adds no inquiries of its own, so the cards come from the service's default seed, which must
    // hold at least one.
    return scene(
        name, size, [](AppHarness &app, const QString &) { signedIn(app); },
        [](AppHarness &app, QString *error) {
            return open(app, QStringLiteral("/inquiries"), QStringLiteral("inquiryCard"), error);
        });
}

Scene inquiriesEmptyScene(const char *name, QSize size)
{
    return scene(
        name, size,
        [](AppHarness &app, const QString &) {
            signedIn(app);
            app.service().seed().inquiries.clear();
        },
        [](AppHarness &app, QString *error) {
            return open(app, QStringLiteral("/inquiries"), QStringLiteral("inquiriesEmpty"), error);
        });
}

} // namespace qv::shots
