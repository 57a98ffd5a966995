#include "core/state/row_list_model.h"

#include <QMetaProperty>

#include <algorithm>
#include <optional>
#include <vector>

namespace qv::state {

namespace {
// Equal keys within one list get their occurrence appended, so every key is
// unique and the n-th of a kind matches the n-th of the next list.
void makeUnique(QList<QString> &keys)
{
    QHash<QString, int> seen;
    seen.reserve(keys.size());
    for (QString &key : keys) {
        int &n = seen[key];
        if (n > 0)
            key += QChar(0x1f) + QString::number(n);
        ++n;
    }
}

// The index of each key in a list of keys, open-addressed over the list
// itself (no key copied; a QHash of thousands of keys costs several times
// more). With equal keys in the list, unique() is false and find() is not
// to be used.
class KeyIndex {
public:
    explicit KeyIndex(const QList<QString> &keys) : m_keys(keys)
    {
        while (m_mask + 1 < size_t(keys.size()) * 2)
            m_mask = m_mask * 2 + 1;
        m_slots.assign(m_mask + 1, -1);
        for (int i = 0; i < keys.size() && m_unique; ++i) {
            int &slot = slotOf(keys.at(i));
            if (slot >= 0)
                m_unique = false;
            slot = i;
        }
    }
    bool unique() const { return m_unique; }
    int find(const QString &key) const { return const_cast<KeyIndex *>(this)->slotOf(key); }

private:
    int &slotOf(const QString &key)
    {
        for (size_t at = keyHash(key) & m_mask;; at = (at + 1) & m_mask) {
            int &slot = m_slots[at];
            if (slot < 0 || m_keys.at(slot) == key)
                return slot;
        }
    }

    const QList<QString> &m_keys;
    size_t m_mask = 15;
    std::vector<int> m_slots;
    bool m_unique = true;
};

// The positions (into `seq`) of one longest strictly increasing subsequence.
std::vector<int> longestIncreasing(const std::vector<int> &seq)
{
    std::vector<int> tailIndex; // tailIndex[k]: end of the best run of length k + 1
    std::vector<int> previous(seq.size(), -1);
    for (int i = 0; i < int(seq.size()); ++i) {
        auto at = std::lower_bound(tailIndex.begin(), tailIndex.end(), seq[i],
                                   [&seq](int index, int value) { return seq[index] < value; });
        if (at != tailIndex.begin())
            previous[i] = *(at - 1);
        if (at == tailIndex.end())
            tailIndex.push_back(i);
        else
            *at = i;
    }
    std::vector<int> run;
    for (int i = tailIndex.empty() ? -1 : tailIndex.back(); i >= 0; i = previous[i])
        run.push_back(i);
    std::reverse(run.begin(), run.end());
    return run;
}
} // namespace

std::size_t keyHash(QStringView text)
{
    static const std::size_t start = 14695981039346656037ull ^ std::size_t(QHashSeed::globalSeed());
    std::size_t h = start;
    for (const QChar c : text)
        h = (h ^ c.unicode()) * 1099511628211ull;
    return h ^ (h >> 29);
}

RowListModel::RowListModel(const QMetaObject &rowType, QObject *parent) : QAbstractListModel(parent), m_rowType(rowType)
{
    for (int i = 0; i < m_rowType.propertyCount(); ++i) {
        const QByteArray name = m_rowType.property(i).name();
        const int role = Qt::UserRole + 1 + i;
        m_roleNames.insert(role, name);
        m_roleByName.insert(name, role);
    }
}

int RowListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant RowListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= count())
        return {};
    const int property = role - Qt::UserRole - 1;
    if (property < 0 || property >= m_rowType.propertyCount())
        return {};
    return m_rowType.property(property).readOnGadget(rowAt(index.row()));
}

QHash<int, QByteArray> RowListModel::roleNames() const { return m_roleNames; }

