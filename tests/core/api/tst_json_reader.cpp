#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/errors/errors.h"

#include <cmath>

namespace js = qv::json;

static js::object parse(const char *text) { return js::parseObject(QByteArray(text)); }

class JsonReaderTest : public QObject {
    Q_OBJECT
private slots:
    void textForm_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("int") << QByteArray("7") << "7";
        QTest::newRow("negative int") << QByteArray("-12") << "-12";
        QTest::newRow("whole double") << QByteArray("7.0") << "7.0";
        QTest::newRow("fraction") << QByteArray("1.5") << "1.5";
        QTest::newRow("exponent literal") << QByteArray("1e2") << "100.0";
        QTest::newRow("small") << QByteArray("0.000001") << "0.000001";
        QTest::newRow("tiny") << QByteArray("1.5e-7") << "1.5e-7";
        QTest::newRow("large whole") << QByteArray("1e20") << "100000000000000000000.0";
        QTest::newRow("huge") << QByteArray("1e21") << "1e+21";
        QTest::newRow("shortest digits") << QByteArray("0.1") << "0.1";
        QTest::newRow("negative fraction") << QByteArray("-3.25") << "-3.25";
        QTest::newRow("big int") << QByteArray("9007199254740993") << "9007199254740993";
        QTest::newRow("beyond int64") << QByteArray("18446744073709551615") << "18446744073709552000.0";
        QTest::newRow("true") << QByteArray("true") << "true";
        QTest::newRow("false") << QByteArray("false") << "false";
        QTest::newRow("null") << QByteArray("null") << "null";
        QTest::newRow("text") << QByteArray("\"Ζωή\"") << QStringLiteral("Ζωή");
        QTest::newRow("array") << QByteArray("[1,\"a\",null]") << "[1, a, null]";
        QTest::newRow("object") << QByteArray("{\"b\":1,\"a\":[true]}") << "{b: 1, a: [true]}";
    }
    void textForm()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        const js::object o = js::parseObject("{\"v\":" + json + "}");
        QCOMPARE(js::textForm(o.at("v")), expected);
        QCOMPARE(js::textFormOf(o, "v"), expected);
    }

    void textMembers()
    {
        const auto o = parse(R"({"s":"x","n":null,"i":3})");
        QCOMPARE(js::text(o, "s"), QStringLiteral("x"));
        QCOMPARE(js::text(o, "n", "d"), QStringLiteral("d"));
        QCOMPARE(js::text(o, "missing", "d"), QStringLiteral("d"));
        QCOMPARE(js::optionalText(o, "n"), std::nullopt);
        QCOMPARE(js::optionalText(o, "s"), std::optional<QString>("x"));
        QVERIFY_THROWS_EXCEPTION(qv::TypeError, js::text(o, "i"));
        QVERIFY_THROWS_EXCEPTION(qv::TypeError, js::optionalText(o, "i"));
        QCOMPARE(js::textFormOf(o, "missing"), QStringLiteral("null"));
        QCOMPARE(js::textFormOf(o, "missing", "Branch"), QStringLiteral("Branch"));
    }

    void counts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("expected");
        QTest::newRow("int") << QByteArray("12") << 12;
        QTest::newRow("truncates down") << QByteArray("12.7") << 12;
        QTest::newRow("truncates toward zero") << QByteArray("-3.2") << -3;
        QTest::newRow("null gives default") << QByteArray("null") << 5;
        QTest::newRow("int max") << QByteArray("2147483647") << 2147483647;
        QTest::newRow("int min") << QByteArray("-2147483648.9") << int(-2147483647 - 1);
    }
    void counts()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, expected);
        QCOMPARE(js::count(js::parseObject("{\"c\":" + json + "}"), "c", 5), expected);
    }

    void countsOutOfRangeAreFormatErrors_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("above int") << QByteArray("2147483648");
        QTest::newRow("below int") << QByteArray("-2147483649");
        QTest::newRow("huge double") << QByteArray("1e300");
        QTest::newRow("uint64") << QByteArray("18446744073709551615");
    }
    void countsOutOfRangeAreFormatErrors()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(qv::FormatError, js::count(js::parseObject("{\"c\":" + json + "}"), "c"));
    }

    void count64AndWrongTypes()
    {
        const auto o = parse(R"({"big":9007199254740993,"d":-1e18,"s":"3","b":true})");
        QCOMPARE(js::count64(o, "big"), Q_INT64_C(9007199254740993));
        QCOMPARE(js::count64(o, "d"), Q_INT64_C(-1000000000000000000));
        QVERIFY_THROWS_EXCEPTION(qv::TypeError, js::count(o, "s"));
        QVERIFY_THROWS_EXCEPTION(qv::TypeError, js::count(o, "b"));
        QVERIFY_THROWS_EXCEPTION(qv::FormatError, js::count64(parse(R"({"x":1e19})"), "x"));
        QCOMPARE(js::optionalCount(o, "missing"), std::nullopt);
        QCOMPARE(js::optionalCount(parse(R"({"p":0})"), "p"), std::optional<int>(0));
        QCOMPARE(js::real(parse(R"({"v":3})"), "v"), 3.0);
        QVERIFY_THROWS_EXCEPTION(qv::TypeError, js::real(o, "s"));
    }

    void booleans()
    {
        const auto o = parse(R"({"t":true,"f":false,"s":"true","n":null,"one":1})");
        QVERIFY(js::boolean(o, "t"));
        QVERIFY(!js::boolean(o, "n"));
        QVERIFY(js::boolean(o, "missing", true));
        QVERIFY_THROWS_EXCEPTION(qv::TypeError, js::boolean(o, "s"));
        QVERIFY(js::isTrue(o, "t"));
        QVERIFY(!js::isTrue(o, "s"));
        QVERIFY(!js::isTrue(o, "one"));
        QVERIFY(!js::isTrue(o, "missing"));
    }

    void containers()
    {
        const auto o = parse(R"({"o":{"a":1},"n":null,"arr":[{"x":1},2],"s":"x","roles":["owner",7],"single":"owner"})");
        QCOMPARE(js::objectOf(o, "o").size(), size_t(1));
        QVERIFY(js::objectOf(o, "n").empty());
        QVERIFY(js::objectOf(o, "missing").empty());
        QVERIFY_THROWS_EXCEPTION(qv::TypeError, js::objectOf(o, "arr"));
        QVERIFY(js::optionalObject(o, "n") == nullptr);
        QVERIFY(js::objectIfAny(o, "s") == nullptr);
        QVERIFY(js::objectIfAny(o, "o") != nullptr);
        QCOMPARE(js::arrayOf(o, "arr").size(), size_t(2));
        QVERIFY(js::arrayOf(o, "n").empty());
        QVERIFY_THROWS_EXCEPTION(qv::TypeError, js::arrayOf(o, "o"));
        QCOMPARE(js::asObject(js::arrayOf(o, "arr")[0]).size(), size_t(1));
        QVERIFY_THROWS_EXCEPTION(qv::TypeError, js::asObject(js::arrayOf(o, "arr")[1]));
        QCOMPARE(js::textForms(o, "roles"), QStringList({"owner", "7"}));
        QVERIFY(js::textForms(o, "single").isEmpty());
        QVERIFY(js::dataObject(o).empty());
    }

    // Request bodies carry money: numbers go out as plain decimals, never in
    // exponent form, and read back as the same number.
    void serializeWritesPlainDecimals_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("money") << 12.5 << QByteArray("12.5");
        QTest::newRow("whole amount keeps its point") << 45.0 << QByteArray("45.0");
        QTest::newRow("cents") << 0.1 << QByteArray("0.1");
        QTest::newRow("negative") << -45.55 << QByteArray("-45.55");
        QTest::newRow("large") << 1234567.89 << QByteArray("1234567.89");
        QTest::newRow("beyond exponent threshold") << 1e21 << QByteArray("1000000000000000000000.0");
        QTest::newRow("tiny") << 1.5e-7 << QByteArray("0.00000015");
        QTest::newRow("shortest digits") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
        QTest::newRow("zero") << 0.0 << QByteArray("0.0");
    }
    void serializeWritesPlainDecimals()
    {
        QFETCH(double, number);
        QFETCH(QByteArray, expected);
        const QByteArray text = js::serialize(js::object{{"amount", number}});
        QCOMPARE(text, QByteArray("{\"amount\":") + expected + '}');
        QCOMPARE(js::parseObject(text).at("amount").as_double(), number);
    }

    void serializeKeepsOrderTypesAndEscapes()
    {
        js::object body;
        body["z_amount"] = 99.9;
        body["count"] = 3;
        body["note"] = js::fromQString(QStringLiteral("a \"quote\"\n και ë"));
        body["items"] = js::array{js::object{{"price", 1e2}, {"paid", true}}, nullptr};
        const char *expected =
            "{\"z_amount\":99.9,\"count\":3,\"note\":\"a \\\"quote\\\"\\n και ë\",\"items\":[{\"price\":100.0,\"paid\":true},null]}";
        QCOMPARE(js::serialize(body), QByteArray(expected));
    }

    // A number beyond a double's range reads as infinity; JSON cannot hold
    // that, so a stored copy (the disk copies are written with serialize)
    // holds null there and reads back as the member's default.
    void numberBeyondDoubleIsStoredAsNull()
    {
        const auto o = parse(R"({"price":1e400,"low":-1e400,"tiny":1e-400})");
        QVERIFY(std::isinf(js::real(o, "price")) && js::real(o, "price") > 0);
        QVERIFY(std::isinf(js::real(o, "low")) && js::real(o, "low") < 0);
        QCOMPARE(js::real(o, "tiny"), 0.0);
        QVERIFY_THROWS_EXCEPTION(qv::FormatError, js::count(o, "price"));
        const QByteArray copy = js::serialize(o);
        QCOMPARE(copy, QByteArray(R"({"price":null,"low":null,"tiny":0.0})"));
        QCOMPARE(js::real(js::parseObject(copy), "price", 7.5), 7.5);
    }

    void parsingAndMemberOrder()
    {
        const auto o = parse(R"({"z":1,"a":2,"m":3})");
        QStringList keys;
        for (const auto &m : o)
            keys << js::toQString(m.key());
        QCOMPARE(keys, QStringList({"z", "a", "m"}));
        QCOMPARE(js::serialize(o), QByteArray(R"({"z":1,"a":2,"m":3})"));
        QVERIFY_THROWS_EXCEPTION(qv::FormatError, js::parseObject("{nope"));
        QVERIFY_THROWS_EXCEPTION(qv::TypeError, js::parseObject("[1]"));
        QCOMPARE(js::toQString(js::fromQString(QStringLiteral("Ελλάδα"))), QStringLiteral("Ελλάδα"));
    }
};

QV_TEST_MAIN(JsonReaderTest)
#include "tst_json_reader.moc"
