// The undo window of the screen kit, with a request the test answers by hand:
// a second change of the same thing leaves the first one's window alone, and
// a flush (sign-out, quit) waits for a request already on its way.

#include "await.h"
#include "test_main.h"

#include "core/errors/errors.h"
#include "core/screen/pending_changes.h"
#include "core/screen/undo_window.h"
#include "core/utils/detached.h"
#include "core/widgets/snack_host.h"

#include <QCoro/QCoroSignal>
#include <QSignalSpy>

using namespace qv;

namespace {

// Holds every request until answered.
class Gate : public QObject {
    Q_OBJECT
public:
    int sent = 0;
    bool open = false;
    void answer()
    {
        open = true;
        emit opened();
    }
signals:
    void opened();
};

// What one change did to the screen.
struct Shown {
    int applied = 0;
    int reverted = 0;
    int reloaded = 0;
};

QCoro::Task<void> request(QPointer<Gate> gate)
{
    ++gate->sent;
    if (!gate->open)
        co_await qCoro(gate.data(), &Gate::opened);
}

QCoro::Task<void> flushAndMark(bool *done)
{
    co_await PendingChanges::flushAll();
    *done = true;
}

} // namespace

class UndoWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SnackHost> m_host;
    std::unique_ptr<Gate> m_gate;

    UndoableChange change(const QString &key, const std::shared_ptr<Shown> &shown)
    {
        UndoableChange c;
        c.what = "Test change";
        c.key = key;
        c.message = QStringLiteral("Review deleted");
        c.apply = [shown] { ++shown->applied; };
        c.revert = [shown] { ++shown->reverted; };
        c.send = [gate = QPointer<Gate>(m_gate.get())] { return request(gate); };
        c.reload = [shown] { ++shown->reloaded; };
        return c;
    }

    void start(const QString &key, const std::shared_ptr<Shown> &shown)
    {
        detach(UndoWindow::run(change(key, shown), m_host.get()), "test change");
    }

private slots:
    void init()
    {
        m_host = std::make_unique<SnackHost>(nullptr);
        m_gate = std::make_unique<Gate>();
    }
    void cleanup()
    {
        m_gate->answer();
        test::await(PendingChanges::flushAll());
        m_host.reset();
        QTRY_VERIFY(!UndoWindow::isPending(QStringLiteral("review 7")));
        QCOMPARE(PendingChanges::count(), 0);
    }

    // A second tap on the same thing (a double click) while its change waits
    // or is on its way changes nothing: the first one's window stays open, so
    // its Undo still works and nothing goes out before it.
    void secondChangeOfTheSameKeyIsIgnored_data()
    {
        QTest::addColumn<bool>("whileSending");
        QTest::newRow("waiting in its window") << false;
        QTest::newRow("on its way") << true;
    }
    void secondChangeOfTheSameKeyIsIgnored()
    {
        QFETCH(bool, whileSending);
        auto first = std::make_shared<Shown>();
        auto second = std::make_shared<Shown>();
        start(QStringLiteral("review 7"), first);
        const int snack = m_host->currentId();
        if (whileSending) {
            m_host->dismissCurrent();
            QCOMPARE(m_gate->sent, 1);
        }
        start(QStringLiteral("review 7"), second);
        QCOMPARE(second->applied, 0);
        QCOMPARE(m_gate->sent, whileSending ? 1 : 0);
        if (!whileSending) {
            QCOMPARE(m_host->currentId(), snack);
            m_host->triggerAction();
            QCOMPARE(first->reverted, 1);
        } else {
            m_gate->answer();
            QTRY_COMPARE(first->reloaded, 1);
        }
        QTRY_VERIFY(!UndoWindow::isPending(QStringLiteral("review 7")));
        QCOMPARE(m_gate->sent, whileSending ? 1 : 0);

        // Once the first has ended, the same thing can change again.
        start(QStringLiteral("review 7"), second);
        QCOMPARE(second->applied, 1);
        QVERIFY(m_host->showing());
    }

    // Changes of different things still close each other's windows.
    void changeOfAnotherKeySendsTheWaitingOne()
    {
        auto a = std::make_shared<Shown>();
        auto b = std::make_shared<Shown>();
        start(QStringLiteral("review 7"), a);
        start(QStringLiteral("review 8"), b);
        QCOMPARE(m_gate->sent, 1);
        QCOMPARE(b->applied, 1);
    }

    // A flush (sign-out, branch switch, quit) ends only when a request that
    // its window's close started has been answered.
    void flushWaitsForARequestOnItsWay()
    {
        auto shown = std::make_shared<Shown>();
        start(QStringLiteral("review 7"), shown);
        m_host->hideCurrent();
        QCOMPARE(m_gate->sent, 1);
        QCOMPARE(PendingChanges::count(), 1);

        bool flushed = false;
        detach(flushAndMark(&flushed), "test flush");
        QTest::qWait(50);
        QVERIFY(!flushed);
        m_gate->answer();
        QTRY_VERIFY(flushed);
        QCOMPARE(shown->reloaded, 1);
        QCOMPARE(m_gate->sent, 1);
    }
};

QV_TEST_MAIN(UndoWindowTest)
#include "tst_undo_window.moc"
