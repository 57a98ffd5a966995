/*
 * Builds the list of scenes that a screenshot tour photographs. A scene is either a plain QML page
 * with a size, or a pair of callbacks: one prepares a test harness (stored session, seeded data,
 * scripted replies), the other drives the running app to the wanted screen. The drive callbacks
 * are put together from the small helpers below, which wait for a route and a named item, act, and
 * report a failure through an error string and a false result. Scenes share no variables of their
 * own; what a prepare step sets up reaches its show step through the harness. The order in the
 * list is the tour order, and the lists of other modules are appended at the end.
 */
#include "scenes.h"
#include "scenes_integrations.h"
#include "scenes_reviews.h"

#include "app_harness.h"

#include "core/utils/detached.h"
#include "features/notifications/presentation/notification_prompt_presenter.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest/QtTest>

namespace qv::shots {

namespace {

using qv::test::AppHarness;
using qv::test::ScriptedReply;
using qv::test::SeedNotification;

// The application scenes' steps.

// The owner has signed in before; with a branch id the app opens on "/home",
// without one on the branch choice.
void signedIn(AppHarness &app, const QString &branchId) { app.storeSession(app.service().ownerEmail(), branchId); }

// A reply after `delayMs`, or a failure with the service's message.
ScriptedReply delayed(int delayMs)
{
    // Only the delay is set, so status and the rest keep their defaults and the normal answer
    // simply comes late. With delayed(3000) the caller has about three seconds in which the
    // loading state can be pictured.
    ScriptedReply reply;
    reply.delayMs = delayMs;
    return reply;
}

// The failing counterpart of delayed(): the reply carries status 500 and a message. It is scripted
// for one path at a time, so the other calls the app makes still succeed and it can get as far as
// the screen under test.
ScriptedReply serverError()
{
    ScriptedReply reply;
    reply.status = 500;
    reply.message = QStringLiteral("Server Error");
    return reply;
}

// The wait that the other helpers are built on. An empty route or an empty item skips that half of
// the check, so reach(app, QString(), "x", error) waits for an item on whatever screen is open,
// and an empty item waits for the route alone. The error string is written only on failure, and
// must not be null.
bool reach(AppHarness &app, const QString &route, const QString &item, QString *error)
{
    // The route comes first: an item is looked for only once the app is on the right screen, and a
    // failure then tells a wrong screen from a missing item.
    if (!route.isEmpty() && !app.waitForRoute(route)) {
        *error = QStringLiteral("the app is on \"%1\", not \"%2\"").arg(app.route(), route);
        return false;
    }
    // The message names the route the app is on at the time of the failure, which need not be the
    // one asked for when the caller passed an empty route.
    if (!item.isEmpty() && !app.waitFor(item)) {
        *error = QStringLiteral("\"%1\" did not show on \"%2\"").arg(item, app.route());
        return false;
    }
    return true;
}

// Notices as the service would send them to a user of that language: one
// unread and one read of each type.
QList<SeedNotification> notices(const QString &language, int bookingId)
{
    // Plain pointers to string literals, which live as long as the program, so the static table
    // below can hold them without owning anything.
    struct Text {
        const char *title, *body, *time;
    };
    // Built once, on the first call, and keyed by language code. The order of the rows is part of
    // the data: type and route are chosen by position further down, so row 0 has to be a booking
    // text, row 1 a payment, row 2 a review, row 3 something else, and rows 4 to 7 repeat that
    // cycle. A new language needs the same eight rows in the same order.
    static const QHash<QString, QList<Text>> texts{
        {QStringLiteral("en"),
         {{"New booking", "Maria Papadopoulou booked Balayage for tomorrow at 11:00.", "5 minutes ago"},
          {"Payment received", "€120 for Balayage was paid online.", "20 minutes ago"},
          {"New review", "Era Shehu left 5 stars: “Excellent service, I will be back!”", "1 hour ago"},
          {"Your weekly summary is ready", "38 bookings and €2,940 in revenue this week.", "3 hours ago"},
          {"Booking cancelled", "Giannis Nikolaou cancelled Thursday's appointment at 17:30.", "Yesterday"},
          {"Gift card sold", "Tom Baker bought a €50 gift card online.", "Yesterday"},
          {"New review", "Sofia K. left 4 stars: “Lovely colour, a short wait.”", "2 days ago"},
          {"Plan renewal", "Your Pro plan renews on the 1st of the month.", "3 days ago"}}},
        {QStringLiteral("el"),
         {{"Νέα κράτηση", "Η Μαρία Παπαδοπούλου έκλεισε Balayage για αύριο στις 11:00.", "πριν από 5 λεπτά"},
          {"Λήψη πληρωμής", "Πληρώθηκαν online 120 € για Balayage.", "πριν από 20 λεπτά"},
          {"Νέα αξιολόγηση", "Η Era Shehu έδωσε 5 αστέρια: «Εξαιρετική εξυπηρέτηση, θα ξανάρθω!»", "πριν από 1 ώρα"},
          {"Η εβδομαδιαία σύνοψη είναι έτοιμη", "38 κρατήσεις και έσοδα 2.940 € αυτή την εβδομάδα.", "πριν από 3 ώρες"},
          {"Ακύρωση κράτησης", "Ο Γιάννης Νικολάου ακύρωσε το ραντεβού της Πέμπτης στις 17:30.", "Χθες"},
          {"Πώληση δωροκάρτας", "Ο Tom Baker αγόρασε online δωροκάρτα 50 €.", "Χθες"},
          {"Νέα αξιολόγηση", "Η Σοφία Κ. έδωσε 4 αστέρια: «Υπέροχο χρώμα, λίγη αναμονή.»", "πριν από 2 ημέρες"},
          {"Ανανέωση πακέτου", "Το πακέτο Pro ανανεώνεται την 1η του μήνα.", "πριν από 3 ημέρες"}}},
        {QStringLiteral("sq"),
         {{"Rezervim i ri", "Maria Papadopoulou rezervoi Balayage për nesër në 11:00.", "5 minuta më parë"},
          {"Pagesa u mor", "120 € për Balayage u paguan online.", "20 minuta më parë"},
          {"Vlerësim i ri", "Era Shehu la 5 yje: “Shërbim i shkëlqyer, do të kthehem!”", "1 orë më parë"},
          {"Përmbledhja javore është gati", "38 rezervime dhe 2.940 € të ardhura këtë javë.", "3 orë më parë"},
          {"Rezervimi u anulua", "Giannis Nikolaou anuloi takimin e së enjtes në 17:30.", "Dje"},
          {"U shit një kartë dhuratë", "Tom Baker bleu online një kartë dhuratë 50 €.", "Dje"},
          {"Vlerësim i ri", "Sofia K. la 4 yje: “Ngjyrë e bukur, pak pritje.”", "2 ditë më parë"},
          {"Rinovimi i planit", "Plani juaj Pro rinovohet më 1 të muajit.", "3 ditë më parë"}}},
    };
    // Parallel to the routes below: one index, the row number modulo 4, picks from both lists, so
    // an entry added to or moved in one must be matched in the other and in the texts.
    const QStringList types{QStringLiteral("booking"), QStringLiteral("order"), QStringLiteral("review"),
                            QStringLiteral("other")};
    // Not static, unlike the texts, because the first route holds the booking id of this call:
    // with bookingId 12 it is "/bookings/12". The empty last entry gives the "other" notices no
    // screen to open.
    const QStringList routes{QStringLiteral("/bookings/%1").arg(bookingId), QStringLiteral("/payments/new"),
                             QStringLiteral("/reviews"), QString()};
    // A language without texts falls back to English. On a const QHash operator[] inserts nothing
    // and returns a copy; binding that copy to the const reference keeps it alive until the
    // function ends.
    const QList<Text> &list = texts.contains(language) ? texts[language] : texts[QStringLiteral("en")];
    QList<SeedNotification> out;
    // For example i = 5 gives id 6, type "order" (5 % 4 = 1), the gift card text, the route
    // "/payments/new" and a read notice.
    for (int i = 0; i < list.size(); ++i) {
        SeedNotification notice;
        // Ids start at 1 and follow the order of the rows, so they are unique within one list.
        notice.id = i + 1;
        notice.type = types[i % 4];
        // The literals hold Greek, Albanian and the euro sign as UTF-8 bytes, so they must be
        // decoded as UTF-8; fromLatin1, which is enough for the scene names, would garble them.
        notice.title = QString::fromUtf8(list[i].title);
        notice.body = QString::fromUtf8(list[i].body);
        notice.timeLabel = QString::fromUtf8(list[i].time);
        notice.route = routes[i % 4];
        // Rows 0 to 3 are unread and 4 to 7 read. With four types and eight rows each type lands
        // once on either side; a different number of rows would upset that balance.
        notice.unread = i < 4;
        out.append(notice);
    }
    return out;
}

// The pointer leaves what it clicked, so no hover shade shows in the picture.
void restPointer(AppHarness &app) { QTest::mouseMove(&app.view(), QPoint(2, app.view().height() - 2)); }

// The Clients tab, its list shown (optionally searched).
bool openClients(AppHarness &app, const QString &search, QString *error)
{
    // Waiting for Home first lets the start-up navigation finish, so that the jump below starts
    // from a settled app. The scene must therefore have stored a session with a branch id, or this
    // wait fails.
    if (!reach(app, QStringLiteral("/home"), QString(), error))
        return false;
    app.router().go(QStringLiteral("/customers"));
    if (!reach(app, QStringLiteral("/customers"), QStringLiteral("clientsList"), error))
        return false;
    // The list item can be there while its placeholder still is, so the end of loading is read
    // from the placeholder's absence. qWaitFor keeps the event loop running, returns as soon as
    // the condition holds and gives up after 5 seconds.
    if (!QTest::qWaitFor([&app] { return app.find(QStringLiteral("clientsSkeleton")) == nullptr; }, 5000)) {
        *error = QStringLiteral("the clients list is still loading");
        return false;
    }
    // The search is typed only after loading, so it works on a full list. The fixed wait gives the
    // filter time to act; whether anything matched is left to the caller, as the empty-search
    // scene does by waiting for its own item.
    if (!search.isEmpty()) {
        app.typeInto(QStringLiteral("clientsSearch"), search);
        QTest::qWait(600);
    }
    QTest::qWait(900); // the cards' entrance
    restPointer(app);
    return true;
}

// A client with notes and visits, opened from the list.
bool openClientDetail(AppHarness &app, QString *error)
{
    // Going through the list first leaves it beneath the pushed profile, and brings its waits for
    // Home and for the loaded clients along.
    if (!openClients(app, QString(), error))
        return false;
    // Takes the first client with notes, so the notes part of the profile has something to show.
    // The seed has to contain one: with no match the id stays empty and the path names no client.
    QString id;
    for (const auto &c : app.service().seed().clients)
        if (!c.notes.isEmpty()) {
            id = QString::number(c.id);
            break;
        }
    app.router().push(QStringLiteral("/customers/") + id);
    // The expected route includes the id, so this confirms that the chosen client opened and not
    // merely some profile.
    if (!reach(app, QStringLiteral("/customers/") + id, QStringLiteral("bookAppointmentButton"), error))
        return false;
    QTest::qWait(400);
    restPointer(app);
    return true;
}

// The new-client form, filled in, the e-mail refused by the service.
bool openAddClient(AppHarness &app, bool refused, QString *error)
{
    // Either variant fills the same four fields; `refused` changes only the e-mail text and
    // whether the form is sent.
    if (!openClients(app, QString(), error))
        return false;
    app.click(QStringLiteral("addClientButton"));
    if (!reach(app, QStringLiteral("/customers/new"), QStringLiteral("saveClientButton"), error))
        return false;
    app.typeInto(QStringLiteral("clientNameField"), QStringLiteral("Ελένη Σταυρίδου"));
    app.typeInto(QStringLiteral("clientPhoneField"), QStringLiteral("+30 694 555 0192"));
    // The refused variant types an address without an at sign. The other one is well formed, but
    // it is never submitted, so it only has to look right.
    app.typeInto(QStringLiteral("clientEmailField"),
                 refused ? QStringLiteral("eleni-at-mail") : QStringLiteral("eleni@mail.gr"));
    app.typeInto(QStringLiteral("clientNoteField"), QStringLiteral("Prefers mornings · Προτιμά πρωινά"));
    // Only the refused case presses Save. The plain case stops at a filled, unsent form, so it
    // adds no client to the service's data. The wait after the click leaves time for the answer to
    // come back and the field error to be drawn.
    if (refused) {
        app.click(QStringLiteral("saveClientButton"));
        QTest::qWait(1200);
    }
    restPointer(app);
    return true;
}

// The Calendar tab on today, the busiest staff filter off, once `item`
// (the day's timeline, or its empty or failed state) shows.
bool openCalendarOn(AppHarness &app, const QString &item, QString *error)
{
    // The caller names the item that proves its state, so a normal day, an empty one and a failed
    // load share the same path and differ only in what the scene's prepare step scripted.
    if (!reach(app, QStringLiteral("/home"), QString(), error))
        return false;
    app.router().go(QStringLiteral("/calendar"));
    if (!reach(app, QStringLiteral("/calendar"), item, error))
        return false;
    // A fixed pause for the screen to settle after the item appears; nothing is polled here, so a
    // longer entrance animation would need a longer wait.
    QTest::qWait(700);
    restPointer(app);
    return true;
}

// Fixes the item to the day's timeline. That leaves the two-argument signature a scene's show
// callback needs, so the function can be passed by address without a lambda.
bool openCalendar(AppHarness &app, QString *error)
{
    return openCalendarOn(app, QStringLiteral("calendarTimelineCard"), error);
}

// The Bookings tab on a filter, its list shown.
bool openBookings(AppHarness &app, const QString &filter, QString *error)
{
    // As with the clients, Home must be reached first, so the stored session needs a branch id.
    if (!reach(app, QStringLiteral("/home"), QString(), error))
        return false;
    // The filter travels in the query, for example "/bookings?filter=today", while the wait that
    // follows is for the plain path "/bookings".
    app.router().go(QStringLiteral("/bookings?filter=") + filter);
    if (!reach(app, QStringLiteral("/bookings"), QStringLiteral("bookingsList"), error))
        return false;
    // Same rule as for the clients: a visible list does not yet mean loaded rows, so the
    // placeholder must be gone within 5 seconds.
    if (!QTest::qWaitFor([&app] { return app.find(QStringLiteral("bookingsSkeleton")) == nullptr; }, 5000)) {
        *error = QStringLiteral("the bookings list is still loading");
        return false;
    }
    QTest::qWait(900); // the cards' entrance
    restPointer(app);
    return true;
}

// An upcoming booking with a note, opened from the list.
bool openBookingDetail(AppHarness &app, QString *error)
{
    if (!reach(app, QStringLiteral("/home"), QString(), error))
        return false;
    // There is no break, so the last confirmed booking that starts after the service's clock wins.
    // This goes with the narrow detail scene, which writes its note on the last confirmed booking
    // of the seed; both pick the same one as long as that booking lies in the future. At least one
    // such booking has to exist, or the id stays empty.
    QString id;
    for (const auto &b : app.service().seed().bookings)
        if (b.status == qv::test::bookingStatus::confirmed && b.startsAt > app.service().now())
            id = QString::number(b.id);
    // Pushed straight over Home, without passing through the Bookings tab. The clock compared
    // above is the service's own, not the machine's, so the choice follows the seeded data.
    app.router().push(QStringLiteral("/bookings/") + id);
    if (!reach(app, QStringLiteral("/bookings/") + id, QStringLiteral("markCompletedButton"), error))
        return false;
    restPointer(app);
    return true;
}

// The new-booking form: a new client (or an existing one), a service, a
// staff member and a note.
bool openNewBooking(AppHarness &app, bool newClient, QString *error)
{
    // The form is filled partly through its visible controls and partly through its controller
    // object. The error string is set when a wait fails or the controller is missing; the later
    // steps are not checked one by one.
    if (!reach(app, QStringLiteral("/home"), QString(), error))
        return false;
    app.router().push(QStringLiteral("/bookings/new"));
    if (!reach(app, QStringLiteral("/bookings/new"), QStringLiteral("createBookingButton"), error))
        return false;
    const auto &seed = app.service().seed();
    // Indexes into the seed are fixed: the second staff member here, the fifth client and the
    // third service below. A smaller seed would break these at() calls, and reordering it changes
    // who appears in the picture.
    const QString staffChip = QStringLiteral("staffChip_") + QString::number(seed.staff.at(1).id);
    // The Create button can be there before the staff chips are, so the chip that is clicked later
    // gets its own wait, with no route given.
    if (!reach(app, QString(), staffChip, error))
        return false;
    // The screen's QML item exposes its controller as a property. The pointer ends up null both
    // when the screen is not found and when the property holds no QObject, and one check covers
    // the two.
    QQuickItem *screen = app.find(QStringLiteral("newBookingScreen"));
    QObject *form = screen ? screen->property("controller").value<QObject *>() : nullptr;
    if (!form) {
        *error = QStringLiteral("no form controller");
        return false;
    }
    // A new client is typed in through the fields, which exist for that mode, so the mode has to
    // be switched first. An existing client is chosen by id on the controller instead.
    if (newClient) {
        app.click(QStringLiteral("modeNewClient"));
        app.typeInto(QStringLiteral("nameInput"), QStringLiteral("Jonida Çuni"));
        app.typeInto(QStringLiteral("phoneInput"), QStringLiteral("+355 69 204 7781"));
    } else {
        // The method is looked up by name at run time, and the argument types must match its
        // declaration, hence the id as a QString. Renaming chooseClient, chooseService or setSlot
        // in the controller still compiles here; the call would then do nothing but log a warning.
        QMetaObject::invokeMethod(form, "chooseClient", Q_ARG(QString, QString::number(seed.clients.at(4).id)));
    }
    QMetaObject::invokeMethod(form, "chooseService", Q_ARG(QString, QString::number(seed.services.at(2).id)));
    app.click(staffChip);
    // The time is handed over as text in hours and minutes, again by method name; no time slot is
    // clicked on the screen.
    QMetaObject::invokeMethod(form, "setSlot", Q_ARG(QString, QStringLiteral("14:30")));
    // setProperty also goes by name: if the controller had no declared "notes" property, Qt would
    // attach a dynamic one to the object and the form would show nothing.
    form->setProperty("notes", QStringLiteral("Θέλει καφέ χωρίς ζάχαρη."));
    QTest::qWait(300);
    restPointer(app);
    return true;
}

// Presses Tab until the item of that name has the focus.
bool focusTab(AppHarness &app, const QString &name, QString *error)
{
    // The limit of 40 presses keeps the loop from running forever when the item is missing or is
    // not in the Tab chain. Real key events are sent, so the focus arrives by keyboard and its
    // ring is drawn.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(&app.view(), Qt::Key_Tab);
        // No item may have the focus after a press, so the pointer is tested before its name is
        // read. The loop stops on the first match and leaves the focus there for the picture.
        if (app.view().activeFocusItem() && app.view().activeFocusItem()->objectName() == name)
            return true;
    }
    *error = QStringLiteral("\"%1\" never took the focus").arg(name);
    return false;
}

// Pushes an account screen over Home (or goes to the More tab) and waits for `item`.
bool openAccount(AppHarness &app, const QString &path, const QString &item, QString *error)
{
    // These screens are opened from Home, so Home's route is the starting point here too.
    if (!reach(app, QStringLiteral("/home"), QString(), error))
        return false;
    // More is a tab, so it is switched to with go. The other paths are screens laid over Home and
    // are pushed, which keeps Home beneath them.
    if (path == QLatin1String("/more"))
        app.router().go(path);
    else
        app.router().push(path);
    // The result is kept so that the pointer is moved away before returning, whether or not the
    // item showed.
    const bool ok = reach(app, path, item, error);
    restPointer(app);
    return ok;
}

// One path for three pictures: the item passed in tells whether a filled list, the empty view or
// the retry button is expected, and the scene's prepare step decides which of them the service's
// answer produces.
bool openNotifications(AppHarness &app, const QString &item, QString *error)
{
    if (!reach(app, QStringLiteral("/home"), QString(), error))
        return false;
    app.router().go(QStringLiteral("/notifications"));
    return reach(app, QStringLiteral("/notifications"), item, error);
}

// "/home" with the service's figures in every card, in the arrangement named.
bool showDashboard(AppHarness &app, const QString &arrangement, QString *error)
{
    // `arrangement` is the object name of the layout itself, dashboardWide or dashboardNarrow, so
    // a window size that yields the other layout fails here instead of giving a wrong picture.
    if (!reach(app, QStringLiteral("/home"), arrangement, error))
        return false;
    // The layout appears before its data, so two items that need figures are awaited: the revenue
    // in the hero card and the first service row. Do not use this for a scene that holds the
    // summary back; it would give up after 8 seconds.
    if (!QTest::qWaitFor([&] { return app.find(QStringLiteral("heroRevenue")) && app.find(QStringLiteral("serviceRow0")); },
                         8000)) {
        *error = QStringLiteral("the dashboard's figures did not arrive");
        return false;
    }
    QTest::qWait(1400); // the counts and the entrances end
    return true;
}

// A coroutine started and left running by the prompt scene. The parameters are QPointers taken by
// value: they are copied into the coroutine's frame, so they outlast the caller's statement, and
// they turn null if the object is destroyed meanwhile.
QCoro::Task<void> showPrompt(QPointer<NotificationPromptPresenter> presenter, QPointer<QQuickItem> screen)
{
    // With the presenter already gone the coroutine ends at once without showing anything.
    if (presenter)
        co_await presenter->showSheet(screen);
}

// A scene without the application: only a page url and a size are set, and prepare and show stay
// empty.
Scene qmlScene(const char *name, const char *url, QSize size)
{
    Scene scene;
    scene.name = QString::fromLatin1(name);
    scene.url = QUrl(QString::fromLatin1(url));
    scene.size = size;
    return scene;
}

// A scene in the running application: no url, but two callbacks. prepare receives the harness and
// the language and sets up the session, data and replies; show brings the app to the picture and
// returns false with the error filled in when it cannot. Passing {} for prepare leaves the app
// without a stored session, so it opens on sign-in.
Scene appScene(const char *name, QSize size, std::function<void(AppHarness &, const QString &)> prepare,
               std::function<bool(AppHarness &, QString *)> show)
{
    Scene scene;
    scene.name = QString::fromLatin1(name);
    scene.size = size;
    scene.prepare = std::move(prepare);
    scene.show = std::move(show);
    return scene;
}

// At 1000 wide the shell shows its compact rail, which starts at 900 and gives way to the extended
// one at 1200. Scenes of this size that wait for rail items, and the resize scene that ends on
// this width, depend on it staying in that range.
const QSize desktop(1000, 760);

} // namespace

