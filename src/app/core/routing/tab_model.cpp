/*
 * Serves a tab list fixed at construction as a flat list model. Labels are kept as source texts
 * and translated on every read, so a language change rebuilds nothing: it only announces the label
 * roles and the label list as changed, and views fetch them again through data() and labels().
 */
#include "core/routing/tab_model.h"

#include "core/l10n/translation_service.h"

#include <QCoreApplication>

namespace qv::routing {

TabModel::TabModel(QList<Tab> tabs, QObject *parent) : QAbstractListModel(parent), m_tabs(std::move(tabs))
{
    connect(&Translations::instance(), &Translations::languageChanged, this, &TabModel::retranslate);
}

int TabModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QString TabModel::label(int index) const
{
    // A tab may have no label text at all, so a null pointer gives the same empty string as an
    // index outside the list.
    if (index < 0 || index >= count() || !m_tabs.at(index).look.label)
        return {};
    return QCoreApplication::translate("AppShell", m_tabs.at(index).look.label);
}

QStringList TabModel::labels() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << label(i);
    return out;
}

QVariant TabModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Tab &tab = m_tabs.at(index.row());
    switch (role) {
    case PathRole:
        return tab.path;
    case LabelRole:
    case Qt::DisplayRole:
        return label(index.row());
    case IconRole:
        return tab.look.icon;
    case SelectedIconRole:
        return tab.look.selectedIcon;
    case PagesRole:
        return QVariant::fromValue(tab.pages);
    default:
        return {};
    }
}

QHash<int, QByteArray> TabModel::roleNames() const
{
    return {{PathRole, "path"},
            {LabelRole, "label"},
            {IconRole, "iconName"},
            {SelectedIconRole, "selectedIconName"},
            {PagesRole, "pages"}};
}

void TabModel::retranslate()
{
    // Without tabs the range would end at row -1, which is no valid index for dataChanged; with
    // five tabs it runs from row 0 to row 4.
    if (m_tabs.isEmpty())
        return;
    emit dataChanged(index(0), index(count() - 1), {LabelRole, Qt::DisplayRole});
    emit labelsChanged();
}

} // namespace qv::routing
