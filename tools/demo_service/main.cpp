// Runs the fake Quilvane service on 127.0.0.1 until it is killed, and writes
// what a client needs into the state folder: endpoint, app_key, ca.pem, login.
//
// The service's state outlives a run in the same folder: the signed-in
// sessions (tokens.json) and every change a client made (changes.jsonl, replayed
// in order at the next start), so a second run finds the user still signed in
// and the business as it was left. An empty folder starts over.

#include "fake_service.h"

#include "core/api/json_reader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QUrl>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>

namespace {

using qv::test::FakeService;
using qv::test::RecordedRequest;

// Replaces the file in one step: QSaveFile writes to a temporary file and renames it on commit, so
// a reader sees the old text or the new, not half of it.
bool writeText(const QString &path, const QByteArray &text)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A failed write needs no check here, because QSaveFile remembers it and commit() then returns
    // false.
    f.write(text);
    return f.commit();
}

// A signal only writes a byte; the event loop then quits in its own time, so
// the service's temporary files are removed on the way out.
int signalPipe[2] = {-1, -1};
// Runs in the middle of whatever the program was doing, so it may call little more than write().
// main() creates the pipe before it installs this handler.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(signalPipe[1], &byte, 1);
}

boost::json::string js(const QString &text) { return qv::json::fromQString(text); }

// ---- sessions ----------------------------------------------------------------

void saveTokens(const FakeService &service, const QString &path)
{
    // Maps each token to its user's id. The whole file is rewritten each time, so revoked tokens
    // disappear from it.
    boost::json::object tokens;
    const QHash<QString, int> all = service.tokens();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        tokens[js(it.key())] = it.value();
    writeText(path, qv::json::serialize(tokens));
}

// A missing file just means there are no sessions yet. The text is parsed completely before the
// first token is restored, so a damaged file restores none; a member that is not an integer is
// passed over.
void loadTokens(FakeService &service, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    try {
        for (const auto &member : qv::json::parseObject(f.readAll()))
            if (member.value().is_int64())
                service.restoreToken(qv::json::toQString(member.key()), int(member.value().get_int64()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "qv-demo-service: the stored sessions are unreadable (%s); starting without them\n", e.what());
    }
}

// ---- changes -------------------------------------------------------------------

// A change worth keeping: a write that succeeded. Signing in and out are kept
// as sessions instead.
bool isKeptChange(const RecordedRequest &request, int status)
{
    // A POST refused with 422 changed nothing and is dropped, while a DELETE answered with 204 is
    // kept.
    if (request.method == "GET" || status < 200 || status > 299)
        return false;
    return request.apiPath != QLatin1String("/auth/login") && request.apiPath != QLatin1String("/auth/logout");
}

// Writes one JSON object per line, the form replayChanges() reads. The body is stored as a JSON
// string, so its line breaks are escaped and cannot split the record.
void appendChange(const FakeService &service, const QString &path, const RecordedRequest &request)
{
    const qv::test::SeedUser *user = service.userOf(request);
    boost::json::object line;
    line["method"] = js(QString::fromLatin1(request.method));
    line["target"] = js(request.path + (request.hasQuery ? QStringLiteral("?") + request.query : QString()));
    // The user's id is stored in place of the token; 0 marks a request that belongs to no user.
    line["user"] = user ? user->id : 0;
    boost::json::array headers;
    for (const auto &[name, value] : request.headers) {
        // The token and the key are this run's; a replay uses the next run's.
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0 || name.compare("X-App-Key", Qt::CaseInsensitive) == 0)
            continue;
        // Pairs in an array keep the order of the headers and any repeated name, which an object
        // keyed by name would lose.
        headers.push_back(boost::json::array{js(QString::fromLatin1(name)), js(QString::fromLatin1(value))});
    }
    line["headers"] = std::move(headers);
    line["body"] = js(QString::fromUtf8(request.body));
    QFile f(path);
    if (f.open(QIODevice::Append))
        f.write(qv::json::serialize(line) + '\n');
}

