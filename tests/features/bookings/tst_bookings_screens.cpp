// The bookings screens end to end, through the whole application against the
// fake service: the list's filter from the route and its chips, search,
// errors; the detail's status change with Undo, after the window, on
// sign-out and on failure; the new-booking form's idempotent retries, key
// renewal, field errors and what a success refreshes.

#include "app_harness.h"
#include "await.h"
#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/widgets/snack_host.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/auth_session_notifier.h"
#include "features/bookings/application/status_change.h"
#include "features/bookings/presentation/booking_detail_controller.h"
#include "features/bookings/presentation/bookings_controller.h"
#include "features/bookings/presentation/new_booking_controller.h"
#include "features/clients/data/client_providers.h"

#include <algorithm>
#include <QQuickItem>
#include <QQuickView>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QWheelEvent>

#include <functional>
#include <memory>

using namespace qv;
using qv::test::AppHarness;
using qv::test::ScriptedReply;

class BookingsScreensTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    // Signed in at the first branch, on "/home"; tall enough for the whole form.
    AppHarness &app()
    {
        m_app = AppHarness::openedAtHome(QSize(1000, 1300));
        return *m_app;
    }

    BookingsController *bookings() { return m_app->controllerOf<BookingsController>(QStringLiteral("bookingsScreen")); }

    int count(const QByteArray &method, const QString &path) { return int(m_app->service().requestsTo(method, path).size()); }

    // An open booking that starts after now.
    QString openBookingId(int skip = 0)
    {
        for (const auto &b : m_app->service().seed().bookings)
            if (b.status == test::bookingStatus::confirmed && b.startsAt > m_app->service().now() && skip-- == 0)
                return QString::number(b.id);
        return {};
    }

    BookingDetailController *openDetail(const QString &id)
    {
        m_app->router().push(QStringLiteral("/bookings/") + id);
        if (!m_app->waitForRoute(QStringLiteral("/bookings/") + id))
            return nullptr;
        auto *detail = m_app->controllerOf<BookingDetailController>(QStringLiteral("bookingDetailScreen"));
        if (detail && !QTest::qWaitFor([detail] { return detail->isOpen(); }, qv::test::patienceMs))
            return nullptr;
        return detail;
    }

    QList<test::RecordedRequest> patchesOf(const QString &id)
    {
        return m_app->service().requestsTo("PATCH", QStringLiteral("/appointments/%1/status").arg(id));
    }

    // The new-booking form, opened with its three lists loaded.
    NewBookingController *openForm()
    {
        m_app->router().push(QStringLiteral("/bookings/new"));
        auto *form = m_app->controllerOf<NewBookingController>(QStringLiteral("newBookingScreen"));
        const auto loaded = [](state::ProviderWatcher *w) { return w->state() == state::ProviderWatcher::Content; };
        if (!form
            || !QTest::qWaitFor([&] { return loaded(form->clients()) && loaded(form->services()) && loaded(form->staff()); },
                                8000))
            return nullptr;
        return form;
    }

    // The text shown at a field of the form; empty when it is hidden.
    QString shownText(const QString &objectName)
    {
        QQuickItem *item = m_app->find(objectName);
        return item && item->isVisible() ? test::textOf(item) : QString();
    }

