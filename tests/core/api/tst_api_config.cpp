/*
 * Checks the request addresses that ApiConfig::uri builds and the keys that newIdempotencyKey
 * returns. Qt Test runs uri once for each row of uri_data, so a new address rule needs just a new
 * row. The key test has no table and draws its samples in a loop.
 */
#include "test_main.h"

#include "core/api/api_config.h"
#include "core/api/idempotency_key.h"

#include <QRegularExpression>
#include <QSet>

using qv::ApiConfig;
using qv::QueryParams;

// QTest::addColumn and QFETCH carry values through Qt's meta-type system, which needs this
// declaration for the optional type.
Q_DECLARE_METATYPE(std::optional<QueryParams>)

class ApiConfigTest : public QObject {
    Q_OBJECT
private slots:
    void uri_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<QueryParams>>("query");
        QTest::addColumn<QString>("expected");
        const QString base = QStringLiteral("https://svc.example:8443/api/v1");
        QTest::newRow("leading slash added") << "branches" << std::optional<QueryParams>() << base + "/branches";
        QTest::newRow("slash kept") << "/branches" << std::optional<QueryParams>() << base + "/branches";
        // An engaged but empty map still writes the "?", while the rows above, with no map at all,
        // end at the path.
        QTest::newRow("empty map keeps ?") << "/x" << std::optional<QueryParams>(QueryParams{}) << base + "/x?";
        QTest::newRow("pairs in order") << "/appointments"
                                        << std::optional<QueryParams>(
                                               QueryParams{{"status", "all"}, {"date", "2026-12-17"}, {"a", ""}})
                                        << base + "/appointments?status=all&date=2026-12-17&a=";
        QTest::newRow("unreserved kept, space plus")
            << "/s" << std::optional<QueryParams>(QueryParams{{"q", "a-b_c.d!e~f*g'h(i)j k"}})
            << base + "/s?q=a-b_c.d!e~f*g'h(i)j+k";
        QTest::newRow("reserved escaped") << "/s" << std::optional<QueryParams>(QueryParams{{"a&b=c", "x/y?z#+%:@,;$"}})
                                          << base + "/s?a%26b%3Dc=x%2Fy%3Fz%23%2B%25%3A%40%2C%3B%24";
        // Escapes stand for UTF-8 bytes, not characters: "Μ" is U+039C, hence %CE%9C.
        QTest::newRow("greek and albanian as utf-8")
            << "/clients" << std::optional<QueryParams>(QueryParams{{"search", QStringLiteral("Μαρία Çelë")}})
            << base + "/clients?search=%CE%9C%CE%B1%CF%81%CE%AF%CE%B1+%C3%87el%C3%AB";
    }
    void uri()
    {
        QFETCH(QString, path);
        QFETCH(std::optional<QueryParams>, query);
        QFETCH(QString, expected);
        QCOMPARE(ApiConfig::uri(QStringLiteral("svc.example:8443"), path, query), expected);
    }

    void idempotencyKeysAreVersion4UuidsAndFresh()
    {
        // The fixed 4 is the UUID version, and [89ab] allows just the variant bits 10xx.
        // Upper-case hex fails too.
        static const QRegularExpression form(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> seen;
        for (int i = 0; i < 2000; ++i) {
            const QString key = qv::newIdempotencyKey();
            QVERIFY2(form.match(key).hasMatch(), qPrintable(key));
            seen.insert(key);
        }
        // The set drops duplicates, so a single repeated key would leave 1999.
        QCOMPARE(seen.size(), 2000);
    }
};

QV_TEST_MAIN(ApiConfigTest)
#include "tst_api_config.moc"
