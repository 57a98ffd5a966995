/*
 * Reads services, categories and sub-categories from reply objects, and gives a service category
 * its theme colour. Each reader fills a fresh model and returns it by value, so json::dataList can
 * call it once per element. The colour is found in two steps, from category to colour name and
 * from there to the theme's shade.
 */
#include "features/catalog/data/catalog_models.h"

#include "core/api/json_reader.h"
#include "core/theme/app_colors.h"
#include "core/utils/avatar_rules.h"

namespace qv {

ServiceItem ServiceItem::fromJson(const boost::json::object &json)
{
    ServiceItem item;
    item.id = json::textFormOf(json, "id");
    item.name = json::text(json, "name");
    item.category = json::text(json, "category", QStringLiteral("General"));
    item.durationLabel = json::text(json, "duration_label");
    item.priceFormatted = json::text(json, "price_formatted", QStringLiteral("€0"));
    return item;
}

QString StaffMember::initials() const { return nameInitials(name); }

ServiceCategoryItem ServiceCategoryItem::fromJson(const boost::json::object &json)
{
    ServiceCategoryItem item;
    // "id" may be any value and is not kept.
    item.name = json::text(json, "name");
    item.childrenCount = json::count(json, "children_count");
    return item;
}

ServiceSubcategoryItem ServiceSubcategoryItem::fromJson(const boost::json::object &json)
{
    ServiceSubcategoryItem item;
    // "id" and "parent_id" may be any value and are not kept.
    item.name = json::text(json, "name");
    // Unlike the name, the parent's name may be null or missing.
    item.parentName = json::optionalText(json, "parent_name");
    return item;
}

// The match is exact and case-sensitive, so "hair" is textMuted, as is "General", the default
// category a service gets above.
QString ServicesMock::categoryColorName(const QString &category)
{
    if (category == QLatin1String("Hair"))
        return QStringLiteral("teal");
    if (category == QLatin1String("Beard"))
        return QStringLiteral("blue");
    if (category == QLatin1String("Color"))
        return QStringLiteral("purple");
    if (category == QLatin1String("Nails"))
        return QStringLiteral("orange");
    return QStringLiteral("textMuted");
}

// "Beard" gives "blue", then AppColors::blue(). The shade is asked for on each call, not stored as
// in the staff palette. A colour name added to categoryColorName needs a branch here too, or it
// ends as textMuted.
QColor ServicesMock::categoryColor(const QString &category)
{
    using namespace theme;
    const QString name = categoryColorName(category);
    if (name == QLatin1String("teal"))
        return AppColors::teal();
    if (name == QLatin1String("blue"))
        return AppColors::blue();
    if (name == QLatin1String("purple"))
        return AppColors::purple();
    if (name == QLatin1String("orange"))
        return AppColors::orange();
    return AppColors::textMuted();
}

} // namespace qv