private slots:
    void init() { SnackHost::instance()->clear(); }
    void cleanup()
    {
        SnackHost::instance()->clear();
        m_app.reset();
    }

    // ---- The list ----

    // The tab opens on today; a route's filter switches when it names a filter
    // and differs from the previous route text; going back to the bare tab
    // keeps the chip picked since.
    void filterFollowsTheRouteAndTheChips()
    {
        AppHarness &a = app();
        a.router().go(QStringLiteral("/bookings"));
        BookingsController *list = bookings();
        QVERIFY(list);
        QCOMPARE(list->filter(), BookingsController::Today);
        QTRY_COMPARE(list->list()->state(), state::ProviderWatcher::Content);
        // Fetched for the tab (or already by the dashboard's warm-up, which loads today's and the upcoming list).
        const auto requested = [&a](const QString &filter) {
            const auto sent = a.service().requestsTo("GET", QStringLiteral("/appointments"));
            return std::any_of(sent.cbegin(), sent.cend(),
                               [&](const auto &r) { return r.query == QStringLiteral("filter=") + filter; });
        };
        QVERIFY(requested(QStringLiteral("today")));

        const auto steps = std::initializer_list<std::pair<const char *, BookingsController::Filter>>{
            {"/bookings?filter=all", BookingsController::All},
            {"chip:3", BookingsController::Completed},
            {"/bookings?filter=upcoming", BookingsController::Upcoming},
            {"/bookings", BookingsController::Upcoming},
            {"/bookings?filter=Today", BookingsController::Upcoming},
            {"/bookings?filter=cancelled", BookingsController::Cancelled},
        };
        for (const auto &[step, expected] : steps) {
            const QString s = QString::fromLatin1(step);
            if (s.startsWith(QLatin1String("chip:")))
                QVERIFY(a.click(QStringLiteral("bookingsChip") + s.mid(5)));
            else
                a.router().go(s);
            QTRY_COMPARE(list->filter(), expected);
            QTRY_VERIFY(requested(bookingsFilterName(BookingsFilter(int(expected)))));
        }
        QCOMPARE(bookings(), list); // one screen all along
    }

    // A chip picked before, picked again while its list is read anew (a
    // status change made every list stale), shows its own kept bookings until
    // the new list is in, never the bookings of the chip it left.
    void chipPickedBeforeShowsItsOwnBookingsWhileItReloads()
    {
        AppHarness &a = app();
        a.router().go(QStringLiteral("/bookings"));
        BookingsController *list = bookings();
        QVERIFY(list);
        const auto settled = [list] {
            return list->list()->state() == state::ProviderWatcher::Content && !list->list()->refreshing();
        };
        const auto shownIds = [list] {
            QStringList ids;
            for (const BookingListRow &row : list->rowList())
                if (!row.isHeader)
                    ids << row.bookingId;
            return ids;
        };
        const auto asked = [&a](const QString &filter) {
            const auto sent = a.service().requestsTo("GET", QStringLiteral("/appointments"));
            return std::count_if(sent.cbegin(), sent.cend(),
                                 [&](const auto &r) { return r.query == QStringLiteral("filter=") + filter; });
        };
        QTRY_VERIFY(settled());
        QCOMPARE(list->filter(), BookingsController::Today);
        const QStringList todays = shownIds();
        QVERIFY(!todays.isEmpty());

        QVERIFY(a.click(QStringLiteral("bookingsChip") + QString::number(BookingsController::Completed)));
        QTRY_COMPARE(list->filter(), BookingsController::Completed);
        QTRY_VERIFY(settled());
        QVERIFY(shownIds() != todays);

        const auto completedAsked = asked(QStringLiteral("completed"));
        invalidateAfterStatusChange(a.container(), todays.first());
        QTRY_COMPARE(asked(QStringLiteral("completed")), completedAsked + 1); // the followed list at once
        QTRY_VERIFY(settled());

        // Today's list is read again when it shows; its answer is held back.
        ScriptedReply slow;
        slow.edit = [](boost::json::object &) {};
        slow.delayMs = 3000;
        a.service().script("GET", QStringLiteral("/appointments"), slow);
        const auto todayAsked = asked(QStringLiteral("today"));
        QVERIFY(a.click(QStringLiteral("bookingsChip") + QString::number(BookingsController::Today)));
        QCOMPARE(list->filter(), BookingsController::Today);
        QCOMPARE(list->list()->state(), state::ProviderWatcher::Content);
        QVERIFY(list->list()->refreshing());
        QCOMPARE(shownIds(), todays);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
        QCOMPARE(asked(QStringLiteral("today")), todayAsked + 1);
        QCOMPARE(shownIds(), todays);
    }

    // The list opens at its top: its header grows once the day's figures
    // are in, and a view resting at its top stays there instead of keeping
    // its old offset (which hid the top of the figures under the bar).
    void listOpensAtItsTop()
    {
        m_app = AppHarness::openedAtHome(QSize(1260, 850));
        AppHarness &a = *m_app;
        // The dashboard's warm-up has the day's list before the tab opens.
        QVERIFY(a.waitFor(QStringLiteral("heroRevenue"), 10000));
        QTRY_VERIFY(count("GET", QStringLiteral("/appointments")) > 0);
        QTest::qWait(1000);
        a.router().go(QStringLiteral("/bookings"));
        BookingsController *list = bookings();
        QVERIFY(list);
        QTRY_COMPARE(list->list()->state(), state::ProviderWatcher::Content);
        QQuickItem *view = a.waitFor(QStringLiteral("bookingsList"));
        QVERIFY(view);
        QTRY_VERIFY(view->property("contentHeight").toReal() > view->height());
        QTest::qWait(500); // the header takes its final height
        QCOMPARE(view->property("contentY").toReal(), view->property("originY").toReal());
    }

    void searchNarrowsAndEmpties()
    {
        AppHarness &a = app();
        a.router().go(QStringLiteral("/bookings?filter=all"));
        BookingsController *list = bookings();
        QTRY_COMPARE(list->list()->state(), state::ProviderWatcher::Content);
        const int all = int(list->rowList().size());
        QVERIFY(all > 100);
        QTRY_COMPARE(a.find(QStringLiteral("stripToday"))->property("value").toString().isEmpty(), false);
        QTRY_VERIFY(a.find(QStringLiteral("stripToday"))->property("value").toString() != QStringLiteral("—"));

        const QString staff = a.service().seed().staff.first().name; // "Μαρία Κωνσταντίνου"
        QVERIFY(a.typeInto(QStringLiteral("bookingsSearch"), QStringLiteral("  ") + staff.left(5).toUpper()));
        QTRY_VERIFY(list->rowList().size() < all);
        for (const BookingListRow &row : list->rowList()) {
            if (row.isHeader)
                continue;
            const QString needle = staff.left(5).toLower();
            QVERIFY(row.staffName.toLower().contains(needle) || row.clientName.toLower().contains(needle)
                    || row.serviceName.toLower().contains(needle));
        }
        QVERIFY(!a.find(QStringLiteral("bookingsEmpty")));

        QVERIFY(a.typeInto(QStringLiteral("bookingsSearch"), QStringLiteral("zzzz")));
        QTRY_VERIFY(a.find(QStringLiteral("bookingsEmpty")));
        QCOMPARE(list->rowList().size(), 0);
        QVERIFY(a.typeInto(QStringLiteral("bookingsSearch"), QString()));
        QTRY_COMPARE(int(list->rowList().size()), all);
        QVERIFY(!a.find(QStringLiteral("bookingsEmpty")));
    }

    void failedLoadShowsItsTextAndRetries()
    {
        AppHarness &a = app();
        ScriptedReply down;
        down.status = 503;
        down.rawBody = QByteArrayLiteral("<h1>Maintenance</h1>");
        down.contentType = QByteArrayLiteral("text/html");
        down.times = 1;
        a.service().script("GET", QStringLiteral("/appointments"), down);
        a.router().go(QStringLiteral("/bookings"));
        QVERIFY(a.waitFor(QStringLiteral("bookingsError")));
        QCOMPARE(test::textOf(a.find(QStringLiteral("bookingsErrorText"))),
                 QStringLiteral("ApiException(503): Request failed (503)"));
        QVERIFY(a.find(QStringLiteral("bookingsChip0"))); // the chips stay usable
        QVERIFY(a.click(QStringLiteral("bookingsRetry")));
        QTRY_VERIFY(!a.find(QStringLiteral("bookingsError")));
        QTRY_COMPARE(bookings()->list()->state(), state::ProviderWatcher::Content);
    }

    // The skeleton, the error and the empty view exist only while they show:
    // each state builds its own and none of the others, hidden or not.
    void onlyTheShownStatesViewIsBuilt()
    {
        AppHarness &a = app();
        const QStringList views{QStringLiteral("bookingsSkeleton"), QStringLiteral("bookingsError"),
                                QStringLiteral("bookingsEmpty")};
        // Loading lasts until the test lets the failure through.
        const auto gate = std::make_shared<qv::test::ReplyGate>();
        ScriptedReply failure = ScriptedReply::failure(503, QStringLiteral("Down"));
        failure.gate = gate;
        a.service().script("GET", QStringLiteral("/appointments"), failure);
        a.router().go(QStringLiteral("/bookings?filter=all"));
        BookingsController *list = bookings();
        QVERIFY(list);
        QTRY_VERIFY(a.onlyBuilt(views, QStringLiteral("bookingsSkeleton")));
        QCOMPARE(list->list()->state(), state::ProviderWatcher::Loading);

        gate->open();
        QTRY_VERIFY(a.onlyBuilt(views, QStringLiteral("bookingsError")));
        QCOMPARE(list->list()->state(), state::ProviderWatcher::Error);

        a.service().clearScripts();
        QVERIFY(a.click(QStringLiteral("bookingsRetry")));
        QTRY_COMPARE(list->list()->state(), state::ProviderWatcher::Content);
        QTRY_VERIFY(a.onlyBuilt(views, QString()));
        // A heading row builds no card (a card row would carry the id).
        QVERIFY(list->rowList().size() > 1 && list->rowList().at(0).isHeader && !list->rowList().at(1).isHeader);
        QTRY_VERIFY(a.find(QStringLiteral("bookingCard_") + list->rowList().at(1).bookingId));
        QVERIFY(!a.built(QStringLiteral("bookingCard_")));

        QVERIFY(a.typeInto(QStringLiteral("bookingsSearch"), QStringLiteral("zzzz")));
        QTRY_VERIFY(a.onlyBuilt(views, QStringLiteral("bookingsEmpty")));
        QVERIFY(a.typeInto(QStringLiteral("bookingsSearch"), QString()));
        QTRY_VERIFY(a.onlyBuilt(views, QString()));
    }

    void tappingACardOpensItsDetail()
    {
        AppHarness &a = app();
        a.router().go(QStringLiteral("/bookings"));
        BookingsController *list = bookings();
        QTRY_COMPARE(list->list()->state(), state::ProviderWatcher::Content);
        QString id;
        for (const BookingListRow &row : list->rowList())
            if (!row.isHeader) {
                id = row.bookingId;
                break;
            }
        QVERIFY(!id.isEmpty());
        QVERIFY(a.click(a.waitFor(QStringLiteral("bookingCard_") + id)));
        QVERIFY(a.waitForRoute(QStringLiteral("/bookings/") + id));
        QVERIFY(a.waitFor(QStringLiteral("bookingDetailScreen")));
    }

    // ---- The detail ----

    // Undo within the window sends nothing and brings the actions back; a
    // change left alone is sent when the window ends, and the list is read again.
    void undoWithinAndAfterTheWindow()
    {
        AppHarness &a = app();
        a.router().go(QStringLiteral("/bookings?filter=upcoming"));
        QTRY_COMPARE(bookings()->list()->state(), state::ProviderWatcher::Content);
        const QString id = openBookingId();
        BookingDetailController *detail = openDetail(id);
        QVERIFY(detail);
        const QString before = detail->statusLabel();

        QVERIFY(a.click(QStringLiteral("markCompletedButton")));
        QCOMPARE(detail->statusLabel(), QStringLiteral("Completed"));
        QTRY_VERIFY(!a.find(QStringLiteral("bookingDetailActions")));
        QCOMPARE(SnackHost::instance()->message(), QStringLiteral("Marked as completed"));
        QCOMPARE(SnackHost::instance()->actionLabel(), QStringLiteral("Undo"));
        SnackHost::instance()->triggerAction();
        QTRY_VERIFY(a.find(QStringLiteral("bookingDetailActions")));
        QCOMPARE(detail->statusLabel(), before);

        const int lists = count("GET", QStringLiteral("/appointments"));
        QVERIFY(a.click(QStringLiteral("cancelBookingButton")));
        QCOMPARE(detail->statusLabel(), QStringLiteral("Cancelled"));
        QTest::qWait(1000);
        QVERIFY(patchesOf(id).isEmpty()); // still inside the window
        QTRY_COMPARE_WITH_TIMEOUT(patchesOf(id).size(), 1, qv::test::patienceMs);
        QCOMPARE(json::text(patchesOf(id).first().json(), "status"), QStringLiteral("cancelled"));
        // The lists change only now: the tab's list is fetched again.
        QTRY_VERIFY(count("GET", QStringLiteral("/appointments")) > lists);
        QTRY_COMPARE(count("GET", QStringLiteral("/appointments/") + id), 2);
        QCOMPARE(detail->statusLabel(), QStringLiteral("Cancelled"));
        QVERIFY(!a.find(QStringLiteral("bookingDetailActions")));
    }

    // Signing out sends the change first, under the ending session.
    void pendingChangeIsSentOnSignOut()
    {
        AppHarness &a = app();
        const QString id = openBookingId();
        QVERIFY(openDetail(id));
        QVERIFY(a.click(QStringLiteral("noShowButton")));
        QVERIFY(patchesOf(id).isEmpty());
        test::await(a.container().notifier(authSessionProvider).logout());
        QVERIFY(a.waitForRoute(QStringLiteral("/login")));
        const auto sent = patchesOf(id);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::text(sent.first().json(), "status"), QStringLiteral("no_show"));
        const auto all = a.service().requests();
        qsizetype patchAt = -1, logoutAt = -1;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all[i].method == "PATCH")
                patchAt = i;
            if (all[i].apiPath == QLatin1String("/auth/logout"))
                logoutAt = i;
        }
        QVERIFY(patchAt >= 0 && patchAt < logoutAt);
        QVERIFY(a.service().isTokenValid(QString::fromUtf8(sent.first().header("Authorization").mid(7))) == false);
        QCOMPARE(a.service().seed().bookings.isEmpty(), false);
    }

    // A refused or failed change puts the previous status back and says why.
    void failedChangeReverts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("field error")
            << 422
            << QByteArray(
                   R"({"message": "The given data was invalid.", "errors": {"status": ["This booking can no longer be changed."]}})")
            << "This booking can no longer be changed.";
        QTest::newRow("success that is not JSON") << 200 << QByteArray("done") << "Something went wrong. Please try again.";
    }
    void failedChangeReverts()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        AppHarness &a = app();
        const QString id = openBookingId();
        BookingDetailController *detail = openDetail(id);
        QVERIFY(detail);
        const QString before = detail->statusLabel();
        ScriptedReply reply;
        reply.status = status;
        reply.rawBody = body;
        a.service().script("PATCH", QStringLiteral("/appointments/%1/status").arg(id), reply);
        QVERIFY(a.click(QStringLiteral("markCompletedButton")));
        QCOMPARE(detail->statusLabel(), QStringLiteral("Completed"));
        SnackHost::instance()->dismissCurrent(); // closing it any other way than Undo sends
        QTRY_COMPARE(SnackHost::instance()->message(), message);
        QTRY_COMPARE(detail->statusLabel(), before);
        QVERIFY(a.waitFor(QStringLiteral("markCompletedButton")));
    }

    // ---- The form ----

    // Retries of an unchanged form carry the same key; once what is sent
    // changes, a new one. Field errors show as the snack bar's text, and the
    // form keeps what was entered.
    void createRetriesAndRenewsTheKey()
    {
        AppHarness &a = app();
        a.router().go(QStringLiteral("/bookings"));
        QTRY_COMPARE(bookings()->list()->state(), state::ProviderWatcher::Content);
        QVERIFY(a.click(QStringLiteral("newBookingButton")));
        QVERIFY(a.waitForRoute(QStringLiteral("/bookings/new")));
        auto *form = m_app->controllerOf<NewBookingController>(QStringLiteral("newBookingScreen"));
        QVERIFY(form);
        QVERIFY(!a.find(QStringLiteral("createBookingButton"))->isEnabled());
        QTRY_COMPARE(form->clients()->state(), state::ProviderWatcher::Content);
        QTRY_COMPARE(form->services()->state(), state::ProviderWatcher::Content);
        QTRY_COMPARE(form->staff()->state(), state::ProviderWatcher::Content);

        const auto &seed = a.service().seed();
        form->chooseClient(QString::number(seed.clients.first().id));
        form->chooseService(QString::number(seed.services.first().id));
        QVERIFY(!a.find(QStringLiteral("createBookingButton"))->isEnabled());
        QVERIFY(a.click(a.waitFor(QStringLiteral("staffChip_") + QString::number(seed.staff.first().id))));
        QTRY_VERIFY(a.find(QStringLiteral("createBookingButton"))->isEnabled());
        QVERIFY(test::textOf(a.find(QStringLiteral("serviceLine"))).startsWith(QStringLiteral("Duration ")));

        ScriptedReply refused;
        refused.status = 422;
        refused.message = QStringLiteral("The given data was invalid.");
        refused.errors = FieldErrors{{QStringLiteral("starts_at"), {QStringLiteral("This time is already taken.")}}};
        refused.times = 2;
        a.service().script("POST", QStringLiteral("/appointments"), refused);

        QSignalSpy finished(form, &NewBookingController::saveFinished);
        QVERIFY(a.click(QStringLiteral("createBookingButton")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(SnackHost::instance()->message(), QStringLiteral("This time is already taken."));
        QVERIFY(a.click(QStringLiteral("createBookingButton")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        auto posts = a.service().requestsTo("POST", QStringLiteral("/appointments"));
        QCOMPARE(posts.size(), 2);
        const QByteArray first = posts[0].header("Idempotency-Key");
        QVERIFY(!first.isEmpty());
        QCOMPARE(posts[1].header("Idempotency-Key"), first);
        QCOMPARE(posts[1].body, posts[0].body);
        QCOMPARE(a.route(), QStringLiteral("/bookings/new")); // still open, as entered

        // Another slot: another body, another key; the service takes it.
        form->setSlot(QStringLiteral("16:00"));
        const int summaries = count("GET", QStringLiteral("/dashboard/summary"));
        const int lists = count("GET", QStringLiteral("/appointments"));
        const qsizetype booked = seed.bookings.size();
        QVERIFY(a.click(QStringLiteral("createBookingButton")));
        QVERIFY(a.waitForRoute(QStringLiteral("/bookings")));
        posts = a.service().requestsTo("POST", QStringLiteral("/appointments"));
        QCOMPARE(posts.size(), 3);
        QVERIFY(posts[2].header("Idempotency-Key") != first);
        QVERIFY(json::text(posts[2].json(), "starts_at").endsWith(QLatin1String("T16:00:00.000")));
        QCOMPARE(seed.bookings.size(), booked + 1);
        // After the error's own snack bar has had its time.
        QTRY_COMPARE_WITH_TIMEOUT(SnackHost::instance()->message(), QStringLiteral("Booking created"), qv::test::patienceMs);
        // The list, and the figures a new booking changes (the strip's summary).
        QTRY_VERIFY(count("GET", QStringLiteral("/appointments")) > lists);
        QTRY_VERIFY(count("GET", QStringLiteral("/dashboard/summary")) > summaries);
    }

    // A new client's booking: the service's own field error for a bad e-mail
    // is shown; the fixed e-mail is a new body with a new key.
    void newClientFieldErrorThenSuccess()
    {
        AppHarness &a = app();
        a.router().push(QStringLiteral("/bookings/new"));
        auto *form = m_app->controllerOf<NewBookingController>(QStringLiteral("newBookingScreen"));
        QVERIFY(form);
        QTRY_COMPARE(form->staff()->state(), state::ProviderWatcher::Content);
        QTRY_COMPARE(form->services()->state(), state::ProviderWatcher::Content);
        const auto &seed = a.service().seed();
        form->chooseClient(QString::number(seed.clients.first().id));
        QVERIFY(a.click(QStringLiteral("modeNewClient")));
        QCOMPARE(form->draft().clientId, std::nullopt);
        QVERIFY(a.typeInto(QStringLiteral("nameInput"), QStringLiteral("   ")));
        form->chooseService(QString::number(seed.services.at(2).id));
        QVERIFY(a.click(a.waitFor(QStringLiteral("staffChip_") + QString::number(seed.staff.at(1).id))));
        QVERIFY(!form->canSave()); // blanks are no name
        QVERIFY(a.typeInto(QStringLiteral("nameInput"), QStringLiteral("Αναστασία Ρήγα")));
        QVERIFY(a.typeInto(QStringLiteral("emailInput"), QStringLiteral("anastasia-at-mail")));
        QTRY_VERIFY(form->canSave());

        QSignalSpy finished(form, &NewBookingController::saveFinished);
        QVERIFY(a.click(QStringLiteral("createBookingButton")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(finished.last().first().toBool(), false);
        QCOMPARE(SnackHost::instance()->message(), QStringLiteral("The client email field must be a valid email address."));
        const auto refused = a.service().requestsTo("POST", QStringLiteral("/appointments"));
        QCOMPARE(refused.size(), 1);
        const boost::json::object body = refused.first().json();
        QVERIFY(!body.contains("client_id"));
        QVERIFY(!body.contains("client_phone"));
        QCOMPARE(json::text(body, "client_name"), QStringLiteral("Αναστασία Ρήγα"));

        QVERIFY(a.typeInto(QStringLiteral("emailInput"), QStringLiteral("anastasia@mail.example")));
        QVERIFY(a.click(QStringLiteral("createBookingButton")));
        QVERIFY(a.waitForRoute(QStringLiteral("/home")));
        const auto posts = a.service().requestsTo("POST", QStringLiteral("/appointments"));
        QCOMPARE(posts.size(), 2);
        QVERIFY(posts[1].header("Idempotency-Key") != posts[0].header("Idempotency-Key"));
        QCOMPARE(a.service().seed().clients.last().name, QStringLiteral("Αναστασία Ρήγα"));
    }

    // The service's words about each field show at that field (the snack bar
    // still says the first), in either client mode; editing a field takes
    // its words away, and the others stay.
    void fieldErrorsShowAtTheirFields()
    {
        AppHarness &a = app();
        NewBookingController *form = openForm();
        QVERIFY(form);
        const auto &seed = a.service().seed();
        form->chooseClient(QString::number(seed.clients.first().id));
        form->chooseService(QString::number(seed.services.first().id));
        form->chooseStaff(QString::number(seed.staff.first().id));
        QVERIFY(form->canSave());

        // The service's field names, and where the form shows each.
        const QList<std::pair<QString, QString>> fields = {
            {"client_id", "clientErrorText"},   {"client_name", "nameErrorText"},   {"client_phone", "phoneErrorText"},
            {"client_email", "emailErrorText"}, {"service_id", "serviceErrorText"}, {"staff_id", "staffErrorText"},
            {"starts_at", "dateErrorText"},     {"notes", "notesErrorText"},
        };
        FieldErrors errors;
        for (const auto &[field, shownAt] : fields)
            errors.append({field, {QStringLiteral("About ") + field + QStringLiteral("."), QStringLiteral("More.")}});
        ScriptedReply refused;
        refused.status = 422;
        refused.message = QStringLiteral("The given data was invalid.");
        refused.errors = errors;
        a.service().script("POST", QStringLiteral("/appointments"), refused);

        QSignalSpy finished(form, &NewBookingController::saveFinished);
        const auto saveAndCheck = [&](const QStringList &hidden) {
            QVERIFY(a.click(QStringLiteral("createBookingButton")));
            QVERIFY(finished.wait(8000));
            QCOMPARE(SnackHost::instance()->message(), QStringLiteral("About client_id."));
            for (const auto &[field, shownAt] : fields)
                QCOMPARE(shownText(shownAt),
                         hidden.contains(field) ? QString() : QStringLiteral("About ") + field + QStringLiteral("."));
        };
        // The new client's fields are not on screen for a listed client.
        saveAndCheck({"client_name", "client_phone", "client_email"});
        if (QTest::currentTestFailed())
            return;
        form->setSlot(QStringLiteral("14:30"));
        QCOMPARE(form->dateError(), QString());
        QCOMPARE(form->serviceError(), QStringLiteral("About service_id."));

        QVERIFY(a.click(QStringLiteral("modeNewClient")));
        QVERIFY(a.typeInto(QStringLiteral("nameInput"), QStringLiteral("Rea")));
        saveAndCheck({"client_id"});
        if (QTest::currentTestFailed())
            return;
        QVERIFY(a.typeInto(QStringLiteral("emailInput"), QStringLiteral("rea@mail.example")));
        QCOMPARE(shownText(QStringLiteral("emailErrorText")), QString());
        QCOMPARE(shownText(QStringLiteral("nameErrorText")), QStringLiteral("About client_name."));
    }

    // A chosen client that a reload drops from the list (the drop-down is
    // back to "Select client") is not sent: the choice is cleared and Save
    // waits for a new one.
    void aClientTheListDropsIsNotBooked()
    {
        AppHarness &a = app();
        NewBookingController *form = openForm();
        QVERIFY(form);
        const auto &seed = a.service().seed();
        const QString gone = QString::number(seed.clients.first().id);
        form->chooseClient(gone);
        form->chooseService(QString::number(seed.services.first().id));
        form->chooseStaff(QString::number(seed.staff.first().id));
        QVERIFY(form->clientIndex() >= 0);
        QTRY_VERIFY(a.find(QStringLiteral("createBookingButton"))->isEnabled());

        ScriptedReply without;
        without.edit = [gone](boost::json::object &reply) {
            boost::json::array &data = reply["data"].as_array();
            for (auto it = data.begin(); it != data.end(); ++it) {
                if (QString::number(it->as_object().at("id").to_number<qint64>()) == gone) {
                    data.erase(it);
                    break;
                }
            }
        };
        a.service().script("GET", QStringLiteral("/clients"), without);
        const int loads = count("GET", QStringLiteral("/clients"));
        a.container().invalidate(clientsListProvider);
        QTRY_VERIFY(count("GET", QStringLiteral("/clients")) > loads);
        QTRY_COMPARE(form->clientRows()->rowCount(), int(seed.clients.size()) - 1);
        QCOMPARE(form->clientIndex(), -1);
        QCOMPARE(form->draft().clientId, std::nullopt);
        QVERIFY(!form->canSave());
        QVERIFY(!a.find(QStringLiteral("createBookingButton"))->isEnabled());
        QCOMPARE(a.find(QStringLiteral("clientDropdown"))->property("displayText").toString(), QStringLiteral("Select client"));
        form->save();
        QCOMPARE(count("POST", QStringLiteral("/appointments")), 0);

        // A client still listed can be chosen again.
        form->chooseClient(QString::number(seed.clients.at(1).id));
        QVERIFY(form->canSave());
    }

    // In a narrow window the staff chips run past the edge; the mouse wheel
    // turned over them brings the last ones into view.
    void theWheelScrollsTheStaffChips()
    {
        m_app = AppHarness::openedAtHome(QSize(420, 1300));
        AppHarness &a = *m_app;
        QVERIFY(openForm());
        QQuickItem *row = a.waitFor(QStringLiteral("staffChips"));
        QVERIFY(row);
        QTRY_VERIFY(row->property("contentWidth").toReal() > row->width() + 100);
        const QPointF point = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
        for (int notch = 0; notch < 40; ++notch) {
            QWheelEvent wheel(point, a.view().mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(&a.view(), &wheel);
        }
        QCOMPARE(row->property("contentX").toReal(), row->property("contentWidth").toReal() - row->width());
    }

    // The date picker's weeks start on Monday, as the calendar's do, in
    // every language (English alone would start them on Sunday).
    void datePickerWeeksStartOnMonday_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("monday");
        QTest::newRow("en") << "en"
                            << "Mon";
        QTest::newRow("el") << "el"
                            << "Δευ";
        QTest::newRow("sq") << "sq"
                            << "hën";
    }
    void datePickerWeeksStartOnMonday()
    {
        QFETCH(QString, language);
        AppHarness &a = app();
        a.setLanguage(language);
        QVERIFY(openForm());
        QVERIFY(a.click(QStringLiteral("dayCard")));
        QQuickItem *grid = a.waitFor(QStringLiteral("bookingDatePickerGrid"));
        QVERIFY(grid);
        QTRY_VERIFY(grid->isVisible());
        // The top left cell of the month's grid, and the first weekday above it.
        const auto topLeft = [](QQuickItem *parent, const std::function<bool(QQuickItem *)> &isCell) {
            QQuickItem *best = nullptr;
            for (QQuickItem *child : parent->childItems()) {
                if (isCell(child) && (!best || child->y() < best->y() || (child->y() == best->y() && child->x() < best->x())))
                    best = child;
            }
            return best;
        };
        QQuickItem *cells = grid->property("contentItem").value<QQuickItem *>();
        QVERIFY(cells);
        QQuickItem *firstCell = topLeft(cells,
                                        [](QQuickItem *c) { return c->objectName().startsWith(QLatin1String("dateCell_")); });
        QVERIFY(firstCell);
        const QStringList parts = firstCell->objectName().split(QLatin1Char('_'));
        const QDate first(parts.value(1).toInt(), parts.value(2).toInt(), parts.value(3).toInt());
        QVERIFY(first.isValid());
        QCOMPARE(first.dayOfWeek(), int(Qt::Monday));
        QQuickItem *weekdays = a.find(QStringLiteral("bookingDatePickerWeekdays"));
        QVERIFY(weekdays);
        QQuickItem *labels = weekdays->property("contentItem").value<QQuickItem *>();
        QVERIFY(labels);
        QQuickItem *firstLabel = topLeft(labels, [](QQuickItem *c) { return !c->property("text").toString().isEmpty(); });
        QVERIFY(firstLabel);
        QTEST(firstLabel->property("text").toString(), "monday");
    }
};

QV_TEST_MAIN(BookingsScreensTest)
#include "tst_bookings_screens.moc"
