// The create-offer form: the discount and body rules as a table, and the
// form end to end against the fake service: defaults, what enables Publish,
// refused discounts sent nowhere, the body with and without a service, the
// key kept for an unchanged retry and renewed for a changed body, field
// errors at their fields, a service id that is no whole number refused, and
// the date picker's range with the opening day clamped into it.

#include "app_harness.h"
#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/widgets/snack_host.h"
#include "features/offers/presentation/create_offer_controller.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

using namespace qv;
using qv::test::AppHarness;
using qv::test::ScriptedReply;

// Each test first opens its own app at the home route and then the form on top of it; the other
// helpers read that app and must not run before it exists.
class OfferFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    // Replaces the app on each call, so call it once per test and keep the reference. It stays
    // valid until the cleanup.
    AppHarness &app()
    {
        m_app = AppHarness::openedAtHome(QSize(1000, 1100));
        return *m_app;
    }

    // Returns null when the old form does not leave, the new one does not appear or the services
    // keep loading. QVERIFY cannot be used in a function that returns a value, so callers check
    // the pointer.
    CreateOfferController *openForm()
    {
        // A form just closed may still be sliding away, and would be found
        // in place of the new one.
        if (!QTest::qWaitFor([this] { return !m_app->find(QStringLiteral("createOfferScreen")); }, qv::test::patienceMs))
            return nullptr;
        m_app->router().push(QStringLiteral("/offers/new"));
        QQuickItem *screen = m_app->waitFor(QStringLiteral("createOfferScreen"));
        auto *form = screen ? screen->property("controller").value<CreateOfferController *>() : nullptr;
        // Waits only for loading to end, whatever the outcome, so the dropdown no longer changes
        // under the test.
        if (form
            && !QTest::qWaitFor([form] { return form->services()->state() != state::ProviderWatcher::Loading; },
                                qv::test::patienceMs))
            return nullptr;
        return form;
    }

    // Counts refused requests as well as accepted ones, in the order they were made, so an empty
    // list proves that nothing was sent.
    QList<test::RecordedRequest> posts() const { return m_app->service().requestsTo("POST", QStringLiteral("/offers")); }

    // A boost::json object iterates in insertion order, so comparing this list checks the order of
    // the members as well as their presence.
    static QStringList membersOf(const boost::json::object &body)
    {
        QStringList members;
        for (const auto &member : body)
            members << QString::fromUtf8(member.key().data(), qsizetype(member.key().size()));
        // Keys are views with a length, hence the size passed along with the data above.
        return members;
    }

