/*
 * Turns two provider lists into rows for QML. In start() a watcher is tied to the provider; it
 * hands the callback a list or null, and the callback replaces all rows of the model. The
 * categories controller also keeps the last list, because its rows hold translated text and must
 * be rebuilt on a language change; sub-category rows hold the service's own text and need no copy.
 */
#include "categories_controller.h"

#include "features/catalog/data/catalog_providers.h"

namespace qv {

CategoriesController::CategoriesController(QObject *parent) : ScreenController(parent) {}

QString CategoriesController::countLabel(int children)
{
    // One child is the bare word; any other count is the number first, in
    // plain digits without grouping.
    if (children == 1)
        return tr("sub");
    return tr("%1 subs").arg(QString::number(children));
}

void CategoriesController::start()
{
    m_categories.watch(
        container(), serviceCategoriesProvider, [this](const QList<ServiceCategoryItem> *list) { show(list); },
        [](const QList<ServiceCategoryItem> &list) { return list.isEmpty(); });
}

// Hands show() the address of the member it assigns to; QList allows this self-assignment, so the
// list survives and the labels are made again.
void CategoriesController::retranslate() { show(&m_list); }

void CategoriesController::show(const QList<ServiceCategoryItem> *list)
{
    // Null counts as an empty list, so old rows are cleared.
    m_list = list ? *list : QList<ServiceCategoryItem>{};
    QList<CategoryRow> rows;
    rows.reserve(m_list.size());
    for (const ServiceCategoryItem &item : std::as_const(m_list))
        rows.append({item.name, countLabel(item.childrenCount)});
    m_rows.setRows(std::move(rows));
}

SubcategoriesController::SubcategoriesController(QObject *parent) : ScreenController(parent) {}

void SubcategoriesController::start()
{
    m_subcategories.watch(
        container(), serviceSubcategoriesProvider,
        [this](const QList<ServiceSubcategoryItem> *list) {
            QList<SubcategoryRow> rows;
            if (list)
                for (const ServiceSubcategoryItem &item : *list)
                    rows.append({item.name, item.parentName.value_or(QString())});
            m_rows.setRows(std::move(rows));
        },
        [](const QList<ServiceSubcategoryItem> &list) { return list.isEmpty(); });
}

} // namespace qv
