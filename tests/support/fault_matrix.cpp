/*
 * Pairs each kind of broken reply with the outcome expected from the app, and drives the app's
 * screens and forms through it. A row of faultTable() is put in place by applyFault(), the probes
 * name the screens to load or the forms to submit, and expectedText() gives the message to look
 * for. Faults live in the fake service's scripts and in the client's limits, while language and
 * snacks live in process-wide objects. Rows therefore affect one another unless clearFaults() and
 * endRow() run between them.
 */
#include "fault_matrix.h"

#include "await.h"

#include "core/api/api_providers.h"
#include "core/api/json_reader.h"
#include "core/l10n/translation_service.h"
#include "core/widgets/snack_host.h"
#include "core/screen/pending_changes.h"
#include "features/auth/data/auth_providers.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

namespace qv::test {

// The language and the shown snacks outlive a single app harness, so a row that left Greek on
// would make the next one compare against the wrong texts.
void startRow()
{
    Translations::instance().setLanguage(QStringLiteral("en"));
    SnackHost::instance()->clear();
}

// Pending changes are flushed and awaited before the snacks are cleared, so a message raised by a
// late write does not carry over into the next row.
void endRow()
{
    test::await(PendingChanges::flushAll());
    startRow();
}

// This is the client held by the app's own container, so a timeout or limit set on it applies to
// the requests the app makes through it.
std::shared_ptr<ApiClient> clientOf(AppHarness &app) { return app.container().read(apiClientProvider); }


const QStringList faultLanguages{QStringLiteral("en"), QStringLiteral("el"), QStringLiteral("sq")};
const qint64 hugeBodySize = qint64(50) * 1024 * 1024;
// A fiftieth of hugeBodySize, so the client reaches its limit long before the body ends.
const qint64 hugeBodyReplyLimit = qint64(1) * 1024 * 1024;

// Any code other than "el" and "sq" gets the English text.
QString Texts::in(const QString &language) const
{
    return language == QLatin1String("el") ? el : language == QLatin1String("sq") ? sq : en;
}

namespace {

const Texts unreachable{
    QStringLiteral("Can't reach Quilvane. Check your internet connection and try again."),
    QStringLiteral("Δεν είναι δυνατή η σύνδεση με το Quilvane. Ελέγξτε τη σύνδεσή σας στο διαδίκτυο και δοκιμάστε ξανά."),
    QStringLiteral("Quilvane nuk mund të arrihet. Kontrolloni lidhjen me internetin dhe provoni përsëri.")};
const Texts generic{QStringLiteral("Something went wrong. Please try again."),
                    QStringLiteral("Κάτι πήγε στραβά. Δοκιμάστε ξανά."), QStringLiteral("Diçka shkoi keq. Provoni përsëri.")};
// The same status goes into all three languages: 502 gives "Request failed (502)" in English.
Texts requestFailed(int status)
{
    return {QStringLiteral("Request failed (%1)").arg(status), QStringLiteral("Η αίτηση απέτυχε (%1)").arg(status),
            QStringLiteral("Kërkesa dështoi (%1)").arg(status)};
}
// For a message the server wrote, which is expected unchanged whatever language the app shows.
Texts asSent(const QString &text) { return {text, text, text}; }

const QString maintenance = QStringLiteral("Η υπηρεσία είναι σε συντήρηση έως τις 10:00.");
const QString unauthenticated = QStringLiteral("Unauthenticated.");


// The texts that a person reads (names, titles, messages), not codes, dates or ids.
void forEachShownText(boost::json::value &value, const std::function<void(boost::json::string &)> &change)
{
    // A string changes only when it sits directly under one of these keys. Bare strings inside an
    // array have no key and stay as they are, and a listed key that holds an object or an array is
    // searched further instead of being changed.
    static const QStringList shown{"name",  "title", "body",    "comment", "client_name", "service_name", "staff_name",
                                   "notes", "note",  "message", "label",   "description", "city"};
    if (value.is_array()) {
        for (auto &element : value.get_array())
            forEachShownText(element, change);
    } else if (value.is_object()) {
        for (auto &member : value.get_object()) {
            if (member.value().is_string()
                && shown.contains(QString::fromUtf8(member.key().data(), qsizetype(member.key().size()))))
                change(member.value().get_string());
            else
                forEachShownText(member.value(), change);
        }
    }
}

// Walks the seed from its end, so the id returned belongs to the last booking in seed order that
// is completed, unpaid and already started. Returns an empty string when there is none.
QString firstUnpaidId(FakeService &service)
{
    for (auto it = service.seed().bookings.crbegin(); it != service.seed().bookings.crend(); ++it)
        if (it->status == test::bookingStatus::completed && !it->paid && it->startsAt <= service.now())
            return QString::number(it->id);
    return {};
}

// Returns the texts that were asked for, not what the fields now hold: a field that cannot be
// typed into gives a warning and stays in the list.
QList<QPair<QString, QString>> typeAll(AppHarness &app, const QList<QPair<QString, QString>> &fields)
{
    for (const auto &[name, text] : fields)
        if (!app.typeInto(name, text))
            qWarning() << "could not type into" << name;
    return fields;
}

} // namespace

// The four outcomes of a row are, in order, those of a bare client call, a screen's load, a write
// and a sign-in. They differ only for wrong member kinds, where the reply is sound JSON and the
// result depends on who reads it. Rows that expect Outcome::Status also need the status and the
// message, because expectedText() takes its text from there.
const QList<FaultRow> &faultTable()
{
    static const QList<FaultRow> rows{
        {"502 with an HTML body", Fault::Html502, Outcome::Status, Outcome::Status, Outcome::Status, Outcome::Status, 502,
         requestFailed(502)},
        {"503 with a JSON message", Fault::Json503, Outcome::Status, Outcome::Status, Outcome::Status, Outcome::Status, 503,
         asSent(maintenance)},
        {"headers, then a stalled body", Fault::StalledBody, Outcome::Unreachable, Outcome::Unreachable, Outcome::Unreachable,
         Outcome::Unreachable},
        {"connection closed mid-body", Fault::ClosedMidBody, Outcome::Unreachable, Outcome::Unreachable, Outcome::Unreachable,
         Outcome::Unreachable},
        {"50 MB body without a length", Fault::HugeBody, Outcome::Unreachable, Outcome::Unreachable, Outcome::Unreachable,
         Outcome::Unreachable},
        {"50 MB body, length declared", Fault::HugeDeclaredBody, Outcome::Unreachable, Outcome::Unreachable,
         Outcome::Unreachable, Outcome::Unreachable},
        {"JSON nested 100,000 deep", Fault::DeepNesting, Outcome::Malformed, Outcome::Malformed, Outcome::Malformed,
         Outcome::Malformed},
        // The client hands the object on; the readers refuse it, and a write
        // that succeeded stays a success (a sign-in without a readable token
        // is none).
        {"wrong member kinds", Fault::WrongKinds, Outcome::Delivered, Outcome::Malformed, Outcome::Delivered,
         Outcome::Malformed},
        {"wrong member kinds in an error reply", Fault::WrongKindsInError, Outcome::Status, Outcome::Status, Outcome::Status,
         Outcome::Status, 422, requestFailed(422)},
        // Not followed: the token and the key never reach another host.
        {"redirect to another host", Fault::RedirectToOtherHost, Outcome::Status, Outcome::Status, Outcome::Status,
         Outcome::Status, 302, requestFailed(302)},
        {"redirect loop", Fault::RedirectLoop, Outcome::Unreachable, Outcome::Unreachable, Outcome::Unreachable,
         Outcome::Unreachable},
        {"certificate from the wrong authority", Fault::WrongAuthority, Outcome::Unreachable, Outcome::Unreachable,
         Outcome::Unreachable, Outcome::Unreachable},
        {"invalid UTF-8 in texts", Fault::InvalidUtf8, Outcome::Malformed, Outcome::Malformed, Outcome::Malformed,
         Outcome::Malformed},
        {"NUL in texts", Fault::NulInTexts, Outcome::Delivered, Outcome::Delivered, Outcome::Delivered, Outcome::Delivered},
        {"connection refused", Fault::Refused, Outcome::Unreachable, Outcome::Unreachable, Outcome::Unreachable,
         Outcome::Unreachable},
        {"401 unauthenticated", Fault::Unauthorized, Outcome::Status, Outcome::Status, Outcome::Status, Outcome::Status, 401,
         asSent(unauthenticated), true},
    };
    return rows;
}

// The data column holds just an index into faultTable(), which the test uses to fetch the full
// row; the row's name becomes the test tag.
void addFaultRows()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < faultTable().size(); ++i)
        QTest::newRow(faultTable()[i].name) << i;
}