private slots:
    // The snack host is shared by the whole process, so a message from an earlier test could
    // otherwise satisfy a check in this one.
    void init() { SnackHost::instance()->clear(); }
    void cleanup()
    {
        SnackHost::instance()->clear();
        m_app.reset();
    }

    void discounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("discount"); // 0: refused
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("hundred") << "100" << 100;
        QTest::newRow("blanks around") << " 15 " << 15;
        QTest::newRow("plus sign") << "+20" << 20;
        // Zero is refused by range, which also leaves it free to mark refusal in this table.
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("over") << "101" << 0;
        QTest::newRow("negative") << "-5" << 0;
        QTest::newRow("decimal") << "12.5" << 0;
        QTest::newRow("comma") << "12,5" << 0;
        QTest::newRow("letters") << "abc" << 0;
        // Twenty nines exceed even an unsigned 64-bit integer, so the value must be refused and
        // not wrapped into the range.
        QTest::newRow("huge") << "99999999999999999999" << 0;
        // Read as a floating-point number this would be 100 and in range; only plain whole-number
        // notation counts.
        QTest::newRow("exponent") << "1e2" << 0;
    }
    void discounts()
    {
        QFETCH(QString, typed);
        QFETCH(int, discount);
        // Turns the table's 0 into an empty optional, the form in which the parser reports a
        // refusal.
        QCOMPARE(parseDiscount(typed), discount ? std::optional<int>(discount) : std::nullopt);
    }

    void bodies()
    {
        // No service means the member is left out entirely, not sent as null. The bytes are
        // compared, so the member order and the unquoted number count too.
        const OfferBody all{QStringLiteral("Winter"), 15, QDate(2026, 3, 5), std::nullopt};
        QCOMPARE(json::serialize(OffersApi::createBody(all)),
                 QByteArray(R"({"title":"Winter","discount_percent":15,"ends_on":"2026-03-05"})"));
        // A year below 1000 is padded to four digits, giving 0999, and the service id goes out as
        // a number.
        const OfferBody one{QStringLiteral("Winter"), 100, QDate(999, 12, 31), 3};
        QCOMPARE(json::serialize(OffersApi::createBody(one)),
                 QByteArray(R"({"title":"Winter","discount_percent":100,"ends_on":"0999-12-31","service_id":3})"));
    }

    void defaultsAndWhatEnablesPublish()
    {
        AppHarness &a = app();
        CreateOfferController *form = openForm();
        QVERIFY(form);
        QCOMPARE(form->discount(), QStringLiteral("15"));
        QCOMPARE(form->title(), QString());
        const QDate end = QDate::currentDate().addDays(14);
        QCOMPARE(form->endsOn(), end);
        QCOMPARE(a.find(QStringLiteral("offerEndText"))->property("text").toString(),
                 QStringLiteral("%1/%2/%3").arg(end.day()).arg(end.month()).arg(end.year()));
        QCOMPARE(a.find(QStringLiteral("offerServiceDropdown"))->property("displayText").toString(),
                 QStringLiteral("All services"));
        QQuickItem *publish = a.find(QStringLiteral("publishOfferButton"));
        QVERIFY(!publish->isEnabled());
        // Blanks alone do not count as a title.
        QVERIFY(a.typeInto(QStringLiteral("offerTitleField"), QStringLiteral("   ")));
        QVERIFY(!form->canSave());
        QVERIFY(a.typeInto(QStringLiteral("offerTitleField"), QStringLiteral("Winter glow")));
        QTRY_VERIFY(publish->isEnabled());
        QVERIFY(a.typeInto(QStringLiteral("offerDiscountField"), QString()));
        QTRY_VERIFY(!publish->isEnabled());

        // The button only asks for a discount that is not empty; the range is checked on
        // publishing. So 101 enables it, and the click then ends in a message and no request.
        QVERIFY(a.typeInto(QStringLiteral("offerDiscountField"), QStringLiteral("101")));
        QTRY_VERIFY(publish->isEnabled());
        QVERIFY(a.click(publish));
        QTRY_COMPARE(SnackHost::instance()->message(), QStringLiteral("Enter a discount between 1 and 100"));
        QCOMPARE(posts().size(), 0);
        QCOMPARE(form->discount(), QStringLiteral("101")); // kept as typed
    }

    // The same body twice: one key; a field error at its field; a changed
    // body: a new key; the body trimmed, typed and ordered; success closes.
    void publishKeysFieldErrorsAndBody()
    {
        AppHarness &a = app();
        CreateOfferController *form = openForm();
        QVERIFY(form);
        QVERIFY(a.typeInto(QStringLiteral("offerTitleField"), QStringLiteral("  Winter glow ")));
        QVERIFY(a.typeInto(QStringLiteral("offerDiscountField"), QStringLiteral("20")));
        // The form takes the id as text, while the body further down must carry it as an integer.
        const QString serviceId = QString::number(a.service().seed().services.at(2).id);
        form->chooseService(serviceId);
        QCOMPARE(a.find(QStringLiteral("offerServiceDropdown"))->property("displayText").toString(),
                 a.service().seed().services.at(2).name);

        ScriptedReply refused;
        refused.status = 422;
        refused.message = QStringLiteral("The given data was invalid.");
        refused.errors = FieldErrors{{QStringLiteral("title"), {QStringLiteral("An offer with this title already runs.")}}};
        // Both attempts below use up the script, so the third post gets the service's ordinary
        // answer and succeeds.
        refused.times = 2;
        a.service().script("POST", QStringLiteral("/offers"), refused);
        // Attached before the first click, so each attempt adds one entry and the last entry
        // belongs to the attempt just made.
        QSignalSpy finished(form, &CreateOfferController::saveFinished);
        // Nothing is edited between the two clicks, so the second is a plain retry and must reuse
        // the key; a new one would let the server take it for a second offer.
        for (int attempt = 0; attempt < 2; ++attempt) {
            QVERIFY(a.click(QStringLiteral("publishOfferButton")));
            QVERIFY(finished.wait(qv::test::patienceMs));
            QCOMPARE(finished.last().first().toBool(), false);
            QCOMPARE(form->titleError(), QStringLiteral("An offer with this title already runs."));
            // The text must be visible on the screen, not only held by the controller.
            QVERIFY(a.visibleTexts().contains(form->titleError()));
            QCOMPARE(SnackHost::instance()->message(), form->titleError());
        }
        QCOMPARE(posts().size(), 2);
        const QByteArray key = posts()[0].header("Idempotency-Key");
        QCOMPARE(key.size(), 36);
        QCOMPARE(posts()[1].header("Idempotency-Key"), key);
        const boost::json::object body = posts()[0].json();
        QCOMPARE(membersOf(body), QStringList({"title", "discount_percent", "ends_on", "service_id"}));
        QCOMPARE(json::text(body, "title"), QStringLiteral("Winter glow"));
        // The kind is checked before the value is read, so a discount sent as text or as a decimal
        // fails here.
        QVERIFY(body.at("discount_percent").is_int64());
        QCOMPARE(body.at("discount_percent").as_int64(), 20);
        QCOMPARE(json::text(body, "ends_on"), QDate::currentDate().addDays(14).toString(QStringLiteral("yyyy-MM-dd")));
        QVERIFY(body.at("service_id").is_int64());
        QCOMPARE(QString::number(body.at("service_id").as_int64()), serviceId);

        // Editing clears the server's error at once, without waiting for another save, and makes
        // the body differ from the one the old key stands for.
        QVERIFY(a.typeInto(QStringLiteral("offerTitleField"), QStringLiteral("Winter glow 2026")));
        QVERIFY(form->titleError().isEmpty());
        QVERIFY(a.click(QStringLiteral("publishOfferButton")));
        QVERIFY(a.waitForRoute(QStringLiteral("/home")));
        QCOMPARE(posts().size(), 3);
        // A changed body under the old key could be answered as a repeat of the earlier request.
        QVERIFY(posts()[2].header("Idempotency-Key") != key);
        QTRY_COMPARE_WITH_TIMEOUT(SnackHost::instance()->message(), QStringLiteral("Offer published"), qv::test::patienceMs);
        QCOMPARE(a.service().seed().offers.last().title, QStringLiteral("Winter glow 2026"));

        // A new form: a new key, and without a service no "service_id" at all.
        CreateOfferController *again = openForm();
        QVERIFY(again);
        // The key exists as soon as the form opens, and it does not carry over from the form that
        // was just published.
        QVERIFY(again->idempotencyKey().toUtf8() != posts()[2].header("Idempotency-Key"));
        QVERIFY(a.typeInto(QStringLiteral("offerTitleField"), QStringLiteral("Students")));
        QVERIFY(a.click(QStringLiteral("publishOfferButton")));
        QVERIFY(a.waitForRoute(QStringLiteral("/home")));
        QCOMPARE(membersOf(posts().last().json()), QStringList({"title", "discount_percent", "ends_on"}));
    }

    // A chosen service whose id is no whole number is not sent as "all services".
    void serviceIdThatIsNoWholeNumberIsRefused()
    {
        AppHarness &a = app();
        ScriptedReply services;
        // One id is text and one a number, so the list shows that both kinds load and only the
        // text one is refused later.
        services.json = boost::json::object{{"data",
                                             boost::json::array{
                                                 boost::json::object{{"id", "svc-7"}, {"name", "Gift card"}},
                                                 boost::json::object{{"id", 3}, {"name", "Balayage"}},
                                             }}};
        // Scripted before the form opens, so the list it shows holds these two services.
        a.service().script("GET", QStringLiteral("/services"), services);
        CreateOfferController *form = openForm();
        QVERIFY(form);
        // The service with the text id is listed and can be chosen; the refusal comes only on
        // publishing.
        QTRY_COMPARE(form->serviceRows()->rowCount(), 2);
        QVERIFY(a.typeInto(QStringLiteral("offerTitleField"), QStringLiteral("Gifts")));
        form->chooseService(QStringLiteral("svc-7"));
        QSignalSpy finished(form, &CreateOfferController::saveFinished);
        QVERIFY(a.click(QStringLiteral("publishOfferButton")));
        // Counted instead of awaited: the signal may already fire during the click, and a wait
        // started afterwards would miss it.
        QTRY_COMPARE(finished.count(), 1); // refused before any request
        QCOMPARE(finished.last().first().toBool(), false);
        QCOMPARE(posts().size(), 0);
        QTRY_COMPARE(SnackHost::instance()->message(), QStringLiteral("Something went wrong. Please try again."));
        // The refusal leaves the form open, so what was typed is not lost.
        QCOMPARE(a.route(), QStringLiteral("/offers/new"));
    }

    // The picker offers today to a year ahead, read when it opens; an end day
    // left behind by midnight opens clamped to today; days outside are refused.
    void pickerRange()
    {
        AppHarness &a = app();
        CreateOfferController *form = openForm();
        QVERIFY(form);
        // The clock function shares ownership of the time. The form lives until the cleanup, after
        // this test's locals are gone, and the test can still move the time through its own
        // pointer.
        auto now = std::make_shared<QDateTime>(QDateTime(QDate(2026, 3, 1), QTime(23, 30)));
        form->setClock([now] { return *now; });
        // No day has been chosen yet, so the default follows the new clock: 1 March plus 14 days
        // is 15 March.
        QCOMPARE(form->endsOn(), QDate(2026, 3, 15));
        QCOMPARE(form->endsOnText(), QStringLiteral("15/3/2026"));
        QCOMPARE(form->pickerFirstDay(), QDate(2026, 3, 1));
        // The range includes its last day, the same date one year on.
        QCOMPARE(form->pickerLastDay(), QDate(2027, 3, 1));
        form->setEndsOn(QDate(2026, 3, 5));
        QCOMPARE(form->endsOnText(), QStringLiteral("5/3/2026"));
        // One day before the first and one day after the last: both calls are ignored and 5 March
        // stays.
        form->setEndsOn(QDate(2026, 2, 28));
        form->setEndsOn(QDate(2027, 3, 2));
        QCOMPARE(form->endsOn(), QDate(2026, 3, 5));

        *now = QDateTime(QDate(2026, 3, 9), QTime(0, 10)); // the form stayed open for days
        // Opening reads the clock again, so the first day moves to 9 March. The end day, 5 March,
        // now lies before it, and the picker starts on the 9th instead.
        QVERIFY(a.click(QStringLiteral("offerEndCard")));
        QCOMPARE(form->pickerFirstDay(), QDate(2026, 3, 9));
        QCOMPARE(form->pickerDay(), QDate(2026, 3, 9));
        QCOMPARE(form->endsOn(), QDate(2026, 3, 5)); // unchanged until a day is picked
        QVERIFY(a.waitFor(QStringLiteral("dateCell_2026_3_9")));
        // The past day is still drawn in the month's grid, but it cannot be picked.
        QVERIFY(!a.find(QStringLiteral("dateCell_2026_3_8"))->isEnabled());
        QVERIFY(a.find(QStringLiteral("dateCell_2026_3_9"))->isEnabled());
        // Picking a day inside the range is what finally replaces the outdated end day.
        QVERIFY(a.click(QStringLiteral("dateCell_2026_3_20")));
        QTRY_COMPARE(form->endsOn(), QDate(2026, 3, 20));
    }
};

QV_TEST_MAIN(OfferFormTest)
#include "tst_offer_form.moc"