void RowListModel::moveRow(int from, int before, std::vector<int> &order, std::vector<int> &shownAt)
{
    // `before`: the row it goes in front of, counted before the move.
    if (before == from || before == from + 1)
        return;
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), before);
    const int to = before > from ? before - 1 : before;
    moveStored(from, to);
    m_keys.move(from, to);
    const int moved = order[from];
    for (int p = from; p < to; ++p) {
        order[p] = order[p + 1];
        shownAt[order[p]] = p;
    }
    for (int p = from; p > to; --p) {
        order[p] = order[p - 1];
        shownAt[order[p]] = p;
    }
    order[to] = moved;
    shownAt[moved] = to;
    endMoveRows();
}

void RowListModel::rolesChanged()
{
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1));
}

void RowListModel::applyDifference(QList<QString> incoming)
{
    const int before = count();

    // Incoming key -> index. Keys are nearly always unique; only equal keys
    // make the list of keys unique first.
    std::optional<KeyIndex> incomingIndex(std::in_place, incoming);
    if (!incomingIndex->unique()) {
        makeUnique(incoming);
        incomingIndex.emplace(incoming);
    }

    // Where each shown row goes in the new list (-1: it goes away).
    std::vector<int> target(std::size_t(m_keys.size()));
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        target[std::size_t(i)] = incomingIndex->find(m_keys.at(i));

    // 1. Rows that are gone, in runs from the end.
    for (int end = int(m_keys.size()); end > 0;) {
        if (target[std::size_t(end - 1)] >= 0) {
            --end;
            continue;
        }
        int first = end - 1;
        while (first > 0 && target[std::size_t(first - 1)] < 0)
            --first;
        beginRemoveRows(QModelIndex(), first, end - 1);
        removeStored(first, end - first);
        m_keys.remove(first, end - first);
        target.erase(target.begin() + first, target.begin() + end);
        endRemoveRows();
        end = first;
    }

    // 2. The rows that stay, into the new order: the longest run already in
    // order stands still; every other row moves to just after the row that
    // precedes it in the new list (so the fewest rows move).
    std::vector<int> order(std::move(target)); // shown position -> incoming index
    std::vector<int> shownAt(incoming.size(), -1); // incoming index -> shown position
    std::vector<bool> present(incoming.size(), false);
    for (int i = 0; i < int(order.size()); ++i) {
        shownAt[order[i]] = i;
        present[order[i]] = true;
    }
    const std::vector<int> still = longestIncreasing(order);
    if (still.size() != order.size()) {
        std::vector<bool> keep(incoming.size(), false);
        for (int position : still)
            keep[order[position]] = true;
        int predecessor = -1;
        for (int i = 0; i < incoming.size(); ++i) {
            if (!present[i])
                continue;
            if (!keep[i])
                moveRow(shownAt[i], predecessor < 0 ? 0 : shownAt[predecessor] + 1, order, shownAt);
            predecessor = i;
        }
    }

    // 3. New rows, in runs, at their places (the rows before them are in
    // their final order by now).
    for (int i = 0; i < incoming.size();) {
        if (present[i]) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < incoming.size() && !present[end])
            ++end;
        const int run = end - i;
        beginInsertRows(QModelIndex(), i, end - 1);
        insertStored(i, i, run);
        m_keys.insert(i, run, QString());
        for (int k = i; k < end; ++k)
            m_keys[k] = incoming.at(k);
        endInsertRows();
        i = end;
    }

    // 4. Rows that stayed and whose content changed, in runs. (Every row is
    // at its incoming index by now; the ones just inserted are as given.)
    const auto changedAt = [this, &present](int i) { return present[i] && replaceStored(i, i); };
    for (int i = 0; i < int(m_keys.size());) {
        if (!changedAt(i)) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < int(m_keys.size()) && changedAt(end))
            ++end;
        emit dataChanged(index(i), index(end - 1));
        i = end + 1; // the row at `end` was looked at: unchanged or new
    }

    if (count() != before)
        emit countChanged();
}

} // namespace qv::state
