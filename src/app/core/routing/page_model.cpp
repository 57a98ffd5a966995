/*
 * Shows one stack of pages to the views as a list and turns each new stack into the smallest tail
 * change. apply() compares keys from the bottom up, updates the rows that stay, then removes and
 * inserts above them, so a kept screen is not rebuilt. Rows are told apart by key alone; the other
 * fields only decide whether dataChanged is sent.
 */
#include "core/routing/page_model.h"

namespace qv::routing {

PageModel::PageModel(QObject *parent) : QAbstractListModel(parent) {}

int PageModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant PageModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PageRow &row = m_rows.at(index.row());
    switch (role) {
    case KeyRole:
        // A JavaScript number holds keys exactly up to 2^53.
        return double(row.key);
    case ScreenRole:
        return row.screen;
    case ArgumentsRole:
        return row.arguments;
    case FramedRole:
        return row.framed;
    case LocationRole:
    case Qt::DisplayRole:
        return row.location;
    default:
        return {};
    }
}

QHash<int, QByteArray> PageModel::roleNames() const
{
    return {{KeyRole, "key"},
            {ScreenRole, "screen"},
            {ArgumentsRole, "arguments"},
            {FramedRole, "framed"},
            {LocationRole, "location"}};
}

void PageModel::apply(QList<PageRow> rows)
{
    const int before = count();
    qsizetype kept = 0;
    // Stops at the first differing key: 1, 2, 3 against 1, 2, 4 keeps two rows, removes one and
    // inserts one.
    while (kept < m_rows.size() && kept < rows.size() && m_rows.at(kept).key == rows.at(kept).key)
        ++kept;
    for (qsizetype i = 0; i < kept; ++i) {
        if (m_rows.at(i) == rows.at(i))
            continue;
        // Stored before the signal, because views read the new data while handling it.
        m_rows[i] = rows.at(i);
        const QModelIndex changed = index(int(i));
        emit dataChanged(changed, changed);
    }
    if (m_rows.size() > kept) {
        beginRemoveRows({}, int(kept), int(m_rows.size() - 1));
        m_rows.resize(kept);
        endRemoveRows();
    }
    if (rows.size() > kept) {
        beginInsertRows({}, int(kept), int(rows.size() - 1));
        m_rows.append(rows.mid(kept));
        endInsertRows();
    }
    // Swapping the top page leaves the count as it was, so nothing is sent then.
    if (count() != before)
        emit countChanged();
}

} // namespace qv::routing
