#pragma once
// Lists for QML: a QAbstractListModel over typed rows.
//
// A row type is a Q_GADGET whose Q_PROPERTYs are the roles (the property name
// is the role name), with a defaulted operator==. The controller keeps one
// RowModel<Row> per list, exposes it as its base RowListModel, and hands it
// each new list whole; the model applies the difference by row key (removes,
// moves, inserts, dataChanged), never a reset, so a refresh neither replays
// the delegates' entrances nor loses the scroll position.
//
//   struct BranchRow {
//       Q_GADGET
//       Q_PROPERTY(QString id MEMBER id)
//       Q_PROPERTY(QString branch MEMBER branch)
//   public:
//       QString id, branch;
//       bool operator==(const BranchRow &) const = default;
//   };
//
//   // controller.h
//   Q_PROPERTY(qv::state::RowListModel *branches READ branches CONSTANT)
//   state::RowListModel *branches() { return &m_branches; }
//   state::RowModel<BranchRow> m_branches{[](const BranchRow &row) { return row.id; }};
//
//   // controller.cpp
//   m_branches.setRows(rows);
//
//   // Screen.qml: delegates take their roles as required properties
//   Repeater {
//       model: controller.branches
//       delegate: QvCard {
//           required property string branch
//           required property int index
//       }
//   }
//
// Keys identify a row across lists (a record id). Rows without an id of their
// own use what does identify them; equal keys within one list are told apart
// by their order.

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

namespace qv::state {

class RowListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller owns its lists")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return int(m_keys.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The role of a row property by name; -1 when there is none.
    int roleOf(const QByteArray &name) const { return m_roleByName.value(name, -1); }

signals:
    void countChanged();

protected:
    // `rowType`: the gadget whose properties are the roles.
    explicit RowListModel(const QMetaObject &rowType, QObject *parent = nullptr);

    // Makes the list the one whose rows have these keys (in order), changing
    // only what differs. Between the model's begin/end calls it asks the typed
    // part to change its storage with the hooks below; "incoming" indexes
    // count in the new list.
    void applyDifference(QList<QString> incomingKeys);

    virtual const void *rowAt(int row) const = 0;
    virtual void removeStored(int first, int count) = 0;
    virtual void moveStored(int from, int to) = 0;
    virtual void insertStored(int at, int incomingFirst, int count) = 0;
    // Replaces the stored row with the incoming one; false when they were equal.
    virtual bool replaceStored(int at, int incoming) = 0;

private:
    void moveRow(int from, int before);

    const QMetaObject &m_rowType;
    QHash<int, QByteArray> m_roleNames;
    QHash<QByteArray, int> m_roleByName;
    QList<QString> m_keys;
};

// The typed list of one row type (see the top of this file).
template<class Row>
class RowModel final : public RowListModel {
public:
    using KeyOf = std::function<QString(const Row &)>;

    explicit RowModel(KeyOf keyOf, QObject *parent = nullptr)
        : RowListModel(Row::staticMetaObject, parent), m_keyOf(std::move(keyOf))
    {
    }

    const QList<Row> &rows() const { return m_rows; }
    const Row &at(int row) const { return m_rows.at(row); }

    // Shows `rows`, applied as a difference to what is shown.
    void setRows(QList<Row> rows)
    {
        m_incoming = std::move(rows);
        QList<QString> keys;
        keys.reserve(m_incoming.size());
        for (const Row &row : std::as_const(m_incoming))
            keys.append(m_keyOf(row));
        applyDifference(std::move(keys));
        m_incoming.clear();
    }
    void clear() { setRows({}); }

protected:
    const void *rowAt(int row) const override { return &m_rows.at(row); }
    void removeStored(int first, int count) override { m_rows.remove(first, count); }
    void moveStored(int from, int to) override { m_rows.move(from, to); }
    void insertStored(int at, int incomingFirst, int count) override
    {
        m_rows.insert(at, count, Row{});
        for (int i = 0; i < count; ++i)
            m_rows[at + i] = m_incoming.at(incomingFirst + i);
    }
    bool replaceStored(int at, int incoming) override
    {
        const Row &next = m_incoming.at(incoming);
        if (m_rows.at(at) == next)
            return false;
        m_rows[at] = next;
        return true;
    }

private:
    KeyOf m_keyOf;
    QList<Row> m_rows;
    QList<Row> m_incoming;
};

} // namespace qv::state
