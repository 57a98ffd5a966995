// Writes the seed inputs of the fuzz targets from the fake service's own
// replies (the same service the end-to-end tests run against):
//   qv-fuzz-seeds fuzz/corpus
// Each reply body goes, as it is sent, into the corpus folder of the readers
// that read it, as seed-<name>.json; the reply decoder's corpus gets every
// reply with its status and content type in the first byte (fuzz_reply.cpp).
// Seeds of the text parsers (addresses, times, numbers, settings files) are
// written by hand beside them.

#include "fake_service.h"

#include "core/api/json_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <cstdio>

namespace {

using qv::test::FakeResponse;
using qv::test::FakeService;
using qv::test::RecordedRequest;

QString outDir;
int written = 0;

void write(const QString &family, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(outDir + QLatin1Char('/') + family);
    QFile file(outDir + QLatin1Char('/') + family + QStringLiteral("/seed-") + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
    ++written;
}

// The first byte of a reply-decoder input: status index (low four bits) and
// content-type index (high four bits), as fuzz_reply.cpp reads them.
char replySelector(int status)
{
    static const int statuses[] = {200, 201, 204, 299, 301, 400, 401, 403, 404, 409, 422, 429, 500, 503, 0, 999};
    for (int i = 0; i < 16; ++i)
        if (statuses[i] == status)
            return char(i);
    return 0;
}

QPair<QByteArray, QByteArray> header(const QByteArray &name, const QByteArray &value) { return {name, value}; }

struct Fetcher {
    FakeService &service;
    QString token;

    FakeResponse call(const QByteArray &method, const QString &apiPath, const QString &query = {}, const QByteArray &body = {},
                      bool auth = true)
    {
        RecordedRequest request;
        request.method = method;
        request.apiPath = apiPath;
        request.path = QStringLiteral("/api/v1") + apiPath;
        request.hasQuery = !query.isEmpty();
        request.query = query;
        request.headers.append(header("X-App-Key", service.appKey().toUtf8()));
        request.headers.append(header("Accept", "application/json"));
        if (auth)
            request.headers.append(header("Authorization", "Bearer " + token.toUtf8()));
        if (!body.isEmpty()) {
            request.headers.append(header("Content-Type", "application/json"));
            request.body = body;
        }
        return service.respond(request);
    }

    // Saves a reply for `families` and for the reply decoder.
    QByteArray save(const QString &name, const QStringList &families, const QByteArray &method, const QString &apiPath,
                    const QString &query = {}, const QByteArray &body = {}, bool auth = true)
    {
        const FakeResponse r = call(method, apiPath, query, body, auth);
        for (const QString &family : families)
            write(family, name + QStringLiteral(".json"), r.body);
        write(QStringLiteral("reply"), name, replySelector(r.status) + r.body);
        return r.body;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv-fuzz-seeds CORPUS_DIR\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);

    // A fixed day, so the seeds are the same at every run.
    FakeService service(QDateTime(QDate(2026, 3, 16), QTime(10, 30), QTimeZone("Europe/Athens")));
    Fetcher f{service, service.issueToken(service.ownerEmail())};

    qv::json::object login{{"email", qv::json::fromQString(service.ownerEmail())},
                           {"password", qv::json::fromQString(service.ownerPassword())}};
    f.save("login", {"auth"}, "POST", "/auth/login", {}, qv::json::serialize(login), false);
    f.save("login-wrong-password", {"auth"}, "POST", "/auth/login", {}, R"({"email":"nobody@example.com","password":"x"})",
           false);
    f.save("login-missing-fields", {"auth"}, "POST", "/auth/login", {}, "{}", false);
    f.save("me", {"auth", "json_reader"}, "GET", "/auth/me");
    f.save("me-unauthenticated", {"auth"}, "GET", "/auth/me", {}, {}, false);
    f.save("branches", {"auth", "branches"}, "GET", "/branches");

    for (const char *period : {"today", "week", "month", "year"})
        f.save(QStringLiteral("summary-%1").arg(QLatin1String(period)), {"dashboard", "json_reader"}, "GET",
               "/dashboard/summary", QStringLiteral("period=%1").arg(QLatin1String(period)));

    f.save("notifications", {"notifications"}, "GET", "/notifications");

    // The seeds stay small (the fuzzer works best on short inputs): today's
    // list and one week rather than the whole book.
    for (const char *filter : {"today"})
        f.save(QStringLiteral("appointments-%1").arg(QLatin1String(filter)), {"bookings"}, "GET", "/appointments",
               QStringLiteral("filter=%1").arg(QLatin1String(filter)));
    // The calendar's week counts and day timeline.
    f.save("appointments-week", {"bookings"}, "GET", "/appointments", "filter=all&from=2026-03-16&to=2026-03-22");
    f.save("appointments-bad-filter", {"bookings"}, "GET", "/appointments", "filter=someday");
    {
        const qv::json::object list = qv::json::parseObject(f.call("GET", "/appointments", "filter=today").body);
        const auto &data = qv::json::arrayOf(list, "data");
        if (!data.empty())
            f.save("appointment", {"bookings"}, "GET",
                   QStringLiteral("/appointments/") + qv::json::textFormOf(data.front().as_object(), "id"));
    }
    f.save("appointment-missing", {"bookings"}, "GET", "/appointments/999999");

    f.save("clients", {"clients"}, "GET", "/clients");
    f.save("clients-search", {"clients"}, "GET", "/clients", "q=ma");
    {
        const qv::json::object list = qv::json::parseObject(f.call("GET", "/clients").body);
        const auto &data = qv::json::arrayOf(list, "data");
        if (!data.empty())
            f.save("client", {"clients"}, "GET",
                   QStringLiteral("/clients/") + qv::json::textFormOf(data.front().as_object(), "id"));
    }
    f.save("client-created", {"clients"}, "POST", "/clients", {},
           R"({"name":"Fuzz Seed","email":"seed@example.com","phone":"+30 690 000 0000"})");
    f.save("client-invalid", {"clients"}, "POST", "/clients", {}, R"({"name":"","email":"not an e-mail"})");

    f.save("services", {"catalog", "json_reader"}, "GET", "/services");
    f.save("staff", {"catalog"}, "GET", "/staff");
    f.save("categories", {"catalog"}, "GET", "/service-categories");
    f.save("subcategories", {"catalog"}, "GET", "/service-categories/subcategories");

    f.save("settings", {"company", "settings"}, "GET", "/settings");
    f.save("billing", {"settings"}, "GET", "/billing");

    f.save("reviews", {"reviews"}, "GET", "/reviews");
    f.save("review-created", {"reviews"}, "POST", "/reviews", {}, R"({"client_name":"Seed","rating":5,"is_visible":true})");
    f.save("inquiries", {"inquiries"}, "GET", "/inquiries");

    f.save("report-overall", {"reports"}, "GET", "/reports/overall");
    f.save("report-daily", {"reports"}, "GET", "/reports/daily", "date=2026-03-16");
    f.save("report-daily-empty", {"reports"}, "GET", "/reports/daily", "date=2026-01-01");
    f.save("unpaid", {"payments"}, "GET", "/payments/unpaid");
    f.save("payment-invalid", {"payments"}, "POST", "/payments", {}, R"({"appointment_id":0,"amount":-1})");
    f.save("integrations", {"integrations"}, "GET", "/integrations");

    {
        // The image decoder's input: the width to decode to, then the file.
        RecordedRequest request;
        request.method = "GET";
        request.path = request.apiPath = qv::test::fakeLogoPath;
        const QByteArray logo = service.respond(request).body;
        write(QStringLiteral("image"), QStringLiteral("logo-96"), QByteArray("\x00\x60", 2) + logo);
        write(QStringLiteral("image"), QStringLiteral("logo-full"), QByteArray("\x00\x00", 2) + logo);
    }

    f.save("not-found", {}, "GET", "/no-such-thing");
    f.save("method-not-allowed", {}, "DELETE", "/branches");

    std::fprintf(stderr, "wrote %d seed inputs into %s\n", written, qPrintable(outDir));
    return 0;
}
