// The controller base: the container and router come from the engine's
// context, user actions follow the one error rule, and navigation never
// throws.

#include "test_main.h"

#include "core/errors/errors.h"
#include "core/l10n/translation_service.h"
#include "core/routing/app_routes.h"
#include "core/routing/router.h"
#include "core/screen/screen_context.h"
#include "core/screen/field_errors.h"
#include "core/screen/screen_controller.h"
#include "core/state/provider_container.h"
#include "core/widgets/snack_host.h"
#include "log_capture.h"

#include <QCoro/QCoroTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

using namespace qv;

namespace {

int g_computes = 0;
const state::Provider<int> countedProvider{[](state::Ref) { return ++g_computes; }};

// How the test action ends.
enum class Ending { Success, Refused, RefusedWithFieldErrors, Malformed, Broken };

QCoro::Task<void> endAs(Ending ending, int delayMs)
{
    if (delayMs > 0)
        co_await QCoro::sleepFor(std::chrono::milliseconds(delayMs));
    switch (ending) {
    case Ending::Success:
        co_return;
    case Ending::Refused:
        throw ApiException(QStringLiteral("Slot taken"), 422);
    case Ending::RefusedWithFieldErrors:
        throw ApiException(QStringLiteral("The given data was invalid."), 422,
                           FieldErrors{{QStringLiteral("date"), {QStringLiteral("The date is in the past.")}}});
    case Ending::Malformed:
        throw FormatError(QStringLiteral("Not JSON: <secret internal page>"));
    case Ending::Broken:
        throw std::runtime_error("bug");
    }
}

class TestController : public ScreenController {
    Q_OBJECT
public:
    using ScreenController::container;
    using ScreenController::goBack;
    using ScreenController::goTo;
    using ScreenController::openServerRoute;
    using ScreenController::pushTo;
    using ScreenController::router;
    using ScreenController::ScreenController;

    int starts = 0;
    int retranslations = 0;
    QList<ActionOutcome> outcomes;
    bool useDone = true;

    // Sends nothing; ends as told, then counts as having changed countedProvider.
    void act(Ending ending, int delayMs = 0)
    {
        Action action{
            .request = [ending, delayMs](state::Container &) { return endAs(ending, delayMs); },
            .invalidate = [](state::Container &c) { c.invalidate(countedProvider); },
        };
        if (useDone)
            action.done = [this](const ActionOutcome &outcome) { outcomes.append(outcome); };
        run("Test action", std::move(action));
    }

protected:
    void start() override
    {
        ++starts;
        (void)container().read(countedProvider);
    }
    void retranslate() override { ++retranslations; }
};

// The navigation helpers, each with a path the app route table knows.
enum class Step { Go, Push, Back, ServerRoute };
enum class Fault { NoRouter, RouterThrows };

bool navigate(TestController &controller, Step step)
{
    switch (step) {
    case Step::Go:
        return controller.goTo(QStringLiteral("/home"));
    case Step::Push:
        return controller.pushTo(QStringLiteral("/bookings/new"));
    case Step::Back:
        return controller.goBack(QStringLiteral("c-7"));
    case Step::ServerRoute:
        return controller.openServerRoute(QStringLiteral("/bookings/7"));
    }
    return false;
}

void letEverythingThrough(routing::Router &router)
{
    router.setRedirect([](const routing::RouteSession &, const QString &) { return std::optional<QString>(); });
}

QCoro::Task<void> awaitResult(routing::Router *router, QString uri, QVariant *into, bool *finished)
{
    *into = co_await router->pushForResult(routing::Location::parse(uri));
    *finished = true;
}

} // namespace

Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Fault)

class ScreenControllerTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        g_computes = 0;
        SnackHost::instance()->clear();
    }
    void cleanup() { SnackHost::instance()->clear(); }

    // A controller made by QML takes the container and router its engine was
    // given, and starts once its component is complete.
    void takesItsContextFromTheEngine()
    {
        qmlRegisterType<TestController>("KitTest", 1, 0, "TestController");
        state::Container container;
        routing::Router router(routing::appRouteTable(), routing::Router::SessionSource{});
        QQmlEngine engine;
        ScreenContext::install(engine, &container, &router);
        QQmlComponent component(&engine);
        component.setData("import KitTest\nTestController {}", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *controller = qobject_cast<TestController *>(object.get());
        QCOMPARE(controller->starts, 1);
        QCOMPARE(&controller->container(), &container);
        QCOMPARE(&controller->router(), &router);
        QVERIFY(container.contains(countedProvider));
        controller->attach(container); // already started: nothing more
        QCOMPARE(controller->starts, 1);
    }

    // Without a context it shows nothing, and nothing throws out of it.
    void withoutAContextItStaysInert()
    {
        qmlRegisterType<TestController>("KitTest", 1, 0, "TestController");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import KitTest\nTestController {}", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *controller = qobject_cast<TestController *>(object.get());
        QCOMPARE(controller->starts, 0);
        QVERIFY_THROWS_EXCEPTION(StateError, controller->container());
        QVERIFY_THROWS_EXCEPTION(StateError, controller->router());
        controller->act(Ending::Success);
        QTRY_COMPARE(controller->outcomes.size(), 1);
        QVERIFY(!controller->outcomes.first().ok);
        QCOMPARE(controller->outcomes.first().message(), QStringLiteral("Something went wrong. Please try again."));
    }

    void actionsFollowTheOneErrorRule_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("reloaded");
        QTest::addColumn<FieldErrors>("fieldErrors"); // for the form to show at its fields

        QTest::newRow("success") << Ending::Success << true << QString() << true << FieldErrors{};
        // The service refused: its word, and nothing changed.
        QTest::newRow("refused") << Ending::Refused << false << "Slot taken" << false << FieldErrors{};
        QTest::newRow("refused, field errors")
            << Ending::RefusedWithFieldErrors << false << "The date is in the past." << false
            << FieldErrors{{QStringLiteral("date"), {QStringLiteral("The date is in the past.")}}};
        // Not the service's word: the generic text (never the details), and
        // what the request may have changed is read again.
        QTest::newRow("malformed reply") << Ending::Malformed << false << "Something went wrong. Please try again." << true
                                         << FieldErrors{};
        QTest::newRow("any other error") << Ending::Broken << false << "Something went wrong. Please try again." << true
                                         << FieldErrors{};
    }

    void actionsFollowTheOneErrorRule()
    {
        QFETCH(Ending, ending);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(bool, reloaded);

        state::Container container;
        TestController controller;
        controller.attach(container);
        QCOMPARE(g_computes, 1);
        controller.act(ending, 10);
        QTRY_COMPARE(controller.outcomes.size(), 1);
        const ActionOutcome outcome = controller.outcomes.first();
        QCOMPARE(outcome.ok, ok);
        QCOMPARE(outcome.message(), message);
        QCOMPARE(outcome.unexpected, reloaded && !ok);
        QTEST(outcome.fieldErrors, "fieldErrors");
        (void)container.read(countedProvider);
        QCOMPARE(g_computes, reloaded ? 2 : 1);
        // The controller took the message: the snack host shows nothing.
        QVERIFY(!SnackHost::instance()->showing());
    }

    // Navigation is called from QML-invoked methods and from `done`: without
    // a router, or when the step throws, it is logged as a warning of the
    // screen area and answers false; nothing escapes.
    void navigationNeverThrows_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("logged");

        const struct {
            const char *name;
            Step step;
            const char *what;
        } steps[] = {
            {"go", Step::Go, "go to /home"},
            {"push", Step::Push, "open /bookings/new"},
            {"back", Step::Back, "go back"},
            {"server route", Step::ServerRoute, "open /bookings/7"},
        };
        for (const auto &step : steps) {
            QTest::addRow("%s, no router", step.name)
                << step.step << Fault::NoRouter << QStringLiteral("%1: No router").arg(QLatin1String(step.what));
            QTest::addRow("%s, router throws", step.name)
                << step.step << Fault::RouterThrows << QStringLiteral("%1: stack broke").arg(QLatin1String(step.what));
        }
    }

    void navigationNeverThrows()
    {
        QFETCH(Step, step);
        QFETCH(Fault, fault);
        QFETCH(QString, logged);

        state::Container container;
        routing::Router router(routing::appRouteTable(), routing::Router::SessionSource{});
        letEverythingThrough(router);
        QVERIFY(router.go(QStringLiteral("/home")));
        QVERIFY(router.push(QStringLiteral("/customers/new"))); // a page to go back from
        TestController controller;
        controller.attach(container, fault == Fault::NoRouter ? nullptr : &router);
        if (fault == Fault::RouterThrows)
            connect(&router, &routing::Router::changed, &controller, [] { throw std::runtime_error("stack broke"); });

        const QRegularExpression line(QStringLiteral("TestController could not ") + QRegularExpression::escape(logged) + u'$');
        QTest::ignoreMessage(QtWarningMsg, line);
        bool answer = true;
        {
            const test::LogCapture capture;
            try {
                answer = navigate(controller, step);
            } catch (...) {
                QFAIL("the navigation threw");
            }
        }
        QVERIFY(!answer);
        const auto written = std::find_if(test::LogCapture::lines.cbegin(), test::LogCapture::lines.cend(),
                                          [&](const test::LogCapture::Line &l) { return line.match(l.text).hasMatch(); });
        QVERIFY(written != test::LogCapture::lines.cend());
        QCOMPARE(written->category, QStringLiteral("qv.screen"));
    }

    // With a router each helper navigates as the router does, and the
    // result given to goBack reaches whoever pushed for it.
    void navigationReachesTheRouter()
    {
        state::Container container;
        routing::Router router(routing::appRouteTable(), routing::Router::SessionSource{});
        letEverythingThrough(router);
        TestController controller;
        controller.attach(container, &router);

        QVERIFY(controller.goTo(QStringLiteral("/home")));
        QCOMPARE(router.path(), QStringLiteral("/home"));
        QVERIFY(controller.pushTo(QStringLiteral("/bookings/new")));
        QCOMPARE(router.path(), QStringLiteral("/bookings/new"));
        QVERIFY(controller.openServerRoute(QStringLiteral("/bookings/7")));
        QCOMPARE(router.path(), QStringLiteral("/bookings/7"));
        QCOMPARE(router.rootStack().size(), 2);

        QVariant result;
        bool finished = false;
        QCoro::Task<void> waiting = awaitResult(&router, QStringLiteral("/customers/new"), &result, &finished);
        QCOMPARE(router.path(), QStringLiteral("/customers/new"));
        QVERIFY(controller.goBack(QStringLiteral("c-7")));
        QTRY_VERIFY(finished);
        QCOMPARE(result, QVariant(QStringLiteral("c-7")));
        QCOMPARE(router.path(), QStringLiteral("/bookings/7"));

        // A navigation the router refuses answers false as the router does.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused a path")));
        QVERIFY(!controller.pushTo(QStringLiteral("/bookings/null")));
        QCOMPARE(router.path(), QStringLiteral("/bookings/7"));
    }

    // A form keeps the first words of each field it shows, until that field
    // is edited or the next attempt ends (a success clears them all).
    void formFieldErrorsFollowTheReplyAndTheEdits()
    {
        FormFieldErrors errors({QStringLiteral("name"), QStringLiteral("email")});
        const FieldErrors refusal{{QStringLiteral("email"), {QStringLiteral("Not an address."), QStringLiteral("Too long.")}},
                                  {QStringLiteral("branch"), {QStringLiteral("Not on this form.")}},
                                  {QStringLiteral("email"), {QStringLiteral("Named twice.")}}};
        QVERIFY(errors.show(refusal));
        QCOMPARE(errors.text(u"email"), QStringLiteral("Not an address."));
        QCOMPARE(errors.text(u"name"), QString());
        QCOMPARE(errors.text(u"branch"), QString());
        QVERIFY(!errors.show(refusal)); // nothing new to draw
        QVERIFY(!errors.clear({u"name"}));
        QVERIFY(errors.clear({u"name", u"email"}));
        QCOMPARE(errors.text(u"email"), QString());
        QVERIFY(errors.show({{QStringLiteral("name"), {QStringLiteral("Required.")}}}));
        QVERIFY(errors.show({}));
        QCOMPARE(errors.text(u"name"), QString());
    }

    // Without a `done` of its own a failure shows in the snack host.
    void failureGoesToTheSnackHostByDefault()
    {
        state::Container container;
        TestController controller;
        controller.useDone = false;
        controller.attach(container);
        controller.act(Ending::Refused);
        QTRY_VERIFY(SnackHost::instance()->showing());
        QCOMPARE(SnackHost::instance()->message(), QStringLiteral("Slot taken"));
    }

    // A controller that goes away mid-request hears nothing more, but what
    // the request changed is still invalidated.
    void aClosedScreenIsNotToldButTheDataIsReloaded()
    {
        state::Container container;
        auto controller = std::make_unique<TestController>();
        controller->attach(container);
        controller->useDone = false;
        controller->act(Ending::Malformed, 30);
        controller.reset();
        QTest::qWait(80);
        QVERIFY(!SnackHost::instance()->showing());
        (void)container.read(countedProvider);
        QCOMPARE(g_computes, 2);
    }

    // The generic text is in the language in force when it is read, and
    // controllers hear of a switch.
    void genericTextFollowsTheLanguage()
    {
        TestController controller;
        ActionOutcome outcome;
        outcome.ok = false;
        outcome.unexpected = true;
        Translations::instance().setLanguage(QStringLiteral("el"));
        QCOMPARE(outcome.message(), QStringLiteral("Κάτι πήγε στραβά. Δοκιμάστε ξανά."));
        Translations::instance().setLanguage(QStringLiteral("sq"));
        QCOMPARE(genericErrorText(), QStringLiteral("Diçka shkoi keq. Provoni përsëri."));
        Translations::instance().setLanguage(QStringLiteral("en"));
        QCOMPARE(outcome.message(), QStringLiteral("Something went wrong. Please try again."));
        QCOMPARE(controller.retranslations, 3);
    }
};

QV_TEST_MAIN(ScreenControllerTest)
#include "tst_screen_controller.moc"
