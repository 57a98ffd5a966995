// Rows that share a record and work their roles out when read: the model
// reads such a role through the row's getter, tells views about a change
// that only the getters see in one signal, and keeps nothing of an old list
// alive once an equal new list has been applied.

#include "test_main.h"

#include "core/state/row_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>

using qv::state::RowModel;

namespace {

// What a getter reads besides the row (a language or a theme, say).
QString g_suffix = QStringLiteral("!");

struct Record {
    QString id;
    QString name;
    bool operator==(const Record &) const = default;
};

struct SharedRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString shout READ shout)
public:
    QString id;
    std::shared_ptr<const Record> record;

    QString shout() const { return record ? record->name.toUpper() + g_suffix : QString(); }
    bool operator==(const SharedRow &other) const
    {
        return id == other.id && (record == other.record || (record && other.record && *record == *other.record));
    }
};

QList<SharedRow> rowsOf(const QList<std::shared_ptr<const Record>> &records)
{
    QList<SharedRow> rows;
    for (const auto &r : records)
        rows.append(SharedRow{r->id, r});
    return rows;
}

std::shared_ptr<const Record> record(const char *id, const char *name)
{
    return std::make_shared<const Record>(Record{QString::fromLatin1(id), QString::fromLatin1(name)});
}

} // namespace

class RowModelSharedRowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { g_suffix = QStringLiteral("!"); }

    void readRolesComeFromTheGetter()
    {
        RowModel<SharedRow> model([](const SharedRow &row) { return row.id; });
        model.setRows(rowsOf({record("1", "ada"), record("2", "bo")}));
        QCOMPARE(model.roleNames().size(), 2);
        QCOMPARE(model.data(model.index(1), model.roleOf("shout")).toString(), QStringLiteral("BO!"));
        g_suffix = QStringLiteral("?");
        QCOMPARE(model.data(model.index(0), model.roleOf("shout")).toString(), QStringLiteral("ADA?"));
    }

    void rolesChangedIsOneSignalOverEveryRow()
    {
        RowModel<SharedRow> model([](const SharedRow &row) { return row.id; });
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.rolesChanged(); // nothing shown: nothing to tell
        QCOMPARE(changed.count(), 0);
        model.setRows(rowsOf({record("1", "a"), record("2", "b"), record("3", "c")}));
        model.rolesChanged();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 2);
    }

    // An equal list made anew (a refresh that changed nothing) is silent,
    // and the model then holds the new records: the old ones are let go.
    void equalRowsAreTakenSilently()
    {
        RowModel<SharedRow> model([](const SharedRow &row) { return row.id; });
        auto first = QList<std::shared_ptr<const Record>>{record("1", "a"), record("2", "b"), record("3", "c")};
        model.setRows(rowsOf(first));
        std::weak_ptr<const Record> old = first.at(1);
        first.clear();
        QVERIFY(!old.expired()); // the model holds it

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        const auto second = QList<std::shared_ptr<const Record>>{record("1", "a"), record("2", "b"), record("3", "c")};
        model.setRows(rowsOf(second));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(moved.count(), 0);
        QVERIFY(old.expired());
        QCOMPARE(model.at(1).record.get(), second.at(1).get());

        // A record that differs is a change of that row only.
        model.setRows(rowsOf({record("1", "a"), record("2", "B"), record("3", "c")}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
        QCOMPARE(model.data(model.index(1), model.roleOf("shout")).toString(), QStringLiteral("B!"));
    }

    // A thousand keys, some repeated, through a refresh that moves, drops
    // and adds rows: the model ends as the list given.
    void manyKeysWithRepeats()
    {
        RowModel<SharedRow> model([](const SharedRow &row) { return row.id; });
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
        QList<std::shared_ptr<const Record>> before, after;
        for (int i = 0; i < 1000; ++i)
            before.append(record(QByteArray::number(i % 960).constData(), "x"));
        for (int i = 999; i >= 0; i -= 2)
            after.append(record(QByteArray::number(i % 980).constData(), "y"));
        model.setRows(rowsOf(before));
        QCOMPARE(model.count(), 1000);
        model.setRows(rowsOf(after));
        QCOMPARE(model.count(), int(after.size()));
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(model.at(i).id, after.at(i)->id);
    }
};

QV_TEST_MAIN(RowModelSharedRowsTest)
#include "tst_row_model_shared_rows.moc"
