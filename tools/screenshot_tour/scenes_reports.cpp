// Scenes of the daily and overall reports, the record-payment form and the
// create-offer form: as the demo business has them, narrow and wide, with
// their empty, refused and failed states.

#include "scenes.h"

#include "app_harness.h"

#include "core/api/json_reader.h"

#include <QQuickItem>
#include <QQuickView>
#include <QtTest/QtTest>

namespace qv::shots {

namespace {

using qv::test::AppHarness;
using qv::test::ScriptedReply;

const QSize narrow(420, 860);
const QSize wide(1300, 860);

// Used as `prepare` by itself, or called first by the lambdas below that also script a reply.
void atBranch(AppHarness &app, const QString &) { app.storeSession(app.service().ownerEmail(), QStringLiteral("1")); }

ScriptedReply failing()
{
    ScriptedReply reply;
    reply.status = 500;
    reply.message = QStringLiteral("Server Error");
    return reply;
}

// Shares its name with the json namespace used further down. That works because a name before "::"
// is looked up among namespaces and types, so json::fromQString doesn't find this function.
ScriptedReply json(boost::json::object body)
{
    ScriptedReply reply;
    reply.json = std::move(body);
    return reply;
}

// Call it after the last click of a step, since a click leaves the pointer on the item and its
// hover shade would be in the picture. In a view 860 high the point is (2, 858).
void restPointer(AppHarness &app) { QTest::mouseMove(&app.view(), QPoint(2, app.view().height() - 2)); }

// Pushes `route` from Home and waits for `item` on it.
std::function<bool(AppHarness &, QString *)> open(const char *route, const char *item)
{
    const QString path = QString::fromLatin1(route);
    const QString name = QString::fromLatin1(item);
    return [path, name](AppHarness &app, QString *error) {
        if (!app.waitForRoute(QStringLiteral("/home"))) {
            *error = QStringLiteral("the app is on \"%1\", not Home").arg(app.route());
            return false;
        }
        app.router().push(path);
        // Existing is not enough here: an item can be in the tree while hidden, as an error or
        // empty notice often is. So it is first found and then polled until it is visible.
        QQuickItem *item = app.waitFor(name, 8000);
        // The order of the tests matters: `item` is checked for null before the lambda that
        // dereferences it is run.
        if (!app.waitForRoute(path) || !item || !QTest::qWaitFor([item] { return item->isVisible(); }, 8000)) {
            *error = QStringLiteral("\"%1\" did not show on \"%2\"").arg(name, app.route());
            return false;
        }
        restPointer(app);
        return true;
    };
}

// The payment form with the first unpaid booking chosen and a method picked.
bool paymentFilled(AppHarness &app, QString *error)
{
    if (!open("/payments/new", "bookingDropdown")(app, error))
        return false;
    // The booking is chosen through the screen's controller, not by opening the dropdown. Both the
    // object name and the "controller" property are looked up at run time, so renaming either in
    // the QML is not caught by the compiler.
    QQuickItem *screen = app.find(QStringLiteral("recordPaymentScreen"));
    QObject *form = screen->property("controller").value<QObject *>();
    // The method is found by name and argument type, so it must stay invokable and take a QString.
    // "7001" is the id of the first row of unpaidList(), so the scene's `prepare` has to script
    // that list.
    QMetaObject::invokeMethod(form, "chooseBooking", Q_ARG(QString, QStringLiteral("7001")));
    app.click(QStringLiteral("methodChip_card"));
    restPointer(app);
    return true;
}

// Fills the form and, with `save`, also publishes it and waits for the refusal. `save` therefore
// needs a `prepare` that scripts a refused POST; if the offer were accepted, the title error would
// not show and the step would fail.
bool offerFilled(AppHarness &app, QString *error, bool save)
{
    if (!open("/offers/new", "offerServiceDropdown")(app, error))
        return false;
    app.typeInto(QStringLiteral("offerTitleField"), QStringLiteral("Winter glow"));
    app.typeInto(QStringLiteral("offerDiscountField"), QStringLiteral("20"));
    QQuickItem *screen = app.find(QStringLiteral("createOfferScreen"));
    QObject *form = screen->property("controller").value<QObject *>();
    // The service is set on the controller for the same reason as the booking above: it spares the
    // scene from working the dropdown. The title and discount go through the real fields.
    QMetaObject::invokeMethod(form, "chooseService", Q_ARG(QString, QStringLiteral("3")));
    if (save) {
        app.click(QStringLiteral("publishOfferButton"));
        // The error item is waited for twice, first to exist and then to be visible. The second
        // wait looks it up afresh on each poll and relies on the first having found it.
        if (!app.waitFor(QStringLiteral("offerTitleError"), 8000)
            || !QTest::qWaitFor([&app] { return app.find(QStringLiteral("offerTitleError"))->isVisible(); }, 8000)) {
            *error = QStringLiteral("the refusal did not show");
            return false;
        }
    }
    restPointer(app);
    return true;
}

// 400 ms suits the plain screens; the date picker and the refused offer pass 800 to give their
// last change more time.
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

// The unpaid bookings as the service would list them: four rows with the ids 7001 to 7004, names
// in Greek and Latin script, and amounts both whole and with cents.
boost::json::object unpaidList()
{
    boost::json::array data;
    const std::pair<const char *, double> rows[] = {
        {"Ελένη Παπαδοπούλου", 45}, {"Arben Hoxha", 40.5}, {"Νίκος Γεωργίου", 120}, {"Tom Baker", 25}};
    int id = 7001;
    for (const auto &[name, due] : rows) {
        // arg() writes a double in its short form: 45 gives "€45", but 40.5 would give "€40.5", so
        // that amount is spelled out with two decimals. Comparing with == is exact here because
        // 40.5 has an exact binary form. A new amount with cents needs its own case.
        const QString money = due == 40.5 ? QStringLiteral("€40.50") : QStringLiteral("€%1").arg(due);
        // The amount is sent twice, as a number and as display text, and the two must agree. `id`
        // is raised once per row, so the order of `rows` decides which client gets 7001.
        data.push_back(boost::json::object{{"id", id++},
                                           {"client", boost::json::object{{"name", name}}},
                                           {"amount_due", due},
                                           {"amount_due_formatted", json::fromQString(money)}});
    }
    return boost::json::object{{"data", std::move(data)}};
}

} // namespace

QList<Scene> reportScenes()
{
    // Captures nothing, so both payment scenes can hold a copy of it, and the list is built afresh
    // each time one of them is prepared.
    const auto withUnpaid = [](AppHarness &app, const QString &language) {
        atBranch(app, language);
        app.service().script("GET", QStringLiteral("/payments/unpaid"), json(unpaidList()));
    };
    return {
        // The daily report: the demo's day; a day without bookings; failed.
        scene("daily-report-narrow", narrow, atBranch, open("/reports/daily", "dailyAppointment_0")),
        scene("daily-report-wide", wide, atBranch, open("/reports/daily", "dailyAppointment_0")),
        scene(
            "daily-report-empty", narrow,
            [](AppHarness &app, const QString &language) {
                atBranch(app, language);
                // The nested braces become {"data": {"date_label": ...}}: a successful report that
                // has a date but no appointments, so the empty notice is expected and not the
                // retry item.
                app.service().script("GET", QStringLiteral("/reports/daily"),
                                     json({{"data", {{"date_label", "Sunday, 20 December 2026"}}}}));
            },
            open("/reports/daily", "dailyReportEmpty")),
        scene(
            "daily-report-failed", narrow,
            [](AppHarness &app, const QString &language) {
                atBranch(app, language);
                app.service().script("GET", QStringLiteral("/reports/daily"), failing());
            },
            open("/reports/daily", "dailyReportRetry")),
        // The overall report; with empty top lists.
        scene("overall-report-narrow", narrow, atBranch, open("/reports/overall", "overallRevenueCard")),
        scene("overall-report-wide", wide, atBranch, open("/reports/overall", "overallRevenueCard")),
        scene(
            "overall-report-empty", narrow,
            [](AppHarness &app, const QString &language) {
                atBranch(app, language);
                // The body is {"data": {"range_label": "Last 30 days", "summary": {"total": 1}}}.
                // The total is not zero, so the report itself has content, while the top lists are
                // left out.
                app.service().script("GET", QStringLiteral("/reports/overall"),
                                     json({{"data", {{"range_label", "Last 30 days"}, {"summary", {{"total", 1}}}}}}));
            },
            open("/reports/overall", "overallNoStaff")),
        // Record payment: a booking chosen; no unpaid bookings; the list failed.
        scene("record-payment-narrow", narrow, withUnpaid, &paymentFilled),
        scene("record-payment-wide", wide, withUnpaid, &paymentFilled),
        scene(
            "record-payment-empty", narrow,
            [](AppHarness &app, const QString &language) {
                atBranch(app, language);
                // With no rows there is nothing to choose, so this scene uses open() and waits for
                // the notice, where paymentFilled would look for a booking.
                app.service().script("GET", QStringLiteral("/payments/unpaid"), json({{"data", boost::json::array{}}}));
            },
            open("/payments/new", "noUnpaidBookings")),
        scene(
            "record-payment-failed", narrow,
            [](AppHarness &app, const QString &language) {
                atBranch(app, language);
                app.service().script("GET", QStringLiteral("/payments/unpaid"), failing());
            },
            open("/payments/new", "paymentRetry")),
        // Create offer: filled in; refused at the title field.
        scene("create-offer-narrow", narrow, atBranch, [](AppHarness &app, QString *e) { return offerFilled(app, e, false); }),
        scene("create-offer-wide", wide, atBranch, [](AppHarness &app, QString *e) { return offerFilled(app, e, false); }),
        scene(
            "create-offer-picker", narrow, atBranch,
            [](AppHarness &app, QString *e) {
                // Filling the form comes first so that the picker opens over a completed form; a
                // failure there has already set its own reason.
                if (!offerFilled(app, e, false))
                    return false;
                app.click(QStringLiteral("offerEndCard"));
                if (!app.waitFor(QStringLiteral("datePickerNext"), 5000)) {
                    *e = QStringLiteral("the date picker did not open");
                    return false;
                }
                // offerFilled() rested the pointer before the click on the end card, so it has to
                // be done once more.
                restPointer(app);
                return true;
            },
            800),
        scene(
            "create-offer-refused", narrow,
            [](AppHarness &app, const QString &language) {
                atBranch(app, language);
                ScriptedReply refused;
                refused.status = 422;
                refused.message = QStringLiteral("The title has already been taken.");
                // The key "title" ties the message to one field, which is why the scene waits for
                // the title's error item. The same text is given as the general message.
                refused.errors = FieldErrors{{QStringLiteral("title"), {QStringLiteral("The title has already been taken.")}}};
                // Scripting before the start is early enough and disturbs nothing, as the POST is
                // sent when offerFilled() clicks publish and the form's GET requests are not
                // matched by it.
                app.service().script("POST", QStringLiteral("/offers"), refused);
            },
            [](AppHarness &app, QString *e) { return offerFilled(app, e, true); }, 800),
    };
}

} // namespace qv::shots
