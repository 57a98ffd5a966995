// The list model of typed rows: a new list is applied as a difference by row
// key (removes, moves, inserts, dataChanged), never a reset, so the views'
// delegates survive a refresh.

#include "test_main.h"

#include "core/state/row_list_model.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRandomGenerator>

using qv::state::RowListModel;
using qv::state::RowModel;

namespace {

// Q_GADGET makes the three properties readable through the meta-object without a QObject, and the
// test below finds one role for each: id, title and unread. A property added here changes the
// count of 3 that rolesAreTheRowsProperties() expects.
struct TestRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool unread MEMBER unread)
public:
    QString id;
    QString title;
    bool unread = false;
    // Compares all three members, so the comparison of model.rows() with the expected rows also
    // covers unread, which the text entries cannot express.
    bool operator==(const TestRow &) const = default;
};

// "a" is the row a with title "a"; "a=x" has title "x".
QList<TestRow> rowsOf(const QStringList &entries)
{
    QList<TestRow> rows;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        // The id stands in for a missing title: "b=x" gives id b and title x, while "b" gives b
        // for both. unread starts false; a test that needs it true sets it on the returned list.
        rows.append(TestRow{parts.at(0), parts.value(1, parts.at(0)), false});
    }
    return rows;
}

// Follows the model only through its signals, as a view does.
class Shadow : public QObject {
public:
    // Takes a first copy of the rows before connecting, so later signals are applied to a known
    // list and the counters start at zero with whatever setRows() the model gets next. The model
    // must outlive this object, which keeps a reference to it.
    explicit Shadow(RowListModel &model) : m_model(model)
    {
        m_title = model.roleOf("title");
        m_id = model.roleOf("id");
        // For an empty model the range is 0 to -1, and read() then returns an empty list.
        rows = read(0, model.rowCount() - 1);
        // The signal carries only positions, so the texts are read back from the model inside the
        // handler. This holds only if the model already has the new rows at exactly first to last
        // when it signals, and no later step has been applied yet.
        connect(&model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
            ++inserts;
            const QStringList added = read(first, last);
            for (int i = 0; i < added.size(); ++i)
                rows.insert(first + i, added.at(i));
        });
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
            ++removes;
            // last is inclusive: removing rows 1 to 2 drops 2 - 1 + 1 = 2 entries.
            rows.remove(first, last - first + 1);
        });
        connect(&model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &, int first, int last, const QModelIndex &, int before) {
                    ++moves;
                    // The handler below moves one row per signal; a longer range would fail here
                    // instead of leaving the copy silently wrong.
                    QCOMPARE(first, last);
                    const QString row = rows.takeAt(first);
                    // before counts positions as they were with the row still in place. Moving row
                    // 0 of "a b c d" to the end signals before = 4; after takeAt() three rows are
                    // left, so the row goes in at 3. Moving up needs no correction, as the rows
                    // ahead of the target did not shift.
                    rows.insert(before > first ? before - 1 : before, row);
                });
        connect(&model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
            ++changes;
            const QStringList now = read(from.row(), to.row());
            for (int i = 0; i < now.size(); ++i)
                rows[from.row() + i] = now.at(i);
        });
        connect(&model, &QAbstractItemModel::modelReset, this, [this] { ++resets; });
        // A layout change counts as a reset too, so a model that reordered its rows that way
        // instead of signalling moves would fail the check for zero resets.
        connect(&model, &QAbstractItemModel::layoutChanged, this, [this] { ++resets; });
    }

    // The reverse of rowsOf(): writes rows first to last, both included, back as entries, so they
    // compare directly with a test's lists. Equal id and title give the short form, which is why a
    // list written as "a=a" would come back as "a".
    QStringList read(int first, int last) const
    {
        QStringList out;
        for (int i = first; i <= last; ++i) {
            const QModelIndex at = m_model.index(i);
            const QString id = m_model.data(at, m_id).toString();
            const QString title = m_model.data(at, m_title).toString();
            out << (id == title ? id : id + QLatin1Char('=') + title);
        }
        return out;
    }

    QStringList rows;
    int inserts = 0, removes = 0, moves = 0, changes = 0, resets = 0;