// One entry per scene, in tour order. Keep names stable: reviewers compare
// the PNGs of one run with the next.
const QList<Scene> &scenes()
{
    // Built once, on the first call. The lambdas given to the scenes capture nothing and work only
    // on the harness they are handed, so one entry can be run again, for instance in another
    // language.
    static const QList<Scene> list{
        // Every shared view and the theme's controls.
        qmlScene("gallery-widgets", "qrc:/shots/Gallery.qml", {420, 1140}),
        // The motion views, at rest and mid-way (reduced motion shows end states).
        qmlScene("gallery-motion", "qrc:/shots/GalleryMotion.qml", {420, 900}),
        // The application's snack bar over a loading list.
        qmlScene("snack-bar", "qrc:/shots/SnackScene.qml", {420, 860}),
        // WideFrame and ReadableWidth on a wide window.
        qmlScene("frames-wide", "qrc:/shots/FrameScene.qml", {1000, 520}),

        // The start-up splash while the stored session is checked (the
        // service takes its time to answer).
        appScene(
            "boot-splash", desktop,
            [](AppHarness &app, const QString &) {
                signedIn(app, QStringLiteral("1"));
                // The session check is held for 3 seconds. The show step spends only 300 ms before
                // looking for "/boot", so the splash is still up with time to spare.
                app.service().script("GET", QStringLiteral("/auth/me"), delayed(3000));
            },
            [](AppHarness &app, QString *error) {
                QTest::qWait(300);
                return reach(app, QStringLiteral("/boot"), QString(), error);
            }),
        // The sign-in screen: empty; after a refused sign-in; with the language picker open.
        appScene("sign-in-empty", desktop, {},
                 [](AppHarness &app, QString *error) {
                     // With no stored session the app comes up at "/login" by itself, so nothing
                     // has to be navigated; the e-mail field marks the screen as ready.
                     return reach(app, QStringLiteral("/login"), QStringLiteral("loginEmail"), error);
                 }),
        appScene("sign-in-error", desktop, {},
                 [](AppHarness &app, QString *error) {
                     if (!reach(app, QStringLiteral("/login"), QStringLiteral("loginEmail"), error))
                         return false;
                     // The account is a real one in the service and only the password is wrong, so
                     // the error shown is that of a refused sign-in and not of a badly formed
                     // field.
                     app.typeInto(QStringLiteral("loginEmail"), app.service().ownerEmail());
                     app.typeInto(QStringLiteral("loginPassword"), QStringLiteral("not-my-password"));
                     app.click(QStringLiteral("loginSubmit"));
                     // The pointer is still on the button after the click; moving it first means
                     // that no hover shade is left by the time the error shows.
                     restPointer(app);
                     return reach(app, QString(), QStringLiteral("loginError"), error);
                 }),
        // From the keyboard: the password typed, Tab on to the eye (its
        // focus ring), and the language sheet opened with Enter, the Greek
        // row reached with the arrow (its ring).
        appScene("sign-in-keyboard", desktop, {},
                 [](AppHarness &app, QString *error) {
                     if (!reach(app, QStringLiteral("/login"), QStringLiteral("loginEmail"), error))
                         return false;
                     // Nothing is clicked: the keys go to whatever has the focus, so this relies
                     // on the e-mail field having it when the screen opens. The first Tab must
                     // then lead to the password and the second to the eye button; a new control
                     // between them would break the scene.
                     app.typeKeys(app.service().ownerEmail());
                     app.pressKey(Qt::Key_Tab);
                     app.typeKeys(QStringLiteral("not-my-password"));
                     app.pressKey(Qt::Key_Tab);
                     QTest::qWait(200);
                     return true;
                 }),
        appScene("sign-in-keyboard-language", desktop, {},
                 [](AppHarness &app, QString *error) {
                     if (!reach(app, QStringLiteral("/login"), QStringLiteral("loginLanguageButton"), error))
                         return false;
                     // The item can be used without a null check because reach has just found it.
                     // The Tab focus reason matters: Qt Quick controls show their keyboard focus
                     // only when the focus came by key, not by a plain focus call.
                     app.find(QStringLiteral("loginLanguageButton"))->forceActiveFocus(Qt::TabFocusReason);
                     app.pressKey(Qt::Key_Return);
                     if (!reach(app, QString(), QStringLiteral("languageRow_sq"), error))
                         return false;
                     // The row can be found while the sheet is still opening, so the arrow key is
                     // held back until it has settled. The shorter wait afterwards is for the ring
                     // on the newly focused row.
                     QTest::qWait(400);
                     app.pressKey(Qt::Key_Down);
                     QTest::qWait(100);
                     return true;
                 }),
        appScene("sign-in-language-picker", desktop, {},
                 [](AppHarness &app, QString *error) {
                     if (!reach(app, QStringLiteral("/login"), QStringLiteral("loginLanguageButton"), error))
                         return false;
                     app.click(QStringLiteral("loginLanguageButton"));
                     restPointer(app);
                     // No route is given because the picker opens as a sheet over the sign-in
                     // screen; one known row is taken as the sign that its list is up.
                     return reach(app, QString(), QStringLiteral("languageRow_sq"), error);
                 }),
        // The branch choice: the owner's three branches; the load failed.
        appScene(
            "branch-choice", desktop, [](AppHarness &app, const QString &) { signedIn(app, QString()); },
            [](AppHarness &app, QString *error) {
                return reach(app, QStringLiteral("/salon-select"), QStringLiteral("branchCard_2"), error);
            }),
        appScene(
            "branch-choice-error", desktop,
            [](AppHarness &app, const QString &) {
                signedIn(app, QString());
                // Only the branch list fails. The session check is left alone, so the app still
                // gets past sign-in and reaches the branch choice, where the error card takes the
                // place of the cards.
                app.service().script("GET", QStringLiteral("/branches"), serverError());
            },
            [](AppHarness &app, QString *error) {
                return reach(app, QStringLiteral("/salon-select"), QStringLiteral("salonSelectErrorCard"), error);
            }),
        // The tab shell on Home: bottom bar below 900, the rail from 900, extended from 1200.
        appScene(
            "shell-bottom-bar-899", {899, 760}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                // 899 is the last width with the bottom bar, and the next scene's 900 the first
                // with the rail, so the pair would show a shifted breakpoint at once.
                return reach(app, QStringLiteral("/home"), QStringLiteral("navigationBar"), error);
            }),
        appScene(
            "shell-rail-900", {900, 760}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                return reach(app, QStringLiteral("/home"), QStringLiteral("navigationRail"), error);
            }),
        appScene(
            "shell-extended-rail-1200", {1200, 760},
            [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                // The extended rail has the same object name as the compact one, so this wait only
                // proves that a rail is there; whether it is extended is seen in the picture.
                return reach(app, QStringLiteral("/home"), QStringLiteral("navigationRail"), error);
            }),
        // The compact rail after the window went through the bar and the
        // extended rail: the brand mark is still at its top.
        appScene(
            "shell-rail-after-resizes", desktop, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                if (!reach(app, QStringLiteral("/home"), QStringLiteral("navigationRail"), error))
                    return false;
                // The steps are bar (899), extended rail (1300), bar again (899) and compact rail
                // (1000). The last width must be the scene's own, so that the picture has its
                // declared size.
                for (const int width : {899, 1300, 899, desktop.width()})
                    app.resize(width);
                return reach(app, QString(), QStringLiteral("railBrandMark"), error);
            }),
        // A tab reached with the Tab key shows its focus ring: in the rail and in the bar.
        appScene(
            "shell-rail-tab-focus", desktop, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                // The && stops at the first failure, so the error string belongs to the step that
                // failed and Tab is not pressed before the rail is shown.
                return reach(app, QStringLiteral("/home"), QStringLiteral("railTab0"), error)
                    && focusTab(app, QStringLiteral("railTab2"), error);
            }),
        appScene(
            "shell-bar-tab-focus", {899, 760}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                // The same check at 899 wide, where the tabs have other object names because they
                // belong to the bottom bar.
                return reach(app, QStringLiteral("/home"), QStringLiteral("barTab0"), error)
                    && focusTab(app, QStringLiteral("barTab3"), error);
            }),
        // The notifications: unread and read notices of every type; none; the feed failed.
        appScene(
            "notifications-list", {1000, 980},
            [](AppHarness &app, const QString &language) {
                signedIn(app, QStringLiteral("1"));
                const auto &bookings = app.service().seed().bookings;
                // The texts follow the language of the run. The booking notice points to the last
                // seeded booking so that its route names one that exists; last() must not be
                // called on an empty list, hence the fallback to id 1.
                app.service().seed().notifications = notices(language, bookings.isEmpty() ? 1 : bookings.last().id);
            },
            [](AppHarness &app, QString *error) { return openNotifications(app, QStringLiteral("notificationCard"), error); }),
        appScene(
            "notifications-empty", desktop,
            [](AppHarness &app, const QString &) {
                signedIn(app, QStringLiteral("1"));
                // Emptying the seed lets the service answer normally with no notices, which is
                // what separates this scene from the failed one below, where the request itself
                // returns an error.
                app.service().seed().notifications.clear();
            },
            [](AppHarness &app, QString *error) { return openNotifications(app, QStringLiteral("notificationsEmpty"), error); }),
        appScene(
            "notifications-failed", desktop,
            [](AppHarness &app, const QString &) {
                signedIn(app, QStringLiteral("1"));
                app.service().script("GET", QStringLiteral("/notifications"), serverError());
            },
            [](AppHarness &app, QString *error) { return openNotifications(app, QStringLiteral("notificationsRetry"), error); }),
        // The dashboard with the service's figures: two columns, one list; while
        // the figures load (every card's placeholder); the header's sheets.
        appScene(
            "dashboard-wide", {1280, 1500}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return showDashboard(app, QStringLiteral("dashboardWide"), error); }),
        appScene(
            "dashboard-narrow", {420, 2700}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return showDashboard(app, QStringLiteral("dashboardNarrow"), error); }),
        // Two columns at the widths where the right column is narrowest: the
        // bottom bar's last width (body 840), the compact rail, the extended
        // rail's first width.
        appScene(
            "dashboard-two-columns-840", {840, 1500},
            [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return showDashboard(app, QStringLiteral("dashboardWide"), error); }),
        appScene(
            "dashboard-two-columns-1000", {1000, 1500},
            [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return showDashboard(app, QStringLiteral("dashboardWide"), error); }),
        appScene(
            "dashboard-two-columns-1200", {1200, 1500},
            [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return showDashboard(app, QStringLiteral("dashboardWide"), error); }),
        appScene(
            "dashboard-loading", {1000, 1100},
            [](AppHarness &app, const QString &) {
                signedIn(app, QStringLiteral("1"));
                // Sixty seconds is far beyond the time this scene takes, so the placeholders are
                // still there when the picture is made. That is also why the show step waits for a
                // skeleton item and does not call showDashboard, which waits for figures.
                app.service().script("GET", QStringLiteral("/dashboard/summary"), delayed(60000));
            },
            [](AppHarness &app, QString *error) {
                return reach(app, QStringLiteral("/home"), QStringLiteral("scheduleSkeleton"), error);
            }),
        appScene(
            "dashboard-profile-menu", {420, 860}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                // The sheet is opened only after the figures and entrances are done, so the cards
                // behind it are complete. The last reach names no route because a sheet does not
                // change it.
                return showDashboard(app, QStringLiteral("dashboardNarrow"), error)
                    && app.click(QStringLiteral("dashboardOwner"))
                    && reach(app, QString(), QStringLiteral("profile_signOut"), error);
            }),
        appScene(
            "dashboard-branch-switcher", desktop, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                // Home's wide layout is used even at 1000 wide, so that is the arrangement to wait
                // for. The branch tile exists only once the switcher is open.
                return showDashboard(app, QStringLiteral("dashboardWide"), error)
                    && app.click(QStringLiteral("dashboardBusiness"))
                    && reach(app, QString(), QStringLiteral("branchTile2"), error);
            }),
        appScene(
            "dashboard-period-sheet", desktop, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                return showDashboard(app, QStringLiteral("dashboardWide"), error) && app.click(QStringLiteral("heroPeriod"))
                    && reach(app, QString(), QStringLiteral("periodRow3"), error);
            }),
        // The invitation to turn notifications on, over Home.
        appScene(
            "notification-prompt", desktop, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                // The shell's content item is awaited here because it is looked up again just
                // below, as the screen the sheet is shown on.
                if (!reach(app, QStringLiteral("/home"), QStringLiteral("shellContent"), error))
                    return false;
                // The presenter has to outlive this callback, since the sheet is still open when
                // the callback returns; a local object would be destroyed at that point and take
                // its QPointer to null.
                auto *presenter = new NotificationPromptPresenter(app.view().rootObject());
                // The task is detached and not awaited: this callback is an ordinary function that
                // must return while the sheet is still on the screen. The wait below then finds
                // the sheet's accept button.
                detach(showPrompt(presenter, app.find(QStringLiteral("shellContent"))), "Screenshot prompt");
                return reach(app, QString(), QStringLiteral("notificationPromptAccept"), error);
            }),
        // Account: business settings, subscription, appearance at every text size, the More tab.
        appScene(
            "settings", {1000, 1250}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                return openAccount(app, QStringLiteral("/settings"), QStringLiteral("smsFallbackSwitch"), error);
            }),
        appScene(
            "settings-narrow", {420, 1320}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                return openAccount(app, QStringLiteral("/settings"), QStringLiteral("smsFallbackSwitch"), error);
            }),
        appScene(
            "subscription", desktop, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                return openAccount(app, QStringLiteral("/subscription"), QStringLiteral("cancelSubscription"), error);
            }),
        appScene(
            "subscription-narrow", {420, 860}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                return openAccount(app, QStringLiteral("/subscription"), QStringLiteral("cancelSubscription"), error);
            }),
        appScene(
            "subscription-cancel-dialog", desktop, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                if (!openAccount(app, QStringLiteral("/subscription"), QStringLiteral("cancelSubscription"), error))
                    return false;
                // This opens the confirmation only. The confirm button is waited for but never
                // pressed, so the subscription stays as it was.
                app.click(QStringLiteral("cancelSubscription"));
                // The result is stored first, then the pointer moves away and the dialog gets 300
                // ms to finish its entrance before the picture.
                const bool ok = reach(app, QString(), QStringLiteral("confirmCancel"), error);
                restPointer(app);
                QTest::qWait(300);
                return ok;
            }),
        appScene(
            "subscription-canceled", desktop,
            [](AppHarness &app, const QString &) {
                signedIn(app, QStringLiteral("1"));
                // The reference is essential: a copy would leave the service's data unchanged. The
                // subscription still reads "Active" but is set to end with its period, and the
                // empty invoice array is what brings up the noInvoices item that the show step
                // waits for.
                auto &billing = app.service().seed().billing;
                billing["subscription"] = boost::json::object{{"status_label", "Active"}, {"cancel_at_period_end", true}};
                billing["invoices"] = boost::json::array{};
            },
            [](AppHarness &app, QString *error) {
                return openAccount(app, QStringLiteral("/subscription"), QStringLiteral("noInvoices"), error);
            }),
        appScene(
            "appearance-small", {1000, 1000},
            [](AppHarness &app, const QString &) {
                signedIn(app, QStringLiteral("1"));
                // The size is put in the app's stored entries during preparation, not chosen on
                // the screen, so the app shows it as a saved preference. The key and the value
                // must be spelled exactly as the app reads them; the standard scene stores no
                // entry and shows the default.
                app.store().entries.insert(QStringLiteral("qv_brands_text_size"), QStringLiteral("small"));
            },
            [](AppHarness &app, QString *error) {
                return openAccount(app, QStringLiteral("/settings/appearance"), QStringLiteral("sizeRow3"), error);
            }),
        appScene(
            "appearance-standard", {1000, 1000}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                return openAccount(app, QStringLiteral("/settings/appearance"), QStringLiteral("sizeRow3"), error);
            }),
        appScene(
            "appearance-large", {1000, 1000},
            [](AppHarness &app, const QString &) {
                signedIn(app, QStringLiteral("1"));
                app.store().entries.insert(QStringLiteral("qv_brands_text_size"), QStringLiteral("large"));
            },
            [](AppHarness &app, QString *error) {
                return openAccount(app, QStringLiteral("/settings/appearance"), QStringLiteral("sizeRow3"), error);
            }),
        appScene(
            "appearance-extra-large", {1000, 1100},
            [](AppHarness &app, const QString &) {
                signedIn(app, QStringLiteral("1"));
                app.store().entries.insert(QStringLiteral("qv_brands_text_size"), QStringLiteral("extraLarge"));
            },
            [](AppHarness &app, QString *error) {
                return openAccount(app, QStringLiteral("/settings/appearance"), QStringLiteral("sizeRow3"), error);
            }),
        appScene(
            "appearance-narrow", {420, 1000}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                return openAccount(app, QStringLiteral("/settings/appearance"), QStringLiteral("sizeRow3"), error);
            }),
        appScene(
            "more-owner", {1000, 1900}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                return openAccount(app, QStringLiteral("/more"), QStringLiteral("signOut"), error);
            }),
        appScene(
            "more-narrow", {420, 1000}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                return openAccount(app, QStringLiteral("/more"), QStringLiteral("ownerCard"), error);
            }),
        appScene(
            "more-team-member", {1000, 1800},
            [](AppHarness &app, const QString &) {
                // signedIn always uses the owner's e-mail, so a team member's session is stored
                // directly, here on branch 2. The scene shows the same tab as the owner's, seen
                // from another account.
                app.storeSession(QStringLiteral("arben@aura-salon.al"), QStringLiteral("2"));
            },
            [](AppHarness &app, QString *error) {
                return openAccount(app, QStringLiteral("/more"), QStringLiteral("signOut"), error);
            }),
        appScene(
            "more-item-stub", desktop, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                // More is opened first so that the pushed screen has the tab beneath it, as when a
                // user gets there by tapping an entry.
                if (!openAccount(app, QStringLiteral("/more"), QStringLiteral("ownerCard"), error))
                    return false;
                // The title and icon travel as route parameters beside the path, because the path
                // is the same whatever entry was tapped. That is why only the route is awaited
                // afterwards and no item.
                app.router().push(QStringLiteral("/more/item"),
                                  QVariantMap{{QStringLiteral("label"), QStringLiteral("Gift cards")},
                                              {QStringLiteral("icon"), QStringLiteral("redeem")}});
                return reach(app, QStringLiteral("/more/item"), QString(), error);
            }),

        // Bookings: the list of all bookings under their date headers with
        // today's figures; narrow (bottom bar) and wide (rail).
        appScene(
            "bookings-list-narrow", {420, 900}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return openBookings(app, QStringLiteral("all"), error); }),
        appScene(
            "bookings-list-wide", {1200, 860}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return openBookings(app, QStringLiteral("today"), error); }),
        // The list failed to load.
        appScene(
            "bookings-list-failed", {420, 900},
            [](AppHarness &app, const QString &) {
                signedIn(app, QStringLiteral("1"));
                app.service().script("GET", QStringLiteral("/appointments"), serverError());
            },
            [](AppHarness &app, QString *error) {
                // openBookings cannot be used here, since it waits for the list and for the end of
                // its loading; the same steps are done by hand and end on the retry button.
                if (!reach(app, QStringLiteral("/home"), QString(), error))
                    return false;
                app.router().go(QStringLiteral("/bookings"));
                return reach(app, QStringLiteral("/bookings"), QStringLiteral("bookingsRetry"), error);
            }),
        // A search that keeps no booking: the empty view.
        appScene(
            "bookings-list-empty", {420, 900}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                // The list is opened with its bookings first, so the empty view that follows comes
                // from the search and not from missing data.
                if (!openBookings(app, QStringLiteral("all"), error))
                    return false;
                app.typeInto(QStringLiteral("bookingsSearch"), QStringLiteral("zzzz"));
                if (!reach(app, QString(), QStringLiteral("bookingsEmpty"), error))
                    return false;
                QTest::qWait(400);
                restPointer(app);
                return true;
            }),
        // One open booking with its note and actions; narrow and wide (framed).
        appScene(
            "booking-detail-narrow", {420, 860},
            [](AppHarness &app, const QString &) {
                signedIn(app, QStringLiteral("1"));
                auto &bookings = app.service().seed().bookings;
                // Searched from the back to find the last confirmed booking, because
                // openBookingDetail opens the last confirmed one that is still to come. Searching
                // from the front could put the note on a booking that is never shown. The
                // reference above makes the change land in the service's seed.
                for (auto it = bookings.rbegin(); it != bookings.rend(); ++it)
                    if (it->status == qv::test::bookingStatus::confirmed) {
                        it->notes = QStringLiteral("Αλλεργία σε αμμωνία · Alergji ndaj amoniakut");
                        break;
                    }
            },
            &openBookingDetail),
        appScene(
            "booking-detail-wide", {1200, 860}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            &openBookingDetail),
        // The new-booking form filled in for a new client; narrow and wide.
        appScene(
            "new-booking-narrow", {420, 1100}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return openNewBooking(app, true, error); }),
        appScene(
            "new-booking-wide", {1200, 980}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return openNewBooking(app, false, error); }),
        // Its date picker: yesterday to 180 days ahead.
        appScene(
            "new-booking-date-picker", {420, 860}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                // The form is filled in before the picker opens, for an existing client, so a
                // complete form lies behind the calendar.
                if (!openNewBooking(app, false, error))
                    return false;
                app.click(QStringLiteral("dayCard"));
                // The pause lets the picker open before the pointer moves off; its grid is then
                // awaited without a route, as the form's route stays the same.
                QTest::qWait(300);
                restPointer(app);
                return reach(app, QString(), QStringLiteral("bookingDatePickerGrid"), error);
            }),
        // Reviews: the list, wide and narrow; the add sheet open; Undo after a deletion; none.
        reviewsListScene("reviews-list", {1280, 900}),
        reviewsListScene("reviews-list-narrow", {480, 900}),
        reviewsAddSheetScene("reviews-add-sheet", desktop),
        reviewsAddSheetScene("reviews-add-sheet-narrow", {480, 900}),
        reviewsDeletedScene("reviews-deleted-undo", desktop),
        reviewsEmptyScene("reviews-empty", desktop),
        // Inquiries: the list with the unread line, wide and narrow; none.
        inquiriesListScene("inquiries-list", {1280, 900}),
        inquiriesListScene("inquiries-list-narrow", {480, 900}),
        inquiriesEmptyScene("inquiries-empty", desktop),
        // Clients: the list under its letters; narrow and wide; searched; failed.
        appScene(
            "clients-list-narrow", {420, 900}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return openClients(app, QString(), error); }),
        appScene(
            "clients-list-wide", {1200, 860}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return openClients(app, QString(), error); }),
        appScene(
            "clients-list-search", {420, 900}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return openClients(app, QStringLiteral("ma"), error); }),
        appScene(
            "clients-list-failed", {420, 900},
            [](AppHarness &app, const QString &) {
                signedIn(app, QStringLiteral("1"));
                app.service().script("GET", QStringLiteral("/clients"), serverError());
            },
            [](AppHarness &app, QString *error) {
                // The same by-hand path as for the failed bookings: openClients would wait for a
                // list that is not what this scene is after.
                if (!reach(app, QStringLiteral("/home"), QString(), error))
                    return false;
                app.router().go(QStringLiteral("/customers"));
                return reach(app, QStringLiteral("/customers"), QStringLiteral("clientsRetry"), error);
            }),
        // A search that finds no client: the empty text.
        appScene(
            "clients-list-empty", {420, 900}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) {
                // openClients returns once the search has been typed and has had its time; the
                // second wait then confirms that the empty text is what came of it.
                return openClients(app, QStringLiteral("zzzz"), error)
                    && reach(app, QString(), QStringLiteral("clientsEmpty"), error);
            }),
        // One client's profile; narrow and wide (framed).
        appScene(
            "client-detail-narrow", {420, 860}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            &openClientDetail),
        appScene(
            "client-detail-wide", {1200, 860}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            &openClientDetail),
        // The new-client form: filled in, and with the service's field error.
        appScene(
            "add-client-narrow", {420, 860}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return openAddClient(app, false, error); }),
        appScene(
            "add-client-refused-wide", {1200, 860}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            [](AppHarness &app, QString *error) { return openAddClient(app, true, error); }),
        // The calendar on a busy day (overlapping bookings side by side); narrow and wide.
        appScene(
            "calendar-narrow", {420, 1000}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            &openCalendar),
        appScene(
            "calendar-wide", {1200, 1000}, [](AppHarness &app, const QString &) { signedIn(app, QStringLiteral("1")); },
            &openCalendar),
        // A day without bookings, and a day that failed to load.
        appScene(
            "calendar-empty-day", {420, 1000},
            [](AppHarness &app, const QString &) {
                signedIn(app, QStringLiteral("1"));
                ScriptedReply none;
                // The edit hook changes the service's normal reply just before it is used: "data"
                // becomes an empty array while the other fields stay. The day is therefore empty
                // whatever bookings the seed holds, and the request still counts as a success.
                none.edit = [](boost::json::object &reply) { reply["data"] = boost::json::array(); };
                app.service().script("GET", QStringLiteral("/appointments"), none);
            },
            [](AppHarness &app, QString *error) { return openCalendarOn(app, QStringLiteral("calendarEmptyDay"), error); }),
        appScene(
            "calendar-failed", {1200, 1000},
            [](AppHarness &app, const QString &) {
                signedIn(app, QStringLiteral("1"));
                // The calendar and the bookings list both load from "/appointments", so this is
                // the same scripted failure as in the failed list, seen here through the
                // calendar's own retry button.
                app.service().script("GET", QStringLiteral("/appointments"), serverError());
            },
            [](AppHarness &app, QString *error) { return openCalendarOn(app, QStringLiteral("calendarRetry"), error); }),
    };
    // Joined once, after the list above is complete, so records, integrations and reports come
    // last in the tour. The result is static because the function returns a reference to it; a
    // local list would be gone when the caller reads it.
    static const QList<Scene> all = list + recordScenes() + integrationScenes() + reportScenes();
    return all;
}

} // namespace qv::shots
