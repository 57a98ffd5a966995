/*
 * Tests how a container of providers computes, caches, recomputes and disposes values, and how a
 * watcher turns a provider's state into what a screen shows. The providers are shared constants
 * whose computations count their runs in globals, and several wait at g_gates until a test lets
 * them go. A typical test closes the gates, reads or listens, changes the session or invalidates,
 * calls nextTurn() so that scheduled work starts, then opens the gates and checks the result.
 * init() resets the shared globals before each test, and cleanup() finishes what still waits.
 */
#include "test_main.h"

#include "await.h"
#include "core/errors/errors.h"
#include "core/screen/user_action.h"
#include "core/state/provider_container.h"
#include "core/state/provider_watcher.h"

#include <QCoro/QCoroTask>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <coroutine>
#include <deque>

using namespace qv::state;
using qv::ApiException;
using qv::FormatError;
using qv::StateError;
using qv::TypeError;

namespace {

// ---- A session holder like the app's ----

struct Session {
    bool signedIn = false;
    QString salonId;
    QString name;
    bool operator==(const Session &) const = default;
};

// Counts start() calls, so a test can tell that the holder was created once however often it is
// read.
int g_holderStarts = 0;

// A new holder has a Session{} with an empty name, which is why values computed before any set()
// read "#1" and not "Ana#1". set() is how the tests change the session.
class SessionNotifier : public StateNotifier<Session> {
public:
    SessionNotifier() : StateNotifier(Session{}) {}
    void set(Session next) { setState(std::move(next)); }

protected:
    void start() override { ++g_holderStarts; }
};

// The constant only names the provider; the state lives in a Container, so each test that makes
// its own Container begins with Session{} again.
const NotifierProvider<SessionNotifier> sessionProvider;

// The default name is Ana, unlike the empty name of Session{}. The prefix of a computed value
// therefore shows whether it was made before or after a session was set.
Session session(bool signedIn, const QString &salonId, const QString &name = QStringLiteral("Ana"))
{
    return Session{signedIn, salonId, name};
}

// ---- Gates: computations wait here until the test lets them go ----

class Gates {
public:
    class Awaiter {
    public:
        explicit Awaiter(Gates *gates) : m_gates(gates) {}
        // With the gates open the computation does not suspend at all and runs straight on, so a
        // read can return a settled value at once.
        bool await_ready() const noexcept { return !m_gates->closed; }
        // Queues the handle in order of arrival. The queue does not own the coroutine: a handle
        // left in it stays suspended until open() resumes it.
        void await_suspend(std::coroutine_handle<> handle) { m_gates->waiting.push_back(handle); }
        void await_resume() const noexcept {}

    private:
        Gates *m_gates;
    };

    // Looked at only when a computation arrives. Setting it to false lets later ones through but
    // does not wake those already in waiting; that takes openAll() or openFirst().
    bool closed = false;
    std::deque<std::coroutine_handle<>> waiting;

    Awaiter pass() { return Awaiter(this); }
    // Lets the oldest (or the newest) waiting computation go on.
    void openFirst() { open(true); }
    void openLast() { open(false); }
    void openAll()
    {
        // Looks at the queue anew each time, since a resumed computation may lead to another one
        // that stops here while the gates are still closed; that one is let go as well.
        while (!waiting.empty())
            openFirst();
    }

private:
    void open(bool first)
    {
        // QVERIFY returns from this function only. It keeps front() and back() from being called
        // on an empty deque, and the test is marked as failed.
        QVERIFY(!waiting.empty());
        std::coroutine_handle<> handle = first ? waiting.front() : waiting.back();
        // Taken off the queue before it is resumed: the resumed code may add new handles, and the
        // same handle must not be resumed twice.
        first ? waiting.pop_front() : waiting.pop_back();
        // Runs the computation on the spot, up to its next suspension or its end, so a test can
        // check what was published right after opening a gate.
        handle.resume();
    }
};

// One queue for all providers, so openFirst() takes the oldest waiting computation whichever
// provider it belongs to.
Gates g_gates;

// How the next computations end.
enum class Outcome { Value, Api, Format, Type, State };
// Read by a computation when it starts, not when it ends. A test must set it before the read or
// the turn that starts the run it is meant for.
Outcome g_outcome = Outcome::Value;

// Called after the gate, so a failure arrives as late as a value would. Value returns normally and
// the computation goes on to its co_return.
void failAs(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Value:
        return;
    case Outcome::Api:
        throw ApiException(QStringLiteral("Server down"), 503);
    case Outcome::Format:
        throw FormatError(QStringLiteral("Not JSON"));
    case Outcome::Type:
        throw TypeError(QStringLiteral("Expected a string"));
    case Outcome::State:
        throw StateError(QStringLiteral("Not ready"));
    }
}

// ---- Test providers ----

int g_greetingComputes = 0;
// Watching the session makes the greeting depend on it, and the counter shows whether a read was
// answered from the cache or computed again.
const Provider<QString> greetingProvider{[](Ref ref) {
    ++g_greetingComputes;
    return QStringLiteral("Hello ") + ref.watch(sessionProvider).name;
}};

const Provider<int> brokenProvider{[](Ref) -> int { throw TypeError(QStringLiteral("broken")); }};

int g_valueComputes = 0;
// The ref is taken by value because the coroutine outlives the call that started it. Everything
// the result depends on is collected before the gate, so a run that waits still ends with the
// session, number and outcome it started with.
QCoro::Task<QString> computeValue(AsyncRef<QString> ref)
{
    // The number is given at the start, so "Ana#2" says that the second run made this value, even
    // if runs end in another order.
    const int number = ++g_valueComputes;
    const Session current = ref.watch(sessionProvider);
    const Outcome outcome = g_outcome;
    co_await g_gates.pass();
    failAs(outcome);
    co_return current.name + QLatin1Char('#') + QString::number(number);
}
const FutureProvider<QString> valueProvider{[](AsyncRef<QString> ref) { return computeValue(std::move(ref)); }};