private:
    RowListModel &m_model;
    int m_title = -1;
    int m_id = -1;
};

} // namespace

class RowListModelTest : public QObject {
    Q_OBJECT

private slots:
    void rolesAreTheRowsProperties()
    {
        RowModel<TestRow> model([](const TestRow &row) { return row.id; });
        model.setRows({TestRow{QStringLiteral("7"), QStringLiteral("Seven"), true}});
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(roles.size(), 3);
        QCOMPARE(model.data(model.index(0), model.roleOf("title")).toString(), QStringLiteral("Seven"));
        QCOMPARE(model.data(model.index(0), model.roleOf("unread")).toBool(), true);
        QCOMPARE(model.roleOf("nothing"), -1);
        // None of the row's properties stands behind Qt::DisplayRole, so the answer is an invalid
        // QVariant, not a fallback to some property.
        QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(3), model.roleOf("title")).isValid());
        QCOMPARE(model.count(), 1);
    }

    // The four numbers count signals, not rows: a run of neighbouring rows is one signal, so going
    // from "a b" to "a b c d" is one insert.
    void appliesTheDifference_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("inserts");
        QTest::addColumn<int>("removes");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("changes");

        // Skipping empty parts turns "" into an empty list; without it the list would hold one row
        // with an empty key.
        const auto l = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); };
        QTest::newRow("same list") << l("a b c") << l("a b c") << 0 << 0 << 0 << 0;
        QTest::newRow("from empty") << l("") << l("a b c") << 1 << 0 << 0 << 0;
        QTest::newRow("to empty") << l("a b c") << l("") << 0 << 1 << 0 << 0;
        QTest::newRow("append") << l("a b") << l("a b c d") << 1 << 0 << 0 << 0;
        QTest::newRow("prepend") << l("c d") << l("a b c d") << 1 << 0 << 0 << 0;
        QTest::newRow("insert apart") << l("b d") << l("a b c d e") << 3 << 0 << 0 << 0;
        // b c and e f are two runs with d between them, hence two removals for four rows.
        QTest::newRow("remove runs") << l("a b c d e f") << l("a d") << 0 << 2 << 0 << 0;
        QTest::newRow("changed rows in one run") << l("a b c d") << l("a b=x c=y d") << 0 << 0 << 0 << 1;
        QTest::newRow("changed rows apart") << l("a b c d") << l("a=x b c=y d") << 0 << 0 << 0 << 2;
        QTest::newRow("last to front") << l("a b c d") << l("d a b c") << 0 << 0 << 1 << 0;
        QTest::newRow("first to back") << l("a b c d") << l("b c d a") << 0 << 0 << 1 << 0;
        // One row can stay where it is while the other three move around it, so three moves are
        // enough for four rows.
        QTest::newRow("reversed") << l("a b c d") << l("d c b a") << 0 << 0 << 3 << 0;
        QTest::newRow("all new") << l("a b") << l("c d") << 1 << 1 << 0 << 0;
        // b and d go as two runs, which leaves a c e. Two moves make that e c a, x and y go in at
        // the two ends, and e gets a new title.
        QTest::newRow("everything at once") << l("a b c d e") << l("x e=changed c a y") << 2 << 2 << 2 << 1;
        // Rows without a key of their own: equal keys pair up in order.
        QTest::newRow("duplicate keys") << l("a=1 a=2 b") << l("b a=1 a=3") << 0 << 0 << 1 << 1;
        QTest::newRow("one more duplicate") << l("a a") << l("a a a") << 1 << 0 << 0 << 0;
    }

    void appliesTheDifference()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, inserts);
        QFETCH(int, removes);
        QFETCH(int, moves);
        QFETCH(int, changes);

        RowModel<TestRow> model([](const TestRow &row) { return row.id; });
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(rowsOf(before));
        // Built after the first setRows(), so its counters cover the second one alone.
        Shadow shadow(model);
        QCOMPARE(shadow.rows, before);

        model.setRows(rowsOf(after));
        QCOMPARE(shadow.rows, after);
        // The line above checks what the signals told; this one reads the model itself, so the two
        // cannot drift apart unnoticed.
        QCOMPARE(shadow.read(0, model.rowCount() - 1), after);
        QCOMPARE(model.rows(), rowsOf(after));
        QCOMPARE(shadow.resets, 0);
        QCOMPARE(shadow.inserts, inserts);
        QCOMPARE(shadow.removes, removes);
        QCOMPARE(shadow.moves, moves);
        QCOMPARE(shadow.changes, changes);
    }

    // Any list to any list: what the signals describe is the new list.
    void randomListsEndAsGiven()
    {
        // The fixed seed gives the same lists on each run, so a failing round can be repeated.
        QRandomGenerator random(20240611);
        RowModel<TestRow> model([](const TestRow &row) { return row.id; });
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Shadow shadow(model);
        for (int round = 0; round < 300; ++round) {
            QStringList next;
            // The upper bound is excluded, so sizes run from 0 to 24 and an empty list can come up
            // on either side of a change.
            const int size = random.bounded(0, 25);
            for (int i = 0; i < size; ++i) {
                // Keys come from the 20 letters a to t, so repeated keys are likely, and certain
                // once a list has more than 20 rows.
                QString entry = QString(QChar(u'a' + random.bounded(0, 20)));
                if (random.bounded(0, 4) == 0)
                    entry += QLatin1Char('=') + QString::number(random.bounded(0, 3));
                next << entry;
            }
            model.setRows(rowsOf(next));
            // The shadow stays connected through all rounds, so each list is checked as a change
            // from the one before it, and an error in one round is not hidden by a fresh copy.
            QCOMPARE(shadow.rows, next);
            QCOMPARE(model.count(), next.size());
        }
        QCOMPARE(shadow.resets, 0);
    }

    // A refresh keeps every delegate that stays (no entrance plays again) and
    // updates its required properties in place.
    void qmlDelegatesSurviveARefresh()
    {
        RowModel<TestRow> model([](const TestRow &row) { return row.id; });
        model.setRows(rowsOf({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("rows"), &model);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Item {\n"
                          "  property alias repeater: repeater\n"
                          "  Repeater { id: repeater; model: rows\n"
                          "    delegate: Item { required property string title; required property bool unread;"
                          "                     required property int index; objectName: title } } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *repeater = root->property("repeater").value<QQuickItem *>();
        QVERIFY(repeater);
        // Repeater has no public C++ class, so its itemAt() is called by name through the
        // meta-object; item stays null if the call fails.
        auto itemAt = [repeater](int i) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
            return item;
        };
        // A QPointer turns null when its item is destroyed, so a delegate that was deleted and
        // built again fails the comparisons below even if the new one looks the same.
        QPointer<QQuickItem> a = itemAt(0), b = itemAt(1), c = itemAt(2);
        QCOMPARE(b->property("title").toString(), QStringLiteral("b"));

        // b is read now, c moved to the front, d is new.
        QList<TestRow> next = rowsOf({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b=B"), QStringLiteral("d")});
        next[2].unread = true;
        model.setRows(next);
        QCOMPARE(repeater->property("count").toInt(), 4);
        QCOMPARE(itemAt(0), c.data());
        QCOMPARE(itemAt(1), a.data());
        QCOMPARE(itemAt(2), b.data());
        QCOMPARE(b->property("title").toString(), QStringLiteral("B"));
        QCOMPARE(b->property("unread").toBool(), true);
        // c was at 2. Its index has to follow the move although nothing in the row's own data
        // changed.
        QCOMPARE(c->property("index").toInt(), 0);
        QCOMPARE(itemAt(3)->property("title").toString(), QStringLiteral("d"));
    }
};

QV_TEST_MAIN(RowListModelTest)
#include "tst_row_list_model.moc"