// Most faults fill a scripted reply that is installed at the end for this one method and path. The
// wrong authority and the refused connection act on the whole service and return early, so method
// and path do not narrow them. Changes made to the client's timeout and reply limit last until
// clearFaults().
void applyFault(Fault fault, FakeService &service, ApiClient &client, const QByteArray &method, const QString &path)
{
    ScriptedReply r;
    switch (fault) {
    case Fault::Html502:
        r.status = 502;
        r.contentType = "text/html; charset=utf-8";
        r.rawBody = "<html><head><title>502 Bad Gateway</title></head><body><h1>Bad Gateway</h1></body></html>";
        break;
    case Fault::Json503:
        r.status = 503;
        r.message = maintenance;
        break;
    case Fault::StalledBody:
        // The 30 s of the app, shortened for the test.
        client.setTransferTimeout(std::chrono::milliseconds(500));
        r.json = boost::json::parse(R"({"data":{"padding":"0123456789012345678901234567890123456789"}})");
        // Half of the body goes out and the connection stays open, so it is the shortened timeout
        // that ends the request.
        r.drop = FakeResponse::Drop::StallInBody;
        break;
    case Fault::ClosedMidBody:
        r.json = boost::json::parse(R"({"data":{"padding":"0123456789012345678901234567890123456789"}})");
        // The declared length promises the whole body, so closing halfway leaves the client with a
        // reply it can tell is cut short.
        r.drop = FakeResponse::Drop::InBody;
        break;
    case Fault::HugeBody:
    case Fault::HugeDeclaredBody:
        // Head, filling and tail together form well-formed JSON, which leaves the size as the only
        // thing wrong with the reply.
        r = ScriptedReply::generated(hugeBodySize, "{\"data\":\"", 'x', "\"}");
        r.declareLength = fault == Fault::HugeDeclaredBody;
        // Without a length the client reads up to its limit before it hangs
        // up: 1 MB stands for the app's 32 MB, so that each request does not
        // stream 32 MB through TLS (a declared length is refused unread).
        if (fault == Fault::HugeBody)
            client.setReplyLimit(hugeBodyReplyLimit);
        break;
    case Fault::DeepNesting: {
        // The body comes to 200,009 bytes, far below the client's 32 MB limit, so it is refused
        // for its depth and not for its size. It is sent as raw text, which avoids building a
        // value that deep here.
        const int depth = 100000;
        r.rawBody = "{\"data\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
        break;
    }
    case Fault::WrongKinds:
        // With an edit the service first handles the request as usual, so a write really takes
        // effect and only the reply about it is spoiled.
        r.edit = [](boost::json::object &reply) { reply["data"] = "a text where a list or an object belongs"; };
        break;
    case Fault::WrongKindsInError:
        r.status = 422;
        // The message is an object and the errors are an array, so neither yields a text to show;
        // the row therefore expects the general "Request failed (422)".
        r.json = boost::json::parse(R"({"message":{"text":"Invalid."},"errors":["name"]})");
        break;
    case Fault::RedirectToOtherHost:
        // The same server under another name is another host.
        r = ScriptedReply::redirect(QStringLiteral("https://localhost:%1/api/v1/elsewhere").arg(service.port()).toUtf8());
        break;
    case Fault::RedirectLoop:
        r = ScriptedReply::redirect((service.baseUrl() + QStringLiteral("/loop")).toUtf8());
        // The first redirect leads to /loop, and this script answers there with the same redirect
        // again. The method is "*" because a client may turn a POST into a GET when it follows a
        // 302.
        service.script("*", QStringLiteral("/loop"), r);
        break;
    case Fault::WrongAuthority:
        // The handshake fails before any request is sent, so a scripted reply would never be
        // reached.
        service.presentForeignCertificate(true);
        return;
    // 0xC3 announces a two-byte character but 0x28 cannot continue one, and 0xFF occurs nowhere in
    // UTF-8. A raw body carries these bytes out unchanged.
    case Fault::InvalidUtf8:
        // Bytes that are no UTF-8 inside a text member of a JSON reply.
        r.rawBody = QByteArray(R"({"data":[{"id":1,"name":"Caf)") + "\xC3\x28 \xFF" + R"("}]})";
        break;
    case Fault::NulInTexts:
        r.edit = [](boost::json::object &reply) {
            // The walk takes a value, not an object, so the reply is moved into one here and moved
            // back afterwards.
            boost::json::value v(std::move(reply));
            forEachShownText(v, [](boost::json::string &s) {
                // In the middle (at a character's start, the text stays UTF-8) and at the end.
                std::size_t at = s.size() / 2;
                // Bytes of the form 10xxxxxx continue a character, so the position steps back to
                // where one starts. Five Greek letters take 10 bytes: the middle, 5, is the second
                // byte of the third letter, and the NUL goes in at 4. An empty text stays at 0 and
                // ends up as two NULs.
                while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80)
                    --at;
                s.insert(at, 1, '\0');
                s.push_back('\0');
            });
            reply = std::move(v.get_object());
        };
        break;
    case Fault::Refused:
        service.acceptConnections(false);
        return;
    case Fault::Unauthorized:
        r.status = 401;
        r.message = unauthenticated;
        break;
    }
    service.script(method, path, r);
}

