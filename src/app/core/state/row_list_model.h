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

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace qv::state {

// A quick hash of a short text (row keys, record ids) for the lists' own
// tables: FNV-1a over the UTF-16 code units, from a start that differs per
// process. (Qt's seeded string hash costs several times more on short keys.)
std::size_t keyHash(QStringView text);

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

    // Every row's roles may read differently now although the rows are the
    // same: for rows that work a role out when it is read (a text in the
    // language in force, a colour of the theme in force), after a change of
    // either. One dataChanged over all rows.
    void rolesChanged();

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
    // Puts the incoming row in place of the stored one (each incoming row is
    // taken once, by insertStored or here); false when they were equal.
    virtual bool replaceStored(int at, int incoming) = 0;

private:
    void moveRow(int from, int before, std::vector<int> &order, std::vector<int> &shownAt);

    const QMetaObject &m_rowType;
    QHash<int, QByteArray> m_roleNames;
    QHash<QByteArray, int> m_roleByName;
    QList<QString> m_keys;
};

// The typed list of one row type (see the top of this file).
//
// A role may also be a READ property worked out from what the row holds (a
// shared record, say): then only the rows a view shows pay for it. Call
// rolesChanged() when what such a property reads outside the row changes.
template<class Row>
class RowModel final : public RowListModel {
public:
    using KeyOf = std::function<QString(const Row &)>;

    explicit RowModel(KeyOf keyOf, QObject *parent = nullptr)
        : RowListModel(Row::staticMetaObject, parent), m_keyOf(std::move(keyOf))
    {
    }

    // The rows shown, in order (a copy).
    QList<Row> rows() const
    {
        QList<Row> out;
        out.reserve(qsizetype(m_rows.size()));
        for (const auto &row : m_rows)
            out.append(*row);
        return out;
    }
    const Row &at(int row) const { return *m_rows.at(std::size_t(row)); }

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
    const void *rowAt(int row) const override { return m_rows.at(std::size_t(row)).get(); }
    void removeStored(int first, int count) override { m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count); }
    // Rows are held by pointer, so a move shifts pointers, not rows.
    void moveStored(int from, int to) override
    {
        if (from < to)
            std::rotate(m_rows.begin() + from, m_rows.begin() + from + 1, m_rows.begin() + to + 1);
        else
            std::rotate(m_rows.begin() + to, m_rows.begin() + from, m_rows.begin() + from + 1);
    }
    // The incoming rows are the model's own until setRows returns: they are
    // moved in, not copied.
    void insertStored(int at, int incomingFirst, int count) override
    {
        std::vector<std::unique_ptr<Row>> added;
        added.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i)
            added.push_back(std::make_unique<Row>(std::move(m_incoming[incomingFirst + i])));
        m_rows.insert(m_rows.begin() + at, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    }
    // An equal row is taken too (without a change signal), so what stays
    // shown is the new list's and nothing of the old list is kept alive.
    bool replaceStored(int at, int incoming) override
    {
        Row &next = m_incoming[incoming];
        Row &shown = *m_rows.at(std::size_t(at));
        const bool changed = !(shown == next);
        shown = std::move(next);
        return changed;
    }

private:
    KeyOf m_keyOf;
    std::vector<std::unique_ptr<Row>> m_rows;
    QList<Row> m_incoming;
};

} // namespace qv::state