// Replays the kept changes in their order, each as the user who made it.
int replayChanges(FakeService &service, const QString &path)
{
    // Without a file there is nothing to replay, as on the first run in a folder.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    int replayed = 0;
    while (!f.atEnd()) {
        const QByteArray text = f.readLine().trimmed();
        if (text.isEmpty())
            continue;
        // The try is inside the loop, so a damaged line costs only that one change.
        try {
            const boost::json::object line = qv::json::parseObject(text);
            RecordedRequest request;
            request.method = qv::json::text(line, "method").toLatin1();
            const QString target = qv::json::text(line, "target");
            // The target is split before it is decoded, so an encoded question mark stays part of
            // the path. For example, "/api/v1/bookings?page=2" gives the path "/api/v1/bookings"
            // and the query "page=2"; cutting the 7 characters of "/api/v1" leaves "/bookings" as
            // apiPath.
            const qsizetype q = target.indexOf(QLatin1Char('?'));
            request.path = q < 0 ? target : target.left(q);
            request.hasQuery = q >= 0;
            request.query = q < 0 ? QString() : target.mid(q + 1);
            const QString decoded = QUrl::fromPercentEncoding(request.path.toLatin1());
            request.apiPath = decoded.startsWith(QLatin1String("/api/v1")) ? decoded.mid(7) : decoded;
            for (const auto &header : qv::json::arrayOf(line, "headers")) {
                const auto &pair = header.as_array();
                const QByteArray name = qv::json::toQString(pair.at(0).as_string()).toLatin1();
                // Both headers are filtered here as well, so a line that does contain them cannot
                // send a second value beside the ones added below.
                if (name.compare("X-App-Key", Qt::CaseInsensitive) == 0
                    || name.compare("Authorization", Qt::CaseInsensitive) == 0)
                    continue;
                request.headers.append({name, qv::json::toQString(pair.at(1).as_string()).toLatin1()});
            }
            request.body = qv::json::text(line, "body").toUtf8();
            request.headers.append({"X-App-Key", service.appKey().toUtf8()});
            QString token;
            // Finds the user by the stored id and issues a token for this one request. If no user
            // has that id, the request goes out without an Authorization header.
            for (const qv::test::SeedUser &user : service.seed().users)
                if (user.id == qv::json::count(line, "user"))
                    token = service.issueToken(user.email);
            if (!token.isEmpty())
                request.headers.append({"Authorization", "Bearer " + token.toUtf8()});
            // The request is handed straight to the service, with no network in between. Its token
            // is revoked afterwards so that replaying leaves no extra sessions behind.
            const int status = service.respond(request).status;
            if (!token.isEmpty())
                service.revokeToken(token);
            // A change the service now refuses is not counted, and the later ones are still tried.
            if (status >= 200 && status <= 299)
                ++replayed;
        } catch (const std::exception &e) {
            std::fprintf(stderr, "qv-demo-service: a stored change was skipped (%s)\n", e.what());
        }
    }
    return replayed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qv-demo-service"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Quilvane demo service on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption stateDir(QStringLiteral("state-dir"),
                                      QStringLiteral("Folder for endpoint, app_key, ca.pem and login, and for the "
                                                     "service's state between runs (empty it to start over)."),
                                      QStringLiteral("DIR"));
    parser.addOption(stateDir);
    // process() ends the program itself for --help or an unknown option.
    parser.process(app);
    if (!parser.isSet(stateDir)) {
        std::fprintf(stderr, "qv-demo-service: --state-dir DIR is required\n");
        return 2;
    }
    const QDir dir(parser.value(stateDir));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "qv-demo-service: cannot create the state folder\n");
        return 1;
    }

    try {
        FakeService service;
        const QString tokensFile = dir.filePath(QStringLiteral("tokens.json"));
        const QString changesFile = dir.filePath(QStringLiteral("changes.jsonl"));
        // The order matters. Stored sessions are loaded after the replay, so no replayed change
        // can affect them, and the signal is connected after both, so replayed changes are not
        // appended to the file a second time.
        const int replayed = replayChanges(service, changesFile);
        loadTokens(service, tokensFile);
        if (replayed > 0)
            std::fprintf(stderr, "qv-demo-service: %d earlier change(s) restored\n", replayed);
        QObject::connect(&service, &FakeService::requestAnswered, &app,
                         [&service, tokensFile, changesFile](const RecordedRequest &request, int status) {
                             if (isKeptChange(request, status))
                                 appendChange(service, changesFile, request);
                             // Sessions are saved after every request other than GET, whatever its
                             // status. This covers signing in and out, which isKeptChange() leaves
                             // out.
                             if (request.method != "GET")
                                 saveTokens(service, tokensFile);
                         });

        const QByteArray login = (service.ownerEmail() + QStringLiteral(" / ") + service.ownerPassword()).toUtf8();
        // The endpoint goes last: its presence tells the demo script that the rest is there.
        QFile::remove(dir.filePath(QStringLiteral("endpoint")));
        // The old endpoint file was removed first, so one from an earlier run cannot announce this
        // one too soon. The || chain writes in the order shown and stops at the first failure, in
        // which case no endpoint appears.
        if (!service.writeCaFile(dir.filePath(QStringLiteral("ca.pem")))
            || !writeText(dir.filePath(QStringLiteral("app_key")), service.appKey().toUtf8() + '\n')
            || !writeText(dir.filePath(QStringLiteral("login")), login + '\n')
            || !writeText(dir.filePath(QStringLiteral("endpoint")), service.host().toUtf8() + '\n')) {
            std::fprintf(stderr, "qv-demo-service: cannot write into the state folder\n");
            return 1;
        }
        // If there is no pipe, the handlers are not installed and the signals keep their default
        // effect of ending the process at once.
        if (::pipe(signalPipe) == 0) {
            auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
            QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
            std::signal(SIGINT, onSignal);
            std::signal(SIGTERM, onSignal);
        }
        std::fprintf(stderr, "qv-demo-service: listening on https://%s\n", qPrintable(service.host()));
        // When quit() ends the loop, leaving this block destroys the service while the application
        // object still exists.
        return app.exec();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "qv-demo-service: %s\n", e.what());
        return 1;
    }
}