// Undoes every fault whichever one was applied, so the caller need not know which it was. Returns
// false when the service cannot listen on its port again, and requests after that would still be
// refused.
bool clearFaults(FakeService &service, ApiClient &client)
{
    service.clearScripts();
    service.presentForeignCertificate(false);
    // The app's own limits again.
    client.setTransferTimeout(std::chrono::milliseconds(30000));
    client.setReplyLimit(qint64(32) * 1024 * 1024);
    return service.acceptConnections(true);
}

// A status fault has its own text in the row, while the other failures share one text per kind.
// For the 502 row in Greek this gives "Η αίτηση απέτυχε (502)". An empty string means that no
// error text is expected.
QString expectedText(const FaultRow &row, Outcome outcome, const QString &language)
{
    switch (outcome) {
    case Outcome::Unreachable:
        return unreachable.in(language);
    case Outcome::Status:
        return row.message.in(language);
    case Outcome::Malformed:
        return generic.in(language);
    case Outcome::Delivered:
        return {};
    }
    return {};
}

// Reads each declared property, inherited ones included, and keeps those whose value is a watcher.
// A watcher that a controller does not expose as a property is not found. A null controller gives
// an empty list.
QList<state::ProviderWatcher *> watchersOf(QObject *controller)
{
    QList<state::ProviderWatcher *> out;
    if (!controller)
        return out;
    const QMetaObject *meta = controller->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
        if (auto *w = qobject_cast<state::ProviderWatcher *>(meta->property(i).read(controller).value<QObject *>()))
            out << w;
    return out;
}

