// The record-payment rules without a screen: the amount a chosen booking
// fills in, how a typed amount is read, the unpaid list's reading, and the
// request body (member order, an integer id, a plain decimal amount).

#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/l10n/translation_service.h"
#include "features/payments/data/payments_api.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace qv;

// Calls the payment functions directly, with no app or service started: the amount written into
// the form, the amount read back from typing, the request body, the unpaid list and the method
// labels. Tables drive the amounts and labels, while the body and list tests state their cases
// inline. The state shared between tests is the Translations singleton, which cleanup() puts back
// to English after each row, so a language chosen by one row does not reach the next.
class PaymentRulesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Translations::instance().setLanguage(QStringLiteral("en")); }

    // A whole amount is written without decimals, another one with exactly two. Whole is judged
    // before rounding: 19.999 is not whole, so it becomes 20.00 and not 20.
    void prefill_data()
    {
        QTest::addColumn<double>("due");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 40.0 << "40";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("half") << 40.5 << "40.50";
        QTest::newRow("one decimal") << 12.3 << "12.30";
        QTest::newRow("rounds up to whole") << 19.999 << "20.00";
        // 40.125 is exact in binary, so this is a true tie; rounding half to even would give
        // 40.12.
        QTest::newRow("tie away from zero") << 40.125 << "40.13";
        // QString::number with its default format would write 1e+07 here.
        QTest::newRow("large whole, no exponent") << 1e7 << "10000000";
    }
    void prefill()
    {
        QFETCH(double, due);
        QTEST(amountPrefill(due), "text");
    }

    void typedAmounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("amount"); // NaN: refused
        // Stands in the amount column for "no value", since no accepted amount can be NaN.
        const double refused = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("comma") << "12,5" << 12.5;
        QTest::newRow("point") << "12.5" << 12.5;
        QTest::newRow("blanks around") << "  40 " << 40.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "7." << 7.0;
        QTest::newRow("zero") << "0" << refused;
        QTest::newRow("zero decimals") << "0,00" << refused;
        QTest::newRow("negative") << "-1" << refused;
        // The comma counts as a decimal mark, as in 12,5, so this text holds two marks. It is
        // refused rather than taken as 1234.5.
        QTest::newRow("grouped") << "1,234.50" << refused;
        QTest::newRow("letters") << "abc" << refused;
        QTest::newRow("NaN") << "NaN" << refused;
        QTest::newRow("Infinity") << "Infinity" << refused;
        QTest::newRow("exponent") << "1e3" << refused;
        // Every character is a digit, so the form is fine, but 400 nines exceed the largest
        // double, about 1.8e308.
        QTest::newRow("overflow") << QString(400, QLatin1Char('9')) << refused;
        QTest::newRow("blank") << "   " << refused;
    }
    void typedAmounts()
    {
        QFETCH(QString, typed);
        QFETCH(double, amount);
        const std::optional<double> read = parseAmount(typed);
        // NaN is unequal even to itself, so the marker is recognised with std::isnan and not by
        // comparing.
        if (std::isnan(amount))
            QVERIFY(!read);
        else
            QCOMPARE(read, std::optional<double>(amount));
    }

    void bodyIsOrderedWithPlainNumbers()
    {
        // The comparison is on bytes, not on parsed values, so member order and the way numbers
        // are written are part of what is checked.
        const QByteArray body = json::serialize(PaymentsApi::recordBody(57, 12.5, QStringLiteral("card")));
        QCOMPARE(body, QByteArray(R"({"appointment_id":57,"amount":12.5,"method":"card"})"));
        // Never an exponent form, also for small and large amounts.
        QCOMPARE(json::serialize(PaymentsApi::recordBody(1, 0.01, QStringLiteral("cash"))),
                 QByteArray(R"({"appointment_id":1,"amount":0.01,"method":"cash"})"));
        // A whole amount keeps its decimal part: 40 goes out as 40.0, while the id beside it stays
        // an integer.
        QCOMPARE(json::serialize(PaymentsApi::recordBody(1, 40, QStringLiteral("cash"))),
                 QByteArray(R"({"appointment_id":1,"amount":40.0,"method":"cash"})"));
        // Boost.JSON by itself writes doubles with a capital E, here 1.2345675E6. Looking for the
        // capital alone leaves the lowercase letters of the member names out of it.
        QVERIFY(!json::serialize(PaymentsApi::recordBody(1, 1234567.5, QStringLiteral("cash"))).contains('E'));
    }

    void unpaidReading()
    {
        // One full entry, one sparse entry and one empty object. The sparse and empty ones stay in
        // the list with defaults, so the size is 3.
        const QList<UnpaidAppointment> list = UnpaidAppointment::listFromReply(json::parseObject(R"({"data": [
            {"id": 42, "client": {"name": "Eleni"}, "amount_due": 40, "amount_due_formatted": "€40",
             "service": {"name": "Cut"}, "date_label": "Today", "time": "10:00", "price_formatted": "€40"},
            {"id": "b-7", "client": null, "amount_due": 40.5},
            {}
        ]})"));
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].id, QStringLiteral("42"));
        QCOMPARE(list[0].clientName, QStringLiteral("Eleni"));
        QCOMPARE(list[0].amountDue, 40.0);
        QCOMPARE(list[1].clientName, QStringLiteral("Client"));
        // The formatted text is not derived from the number: amount_due is 40.5, yet the missing
        // text falls back to €0.
        QCOMPARE(list[1].amountDueFormatted, QStringLiteral("€0"));
        QCOMPARE(amountPrefill(list[1].amountDue), QStringLiteral("40.50"));
        // A missing id becomes the text "null", not an empty string.
        QCOMPARE(list[2].id, QStringLiteral("null"));
        QCOMPARE(amountPrefill(list[2].amountDue), QStringLiteral("0"));
        // A null list reads as empty, whereas an object in its place throws, as the last reply
        // below shows.
        QVERIFY(UnpaidAppointment::listFromReply(json::parseObject(R"({"data": null})")).isEmpty());

        // Each reply has one value of the wrong type, and that is enough to fail the whole list.
        // Text is not turned into a number, nor a number into a time, although a numeric id is
        // accepted above.
        for (const char *bad : {R"({"data": [{"amount_due": "40"}]})", R"({"data": [{"client": "Eleni"}]})",
                                R"({"data": [{"service": {"name": 3}}]})", R"({"data": [{"time": 10}]})", R"({"data": [5]})",
                                R"({"data": {}})"}) {
            bool failed = false;
            try {
                (void)UnpaidAppointment::listFromReply(json::parseObject(QByteArray(bad)));
            } catch (const std::exception &) {
                failed = true;
            }
            // The reply itself is the message, so a failure names the case in the loop that did
            // not throw.
            QVERIFY2(failed, bad);
        }
    }

    void methodLabels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("labels");
        // Five labels for four known codes: the last belongs to the unknown code that
        // methodLabels() appends, which gets the same label as "other".
        QTest::newRow("en") << "en" << QStringList{"Cash", "Card", "Transfer", "Other", "Other"};
        QTest::newRow("el") << "el" << QStringList{"Μετρητά", "Κάρτα", "Έμβασμα", "Άλλο", "Άλλο"};
        QTest::newRow("sq") << "sq" << QStringList{"Para në dorë", "Kartë", "Transfertë", "Tjetër", "Tjetër"};
    }
    void methodLabels()
    {
        QFETCH(QString, language);
        Translations::instance().setLanguage(language);
        QStringList labels;
        for (const QString &code : paymentMethodCodes() + QList<QString>{QStringLiteral("voucher")})
            labels << paymentMethodLabel(code);
        QTEST(labels, "labels");
    }
};

QV_TEST_MAIN(PaymentRulesTest)
#include "tst_payment_rules.moc"
