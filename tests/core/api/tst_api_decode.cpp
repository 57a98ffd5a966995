/*
 * Checks how ApiClient turns a reply's status, Content-Type and bytes into text, a JSON object or
 * an exception. The charset rows test decodeText alone; the other tests go through decode, which
 * returns an object for the 2xx statuses tried here and throws ApiException for the error
 * statuses. Bodies that can't be read as JSON raise FormatError on success but still give an
 * ordinary status message on failure. The message texts depend on the language held by the shared
 * Translations instance, so a test that changes it must put English back for the others.
 */
#include "test_main.h"

#include "core/api/api_client.h"
#include "core/api/json_reader.h"
#include "core/errors/errors.h"
#include "core/l10n/translation_service.h"

#include <QScopeGuard>

using qv::ApiClient;
using qv::ApiException;
using qv::FieldErrors;

class ApiDecodeTest : public QObject {
    Q_OBJECT
private slots:
    // Bytes to text by the charset of the Content-Type.
    void charsets_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QByteArray greek = QStringLiteral("Καλημέρα, Çelë").toUtf8();
        QTest::newRow("json without charset is utf-8")
            << QByteArray("application/json") << greek << QStringLiteral("Καλημέρα, Çelë");
        QTest::newRow("json in upper case") << QByteArray("Application/JSON") << greek << QStringLiteral("Καλημέρα, Çelë");
        QTest::newRow("named utf-8") << QByteArray("text/plain; charset=UTF-8") << greek << QStringLiteral("Καλημέρα, Çelë");
        QTest::newRow("quoted charset") << QByteArray("application/json; charset=\"utf-8\"") << greek
                                        << QStringLiteral("Καλημέρα, Çelë");
        // The "e" is written \x65 because a hex escape takes every hex digit that follows: "\xC7e"
        // would be read as one oversized escape. "l" is no hex digit and can stand as it is.
        QTest::newRow("latin1 by name") << QByteArray("application/json; charset=ISO-8859-1") << QByteArray("\xC7\x65l\xEB")
                                        << QStringLiteral("Çelë");
        QTest::newRow("latin1 alias") << QByteArray("application/json;charset=latin1") << QByteArray("\xEB")
                                      << QStringLiteral("ë");
        QTest::newRow("ascii alias") << QByteArray("application/json; charset=us-ascii") << QByteArray("{}")
                                     << QStringLiteral("{}");
        QTest::newRow("unknown charset is latin1")
            << QByteArray("application/json; charset=windows-1253") << QByteArray("\xE1") << QStringLiteral("á");
        // The first two bytes are the UTF-8 form of the single letter "Κ". Read as Latin-1 they
        // must come out as two characters, which shows that UTF-8 isn't guessed from the content.
        QTest::newRow("no content type is latin1") << QByteArray() << greek.left(2) << QString::fromLatin1(greek.left(2));
        // The UTF-8 default belongs to application/json itself; a "+json" suffix doesn't bring it,
        // so byte E9 reads as "é".
        QTest::newRow("other media type is latin1")
            << QByteArray("application/problem+json") << QByteArray("\xE9") << QStringLiteral("é");
    }
    void charsets()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(ApiClient::decodeText(contentType, body), expected);
    }

    void invalidBytesAreAFormatError_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        // C3 opens a two-byte UTF-8 sequence, but 28 is "(" and no continuation byte, so decoding
        // must fail rather than put in a replacement character.
        QTest::newRow("bad utf-8") << QByteArray("application/json") << QByteArray("{\"a\":\"\xC3\x28\"}");
        QTest::newRow("8-bit in ascii") << QByteArray("application/json; charset=ascii") << QByteArray("{\"a\":\"\xE9\"}");
        QTest::newRow("not json") << QByteArray("application/json") << QByteArray("<html>bad gateway</html>");
        // Blank text is not the same as an empty body: an empty one gives {} in successBodies,
        // while spaces go to the parser and fail.
        QTest::newRow("whitespace only") << QByteArray("application/json") << QByteArray("  ");
    }
    void invalidBytesAreAFormatError()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        // The status has to be a success here. With 503, a body of bad UTF-8 ends as "Request
        // failed (503)", as errorReplies shows.
        QVERIFY_THROWS_EXCEPTION(qv::FormatError, ApiClient::decode(200, contentType, body));
    }

    void successBodies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        // "b" stands before "a" in both columns, so a decoder that sorted its keys would fail this
        // row.
        QTest::newRow("object") << 200 << QByteArray(R"({"data":{"b":1,"a":2}})") << QByteArray(R"({"data":{"b":1,"a":2}})");
        QTest::newRow("empty body 204") << 204 << QByteArray() << QByteArray("{}");
        // Valid JSON whose top level isn't an object gives an empty object instead of an error, so
        // callers always get an object from these replies.
        QTest::newRow("array") << 200 << QByteArray("[1,2]") << QByteArray("{}");
        QTest::newRow("number") << 201 << QByteArray("3") << QByteArray("{}");
        QTest::newRow("null") << 299 << QByteArray("null") << QByteArray("{}");
    }
    void successBodies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        // Comparing serialized bytes checks key order and number form as well as the values.
        QCOMPARE(qv::json::serialize(ApiClient::decode(status, "application/json", body)), expected);
    }

    // Decoding holds at most a few times the reply's size: real replies stay
    // well inside, and a reply made of tiny values (which would take many
    // times its size) ends as the unreachable service instead.
    void decodingIsBoundedByTheReplySize_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");

        const char *booking =
            "{\"id\":%1,\"client_name\":\"Μαρία Κωνσταντίνου\",\"client_phone\":\"+30 694 112 3344\",\"service\":\"Women's cut & blow-dry\",\"staff\":\"Σοφία Δημητρίου\",\"starts_at\":\"2026-03-14T10:30:00\",\"ends_at\":\"2026-03-14T11:30:00\",\"duration_min\":60,\"status\":\"confirmed\",\"price\":45.5,\"price_formatted\":\"€45.50\",\"paid\":false,\"notes\":null,\"branch_id\":1,\"day_label\":\"Today\"}";
        QByteArray bookings = "{\"data\":[";
        for (int i = 0; i < 5000; ++i) {
            if (i)
                bookings += ',';
            // arg(i) fills the %1 in the template, giving each booking its own id. Text added to
            // the template must not contain another % followed by a digit, or arg would treat it
            // as a place marker.
            bookings += QString::fromUtf8(booking).arg(i).toUtf8();
        }
        bookings += "]}";
        QTest::newRow("5,000 bookings") << 200 << bookings << true;
        // One string of 3 << 20 = 3,145,728 bytes: a large body with very few values, which must
        // not be refused for its size alone.
        QTest::newRow("long texts") << 200 << QByteArray("{\"data\":[\"") + QByteArray(3 << 20, 'a') + QByteArray("\"]}")
                                    << true;

        // Makes 1,048,577 zeros in 2,097,155 bytes. Each value costs about two bytes of text but
        // far more once parsed, so the memory bound is reached although the JSON is valid.
        QByteArray zeros = "[0";
        for (int i = 0; i < (1 << 20); ++i)
            zeros += ",0";
        zeros += ']';
        QTest::newRow("a million zeros") << 200 << zeros << false;
        QByteArray empties = "{\"data\":[{}";
        for (int i = 0; i < (1 << 19); ++i)
            empties += ",{}";
        empties += "]}";
        // Status 500 shows that the bound covers error bodies too, not just successful ones.
        QTest::newRow("empty objects in an error reply") << 500 << empties << false;
    }
    void decodingIsBoundedByTheReplySize()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        // Declared outside the try block so that the figure decode writes through the pointer can
        // still be read after it throws.
        std::size_t peak = 0;
        try {
            const boost::json::object object = ApiClient::decode(status, "application/json", body, &peak);
            QVERIFY(accepted);
            QVERIFY(!object.empty());
            // Accepted bodies are held to three times their size, a fixed limit of the test's own,
            // apart from the decodeMemoryFactor used for refused ones below.
            QVERIFY2(peak <= 3 * std::size_t(body.size()),
                     qPrintable(QStringLiteral("%1 bytes for %2").arg(peak).arg(body.size())));
        } catch (const ApiException &e) {
            QVERIFY2(!accepted || status >= 300, qPrintable(e.toString()));
            if (accepted)
                return;
            QCOMPARE(e.message(), qv::unreachableMessage);
            // The missing status code tells a refused body from an ordinary error reply: the 500
            // row must not end as "Request failed (500)" with its code attached.
            QVERIFY(!e.statusCode());
            // Even a refused body must keep its peak within the factor, so decoding has to stop
            // before it passes the bound, not notice afterwards.
            QVERIFY(peak <= ApiClient::decodeMemoryFactor * std::size_t(body.size()));
        }
    }

    // The client's own texts speak the language in force; the service's own
    // message is shown as sent.
    void ownTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("requestFailed");
        QTest::addColumn<QString>("unreachable");
        QTest::newRow("en") << "en"
                            << "Request failed (500)"
                            << "Can't reach Quilvane. Check your internet connection and try again.";
        QTest::newRow("el") << "el"
                            << "Η αίτηση απέτυχε (500)"
                            << "Δεν είναι δυνατή η σύνδεση με το Quilvane. Ελέγξτε τη σύνδεσή σας στο διαδίκτυο και δοκιμάστε ξανά.";
        QTest::newRow("sq") << "sq"
                            << "Kërkesa dështoi (500)"
                            << "Quilvane nuk mund të arrihet. Kontrolloni lidhjen me internetin dhe provoni përsëri.";
    }
    void ownTextsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, requestFailed);
        QFETCH(QString, unreachable);
        qv::Translations::instance().setLanguage(language);
        // A failed QCOMPARE leaves the function early, so the reset sits in a scope guard. Without
        // it, later tests that expect "Request failed" in English could fail as well.
        const auto restore = qScopeGuard([] { qv::Translations::instance().setLanguage(QStringLiteral("en")); });
        QCOMPARE(qv::unreachableText(), unreachable);
        try {
            // An empty body brings no message, so decode has to supply its own text, in the
            // language just set.
            ApiClient::decode(500, "application/json", QByteArray());
            QFAIL("expected an ApiException");
        } catch (const ApiException &e) {
            QCOMPARE(e.message(), requestFailed);
        }
        try {
            ApiClient::decode(422, "application/json", QByteArray("{\"message\":\"The given data was invalid.\"}"));
            QFAIL("expected an ApiException");
        } catch (const ApiException &e) {
            QCOMPARE(e.message(), QStringLiteral("The given data was invalid."));
        }
    }

    void errorReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("hasErrors");
        QTest::addColumn<FieldErrors>("errors");
        QTest::addColumn<QString>("display");
        const QByteArray json("application/json");
        // displayMessage gives the first field error ahead of the message. "password" comes first
        // in the body, so "Too short." is expected; with sorted keys "email" would lead and give
        // "Taken."
        QTest::newRow("422 ordered errors")
            << 422 << json
            << QByteArray(
                   R"({"message":"The given data was invalid.","errors":{"password":["Too short.","Needs a digit."],"email":["Taken."]}})")
            << "The given data was invalid." << true
            << FieldErrors{{"password", {"Too short.", "Needs a digit."}}, {"email", {"Taken."}}} << "Too short.";
        QTest::newRow("500 empty") << 500 << json << QByteArray() << "Request failed (500)" << false << FieldErrors{}
                                   << "Request failed (500)";
        // "a" holds a string and is dropped, while "b" keeps its empty list. The errors are
        // therefore present but hold no text, and the display falls back to the message.
        QTest::newRow("non-array members dropped")
            << 422 << json << QByteArray(R"({"message":"m","errors":{"a":"text","b":[]}})") << "m" << true
            << FieldErrors{{"b", {}}} << "m";
        // Elements that aren't strings become their JSON text, and 7 and 7.0 stay different. The
        // body has no message, so that falls back to the status while the display takes the first
        // element, "7".
        QTest::newRow("element text forms")
            << 422 << json << QByteArray(R"({"errors":{"n":[7,7.0,true,null,"x"]}})") << "Request failed (422)" << true
            << FieldErrors{{"n", {"7", "7.0", "true", "null", "x"}}} << "7";
        // An "errors" value that isn't an object counts as no errors at all, not as an empty set;
        // the message beside it is still used.
        QTest::newRow("errors not an object")
            << 400 << json << QByteArray(R"({"message":"bad","errors":["x"]})") << "bad" << false << FieldErrors{} << "bad";
        QTest::newRow("null message") << 404 << json << QByteArray(R"({"message":null})") << "Request failed (404)" << false
                                      << FieldErrors{} << "Request failed (404)";
        // Unlike the error elements above, a message that isn't a string is not turned into text:
        // 5 gives the status message.
        QTest::newRow("number message") << 409 << json << QByteArray(R"({"message":5})") << "Request failed (409)" << false
                                        << FieldErrors{} << "Request failed (409)";
        QTest::newRow("html error page") << 502 << QByteArray("text/html") << QByteArray("<html>Bad Gateway</html>")
                                         << "Request failed (502)" << false << FieldErrors{} << "Request failed (502)";
        // Bytes that would raise FormatError on a success must not hide the status of a failure.
        QTest::newRow("bad utf-8 error page") << 503 << json << QByteArray("\xFF\xFE") << "Request failed (503)" << false
                                              << FieldErrors{} << "Request failed (503)";
        // Failure isn't limited to 4xx and 5xx: a 302 throws too, whereas 299 counts as success in
        // successBodies.
        QTest::newRow("redirect that reached here")
            << 302 << json << QByteArray() << "Request failed (302)" << false << FieldErrors{} << "Request failed (302)";
        QTest::newRow("greek message") << 403 << json << QStringLiteral(R"({"message":"Δεν επιτρέπεται"})").toUtf8()
                                       << QStringLiteral("Δεν επιτρέπεται") << false << FieldErrors{}
                                       << QStringLiteral("Δεν επιτρέπεται");
    }
    void errorReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(bool, hasErrors);
        QFETCH(FieldErrors, errors);
        QFETCH(QString, display);
        try {
            ApiClient::decode(status, contentType, body);
            QFAIL("expected an ApiException");
        } catch (const ApiException &e) {
            QCOMPARE(e.message(), message);
            // Compared as an optional, so an exception without a status code fails here instead of
            // being read as a number.
            QCOMPARE(e.statusCode(), std::optional<int>(status));
            QCOMPARE(e.errors().has_value(), hasErrors);
            // The optional may be read only when it holds a value; the line above has already
            // matched that to hasErrors.
            if (hasErrors)
                QCOMPARE(*e.errors(), errors);
            QCOMPARE(e.displayMessage(), display);
            // toString uses the message, not the display text: the first row gives
            // "ApiException(422): The given data was invalid." although its display is "Too
            // short."
            QCOMPARE(e.toString(), QStringLiteral("ApiException(%1): %2").arg(status).arg(message));
        }
    }
};

QV_TEST_MAIN(ApiDecodeTest)
#include "tst_api_decode.moc"