bool anyIn(const QList<state::ProviderWatcher *> &watchers, state::ProviderWatcher::State s)
{
    return std::any_of(watchers.cbegin(), watchers.cend(), [s](auto *w) { return w->state() == s; });
}

// Events are processed once before the first look, so that queued work can start; otherwise
// watchers could seem idle just before they begin to refresh. Returns false if some are still busy
// after patienceMs, and true at once for an empty list. The watchers must stay alive while the
// event loop runs here.
bool settled(const QList<state::ProviderWatcher *> &watchers)
{
    QCoreApplication::processEvents();
    return QTest::qWaitFor(
        [&watchers] {
            return std::none_of(watchers.cbegin(), watchers.cend(),
                                [](auto *w) { return w->refreshing() || w->state() == state::ProviderWatcher::Loading; });
        },
        patienceMs);
}


// Each entry gives the route, whether it is a tab, the screen's item, and the item that must
// appear when loading fails. Tabs are entered with go(); the others are pushed and popped again.
const QList<LoadProbe> frontDeskProbes{
    {"/bookings", true, "bookingsScreen", "bookingsRetry"},
    {"/calendar", true, "calendarScreen", "calendarRetry"},
    {"/customers", true, "clientsScreen", "clientsRetry"},
    {"/services", false, "servicesScreen", "servicesRetry"},
    {"/staff", false, "staffScreen", "staffRetry"},
    {"/branches", false, "branchesScreen", "branchesRetry"},
    {"/company", false, "companyScreen", "companyRetry"},
    {"/reports/daily", false, "dailyReportScreen", "dailyReportRetry"},
    {"/reports/overall", false, "overallReportScreen", "overallReportRetry"},
};

