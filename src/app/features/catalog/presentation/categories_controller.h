#pragma once
// The categories and sub-categories screens: two read-only lists.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/catalog/data/catalog_models.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qv {

struct CategoryRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    // "sub" for one sub-category, "N subs" for any other number.
    Q_PROPERTY(QString countLabel MEMBER countLabel)
public:
    QString name, countLabel;
    bool operator==(const CategoryRow &) const = default;
};

struct SubcategoryRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    // Empty when the service gave no parent (or an empty one): no second line.
    Q_PROPERTY(QString parentName MEMBER parentName)
public:
    QString name, parentName;
    bool operator==(const SubcategoryRow &) const = default;
};

class CategoriesController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::ProviderWatcher *categories READ categories CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *rows READ rows CONSTANT)

public:
    explicit CategoriesController(QObject *parent = nullptr);

    state::ProviderWatcher *categories() { return &m_categories; }
    state::RowListModel *rows() { return &m_rows; }
    QList<CategoryRow> categoryRows() const { return m_rows.rows(); }

    // The count text of a category with `children` sub-categories, in the
    // language in force.
    static QString countLabel(int children);

protected:
    void start() override;
    void retranslate() override;

private:
    void show(const QList<ServiceCategoryItem> *list);

    state::ProviderWatcher m_categories;
    state::RowModel<CategoryRow> m_rows{[](const CategoryRow &row) { return row.name; }};
    QList<ServiceCategoryItem> m_list;
};

class SubcategoriesController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::ProviderWatcher *subcategories READ subcategories CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *rows READ rows CONSTANT)

public:
    explicit SubcategoriesController(QObject *parent = nullptr);

    state::ProviderWatcher *subcategories() { return &m_subcategories; }
    state::RowListModel *rows() { return &m_rows; }
    QList<SubcategoryRow> subcategoryRows() const { return m_rows.rows(); }

protected:
    void start() override;

private:
    state::ProviderWatcher m_subcategories;
    state::RowModel<SubcategoryRow> m_rows{[](const SubcategoryRow &row) { return row.name; }};
};

} // namespace qv
