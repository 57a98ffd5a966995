// The record-payment form end to end against the fake service: the prefill,
// the idempotency key kept for an unchanged retry and renewed for a changed
// body (also after a success whose reply was lost), the service's field
// errors at their fields, a reload that drops the chosen booking, and what a
// success refreshes, also when the form has already closed.

#include "app_harness.h"
#include "await.h"
#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/widgets/snack_host.h"
#include "features/dashboard/data/dashboard_providers.h"
#include "features/payments/data/payments_providers.h"
#include "features/payments/presentation/record_payment_controller.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

using namespace qv;
using qv::test::AppHarness;
using qv::test::ReplyGate;
using qv::test::ScriptedReply;

class PaymentScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    AppHarness &app()
    {
        m_app = AppHarness::openedAtHome(QSize(1000, 1100));
        return *m_app;
    }

    RecordPaymentController *openForm()
    {
        m_app->router().push(QStringLiteral("/payments/new"));
        QQuickItem *screen = m_app->waitFor(QStringLiteral("recordPaymentScreen"));
        auto *form = screen ? screen->property("controller").value<RecordPaymentController *>() : nullptr;
        if (form && !QTest::qWaitFor([form] { return form->unpaid()->showsValue(); }, qv::test::patienceMs))
            return nullptr;
        return form;
    }

    QList<test::RecordedRequest> posts() const { return m_app->service().requestsTo("POST", QStringLiteral("/payments")); }

    // The first unpaid booking of the service's list.
    QString firstUnpaidId() const
    {
        for (auto it = m_app->service().seed().bookings.crbegin(); it != m_app->service().seed().bookings.crend(); ++it)
            if (it->status == test::bookingStatus::completed && !it->paid && it->startsAt <= m_app->service().now())
                return QString::number(it->id);
        return {};
    }

    // A reply the service computes (the payment is recorded) and then loses.
    static ScriptedReply lostReply()
    {
        ScriptedReply lost;
        lost.edit = [](boost::json::object &) {};
        lost.drop = test::FakeResponse::Drop::InBody; // bytes of a reply came: no transparent resend
        lost.times = 1;
        return lost;
    }

