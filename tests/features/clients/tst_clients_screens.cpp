// The clients screens end to end, through the whole application against the
// fake service: search at every keystroke where a late answer for an older
// text never shows under a newer one, the tag chips, the error view, the
// detail and its way to the new-booking form, and the new-client form's
// idempotent retries, key renewal, field errors and what a success refreshes.

#include "app_harness.h"
#include "await.h"
#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/routing/location.h"
#include "core/widgets/snack_host.h"
#include "features/clients/data/client_providers.h"
#include "features/clients/presentation/add_client_controller.h"
#include "features/clients/presentation/client_detail_controller.h"
#include "features/clients/presentation/clients_controller.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

using namespace qv;
using qv::test::AppHarness;
using qv::test::ReplyGate;
using qv::test::ScriptedReply;

class ClientsScreensTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    AppHarness &app()
    {
        m_app = AppHarness::openedAtHome(QSize(1000, 1100));
        return *m_app;
    }

    ClientsController *openList()
    {
        m_app->router().go(QStringLiteral("/customers"));
        auto *list = m_app->controllerOf<ClientsController>(QStringLiteral("clientsScreen"));
        if (list
            && !QTest::qWaitFor([list] { return list->list()->state() == state::ProviderWatcher::Content; },
                                qv::test::patienceMs))
            return nullptr;
        return list;
    }

    QList<test::RecordedRequest> searches() { return m_app->service().requestsTo("GET", QStringLiteral("/clients")); }

    int cards(ClientsController *list)
    {
        int n = 0;
        for (const ClientListRow &row : list->rowList())
            n += row.isHeader ? 0 : 1;
        return n;
    }

