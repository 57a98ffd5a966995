#pragma once
// The fault matrix shared by the fault tests: one table of the ways the
// service can fail (faultTable), each with what every layer makes of it, how
// to put a fault on the fake service (applyFault), and the data screens and
// forms the screen tests drive through the whole application.

#include "app_harness.h"
#include "fake_service.h"

#include "core/api/api_client.h"
#include "core/state/provider_watcher.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace qv::test {

enum class Fault {
    Html502,
    Json503,
    StalledBody,
    ClosedMidBody,
    HugeBody,
    HugeDeclaredBody,
    DeepNesting,
    WrongKinds,
    WrongKindsInError,
    RedirectToOtherHost,
    RedirectLoop,
    WrongAuthority,
    InvalidUtf8,
    NulInTexts,
    Refused,
    Unauthorized,
};

// How a request ends, as the user meets it.
enum class Outcome {
    Unreachable, // the unreachable-service text
    Status, // ApiException with a status: the server's message, else "Request failed (N)"
    Malformed, // a reply the app cannot read: the generic text
    Delivered, // the reply is taken (a write succeeds)
};

// A text in English, Greek and Albanian.
struct Texts {
    QString en, el, sq;
    QString in(const QString &language) const;
};

// "en", "el", "sq".
extern const QStringList faultLanguages;
// The size of the huge bodies (50 MB).
extern const qint64 hugeBodySize;
// The client's reply limit while it meets the huge body without a length.
extern const qint64 hugeBodyReplyLimit;

// One row: the fault, and what each layer makes of it.
struct FaultRow {
    const char *name;
    Fault fault;
    Outcome client; // a GET through the REST client
    Outcome load; // a screen's load (Delivered: the screen shows its content)
    Outcome save; // a form's save (Delivered: saved)
    Outcome signIn; // the sign-in (Delivered: signed in)
    int status = 0; // for Outcome::Status
    Texts message{}; // for Outcome::Status
    // A restore that meets the fault ends the session (else: the offline start).
    bool restoreSignsOut = false;
};

// Between rows: the interface in English, no snack bar shown, and (at the
// end of a row) no pending change carried into the next one.
void startRow();
void endRow();
// The application's REST client.
std::shared_ptr<ApiClient> clientOf(AppHarness &app);

const QList<FaultRow> &faultTable();
// Adds the column "row" (an index into faultTable) and a row per fault.
void addFaultRows();

// Puts `fault` on the replies to `method` `path` ("*": every one) of
// `service`; `client` is the REST client that will meet it (a stalled body
// shortens its transfer time-out, a huge body without a length its reply limit).
void applyFault(Fault fault, FakeService &service, ApiClient &client, const QByteArray &method, const QString &path);
// Takes every fault away again; false when the service cannot listen again.
bool clearFaults(FakeService &service, ApiClient &client);

// What the user reads for `row` ending as `outcome`, in `language` (empty for Delivered).
QString expectedText(const FaultRow &row, Outcome outcome, const QString &language);

// The watchers of a screen's controller.
QList<state::ProviderWatcher *> watchersOf(QObject *controller);
bool anyIn(const QList<state::ProviderWatcher *> &watchers, state::ProviderWatcher::State state);
// Lets the reloads that a failure started (they begin on the next turn of the
// event loop) run to their end, so that they do not meet the next fault.
bool settled(const QList<state::ProviderWatcher *> &watchers);
// Signed in at a branch.
bool signedIn(AppHarness &app);
// The controller of the visible screen item of that name (waiting for it).
QObject *controllerOf(AppHarness &app, const QString &screen);

// A data screen: where it is, and the item its error view shows.
struct LoadProbe {
    const char *route;
    bool tab;
    const char *screen;
    const char *errorItem;
};
// The front desk's screens, the catalogue, branches, company and reports.
extern const QList<LoadProbe> frontDeskProbes;
// Payments, offers, reviews, inquiries, notifications, integrations, settings, subscription.
extern const QList<LoadProbe> recordProbes;
// Opens each screen with `f` on the service (put there by the caller): its
// error view shows (its content, for a reply it can read), the route and the
// session stay. A failure ends the caller's test function (QTest state).
void visitScreens(AppHarness &app, const FaultRow &f, const QList<LoadProbe> &probes);

// A form: where it is, what the user enters, the request its save sends, and
// the controller's properties that must read the same after a failed save.
struct FormProbe {
    const char *name;
    const char *route;
    const char *screen;
    QByteArray method;
    QString path;
    QList<const char *> kept;
    // Fills the form in; returns the (objectName, text) pairs typed.
    std::function<QList<QPair<QString, QString>>(AppHarness &, QObject *controller)> fill;
    // Starts the save.
    std::function<void(AppHarness &, QObject *controller)> save;
};
const QList<FormProbe> &formProbes();
QVariantMap snapshot(QObject *controller, const QList<const char *> &names);

} // namespace qv::test