private slots:
    void init() { SnackHost::instance()->clear(); }
    void cleanup()
    {
        SnackHost::instance()->clear();
        m_app.reset();
    }

    // Choosing fills in the amount due over what was typed; blanks disable Save.
    // The booking list opens with its choices (a list of named roles, which
    // the drop-down once failed to show), and choosing one with the pointer
    // fills the form.
    void bookingListOpensAndChooses()
    {
        app();
        RecordPaymentController *form = openForm();
        QVERIFY(form);
        state::RowListModel *rows = form->bookingRows();
        QVERIFY(rows->rowCount() > 0);
        const int labelRole = rows->roleNames().key(QByteArrayLiteral("label"), -1);
        QVERIFY(labelRole >= 0);
        const QString first = rows->data(rows->index(0), labelRole).toString();
        QVERIFY(!first.isEmpty());
        QVERIFY(m_app->click(QStringLiteral("bookingDropdown")));
        QTRY_VERIFY2(m_app->visibleTexts().contains(first), qPrintable(m_app->visibleTexts().join(QLatin1String(" | "))));
        m_app->pressKey(Qt::Key_Down);
        m_app->pressKey(Qt::Key_Return);
        QTRY_COMPARE(form->bookingIndex(), 0);
        QVERIFY(!form->amount().isEmpty());
    }

    void choosingFillsTheAmount()
    {
        AppHarness &a = app();
        ScriptedReply list;
        list.json = boost::json::object{
            {"data",
             boost::json::array{
                 boost::json::object{{"id", 7},
                                     {"client", boost::json::object{{"name", "Eleni"}}},
                                     {"amount_due", 40},
                                     {"amount_due_formatted", "€40"}},
                 boost::json::object{{"id", 8}, {"amount_due", 40.5}, {"amount_due_formatted", "€40.50"}},
             }}};
        a.service().script("GET", QStringLiteral("/payments/unpaid"), list);
        RecordPaymentController *form = openForm();
        QVERIFY(form);
        QQuickItem *save = a.find(QStringLiteral("savePaymentButton"));
        QVERIFY(!save->isEnabled());
        QCOMPARE(form->method(), QStringLiteral("cash"));
        QVERIFY(a.typeInto(QStringLiteral("amountField"), QStringLiteral("35")));
        QCOMPARE(form->amount(), QStringLiteral("35"));
        form->chooseBooking(QStringLiteral("7"));
        QCOMPARE(form->amount(), QStringLiteral("40"));
        QCOMPARE(a.find(QStringLiteral("amountField"))->property("text").toString(), QStringLiteral("40"));
        QCOMPARE(a.find(QStringLiteral("bookingDropdown"))->property("displayText").toString(), QStringLiteral("Eleni · €40"));
        QTRY_VERIFY(save->isEnabled());
        form->chooseBooking(QStringLiteral("8"));
        QCOMPARE(form->amount(), QStringLiteral("40.50"));
        QCOMPARE(a.find(QStringLiteral("bookingDropdown"))->property("displayText").toString(),
                 QStringLiteral("Client · €40.50"));
        QVERIFY(a.typeInto(QStringLiteral("amountField"), QStringLiteral("   ")));
        QTRY_VERIFY(!save->isEnabled());

        // A typed amount that is no amount: the message, and nothing sent.
        QVERIFY(a.typeInto(QStringLiteral("amountField"), QStringLiteral("1,234.50")));
        QTRY_VERIFY(save->isEnabled());
        QVERIFY(a.click(save));
        QTRY_COMPARE(SnackHost::instance()->message(), QStringLiteral("Enter a valid amount"));
        QCOMPARE(posts().size(), 0);
        QCOMPARE(a.route(), QStringLiteral("/payments/new"));
        QVERIFY(save->isEnabled());
    }

    void emptyListKeepsSaveDisabled()
    {
        AppHarness &a = app();
        ScriptedReply list;
        list.json = boost::json::object{{"data", boost::json::array{}}};
        a.service().script("GET", QStringLiteral("/payments/unpaid"), list);
        RecordPaymentController *form = openForm();
        QVERIFY(form);
        QTRY_VERIFY(a.find(QStringLiteral("noUnpaidBookings"))->isVisible());
        QVERIFY(!a.find(QStringLiteral("bookingDropdown")));
        QVERIFY(a.typeInto(QStringLiteral("amountField"), QStringLiteral("20")));
        QVERIFY(!form->canSave());
        QVERIFY(!a.find(QStringLiteral("savePaymentButton"))->isEnabled());
    }

    // A listed booking whose id is no whole number is never sent: the generic
    // text, and the form stays as it was.
    void bookingIdThatIsNoWholeNumberIsRefused()
    {
        AppHarness &a = app();
        ScriptedReply list;
        list.json = boost::json::object{
            {"data",
             boost::json::array{
                 boost::json::object{{"id", "b-7"}, {"client", boost::json::object{{"name", "Eleni"}}}, {"amount_due", 25}}}}};
        a.service().script("GET", QStringLiteral("/payments/unpaid"), list);
        RecordPaymentController *form = openForm();
        QVERIFY(form);
        form->chooseBooking(QStringLiteral("b-7"));
        QVERIFY(form->canSave());
        QSignalSpy finished(form, &RecordPaymentController::saveFinished);
        QVERIFY(a.click(QStringLiteral("savePaymentButton")));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.last().first().toBool(), false);
        QTRY_COMPARE(SnackHost::instance()->message(), QStringLiteral("Something went wrong. Please try again."));
        QCOMPARE(posts().size(), 0);
        QCOMPARE(form->amount(), QStringLiteral("25"));
        QVERIFY(form->canSave());
    }

    // The same body twice: one key; the service's field error at its field;
    // another body: a new key. The body's members in order, the amount as a
    // plain decimal ("," read as ".").
    void keyFollowsTheBodyAndFieldErrorsShowAtTheirFields()
    {
        AppHarness &a = app();
        RecordPaymentController *form = openForm();
        QVERIFY(form);
        const QString id = firstUnpaidId();
        QVERIFY(!id.isEmpty());
        form->chooseBooking(id);
        QVERIFY(a.typeInto(QStringLiteral("amountField"), QStringLiteral("12,5")));
        QVERIFY(a.click(QStringLiteral("methodChip_card")));
        QCOMPARE(form->method(), QStringLiteral("card"));

        ScriptedReply refused;
        refused.status = 422;
        refused.message = QStringLiteral("The given data was invalid.");
        refused.errors = FieldErrors{{QStringLiteral("amount"), {QStringLiteral("The amount may not exceed the amount due.")}}};
        refused.times = 2;
        a.service().script("POST", QStringLiteral("/payments"), refused);
        QSignalSpy finished(form, &RecordPaymentController::saveFinished);
        for (int attempt = 0; attempt < 2; ++attempt) {
            QVERIFY(a.click(QStringLiteral("savePaymentButton")));
            QVERIFY(finished.wait(qv::test::patienceMs));
            QCOMPARE(finished.last().first().toBool(), false);
            QCOMPARE(form->amountError(), QStringLiteral("The amount may not exceed the amount due."));
            QCOMPARE(SnackHost::instance()->message(), form->amountError());
            QVERIFY(a.visibleTexts().contains(form->amountError()));
            QVERIFY(form->bookingError().isEmpty());
        }
        auto sent = posts();
        QCOMPARE(sent.size(), 2);
        const QByteArray key = sent[0].header("Idempotency-Key");
        QCOMPARE(key.size(), 36);
        QCOMPARE(sent[1].header("Idempotency-Key"), key);
        QCOMPARE(sent[0].body, QByteArray("{\"appointment_id\":") + id.toUtf8() + "," + "\"amount\":12.5,\"method\":\"card\"}");
        QCOMPARE(form->amount(), QStringLiteral("12,5")); // kept as typed

        QVERIFY(a.typeInto(QStringLiteral("amountField"), QStringLiteral("12")));
        QVERIFY(form->amountError().isEmpty()); // cleared as the field is edited
        QVERIFY(a.click(QStringLiteral("savePaymentButton")));
        QVERIFY(a.waitForRoute(QStringLiteral("/home")));
        sent = posts();
        QCOMPARE(sent.size(), 3);
        QVERIFY(sent[2].header("Idempotency-Key") != key);
        QTRY_COMPARE_WITH_TIMEOUT(SnackHost::instance()->message(), QStringLiteral("Payment recorded"), qv::test::patienceMs);
    }

    // The reply to a recorded payment is lost; the unchanged retry carries
    // the same key and gets the first success again (nothing paid twice).
    void unchangedRetryAfterALostReplyIsTheSamePayment()
    {
        AppHarness &a = app();
        RecordPaymentController *form = openForm();
        QVERIFY(form);
        const QString id = firstUnpaidId();
        form->chooseBooking(id);
        a.service().script("POST", QStringLiteral("/payments"), lostReply());
        QSignalSpy finished(form, &RecordPaymentController::saveFinished);
        QVERIFY(a.click(QStringLiteral("savePaymentButton")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(finished.last().first().toBool(), false);
        QVERIFY(!SnackHost::instance()->message().isEmpty());

        QVERIFY(a.click(QStringLiteral("savePaymentButton")));
        QVERIFY(a.waitForRoute(QStringLiteral("/home"), 15000));
        QCOMPARE(posts().size(), 2);
        QCOMPARE(posts()[1].header("Idempotency-Key"), posts()[0].header("Idempotency-Key"));
        QTRY_COMPARE_WITH_TIMEOUT(SnackHost::instance()->message(), QStringLiteral("Payment recorded"), qv::test::patienceMs);
    }

    // After the lost success the user changes the amount: a new key, so the
    // service judges the new body (the booking is no longer unpaid) instead of
    // replaying the first success as if this amount had been recorded.
    void editedRetryAfterALostReplyGetsANewKey()
    {
        AppHarness &a = app();
        RecordPaymentController *form = openForm();
        QVERIFY(form);
        const QString id = firstUnpaidId();
        form->chooseBooking(id);
        a.service().script("POST", QStringLiteral("/payments"), lostReply());
        QSignalSpy finished(form, &RecordPaymentController::saveFinished);
        QVERIFY(a.click(QStringLiteral("savePaymentButton")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        QVERIFY(a.typeInto(QStringLiteral("amountField"), form->amount() + QStringLiteral(".5")));
        QVERIFY(a.click(QStringLiteral("savePaymentButton")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(finished.last().first().toBool(), false);
        QCOMPARE(posts().size(), 2);
        QVERIFY(posts()[1].header("Idempotency-Key") != posts()[0].header("Idempotency-Key"));
        QCOMPARE(form->bookingError(), QStringLiteral("The selected appointment is not awaiting payment."));
        QVERIFY(a.visibleTexts().contains(form->bookingError()));
        QCOMPARE(a.route(), QStringLiteral("/payments/new"));
    }

    // A reload that no longer lists the chosen booking: Save is disabled and
    // the drop-down shows its hint; the typed amount stays.
    void reloadRemovingTheChoiceDisablesSave()
    {
        AppHarness &a = app();
        RecordPaymentController *form = openForm();
        QVERIFY(form);
        const QString id = firstUnpaidId();
        form->chooseBooking(id);
        QVERIFY(a.typeInto(QStringLiteral("amountField"), QStringLiteral("33")));
        QTRY_VERIFY(a.find(QStringLiteral("savePaymentButton"))->isEnabled());

        ScriptedReply list;
        list.edit = [id](boost::json::object &reply) {
            boost::json::array kept;
            for (const boost::json::value &v : reply["data"].as_array())
                if (json::textForm(v.as_object().at("id")) != id)
                    kept.push_back(v);
            reply["data"] = kept;
        };
        a.service().script("GET", QStringLiteral("/payments/unpaid"), list);
        const qsizetype before = a.service().requestsTo("GET", QStringLiteral("/payments/unpaid")).size();
        a.container().invalidate(unpaidAppointmentsProvider); // as another screen's change would
        QTRY_VERIFY(a.service().requestsTo("GET", QStringLiteral("/payments/unpaid")).size() > before);
        QTRY_COMPARE(form->bookingIndex(), -1);
        QVERIFY(!form->canSave());
        QTRY_VERIFY(!a.find(QStringLiteral("savePaymentButton"))->isEnabled());
        QCOMPARE(a.find(QStringLiteral("bookingDropdown"))->property("displayText").toString(),
                 QStringLiteral("Select booking"));
        QCOMPARE(form->amount(), QStringLiteral("33"));
        form->save();
        QCOMPARE(posts().size(), 0);
    }

    // The form is closed while the request runs: the unpaid list and every
    // period of the dashboard's figures are still refreshed.
    void successAfterClosingStillRefreshes()
    {
        AppHarness &a = app();
        state::Container &c = a.container();
        for (const char *period : {"week", "month", "year"})
            (void)test::await(c.future(dashboardSummaryProvider(QString::fromLatin1(period))));
        RecordPaymentController *form = openForm();
        QVERIFY(form);
        form->chooseBooking(firstUnpaidId());
        // The reply comes only once the form has closed.
        const auto gate = std::make_shared<ReplyGate>();
        ScriptedReply held;
        held.gate = gate;
        held.edit = [](boost::json::object &) {};
        held.times = 1;
        a.service().script("POST", QStringLiteral("/payments"), held);
        const auto summaries = [&a](const char *period) {
            int n = 0;
            for (const auto &r : a.service().requestsTo("GET", QStringLiteral("/dashboard/summary"))) {
                const QString asked = r.queryValue(QStringLiteral("period"));
                n += (asked.isEmpty() ? QStringLiteral("today") : asked) == QLatin1String(period) ? 1 : 0;
            }
            return n;
        };
        const int years = summaries("year");
        const int todays = summaries("today");
        const qsizetype unpaid = a.service().requestsTo("GET", QStringLiteral("/payments/unpaid")).size();
        QVERIFY(a.click(QStringLiteral("savePaymentButton")));
        QTRY_COMPARE(posts().size(), 1);
        const QPointer<RecordPaymentController> shown(form);
        form->back();
        QVERIFY(a.waitForRoute(QStringLiteral("/home")));
        // The page leaves with a transition: the form is gone once its controller is.
        QTRY_VERIFY_WITH_TIMEOUT(shown.isNull(), qv::test::patienceMs);
        QCOMPARE(gate->held(), 1);
        gate->open();
        // The dashboard on screen asks for today's figures again once the payment went through.
        QTRY_VERIFY_WITH_TIMEOUT(summaries("today") > todays, qv::test::patienceMs);
        // The members nobody watches were invalidated too: reading them asks again.
        (void)test::await(c.future(dashboardSummaryProvider(QStringLiteral("year"))));
        QCOMPARE(summaries("year"), years + 1);
        (void)test::await(c.future(unpaidAppointmentsProvider));
        QVERIFY(a.service().requestsTo("GET", QStringLiteral("/payments/unpaid")).size() > unpaid);
        QVERIFY(SnackHost::instance()->message() != QStringLiteral("Payment recorded")); // the form had gone
    }
};

QV_TEST_MAIN(PaymentScreenTest)
#include "tst_payment_screen.moc"