// None of these is a tab, so visitScreens() pushes each one and pops it before moving to the next.
const QList<LoadProbe> recordProbes{
    {"/payments/new", false, "recordPaymentScreen", "paymentRetry"},
    {"/offers/new", false, "createOfferScreen", "offerServicesError"},
    {"/reviews", false, "reviewsScreen", "reviewsRetry"},
    {"/inquiries", false, "inquiriesScreen", "inquiriesRetry"},
    {"/notifications", false, "notificationsScreen", "notificationsRetry"},
    {"/integrations", false, "integrationsScreen", "integrationsRetry"},
    {"/settings", false, "settingsScreen", "settingsRetry"},
    {"/subscription", false, "subscriptionScreen", "subscriptionRetry"},
};


// Each probe names the screen to open, the method and API path of its write (where a fault is
// applied), the controller properties that snapshot() can read, a step that fills the form and a
// step that submits it. The fill step returns the typed texts, so choices made by index or chip
// show only in the properties.
const QList<FormProbe> &formProbes()
{
    static const QList<FormProbe> probes{
        {"new booking",
         "/bookings/new",
         "newBookingScreen",
         "POST",
         QStringLiteral("/appointments"),
         {"clientIndex", "serviceIndex", "notes", "slot", "date", "canSave"},
         [](AppHarness &app, QObject *form) {
             const auto &seed = app.service().seed();
             // Ids are taken from the seed so that they exist in the service. They are passed as
             // QString because invokeMethod() finds a method by its argument types.
             QMetaObject::invokeMethod(form, "chooseClient", Q_ARG(QString, QString::number(seed.clients.first().id)));
             QMetaObject::invokeMethod(form, "chooseService", Q_ARG(QString, QString::number(seed.services.first().id)));
             QMetaObject::invokeMethod(form, "chooseStaff", Q_ARG(QString, QString::number(seed.staff.first().id)));
             return typeAll(app, {{QStringLiteral("notesField"), QStringLiteral("Παράθυρο, όχι καφές · çaj jeshil")}});
         },
         [](AppHarness &app, QObject *) { app.click(QStringLiteral("createBookingButton")); }},
        {"new client",
         "/customers/new",
         "addClientScreen",
         "POST",
         QStringLiteral("/clients"),
         {"name", "email", "phone", "note", "canSave"},
         [](AppHarness &app, QObject *) {
             return typeAll(app,
                            {{QStringLiteral("clientNameField"), QStringLiteral("Ξανθή Matrix-Koçi")},
                             {QStringLiteral("clientEmailField"), QStringLiteral("xanthi@mail.example")}});
         },
         [](AppHarness &app, QObject *) { app.click(QStringLiteral("saveClientButton")); }},
        {"record payment",
         "/payments/new",
         "recordPaymentScreen",
         "POST",
         QStringLiteral("/payments"),
         {"bookingIndex", "amount", "method", "canSave"},
         [](AppHarness &app, QObject *form) {
             // Needs a completed, unpaid booking in the seed; without one the id passed here is
             // empty.
             QMetaObject::invokeMethod(form, "chooseBooking", Q_ARG(QString, firstUnpaidId(app.service())));
             const auto typed = typeAll(app, {{QStringLiteral("amountField"), QStringLiteral("12,5")}});
             app.click(QStringLiteral("methodChip_card"));
             return typed;
         },
         [](AppHarness &app, QObject *) { app.click(QStringLiteral("savePaymentButton")); }},
        {"create offer",
         "/offers/new",
         "createOfferScreen",
         "POST",
         QStringLiteral("/offers"),
         {"title", "discount", "serviceIndex", "endsOn", "canSave"},
         [](AppHarness &app, QObject *form) {
             // Takes the third seeded service, so the seed must hold at least three.
             QMetaObject::invokeMethod(form, "chooseService",
                                       Q_ARG(QString, QString::number(app.service().seed().services.at(2).id)));
             return typeAll(app,
                            {{QStringLiteral("offerTitleField"), QStringLiteral("Χειμερινή λάμψη")},
                             {QStringLiteral("offerDiscountField"), QStringLiteral("20")}});
         },
         [](AppHarness &app, QObject *) { app.click(QStringLiteral("publishOfferButton")); }},
        // A switch saves as it is flipped; a refused change goes back.
        {"settings switch",
         "/settings",
         "settingsScreen",
         "PATCH",
         QStringLiteral("/settings"),
         {"onlineBooking", "emailConfirmations", "whatsappReminders", "smsFallback"},
         [](AppHarness &, QObject *) { return QList<QPair<QString, QString>>{}; },
         [](AppHarness &, QObject *settings) {
             // Passes the opposite of the current value, so the call is a real change whatever the
             // seed holds: true becomes false. Index 0 and the onlineBooking property must go on
             // meaning the same switch.
             QMetaObject::invokeMethod(settings, "setSwitch", Q_ARG(int, 0),
                                       Q_ARG(bool, !settings->property("onlineBooking").toBool()));
         }},
    };
    return probes;
}