// Rebuilt only when the pair (signed in, salon id) changes.
int g_pairComputes = 0;
// Has no gate, so it settles as soon as it runs. The selector returns the salon id together with
// the signed-in flag, so signing out alone changes the pair even when the id stays.
QCoro::Task<QString> computePair(AsyncRef<QString> ref)
{
    ++g_pairComputes;
    const auto pair = ref.watch(sessionProvider, [](const Session &s) { return std::make_pair(s.signedIn, s.salonId); });
    co_return pair.second;
}
const FutureProvider<QString> pairProvider{[](AsyncRef<QString> ref) { return computePair(std::move(ref)); }};

// Runs are counted per key. Indexing a missing key starts it at 0, so the first run of "a" gives
// "a#1" whatever the other keys have done.
std::map<QString, int> g_itemComputes;
// The key is taken by value, as the ref is, so that it is still there when the computation goes on
// after the gate.
QCoro::Task<QString> computeItem(AsyncRef<QString> ref, QString key)
{
    const int number = ++g_itemComputes[key];
    const Outcome outcome = g_outcome;
    co_await g_gates.pass();
    failAs(outcome);
    co_return key + QLatin1Char('#') + QString::number(number);
}
const FutureFamily<QString> itemProvider{
    [](AsyncRef<QString> ref, QString key) { return computeItem(std::move(ref), std::move(key)); }};

// Invalidates valueProvider whenever the salon changes, as the app's cache
// guard does; the session change reaches valueProvider through its own watch too.
const Provider<int> guardProvider{[](Ref ref) {
    // The lambda keeps its own copy of ref, because it runs long after the computation has
    // returned. Nothing is registered until someone reads guardProvider; the 0 it returns carries
    // no meaning.
    ref.listen(sessionProvider, [ref](const std::optional<Session> &previous, const Session &next) {
        if (previous && previous->salonId != next.salonId)
            ref.invalidate(valueProvider);
    });
    return 0;
}};

// Records its disposals, in order.
QStringList g_events;
// Watches the session only so that a change of it disposes the computation. Both callbacks are
// registered before "computed" is noted, and a disposal adds "first" and then "second".
const Provider<int> disposingProvider{[](Ref ref) {
    ref.watch(sessionProvider);
    ref.onDispose([] { g_events << QStringLiteral("first"); });
    ref.onDispose([] { g_events << QStringLiteral("second"); });
    g_events << QStringLiteral("computed");
    return int(g_events.size());
}};

// A stored copy at once, the fresh value later from the same computation;
// with a value already held it fetches directly.
QCoro::Task<void> fetchLater(AsyncRef<QString> ref)
{
    // Nothing awaits this coroutine, so it can pass the gate after its computation was disposed;
    // the setValue() that follows must then have no effect.
    co_await g_gates.pass();
    ref.setValue(QStringLiteral("fresh"));
}
QCoro::Task<QString> computeCached(AsyncRef<QString> ref)
{
    // ref.state() shows what the provider held before this run. The first run finds no value and
    // takes the stored path; after that, a run finds "stored" or "fresh" and fetches directly.
    if (!ref.state().hasValue()) {
        // The fetch is started but not awaited, so "stored" is returned while it waits at the
        // gate. The tests close the gates before reading this provider; with open gates the fetch
        // would not wait for "stored" to come first.
        qv::detach(fetchLater(ref), "test fetch");
        co_return QStringLiteral("stored");
    }
    co_await g_gates.pass();
    co_return QStringLiteral("fetched");
}
const FutureProvider<QString> cachedProvider{[](AsyncRef<QString> ref) { return computeCached(std::move(ref)); }};

// Depends on the settled results of valueProvider only.
int g_lengthComputes = 0;
// Has no gate of its own and waits only for valueProvider to settle. For "#1" it gives 2.
QCoro::Task<int> computeLength(AsyncRef<int> ref)
{
    ++g_lengthComputes;
    const QString value = co_await ref.future(valueProvider);
    co_return int(value.size());
}
const FutureProvider<int> lengthProvider{[](AsyncRef<int> ref) { return computeLength(std::move(ref)); }};

// Fails before it even makes its task.
const FutureProvider<int> throwingProvider{[](AsyncRef<int>) -> QCoro::Task<int> { throw FormatError(QStringLiteral("bad")); }};

// An exception_ptr can only be looked into by throwing it again. The pointer must not be null, as
// rethrow_exception() requires, and a class derived from E counts as a match too.
template<class E>
bool holds(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const E &) {
        return true;
    } catch (...) {
        return false;
    }
}

