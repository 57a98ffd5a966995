// When memory is given back after pages go: once after a pause, never while
// a watched stack is in a transition, one trim for a burst of pages.

#include "test_main.h"

#include "core/routing/memory_trim.h"

#include <QQmlEngine>
#include <QSignalSpy>

#include <memory>

namespace {
// Stands in for a stack view: only its transition flag matters.
class FakeStack : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    bool busy() const { return m_busy; }
    void setBusy(bool busy)
    {
        m_busy = busy;
        emit busyChanged();
    }
signals:
    void busyChanged();

private:
    bool m_busy = false;
};

// Longer than the pause, so a trim that is due has come by then.
constexpr int pastPauseMs = MemoryTrim::settleMs * 4;
} // namespace

class MemoryTrimTest : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<MemoryTrim> m_trim;

private slots:
    void init() { m_trim.reset(MemoryTrim::create(&m_engine, &m_engine)); }
    void cleanup() { m_trim.reset(); }

    // Pages going one after another, or all at once (a stack cleared), make
    // one trim after the last of them; nothing is trimmed without a page going.
    void onePausedTrimPerBurst_data()
    {
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << 1;
        QTest::newRow("a stack of five cleared") << 5;
    }
    void onePausedTrimPerBurst()
    {
        QFETCH(int, pages);
        QSignalSpy trimmed(m_trim.get(), &MemoryTrim::trimmed);
        std::vector<std::unique_ptr<QObject>> kept;
        for (int i = 0; i < pages; ++i) {
            kept.push_back(std::make_unique<QObject>());
            m_trim->watchPage(kept.back().get());
            m_trim->watchPage(kept.back().get()); // watched twice, counted once
        }
        QTest::qWait(pastPauseMs);
        QCOMPARE(trimmed.size(), 0); // pages still there

        kept.clear();
        QCOMPARE(trimmed.size(), 0); // not at once: after the pause
        QTRY_COMPARE(trimmed.size(), 1);
        QCOMPARE(m_trim->trims(), 1);
        QTest::qWait(pastPauseMs);
        QCOMPARE(trimmed.size(), 1);
    }

    // A page that goes while a stack moves (a pop followed by a push) is
    // trimmed for only once every watched stack rests again.
    void waitsForEveryTransition()
    {
        FakeStack root, tab;
        m_trim->watchStack(&root);
        m_trim->watchStack(&tab);
        QSignalSpy trimmed(m_trim.get(), &MemoryTrim::trimmed);
        bool busyAtTrim = false;
        connect(m_trim.get(), &MemoryTrim::trimmed, this, [&] { busyAtTrim = busyAtTrim || root.busy() || tab.busy(); });

        root.setBusy(true);
        tab.setBusy(true);
        {
            QObject page;
            m_trim->watchPage(&page);
        }
        QVERIFY(m_trim->transitionRunning());
        QTest::qWait(pastPauseMs);
        QCOMPARE(trimmed.size(), 0);
        root.setBusy(false);
        QTest::qWait(pastPauseMs);
        QCOMPARE(trimmed.size(), 0); // the tab still moves
        tab.setBusy(false);
        QVERIFY(!m_trim->transitionRunning());
        QCOMPARE(trimmed.size(), 0); // not in the transition's last turn either
        QTRY_COMPARE(trimmed.size(), 1);
        QVERIFY(!busyAtTrim);

        // A transition that starts during the pause puts the trim off again.
        {
            QObject page;
            m_trim->watchPage(&page);
        }
        tab.setBusy(true);
        QTest::qWait(pastPauseMs);
        QCOMPARE(trimmed.size(), 1);
        tab.setBusy(false);
        QTRY_COMPARE(trimmed.size(), 2);
        QVERIFY(!busyAtTrim);
    }

    // A stack that has gone no longer holds the trim back; objects without a
    // transition flag are not watched.
    void goneAndUnsuitableStacks()
    {
        QSignalSpy trimmed(m_trim.get(), &MemoryTrim::trimmed);
        auto stack = std::make_unique<FakeStack>();
        m_trim->watchStack(stack.get());
        QObject plain;
        m_trim->watchStack(&plain);
        m_trim->watchStack(nullptr);
        m_trim->watchPage(nullptr);
        stack->setBusy(true);
        QVERIFY(m_trim->transitionRunning());
        {
            QObject page;
            m_trim->watchPage(&page);
        }
        QTest::qWait(pastPauseMs);
        QCOMPARE(trimmed.size(), 0);
        stack.reset(); // deleted in the middle of its transition
        QVERIFY(!m_trim->transitionRunning());
        QTRY_COMPARE(trimmed.size(), 1);
    }
};

QV_TEST_MAIN(MemoryTrimTest)
#include "tst_memory_trim.moc"