private slots:
    void init() { SnackHost::instance()->clear(); }
    void cleanup()
    {
        SnackHost::instance()->clear();
        m_app.reset();
    }

    // Each keystroke asks the service; the answer for "m" arrives after the
    // one for "ma" and must not replace it. Typing back a text seen before
    // shows its kept answer without a request.
    void searchOvertaking()
    {
        AppHarness &a = app();
        ClientsController *list = openList();
        QVERIFY(list);
        const int all = int(a.service().seed().clients.size());
        QCOMPARE(list->countText(), QString::number(all) + QStringLiteral(" clients"));
        QCOMPARE(searches().last().hasQuery, false);

        // The answer for "m" comes last, once "ma" shows.
        const auto gate = std::make_shared<ReplyGate>();
        ScriptedReply late;
        late.edit = [](boost::json::object &) {};
        late.gate = gate;
        late.times = 1;
        a.service().script("GET", QStringLiteral("/clients"), late);
        QVERIFY(a.typeInto(QStringLiteral("clientsSearch"), QStringLiteral("m")));
        QTRY_COMPARE(searches().last().queryValue(QStringLiteral("q")), QStringLiteral("m"));
        QCOMPARE(list->list()->state(), state::ProviderWatcher::Loading); // a text not seen before
        QVERIFY(list->countText().isEmpty());
        a.typeKeys(QStringLiteral("a"));
        QTRY_COMPARE(searches().last().queryValue(QStringLiteral("q")), QStringLiteral("ma"));
        QTRY_COMPARE(list->list()->state(), state::ProviderWatcher::Content);

        int ma = 0, m = 0;
        for (const auto &c : a.service().seed().clients) {
            const auto has = [&c](const QString &q) {
                return c.name.contains(q, Qt::CaseInsensitive) || c.phone.contains(q)
                    || c.email.contains(q, Qt::CaseInsensitive);
            };
            ma += has(QStringLiteral("ma")) ? 1 : 0;
            m += has(QStringLiteral("m")) ? 1 : 0;
        }
        QVERIFY(ma > 0 && m > ma);
        const QString maCount = QString::number(ma) + QStringLiteral(" clients");
        QCOMPARE(list->countText(), maCount);
        // The late answer for "m" arrives and changes nothing shown.
        QCOMPARE(gate->held(), 1);
        gate->open();
        (void)test::await(a.container().future(clientsListProvider(QStringLiteral("m"))));
        QCOMPARE(list->countText(), maCount);
        QCOMPARE(list->query(), QStringLiteral("ma"));

        // Back to "m" and to "": kept answers, at once and without requests.
        const qsizetype sent = searches().size();
        a.pressKey(Qt::Key_Backspace);
        QCOMPARE(list->list()->state(), state::ProviderWatcher::Content);
        QCOMPARE(list->countText(), QString::number(m) + QStringLiteral(" clients"));
        a.pressKey(Qt::Key_Backspace);
        QCOMPARE(list->countText(), QString::number(all) + QStringLiteral(" clients"));
        QTest::qWait(200);
        QCOMPARE(searches().size(), sent);

        // Blanks are their own member but send no "q".
        a.typeKeys(QStringLiteral("  "));
        QTRY_COMPARE(list->query(), QStringLiteral("  "));
        QTRY_VERIFY(searches().size() > sent);
        for (qsizetype i = sent; i < searches().size(); ++i)
            QCOMPARE(searches().at(i).hasQuery, false);
    }

    // Stepping back to a text searched before, while its list is read anew
    // (an added client made every search stale), shows that text's own kept
    // clients and count until the new list is in, never the later search's.
    void earlierSearchShowsItsOwnClientsWhileItReloads()
    {
        AppHarness &a = app();
        ClientsController *list = openList();
        QVERIFY(list);
        const auto settled = [list] {
            return list->list()->state() == state::ProviderWatcher::Content && !list->list()->refreshing();
        };
        const auto asked = [this](const QString &text) {
            int n = 0;
            for (const auto &r : searches())
                n += r.queryValue(QStringLiteral("q")) == text ? 1 : 0;
            return n;
        };
        const QString allCount = list->countText();
        const int all = cards(list);
        QVERIFY(all > 0);

        QVERIFY(a.typeInto(QStringLiteral("clientsSearch"), QStringLiteral("m")));
        QTRY_COMPARE(list->query(), QStringLiteral("m"));
        QTRY_VERIFY(settled() && list->countText() != allCount);
        const QString mCount = list->countText();

        const int mAsked = asked(QStringLiteral("m"));
        a.container().invalidate(clientsListProvider);
        QTRY_COMPARE(asked(QStringLiteral("m")), mAsked + 1); // the followed search at once
        QTRY_VERIFY(settled());
        QCOMPARE(list->countText(), mCount);

        // The full list is read again when it shows; its answer is held back.
        ScriptedReply slow;
        slow.edit = [](boost::json::object &) {};
        slow.delayMs = 3000;
        a.service().script("GET", QStringLiteral("/clients"), slow);
        const qsizetype sent = searches().size();
        a.pressKey(Qt::Key_Backspace);
        QCOMPARE(list->query(), QString());
        QCOMPARE(list->list()->state(), state::ProviderWatcher::Content);
        QVERIFY(list->list()->refreshing());
        QCOMPARE(list->countText(), allCount);
        QCOMPARE(cards(list), all);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
        QCOMPARE(searches().size(), sent + 1);
        QVERIFY(!searches().last().hasQuery);
        QCOMPARE(list->countText(), allCount);
    }

    // The chips filter the loaded list locally; Inactive always finds nobody.
    void tagChipsFilterLocally()
    {
        AppHarness &a = app();
        ClientsController *list = openList();
        QVERIFY(list);
        const int all = cards(list);
        // A chip that keeps some clients but not all: Regular or VIP.
        QHash<QString, int> byTag;
        for (const ClientListRow &row : list->rowList())
            if (!row.isHeader)
                ++byTag[row.tagLabel];
        const QString tag = byTag.value(QStringLiteral("VIP")) > 0 ? QStringLiteral("VIP") : QStringLiteral("Regular");
        const int chipIndex = tag == QStringLiteral("VIP") ? 3 : 2;
        const int kept = byTag.value(tag);
        QVERIFY(kept > 0 && kept < all);
        const qsizetype sent = searches().size();

        QVERIFY(a.click(QStringLiteral("clientsChip") + QString::number(chipIndex)));
        QTRY_COMPARE(int(list->filter()), chipIndex);
        QCOMPARE(cards(list), kept);
        for (const ClientListRow &row : list->rowList())
            QVERIFY(row.isHeader || row.tagLabel == tag);
        QVERIFY(a.click(QStringLiteral("clientsChip") + QString::number(chipIndex))); // the chosen chip stays chosen
        QCOMPARE(int(list->filter()), chipIndex);

        QVERIFY(a.click(QStringLiteral("clientsChip4")));
        QTRY_VERIFY(a.find(QStringLiteral("clientsEmpty")));
        QCOMPARE(cards(list), 0);
        QVERIFY(!list->countText().isEmpty()); // the server's count stays
        QVERIFY(a.click(QStringLiteral("clientsChip0")));
        QTRY_COMPARE(cards(list), all);
        QCOMPARE(searches().size(), sent); // chips send nothing
    }

    void failedLoadRetries()
    {
        AppHarness &a = app();
        ScriptedReply down;
        down.status = 500;
        down.message = QStringLiteral("Server error");
        down.times = 1;
        a.service().script("GET", QStringLiteral("/clients"), down);
        a.router().go(QStringLiteral("/customers"));
        QVERIFY(a.waitFor(QStringLiteral("clientsError")));
        auto *list = m_app->controllerOf<ClientsController>(QStringLiteral("clientsScreen"));
        QVERIFY(list->countText().isEmpty());
        QVERIFY(a.click(QStringLiteral("clientsRetry")));
        QTRY_COMPARE(list->list()->state(), state::ProviderWatcher::Content);
        QVERIFY(!list->countText().isEmpty());
    }

    // The skeleton, the error and the empty text exist only while they show:
    // each state builds its own and none of the others, hidden or not.
    void onlyTheShownStatesViewIsBuilt()
    {
        AppHarness &a = app();
        const QStringList views{QStringLiteral("clientsSkeleton"), QStringLiteral("clientsError"),
                                QStringLiteral("clientsEmpty")};
        // Loading lasts until the test lets the failure through.
        const auto gate = std::make_shared<ReplyGate>();
        ScriptedReply failure = ScriptedReply::failure(500, QStringLiteral("Server error"));
        failure.gate = gate;
        a.service().script("GET", QStringLiteral("/clients"), failure);
        a.router().go(QStringLiteral("/customers"));
        auto *list = a.controllerOf<ClientsController>(QStringLiteral("clientsScreen"));
        QVERIFY(list);
        QTRY_VERIFY(a.onlyBuilt(views, QStringLiteral("clientsSkeleton")));
        QCOMPARE(list->list()->state(), state::ProviderWatcher::Loading);

        gate->open();
        QTRY_VERIFY(a.onlyBuilt(views, QStringLiteral("clientsError")));
        QCOMPARE(list->list()->state(), state::ProviderWatcher::Error);

        a.service().clearScripts();
        QVERIFY(a.click(QStringLiteral("clientsRetry")));
        QTRY_COMPARE(list->list()->state(), state::ProviderWatcher::Content);
        QTRY_VERIFY(a.onlyBuilt(views, QString()));
        // A heading row builds no card (a card row would carry the id).
        QVERIFY(list->rowList().size() > 1 && list->rowList().at(0).isHeader && !list->rowList().at(1).isHeader);
        QTRY_VERIFY(a.find(QStringLiteral("clientCard_") + list->rowList().at(1).clientId));
        QVERIFY(!a.built(QStringLiteral("clientCard_")));

        QVERIFY(a.click(QStringLiteral("clientsChip4"))); // no inactive client
        QTRY_VERIFY(a.onlyBuilt(views, QStringLiteral("clientsEmpty")));
        QVERIFY(a.click(QStringLiteral("clientsChip0")));
        QTRY_VERIFY(a.onlyBuilt(views, QString()));
    }

    // A card opens the detail (the id in the path); "Book appointment" opens the form.
    void detailAndBookAppointment()
    {
        AppHarness &a = app();
        ClientsController *list = openList();
        QVERIFY(list);
        const test::SeedClient *chosen = nullptr;
        for (const auto &c : a.service().seed().clients)
            if (!c.notes.isEmpty()) {
                chosen = &c;
                break;
            }
        QVERIFY(chosen);
        const QString id = QString::number(chosen->id);
        QVERIFY(a.typeInto(QStringLiteral("clientsSearch"), chosen->name));
        // The searched list has arrived and its cards have settled before the tap.
        QTRY_COMPARE(searches().last().queryValue(QStringLiteral("q")), chosen->name);
        QTRY_COMPARE(list->list()->state(), state::ProviderWatcher::Content);
        QTRY_VERIFY(cards(list) < int(a.service().seed().clients.size()));
        QTest::qWait(800);
        QVERIFY(a.click(a.waitFor(QStringLiteral("clientCard_") + id)));
        QVERIFY(a.waitForRoute(QStringLiteral("/customers/") + id));
        auto *detail = m_app->controllerOf<ClientDetailController>(QStringLiteral("clientDetailScreen"));
        QVERIFY(detail);
        QTRY_COMPARE(detail->client()->state(), state::ProviderWatcher::Content);
        QCOMPARE(detail->name(), chosen->name);
        QCOMPARE(detail->phone(), chosen->phone.isEmpty() ? QStringLiteral("—") : chosen->phone);
        QVERIFY(detail->hasNotes());
        QVERIFY(a.visibleTexts().contains(chosen->notes));
        QVERIFY(a.click(QStringLiteral("bookAppointmentButton")));
        QVERIFY(a.waitForRoute(QStringLiteral("/bookings/new")));
    }

    void unknownClientShowsTheErrorAndRetries()
    {
        AppHarness &a = app();
        a.router().push(QStringLiteral("/customers/99999"));
        QVERIFY(a.waitFor(QStringLiteral("clientDetailError")));
        QCOMPARE(a.service().requestsTo("GET", QStringLiteral("/clients/99999")).size(), 1);
        QVERIFY(a.click(QStringLiteral("clientDetailRetry")));
        QTRY_COMPARE(a.service().requestsTo("GET", QStringLiteral("/clients/99999")).size(), 2);
        QVERIFY(a.find(QStringLiteral("clientDetailError")));
    }

    // A refusal shows the field's error and keeps the form; the same body is
    // retried with the same key, a changed body gets a new key (also across a
    // lost connection); a success closes the form with the new id, names the
    // client as the service returned it, and refreshes the lists and the
    // dashboard's figures.
    void createWithKeyReuseAndRenewal()
    {
        AppHarness &a = app();
        a.router().go(QStringLiteral("/bookings")); // its summary strip watches the dashboard's figures
        QVERIFY(a.waitFor(QStringLiteral("bookingsScreen")));
        ClientsController *list = openList();
        QVERIFY(list);
        QVERIFY(a.click(QStringLiteral("addClientButton")));
        QVERIFY(a.waitForRoute(QStringLiteral("/customers/new")));
        auto *form = m_app->controllerOf<AddClientController>(QStringLiteral("addClientScreen"));
        QVERIFY(form);
        QVERIFY(!a.find(QStringLiteral("saveClientButton"))->isEnabled());
        QVERIFY(a.typeInto(QStringLiteral("clientNameField"), QStringLiteral("   ")));
        QVERIFY(!form->canSave()); // blanks are no name
        QVERIFY(a.typeInto(QStringLiteral("clientNameField"), QStringLiteral(" Nefeli Test ")));
        QVERIFY(a.typeInto(QStringLiteral("clientEmailField"), QStringLiteral("nefeli-at-mail")));
        QTRY_VERIFY(a.find(QStringLiteral("saveClientButton"))->isEnabled());
        QCOMPARE(form->name(), QStringLiteral(" Nefeli Test "));
        QCOMPARE(form->email(), QStringLiteral("nefeli-at-mail"));

        QSignalSpy finished(form, &AddClientController::saveFinished);
        for (int attempt = 0; attempt < 2; ++attempt) {
            QVERIFY(a.click(QStringLiteral("saveClientButton")));
            QVERIFY(finished.wait(qv::test::patienceMs));
            QCOMPARE(finished.last().first().toBool(), false);
            QCOMPARE(form->emailError(), QStringLiteral("The email field must be a valid email address."));
            QCOMPARE(SnackHost::instance()->message(), form->emailError());
            QVERIFY(a.visibleTexts().contains(form->emailError()));
        }
        auto posts = a.service().requestsTo("POST", QStringLiteral("/clients"));
        QCOMPARE(posts.size(), 2);
        const QByteArray first = posts[0].header("Idempotency-Key");
        QVERIFY(!first.isEmpty());
        QCOMPARE(posts[1].header("Idempotency-Key"), first);
        const boost::json::object body = posts[0].json();
        QStringList members;
        for (const auto &member : body)
            members << QString::fromUtf8(member.key().data(), qsizetype(member.key().size()));
        QCOMPARE(members, QStringList({"name", "email"})); // empty phone and note are not sent
        QCOMPARE(json::text(body, "name"), QStringLiteral(" Nefeli Test ")); // as typed
        QCOMPARE(a.route(), QStringLiteral("/customers/new"));

        // A new body: a new key, which a failure of the service does not change.
        QVERIFY(a.typeInto(QStringLiteral("clientEmailField"), QStringLiteral("nefeli@mail.example")));
        QVERIFY(form->emailError().isEmpty()); // cleared as the field is edited
        ScriptedReply down;
        down.status = 503;
        down.message = QStringLiteral("Service unavailable");
        down.times = 1;
        a.service().script("POST", QStringLiteral("/clients"), down);
        QVERIFY(a.click(QStringLiteral("saveClientButton")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(finished.last().first().toBool(), false);
        QCOMPARE(a.route(), QStringLiteral("/customers/new"));

        const int summaries = int(a.service().requestsTo("GET", QStringLiteral("/dashboard/summary")).size());
        const qsizetype lists = searches().size();
        QVERIFY(a.click(QStringLiteral("saveClientButton")));
        QVERIFY(a.waitForRoute(QStringLiteral("/customers")));
        posts = a.service().requestsTo("POST", QStringLiteral("/clients"));
        QCOMPARE(posts.size(), 4);
        QVERIFY(posts[2].header("Idempotency-Key") != first);
        QCOMPARE(posts[3].header("Idempotency-Key"), posts[2].header("Idempotency-Key"));
        QCOMPARE(a.service().seed().clients.last().name, QStringLiteral("Nefeli Test"));
        // The service's name (trimmed there), not the typed one.
        QTRY_COMPARE_WITH_TIMEOUT(SnackHost::instance()->message(), QStringLiteral("Nefeli Test added"), qv::test::patienceMs);
        QTRY_VERIFY(searches().size() > lists);
        QTRY_VERIFY(a.service().requestsTo("GET", QStringLiteral("/dashboard/summary")).size() > summaries);
        QTRY_VERIFY(list->countText().startsWith(QString::number(a.service().seed().clients.size()) + QLatin1Char(' ')));
    }

    // The name, phone and e-mail are one line each: a pasted block keeps its
    // words, not its line breaks (none at the ends, a space between lines),
    // and typing goes on at its end. The note keeps its lines.
    void pastedLineBreaksStayOnlyInTheNote_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("name") << "clientNameField"
                              << "Maria\nPapadopoulou\n"
                              << "Maria Papadopoulou";
        QTest::newRow("phone") << "clientPhoneField"
                               << "\r\n+30 210 555 0101\r\n"
                               << "+30 210 555 0101";
        QTest::newRow("email") << "clientEmailField"
                               << "maria@mail.example\n"
                               << "maria@mail.example";
        QTest::newRow("note") << "clientNoteField"
                              << "Latex allergy\nMornings"
                              << "Latex allergy\nMornings";
    }
    void pastedLineBreaksStayOnlyInTheNote()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        AppHarness &a = app();
        a.router().push(QStringLiteral("/customers/new"));
        auto *form = m_app->controllerOf<AddClientController>(QStringLiteral("addClientScreen"));
        QVERIFY(form);
        QQuickItem *input = a.waitFor(field);
        QVERIFY(input);
        input->forceActiveFocus();
        QGuiApplication::clipboard()->setText(pasted);
        a.pressKey(Qt::Key_V, Qt::ControlModifier);
        const QHash<QString, QString> values{{"clientNameField", form->name()},
                                             {"clientPhoneField", form->phone()},
                                             {"clientEmailField", form->email()},
                                             {"clientNoteField", form->note()}};
        QCOMPARE(values.value(field), kept);
        QTRY_COMPARE(input->property("text").toString(), kept);
        a.typeKeys(QStringLiteral("x"));
        QTRY_COMPARE(input->property("text").toString(), kept + QStringLiteral("x"));
    }

    // The form's route result is the new client's id; closed by back, none.
    void routeResultIsTheNewId()
    {
        AppHarness &a = app();
        auto result = std::make_shared<std::optional<QVariant>>();
        auto wait = [](routing::Router *router, std::shared_ptr<std::optional<QVariant>> out) -> QCoro::Task<void> {
            *out = co_await router->pushForResult(routing::Location::parse(QStringLiteral("/customers/new")));
        };
        auto task = wait(&a.router(), result);
        auto *form = m_app->controllerOf<AddClientController>(QStringLiteral("addClientScreen"));
        QVERIFY(form);
        const QString firstKey = form->idempotencyKey();
        QVERIFY(a.typeInto(QStringLiteral("clientNameField"), QStringLiteral("Result Test")));
        QVERIFY(a.click(QStringLiteral("saveClientButton")));
        QTRY_VERIFY_WITH_TIMEOUT(result->has_value(), qv::test::patienceMs);
        QCOMPARE((*result)->toString(), QString::number(a.service().seed().clients.last().id));

        *result = std::nullopt;
        QTRY_VERIFY(!a.find(QStringLiteral("addClientScreen")));
        auto second = wait(&a.router(), result);
        auto *again = m_app->controllerOf<AddClientController>(QStringLiteral("addClientScreen"));
        QVERIFY(again);
        QVERIFY(again->idempotencyKey() != firstKey); // a new form, a new key
        again->back();
        QTRY_VERIFY_WITH_TIMEOUT(result->has_value(), qv::test::patienceMs);
        QVERIFY(!(*result)->isValid());
    }
};

QV_TEST_MAIN(ClientsScreensTest)
#include "tst_clients_screens.moc"