// The values are copies, so a map taken before a failed submit can be compared with one taken
// after it. A name the controller lacks is stored as an invalid variant.
QVariantMap snapshot(QObject *controller, const QList<const char *> &names)
{
    QVariantMap values;
    for (const char *name : names)
        values.insert(QString::fromLatin1(name), controller->property(name));
    return values;
}

// A session that is authenticated but has no salon does not count as signed in.
bool signedIn(AppHarness &app)
{
    const AuthSession session = app.container().read(authSessionProvider);
    return session.isAuthenticated && session.salonId.has_value();
}

// The QVERIFY and QCOMPARE macros return from this function only, so a caller must check
// QTest::currentTestFailed() before it goes on. A failure partway also leaves a pushed screen on
// the router's stack.
void visitScreens(AppHarness &app, const FaultRow &f, const QList<LoadProbe> &probes)
{
    for (const LoadProbe &probe : probes) {
        const QString route = QString::fromLatin1(probe.route);
        if (probe.tab)
            app.router().go(route);
        else
            app.router().push(route);
        QVERIFY2(app.waitForRoute(route), probe.route);
        QObject *controller = controllerOf(app, QString::fromLatin1(probe.screen));
        QVERIFY2(controller, probe.screen);
        const QList<state::ProviderWatcher *> watchers = watchersOf(controller);
        // An empty list would make the checks on Loading and Error below pass without having
        // looked at anything.
        QVERIFY2(!watchers.isEmpty(), probe.screen);
        if (f.load == Outcome::Delivered) {
            // Loading has to end before the next two checks, because an error that has not arrived
            // yet looks the same as none.
            QTRY_VERIFY2_WITH_TIMEOUT(!anyIn(watchers, state::ProviderWatcher::Loading), probe.route, patienceMs);
            QVERIFY2(!anyIn(watchers, state::ProviderWatcher::Error), probe.route);
            QVERIFY2(!app.find(QString::fromLatin1(probe.errorItem)), probe.route);
        } else {
            QTRY_VERIFY2_WITH_TIMEOUT(app.find(QString::fromLatin1(probe.errorItem)), probe.route, patienceMs);
        }
        // A failed load must leave the user on the same screen and still signed in, so a fault
        // that ends the session fails here.
        QCOMPARE(app.route(), route);
        QVERIFY2(signedIn(app), probe.route);
        if (!probe.tab)
            app.router().pop();
    }
}

// Waits for the screen's item to appear. Returns null when it does not, or when its "controller"
// property holds no object, so callers must check the result.
QObject *controllerOf(AppHarness &app, const QString &screen)
{
    QQuickItem *item = app.waitFor(screen);
    return item ? item->property("controller").value<QObject *>() : nullptr;
}

} // namespace qv::test