// One turn of the event loop: scheduled recomputations run.
void nextTurn()
{
    // Delivers what is already posted before the general pass over the event loop, so a
    // recomputation scheduled by either route has started when this returns. It does not open any
    // gate.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

// Needed for QFETCH and addColumn with these types. The macro has to stand at global scope, which
// is why it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Session)

class StateContainerTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row as well as before each test, so the run numbers expected in the
    // tests can start at 1 every time.
    void init()
    {
        // Open gates are the normal case: a test that wants to see a loading state has to close
        // them before the computation starts.
        g_gates.closed = false;
        g_outcome = Outcome::Value;
        g_holderStarts = g_greetingComputes = g_valueComputes = g_pairComputes = g_lengthComputes = 0;
        g_itemComputes.clear();
        g_events.clear();
    }
    void cleanup()
    {
        // Suspended computations finish (and must touch nothing of a dead container).
        g_gates.closed = false;
        // Runs after the test's local containers are destroyed. A handle left in the queue would
        // otherwise be resumed by a later test's openFirst() and upset its order; the gates are
        // opened first so that nothing stops here again.
        g_gates.openAll();
    }

    void holderIsCreatedOnceAndNotifiesEveryAssignment()
    {
        Container container;
        // Asking whether the provider is there must not create it; the read on the next line does
        // that and starts the holder.
        QVERIFY(!container.contains(sessionProvider));
        QCOMPARE(container.read(sessionProvider), Session{});
        QCOMPARE(g_holderStarts, 1);

        QList<std::pair<std::optional<Session>, Session>> seen;
        auto subscription = container.listen(sessionProvider, [&](const std::optional<Session> &previous, const Session &next) {
            seen.append({previous, next});
        });
        SessionNotifier &notifier = container.notifier(sessionProvider);
        QSignalSpy changed(&notifier, &NotifierBase::stateChanged);
        notifier.set(session(true, QStringLiteral("7")));
        notifier.set(session(true, QStringLiteral("7"))); // equal, still a change
        QCOMPARE(changed.size(), 2);
        QCOMPARE(seen.size(), 2);
        // The listener gets the value before the change along with the new one; for the second,
        // equal assignment both are the same session.
        QCOMPARE(seen[0].first, std::optional<Session>(Session{}));
        QCOMPARE(seen[0].second, session(true, QStringLiteral("7")));
        QCOMPARE(seen[1].first, std::optional<Session>(session(true, QStringLiteral("7"))));
        QCOMPARE(g_holderStarts, 1);

        subscription.cancel();
        // The holder still changes here; only the cancelled listener no longer hears of it, so
        // seen stays at 2.
        notifier.set(session(false, {}));
        QCOMPARE(seen.size(), 2);

        // A listener that fires at once has no previous value.
        std::optional<Session> firstPrevious = Session{};
        auto immediate = container.listen(
            sessionProvider, [&](const std::optional<Session> &previous, const Session &) { firstPrevious = previous; }, true);
        // firstPrevious was filled beforehand, so finding it empty also proves that the listener
        // ran during listen().
        QVERIFY(!firstPrevious);
    }

    void plainProviderIsCachedAndFollowsItsInputs()
    {
        Container container;
        QCOMPARE(container.read(greetingProvider), QStringLiteral("Hello "));
        QCOMPARE(container.read(greetingProvider), QStringLiteral("Hello "));
        QCOMPARE(g_greetingComputes, 1);

        // Unwatched: computes again only when read.
        container.notifier(sessionProvider).set(session(true, {}, QStringLiteral("Bo")));
        // Gives a wrongly scheduled recomputation the chance to run, so that the count of 1 below
        // means something.
        nextTurn();
        QCOMPARE(g_greetingComputes, 1);
        QCOMPARE(container.read(greetingProvider), QStringLiteral("Hello Bo"));
        QCOMPARE(g_greetingComputes, 2);

        // Listened: computes again on the next turn, once for several changes.
        QStringList seen;
        auto subscription = container.listen(greetingProvider,
                                             [&](const std::optional<QString> &, const QString &next) { seen << next; });
        container.notifier(sessionProvider).set(session(true, {}, QStringLiteral("Cy")));
        container.notifier(sessionProvider).set(session(true, {}, QStringLiteral("Di")));
        // Nothing runs inside set(); the change only marks the greeting as stale. That is what
        // lets two changes end in one run.
        QCOMPARE(g_greetingComputes, 2);
        nextTurn();
        QCOMPARE(g_greetingComputes, 3);
        // Cy was replaced before the turn came, so no greeting was ever computed for it.
        QCOMPARE(seen, QStringList{QStringLiteral("Hello Di")});

        // Invalidation disposes at once and also recomputes on the next turn.
        container.invalidate(greetingProvider);
        nextTurn();
        QCOMPARE(g_greetingComputes, 4);
    }

    void plainFailureReachesTheReader()
    {
        Container container;
        // A plain provider has no error state to return, so its exception comes out of read(),
        // unlike that of an async provider.
        QVERIFY_THROWS_EXCEPTION(TypeError, container.read(brokenProvider));
        // A listener is never handed a value that does not exist.
        int calls = 0;
        auto subscription = container.listen(
            brokenProvider, [&](const std::optional<int> &, const int &) { ++calls; }, true);
        // Makes the provider compute and fail once more on the next turn, so calls covers a failed
        // recomputation as well as the first failure.
        container.invalidate(brokenProvider);
        nextTurn();
        QCOMPARE(calls, 0);
    }

    void asyncProviderSettles_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("value") << Outcome::Value;
        QTest::newRow("api error") << Outcome::Api;
        QTest::newRow("format error") << Outcome::Format;
        QTest::newRow("type error") << Outcome::Type;
        QTest::newRow("state error") << Outcome::State;
    }
    void asyncProviderSettles()
    {
        QFETCH(Outcome, outcome);
        Container container;
        // Closed before listening: with open gates the computation would settle inside listen()
        // and the loading state would not be seen.
        g_gates.closed = true;
        g_outcome = outcome;

        QList<AsyncValue<QString>> seen;
        auto subscription = container.listen(
            valueProvider, [&](const std::optional<AsyncValue<QString>> &, const AsyncValue<QString> &next) { seen << next; },
            true);
        // The true passed to listen() hands over the current state at once, here a first load with
        // neither a value nor an error to show.
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen[0].isLoading());
        QVERIFY(seen[0].showsLoading());
        QVERIFY(!seen[0].hasValue() && !seen[0].hasError());

        g_gates.openAll();
        // Exactly one more state, published while openAll() runs, with no turn of the event loop
        // in between.
        QCOMPARE(seen.size(), 2);
        const AsyncValue<QString> settled = container.read(valueProvider);
        QVERIFY(!settled.isLoading());
        switch (outcome) {
        case Outcome::Value:
            QVERIFY(settled.showsValue());
            QCOMPARE(settled.value(), QStringLiteral("#1"));
            break;
        case Outcome::Api:
            QVERIFY(holds<ApiException>(settled.error()));
            // An ApiException puts its code in front of the message, whereas the StateError below
            // gives the message alone.
            QCOMPARE(settled.errorText(), QStringLiteral("ApiException(503): Server down"));
            break;
        case Outcome::Format:
            QVERIFY(holds<FormatError>(settled.error()));
            break;
        case Outcome::Type:
            QVERIFY(holds<TypeError>(settled.error()));
            break;
        case Outcome::State:
            QVERIFY(holds<StateError>(settled.error()));
            QCOMPARE(settled.errorText(), QStringLiteral("Not ready"));
            break;
        }
        QCOMPARE(settled.showsError(), outcome != Outcome::Value);
        QCOMPARE(g_valueComputes, 1);
    }

    void failuresStayInsideTheContainer()
    {
        Container container;
        // The provider's function throws instead of returning a task. read() still returns
        // normally, with the exception held in the state.
        const AsyncValue<int> failed = container.read(throwingProvider);
        QVERIFY(holds<FormatError>(failed.error()));

        // A throwing listener neither stops the others nor escapes.
        QStringList calls;
        auto first = container.listen(sessionProvider, [&](const auto &, const Session &) {
            calls << QStringLiteral("first");
            // set() below has to return normally and the second listener still has to be called,
            // even though this one runs first and throws.
            throw ApiException(QStringLiteral("listener"));
        });
        auto second = container.listen(sessionProvider,
                                       [&](const auto &, const Session &) { calls << QStringLiteral("second"); });
        container.notifier(sessionProvider).set(session(true, {}));
        QCOMPARE(calls, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    }

    void recomputingKeepsThePreviousResult_data()
    {
        QTest::addColumn<Outcome>("first");
        QTest::addColumn<Outcome>("second");
        // Chooses what starts the second run: false invalidates the provider, true changes the
        // session it watches.
        QTest::addColumn<bool>("byInputChange");
        QTest::newRow("value, invalidated") << Outcome::Value << Outcome::Value << false;
        QTest::newRow("error, invalidated") << Outcome::Api << Outcome::Value << false;
        QTest::newRow("value, then fails") << Outcome::Value << Outcome::Api << false;
        QTest::newRow("value, input changed") << Outcome::Value << Outcome::Value << true;
        QTest::newRow("value, input changed, then fails") << Outcome::Value << Outcome::Api << true;
        QTest::newRow("error, input changed, then fails") << Outcome::Api << Outcome::Format << true;
    }
    void recomputingKeepsThePreviousResult()
    {
        QFETCH(Outcome, first);
        QFETCH(Outcome, second);
        QFETCH(bool, byInputChange);
        Container container;
        g_outcome = first;
        // The empty listener matters: it makes the provider watched, so the second run starts on
        // nextTurn() without a read. The gates are still open, so the first run has settled by the
        // next line.
        auto subscription = container.listen(valueProvider, [](const auto &, const auto &) {});
        const AsyncValue<QString> before = container.read(valueProvider);
        QVERIFY(!before.isLoading());

        // Set after the first run has finished and before the second begins, since a run takes its
        // outcome when it starts.
        g_outcome = second;
        g_gates.closed = true;
        if (byInputChange)
            container.notifier(sessionProvider).set(session(true, QStringLiteral("1"), QStringLiteral("Bo")));
        else
            container.invalidate(valueProvider);
        nextTurn();
        const AsyncValue<QString> during = container.read(valueProvider);
        QVERIFY(during.isLoading());
        QCOMPARE(during.isReloading(), byInputChange);
        // True for both causes: refreshing means loading with an earlier value or error still
        // held. isReloading() is what tells a changed input apart.
        QVERIFY(during.isRefreshing());
        // The earlier result stays in the state even while reloading; showsLoading() decides that
        // it is not displayed.
        QCOMPARE(during.hasValue(), before.hasValue());
        QCOMPARE(during.hasError(), before.hasError());
        // Only a changed input (another user or branch) hides the old content.
        QCOMPARE(during.showsLoading(), byInputChange);

        g_gates.openAll();
        const AsyncValue<QString> after = container.read(valueProvider);
        QVERIFY(!after.isLoading());
        if (second == Outcome::Value) {
            QVERIFY(after.showsValue());
            // A new value clears the earlier error, as in the row that begins with an API error.
            QVERIFY(!after.hasError());
        } else if (byInputChange) {
            // The earlier value belonged to another session: gone, only the new error.
            QVERIFY(!after.hasValue());
            QVERIFY(after.showsError());
            QCOMPARE(after.errorText(),
                     second == Outcome::Api ? QStringLiteral("ApiException(503): Server down") : QStringLiteral("Not JSON"));
        } else {
            // A failed refresh keeps the earlier value, and the error shows.
            QVERIFY(after.hasValue());
            QVERIFY(after.showsError());
        }
        // One run for each of the two outcomes: neither the reads of the state nor the change
        // itself added another.
        QCOMPARE(g_valueComputes, 2);
    }

    void supersededComputationNeverPublishes()
    {
        Container container;
        g_gates.closed = true;
        QStringList published;
        auto subscription = container.listen(valueProvider, [&](const auto &, const AsyncValue<QString> &next) {
            if (next.hasValue())
                published << next.value();
        });
        container.invalidate(valueProvider); // the first computation is disposed while it waits
        // The listener makes the second run start now. Both wait, so the queue holds the first run
        // and then the second.
        nextTurn();
        QCOMPARE(g_valueComputes, 2);
        g_gates.openFirst(); // the first one ends late
        QVERIFY(published.isEmpty());
        // The first run has ended with a value of its own, yet the provider is still loading,
        // because only the second run may settle it.
        QVERIFY(container.read(valueProvider).isLoading());
        g_gates.openFirst();
        // "#1" never appears, although that run went all the way to its end.
        QCOMPARE(published, QStringList{QStringLiteral("#2")});
    }

    void liveComputationPublishesAgainAndReadsItsPrevious()
    {
        Container container;
        // Makes the detached fetch wait, so that the stored copy is published first and the two
        // states can be told apart.
        g_gates.closed = true;
        QList<AsyncValue<QString>> seen;
        auto subscription = container.listen(
            cachedProvider, [&](const auto &, const AsyncValue<QString> &next) { seen << next; }, true);
        // The stored copy at once, then the fresh value with no loading between.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].value(), QStringLiteral("stored"));
        QVERIFY(!seen[0].isLoading());
        g_gates.openAll();
        // The fetch publishes through a computation that has already returned "stored", which
        // works as long as that computation has not been disposed.
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1].value(), QStringLiteral("fresh"));
        QVERIFY(!seen[1].isLoading());

        // Holding a value now, it fetches directly.
        container.invalidate(cachedProvider);
        nextTurn();
        QVERIFY(container.read(cachedProvider).isLoading());
        // The old value stays readable while the second run waits. That run found it through
        // ref.state() and so took the direct path.
        QCOMPARE(container.read(cachedProvider).value(), QStringLiteral("fresh"));
        g_gates.openAll();
        QCOMPARE(container.read(cachedProvider).value(), QStringLiteral("fetched"));
    }

    void lateBackgroundPublishOfADisposedComputationIsDropped()
    {
        Container container;
        g_gates.closed = true;
        QCOMPARE(container.read(cachedProvider).value(), QStringLiteral("stored"));
        container.invalidate(cachedProvider); // the background fetch now belongs to a dead computation
        // This read starts the second run. It finds "stored" as the held value and fetches
        // directly, so the queue is now the old background fetch and then this run.
        QVERIFY(container.read(cachedProvider).isLoading());
        g_gates.openFirst(); // the late fetch
        // Had the late setValue() been accepted, the provider would hold "fresh" here and no
        // longer be loading.
        QVERIFY(container.read(cachedProvider).isLoading());
        g_gates.openFirst();
        QCOMPARE(container.read(cachedProvider).value(), QStringLiteral("fetched"));
    }

    void severalCausesInOneTurnRecomputeOnce()
    {
        Container container;
        // Reading the guard is what registers its listener on the session; without it the session
        // change would reach valueProvider only through the watch.
        container.read(guardProvider);
        auto subscription = container.listen(valueProvider, [](const auto &, const auto &) {});
        QCOMPARE(g_valueComputes, 1);
        // A new branch: the watch of the session and the guard's invalidation.
        container.notifier(sessionProvider).set(session(true, QStringLiteral("2")));
        // A third cause on top of those two. All three fall before the turn, and none of them runs
        // the computation directly.
        container.invalidate(valueProvider);
        QCOMPARE(g_valueComputes, 1);
        nextTurn();
        QCOMPARE(g_valueComputes, 2);
        // A second turn catches a recomputation that was scheduled twice and would only run later.
        nextTurn();
        QCOMPARE(g_valueComputes, 2);
    }

    void unwatchedProviderRecomputesOnNextRead()
    {
        Container container;
        container.read(valueProvider);
        QCOMPARE(g_valueComputes, 1);
        container.invalidate(valueProvider);
        // Marks the provider stale a second time. With nobody listening, the turn that follows
        // must not compute anything.
        container.notifier(sessionProvider).set(session(true, QStringLiteral("2")));
        nextTurn();
        QCOMPARE(g_valueComputes, 1);
        // "#2" although there were two causes: the read runs the computation once, with the new
        // session.
        QCOMPARE(container.read(valueProvider).value(), QStringLiteral("Ana#2"));
        QCOMPARE(g_valueComputes, 2);
        // Never created: invalidating it creates nothing.
        container.invalidate(pairProvider);
        QVERIFY(!container.contains(pairProvider));
    }

    void selectorWatchesOnlyTheSelectedPart_data()
    {
        QTest::addColumn<Session>("next");
        // The total number of runs including the first, so 1 means the change was ignored and 2
        // that it led to one recomputation.
        QTest::addColumn<int>("computes");
        QTest::newRow("same pair, other name") << session(true, QStringLiteral("1"), QStringLiteral("Bo")) << 1;
        QTest::newRow("same session again") << session(true, QStringLiteral("1")) << 1;
        QTest::newRow("other branch") << session(true, QStringLiteral("2")) << 2;
        QTest::newRow("signed out") << session(false, QStringLiteral("1")) << 2;
    }
    void selectorWatchesOnlyTheSelectedPart()
    {
        QFETCH(Session, next);
        QFETCH(int, computes);
        Container container;
        // Set before the provider exists, so its first run already sees the pair (true, "1") that
        // the rows are compared with.
        container.notifier(sessionProvider).set(session(true, QStringLiteral("1")));
        auto subscription = container.listen(pairProvider, [](const auto &, const auto &) {});
        QCOMPARE(g_pairComputes, 1);
        container.notifier(sessionProvider).set(next);
        nextTurn();
        QCOMPARE(g_pairComputes, computes);
        // When nothing was recomputed the value is still "1" from the first run. In the signed-out
        // row the id is also "1", so there the count alone shows the second run.
        QCOMPARE(container.read(pairProvider).value(), computes == 1 ? QStringLiteral("1") : next.salonId);
    }

    void familyKeysAreSeparateAndInvalidatedOneOrAll()
    {
        Container container;
        auto a = container.listen(itemProvider(QStringLiteral("a")), [](const auto &, const auto &) {});
        container.read(itemProvider(QStringLiteral("b"))); // kept, but unwatched
        // Calling itemProvider with the same key again leads to the same entry, so this read finds
        // the result of the run that listen() started.
        QCOMPARE(container.read(itemProvider(QStringLiteral("a"))).value(), QStringLiteral("a#1"));
        QCOMPARE(container.read(itemProvider(QStringLiteral("b"))).value(), QStringLiteral("b#1"));

        container.invalidate(itemProvider, QStringLiteral("a"));
        nextTurn();
        // Only the key that was named is computed again, and at once, because it has a listener;
        // "b" keeps its count.
        QCOMPARE(g_itemComputes[QStringLiteral("a")], 2);
        QCOMPARE(g_itemComputes[QStringLiteral("b")], 1);

        container.invalidate(itemProvider(QStringLiteral("b")));
        nextTurn();
        QCOMPARE(g_itemComputes[QStringLiteral("b")], 1); // lazily
        QCOMPARE(container.read(itemProvider(QStringLiteral("b"))).value(), QStringLiteral("b#2"));

        container.invalidate(itemProvider); // every key
        nextTurn();
        QCOMPARE(g_itemComputes[QStringLiteral("a")], 3);
        // "b" is stale as well but has no listener, so its count goes to 3 only with the read
        // below.
        QCOMPARE(g_itemComputes[QStringLiteral("b")], 2);
        QCOMPARE(container.read(itemProvider(QStringLiteral("b"))).value(), QStringLiteral("b#3"));
        QVERIFY(container.contains(itemProvider(QStringLiteral("a"))));
        // Asking for "c" makes a member but no entry in the container, as for a provider that was
        // never read.
        QVERIFY(!container.contains(itemProvider(QStringLiteral("c"))));
    }

    void inputChangeWhileWaitingMakesTheNextRunAReload()
    {
        // Invalidated first (a refresh), then the session changes before
        // anything reads it again: the old content must not show meanwhile.
        Container container;
        g_gates.closed = true;
        // Closed gates leave the first run waiting after this read; openAll() then settles it, so
        // there is old content to hide.
        container.read(valueProvider);
        g_gates.openAll();
        container.invalidate(valueProvider);
        container.notifier(sessionProvider).set(session(true, QStringLiteral("5")));
        const AsyncValue<QString> reading = container.read(valueProvider);
        // The refresh came first, but the session change that followed has to win, or the previous
        // session's value would show while loading.
        QVERIFY(reading.isReloading());
        QVERIFY(reading.showsLoading());
        g_gates.openAll();

        // Without an input change it stays a refresh.
        container.invalidate(valueProvider);
        // The read starts another run. The gates are still closed, so it is loading, but the value
        // it holds may stay on show.
        QVERIFY(!container.read(valueProvider).isReloading());
        QVERIFY(container.read(valueProvider).showsValue());
    }

    void disposalRunsAtOnceAndInOrder()
    {
        Container container;
        container.read(disposingProvider);
        QCOMPARE(g_events, QStringList{QStringLiteral("computed")});

        container.invalidate(disposingProvider);
        // No turn and no read in between: both callbacks ran inside invalidate(). There is no
        // second "computed", since nobody has asked for the value again.
        QCOMPARE(g_events, (QStringList{QStringLiteral("computed"), QStringLiteral("first"), QStringLiteral("second")}));

        // A disposal runs the callbacks of a live computation, so there has to be a new one before
        // the next cause can be tested.
        container.read(disposingProvider);
        g_events.clear();
        // The changed input disposes the computation as soon as it is set, while the recomputation
        // itself is left for later.
        container.notifier(sessionProvider).set(session(true, {}));
        QCOMPARE(g_events, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));

        container.read(disposingProvider);
        g_events.clear();
    }

    void teardownDisposesEverything()
    {
        {
            Container container;
            container.read(disposingProvider);
            // Drops "computed", so that only what the container's end adds is compared.
            g_events.clear();
            g_gates.closed = true;
            container.read(valueProvider);
            // Leaves the background fetch waiting, so its coroutine holds a ref to a container
            // that is about to go, as the waiting run of valueProvider does.
            container.read(cachedProvider);
        }
        QCOMPARE(g_events, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
        // The computations still waiting end now, with their container gone.
        g_gates.openAll();
    }

    void futureGivesTheNextSettledValue()
    {
        Container container;
        g_gates.closed = true;
        // Set up before await() because that call does not return until the result is in; the
        // timer fires while it waits.
        QTimer::singleShot(0, [] { g_gates.openAll(); });
        QCOMPARE(qv::test::await(container.future(valueProvider)), QStringLiteral("#1"));
        // Settled: at once.
        QCOMPARE(qv::test::await(container.future(valueProvider)), QStringLiteral("#1"));

        // Refresh waits for the new computation, past a superseded one.
        container.invalidate(valueProvider);
        // Starts run 2 now, so that it is already waiting when the timer invalidates it.
        container.read(valueProvider);
        QTimer::singleShot(0, [&container] {
            container.invalidate(valueProvider);
            // Starts run 3 behind run 2 in the queue. openFirst() below therefore ends run 2,
            // which no longer counts.
            container.read(valueProvider);
            g_gates.openFirst(); // the superseded one: no result
            // Run 3 is let go on a later turn, so a future that wrongly settled with run 2 would
            // have time to do so and give "#2".
            QTimer::singleShot(0, [] { g_gates.openAll(); });
        });
        QCOMPARE(qv::test::await(container.future(valueProvider)), QStringLiteral("#3"));

        g_outcome = Outcome::Api;
        QTimer::singleShot(0, [] { g_gates.openAll(); });
        // refresh() does not settle for the "#3" it already has: it starts run 4, whose failure is
        // thrown to the one who waits.
        QVERIFY_THROWS_EXCEPTION(ApiException, qv::test::await(container.refresh(valueProvider)));
        QCOMPARE(g_valueComputes, 4);
    }

    void futureFailsWhenTheContainerDies()
    {
        // On the heap so that the timer can delete it while await() is still waiting for its
        // future.
        auto *container = new Container;
        g_gates.closed = true;
        QTimer::singleShot(0, [container] { delete container; });
        // The future must end with an error, or await() would wait for a result that no longer
        // comes. The computation itself is still at the gate and is finished by cleanup().
        QVERIFY_THROWS_EXCEPTION(StateError, qv::test::await(container->future(valueProvider)));
    }

    void refFutureFollowsSettledResultsOnly()
    {
        Container container;
        g_gates.closed = true;
        auto subscription = container.listen(lengthProvider, [](const auto &, const auto &) {});
        // The length's run has started and waits for valueProvider, whose own run is what stands
        // at the gate.
        QCOMPARE(g_lengthComputes, 1);
        g_gates.openAll();
        QCOMPARE(container.read(lengthProvider).value(), 2); // "#1"
        // The same run went on when the value came; the input settling did not start a new one.
        QCOMPARE(g_lengthComputes, 1);

        // The input's loading state does not recompute it; its new result does.
        container.invalidate(valueProvider);
        // valueProvider starts again here because lengthProvider depends on it, and it is now
        // loading.
        nextTurn();
        QCOMPARE(g_lengthComputes, 1);
        g_gates.openAll();
        nextTurn();
        QCOMPARE(g_lengthComputes, 2);
        g_gates.openAll();
        // "#2" is as long as "#1", so the value cannot show that the length was computed again;
        // the count of 2 above does.
        QCOMPARE(container.read(lengthProvider).value(), 2);
    }

    // What the watcher shows through a provider's life, and what it hands the
    // controller: each new value once, null when content must go.
    void watcherShowsWhatTheScreenShould()
    {
        Container container;
        ProviderWatcher watcher;
        QSignalSpy states(&watcher, &ProviderWatcher::stateChanged);
        QSignalSpy refreshing(&watcher, &ProviderWatcher::refreshingChanged);
        QSignalSpy errors(&watcher, &ProviderWatcher::errorTextChanged);
        g_gates.closed = true;
        QStringList shown; // what `show` was handed; "-" for null
        // The last argument is the controller's rule for empty: a value that starts with '#' was
        // made for a session without a name.
        watcher.watch(
            container, valueProvider, [&](const QString *value) { shown << (value ? *value : QStringLiteral("-")); },
            [](const QString &value) { return value.startsWith(QLatin1Char('#')); });
        QCOMPARE(watcher.state(), ProviderWatcher::Loading);
        // A first load has no content to take away, so show is not called with null.
        QVERIFY(shown.isEmpty());

        // The first value; Ana's is not empty by the controller's rule.
        container.notifier(sessionProvider).set(session(true, QStringLiteral("1")));
        // The session change replaces run 1, which is still waiting. openAll() lets both runs end,
        // and only "Ana#2" is handed over.
        nextTurn();
        g_gates.openAll();
        QCOMPARE(watcher.state(), ProviderWatcher::Content);
        QCOMPARE(shown, (QStringList{QStringLiteral("Ana#2")}));

        // Retry: the content stays, refreshing, and is handed over once more
        // only when the new value is in.
        g_outcome = Outcome::Api;
        watcher.retry();
        nextTurn();
        QCOMPARE(watcher.state(), ProviderWatcher::Content);
        QVERIFY(watcher.refreshing());
        // Neither the value again nor a null: the controller keeps its rows while the retry runs.
        QCOMPARE(shown.size(), 1);
        g_gates.openAll();
        // A failed refresh shows the error; the content is dropped.
        QCOMPARE(watcher.state(), ProviderWatcher::Error);
        QVERIFY(!watcher.refreshing());
        QCOMPARE(watcher.errorText(), QStringLiteral("ApiException(503): Server down"));
        // The provider may keep its earlier value after a failed refresh, but the watcher shows
        // the error and hands null, so view and controller agree.
        QCOMPARE(shown.last(), QStringLiteral("-"));

        // Pull-to-refresh keeps the error until the next result is in.
        QSignalSpy finished(&watcher, &ProviderWatcher::refreshFinished);
        g_outcome = Outcome::Value;
        watcher.refresh();
        nextTurn();
        QVERIFY(finished.isEmpty());
        QCOMPARE(watcher.state(), ProviderWatcher::Error);
        QVERIFY(watcher.refreshing());
        g_gates.openAll();
        // Waits with the event loop running, since the end of the refresh may be reported a little
        // after the gate opens.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(watcher.state(), ProviderWatcher::Content);
        QVERIFY(watcher.errorText().isEmpty());
        // Run 3 was the one that failed, so the refresh is the fourth.
        QCOMPARE(shown.last(), QStringLiteral("Ana#4"));

        // Another user: loading at once (the old content goes), then theirs.
        container.notifier(sessionProvider).set(session(true, QStringLiteral("9"), QString()));
        nextTurn();
        QCOMPARE(watcher.state(), ProviderWatcher::Loading);
        QVERIFY(!watcher.refreshing());
        QCOMPARE(shown.last(), QStringLiteral("-"));
        g_gates.openAll();
        // "#5" is empty by the controller's rule.
        QCOMPARE(watcher.state(), ProviderWatcher::Empty);
        // Empty is a matter of the state only: the controller is still handed the value itself,
        // not null.
        QCOMPARE(shown.last(), QStringLiteral("#5"));

        // One signal per property, each only when it changed.
        QCOMPARE(states.size(), 5); // Content, Error, Content, Loading, Empty
        // On and off for the retry, on and off for the pull to refresh. The change of user is a
        // load, not a refresh, so it adds none.
        QCOMPARE(refreshing.size(), 4);
        // Once when the retry failed and once when the next value cleared the text.
        QCOMPARE(errors.size(), 2);

        // Another member replaces the one followed.
        watcher.watch(container, itemProvider(QStringLiteral("x")));
        g_gates.openAll();
        QCOMPARE(watcher.state(), ProviderWatcher::Content);
        watcher.stop();
        QVERIFY(!watcher.isWatching());
        container.invalidate(itemProvider);
        // Had the watcher still followed the member, this turn would have started a new run and
        // set it refreshing.
        nextTurn();
        QCOMPARE(watcher.state(), ProviderWatcher::Content); // stopped: keeps what it showed
    }

    // Moving to another member of a family hands the controller that
    // member's own value or null, whatever the member is doing: never keeps
    // the previous member's rows under the new one's state. A member computing
    // again after an invalidation made while it was not followed shows its
    // kept value or error, refreshing.
    void watcherMovedToAnotherMemberShowsOnlyThatMember_data()
    {
        QTest::addColumn<QString>("member"); // what "b" is when the watcher moves to it
        QTest::addColumn<ProviderWatcher::State>("state");
        QTest::addColumn<bool>("refreshing");
        // What show has been handed right after the move, including the "a#1" from before it; the
        // next column adds what comes once "b" has settled.
        QTest::addColumn<QStringList>("shownAtMove");
        QTest::addColumn<QStringList>("shownWhenSettled");
        const QString a = QStringLiteral("a#1");
        const QString none = QStringLiteral("-");
        QTest::newRow("never read") << "fresh" << ProviderWatcher::Loading << false << QStringList{a, none}
                                    << QStringList{a, none, QStringLiteral("b#1")};
        QTest::newRow("kept") << "settled" << ProviderWatcher::Content << false << QStringList{a, QStringLiteral("b#1")}
                              << QStringList{a, QStringLiteral("b#1")};
        // "b" was read once and then invalidated with its whole family, so the move shows "b#1"
        // and starts the run that gives "b#2".
        QTest::newRow("kept value, computing again")
            << "reloading" << ProviderWatcher::Content << true << QStringList{a, QStringLiteral("b#1")}
            << QStringList{a, QStringLiteral("b#1"), QStringLiteral("b#2")};
        QTest::newRow("kept error, computing again") << "failed" << ProviderWatcher::Error << true << QStringList{a, none}
                                                     << QStringList{a, none, QStringLiteral("b#2")};
    }
    void watcherMovedToAnotherMemberShowsOnlyThatMember()
    {
        QFETCH(QString, member);
        QFETCH(ProviderWatcher::State, state);
        QFETCH(bool, refreshing);
        QFETCH(QStringList, shownAtMove);
        QFETCH(QStringList, shownWhenSettled);
        Container container;
        ProviderWatcher watcher;
        QStringList shown;
        const auto show = [&](const QString *value) { shown << (value ? *value : QStringLiteral("-")); };
        const auto b = itemProvider(QStringLiteral("b"));
        if (member != QLatin1String("fresh")) {
            g_outcome = member == QLatin1String("failed") ? Outcome::Api : Outcome::Value;
            // The gates are still open, so "b" settles here, with "b#1" or with the API error.
            container.read(b);
            // Put back so that "a" and the later run of "b" succeed, whatever "b" did first.
            g_outcome = Outcome::Value;
        }
        watcher.watch(container, itemProvider(QStringLiteral("a")), show);
        QCOMPARE(watcher.state(), ProviderWatcher::Content);
        if (member == QLatin1String("reloading") || member == QLatin1String("failed")) {
            // Every member is stale now; only "a" is followed and computes at once.
            g_gates.closed = true;
            container.invalidate(itemProvider);
            nextTurn();
            QVERIFY(watcher.refreshing());
        }
        // The refresh of "a" has handed over nothing yet, so what is added from here on comes from
        // the move.
        QCOMPARE(shown, QStringList{QStringLiteral("a#1")});

        g_gates.closed = true; // what "b" computes now waits
        watcher.watch(container, b, show);
        QCOMPARE(watcher.state(), state);
        QCOMPARE(watcher.refreshing(), refreshing);
        QCOMPARE(shown, shownAtMove);

        g_gates.closed = false;
        // In the invalidated rows this also ends the waiting run of "a". Its "a#2" must not reach
        // show, as the watcher has moved on; the final list would reveal it.
        g_gates.openAll();
        nextTurn();
        QCOMPARE(watcher.state(), ProviderWatcher::Content);
        QVERIFY(!watcher.refreshing());
        QCOMPARE(shown, shownWhenSettled);
    }

    // A reload after a session change that fails never shows the previous
    // session's value, not to the view and not to the controller.
    void watcherAfterAFailedReloadShowsOnlyTheError()
    {
        Container container;
        ProviderWatcher watcher;
        QStringList shown;
        watcher.watch(container, valueProvider, [&](const QString *value) { shown << (value ? *value : QStringLiteral("-")); });
        // No rule for empty was given here, so "#1" counts as content.
        QCOMPARE(watcher.state(), ProviderWatcher::Content);
        QCOMPARE(shown, (QStringList{QStringLiteral("#1")}));

        g_gates.closed = true;
        g_outcome = Outcome::Api;
        container.notifier(sessionProvider).set(session(true, QStringLiteral("2"), QStringLiteral("Bo")));
        nextTurn();
        QCOMPARE(watcher.state(), ProviderWatcher::Loading);
        g_gates.openAll();
        QCOMPARE(watcher.state(), ProviderWatcher::Error);
        // A single null: it was handed over when loading began, and the error that followed had
        // nothing more to take away.
        QCOMPARE(shown, (QStringList{QStringLiteral("#1"), QStringLiteral("-")}));
        // The earlier value is gone from the provider itself, so a later read cannot bring it back
        // either.
        QVERIFY(!container.read(valueProvider).hasValue());

        // Retry after that error: the error stays while it loads, then the value.
        g_outcome = Outcome::Value;
        watcher.retry();
        nextTurn();
        QCOMPARE(watcher.state(), ProviderWatcher::Error);
        QVERIFY(watcher.refreshing());
        g_gates.openAll();
        QCOMPARE(watcher.state(), ProviderWatcher::Content);
        // Run 2 was the failed reload; the retry is run 3 and uses the session of Bo.
        QCOMPARE(shown.last(), QStringLiteral("Bo#3"));
    }

    void qmlSwitchesOnTheWatchersState()
    {
        Container container;
        ProviderWatcher watcher;
        // Keeps the first load waiting, so that the view starts out with the skeleton.
        g_gates.closed = true;
        QString value;
        watcher.watch(container, valueProvider, [&](const QString *v) { value = v ? *v : QString(); });
        QQmlEngine engine;
        // Makes the enum values such as ProviderWatcher.Loading known to QML without letting QML
        // create a watcher. It has to come before the component is loaded, which imports the
        // module.
        qmlRegisterUncreatableType<ProviderWatcher>("KitTest", 1, 0, "ProviderWatcher", QStringLiteral("owned"));
        // Set before create(), since the binding reads summary when the object is made.
        engine.rootContext()->setContextProperty(QStringLiteral("summary"), &watcher);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport KitTest\n"
                          "QtObject { property string shown: summary.state === ProviderWatcher.Loading ? 'skeleton'"
                          " : summary.state === ProviderWatcher.Error ? summary.errorText"
                          " : summary.refreshing ? 'content, refreshing' : 'content' }",
                          QUrl());
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        QCOMPARE(view->property("shown").toString(), QStringLiteral("skeleton"));
        g_gates.openAll();
        // No turn of the event loop is needed: the binding follows the watcher's change signals,
        // which come while the gate is opened.
        QCOMPARE(view->property("shown").toString(), QStringLiteral("content"));
        g_outcome = Outcome::State;
        watcher.retry();
        nextTurn();
        QCOMPARE(view->property("shown").toString(), QStringLiteral("content, refreshing"));
        g_gates.openAll();
        // A failure that is not the service's own word shows as the generic text.
        QCOMPARE(view->property("shown").toString(), qv::genericErrorText());
        // The provider keeps the failure's own text; it is the watcher that puts the generic one
        // in its place for the screen.
        QCOMPARE(container.read(valueProvider).errorText(), QStringLiteral("Not ready"));
    }

    void watcherOutlivingItsContainerIsSafe()
    {
        ProviderWatcher watcher;
        {
            Container container;
            watcher.watch(container, valueProvider);
        }
        // The container is gone, so there is nothing to compute again, and the call simply has to
        // return.
        watcher.retry();
        QSignalSpy finished(&watcher, &ProviderWatcher::refreshFinished);
        watcher.refresh();
        // With nothing left to wait for, refresh() reports its end before it returns, so a
        // pull-to-refresh indicator does not keep spinning.
        QCOMPARE(finished.size(), 1);
    }
};

QV_TEST_MAIN(StateContainerTest)
#include "tst_state_container.moc"
