#pragma once
// The shell's tabs as the rail and the bottom bar repeat them: a row per tab
// in tab order, with its path, label (in the language in force), icon names
// (iconName outlined while not selected, selectedIconName filled) and the
// page model of its stack (pages). Built from the route table's tab roots.

#include "core/routing/page_model.h"
#include "core/routing/route_table.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace qv::routing {

class TabModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tab model belongs to the router")
    Q_PROPERTY(int count READ count CONSTANT)
    // Every label, in tab order (for measuring them all at once).
    Q_PROPERTY(QStringList labels READ labels NOTIFY labelsChanged)

public:
    enum Role {
        PathRole = Qt::UserRole + 1,
        LabelRole,
        IconRole,
        SelectedIconRole,
        PagesRole,
    };
    Q_ENUM(Role)

    struct Tab {
        QString path;
        TabLook look;
        PageModel *pages = nullptr;
    };

    explicit TabModel(QList<Tab> tabs, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_tabs.size()); }
    QStringList labels() const;
    // The label of tab `index` in the language in force; empty for none.
    QString label(int index) const;

signals:
    void labelsChanged();

private:
    void retranslate();

    QList<Tab> m_tabs;
};

} // namespace qv::routing
