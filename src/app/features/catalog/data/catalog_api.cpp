/*
 * Fetches the catalogue lists through ApiClient and turns each reply into models. Every endpoint
 * is a coroutine that awaits its GET, then hands the reply and an element reader to
 * json::dataList. Services and categories use their models' own readers; staff use the one here,
 * because a member's colour is worked out from the id and the palette rather than read from the
 * reply.
 */
#include "features/catalog/data/catalog_api.h"

#include "core/api/api_client.h"
#include "core/api/data_list.h"
#include "core/theme/app_colors.h"
#include "core/utils/avatar_rules.h"

namespace qv {

QCoro::Task<QList<ServiceItem>> CatalogApi::services() const
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/services"));
    co_return json::dataList<ServiceItem>(reply, &ServiceItem::fromJson);
}

QCoro::Task<QList<StaffMember>> CatalogApi::staff() const
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/staff"));
    co_return json::dataList<StaffMember>(reply, &CatalogApi::staffFromJson);
}

const std::array<QRgb, 5> &CatalogApi::palette()
{
    using theme::AppColors;
    // Storing plain QRgb values is what detaches the palette from later theme changes.
    static const std::array<QRgb, 5> colors{AppColors::teal().rgba(), AppColors::blue().rgba(), AppColors::purple().rgba(),
                                            AppColors::orange().rgba(), 0xFFEC4899u};
    return colors;
}

// A hash of 12 picks entry 2, purple. Reordering or resizing the palette would recolour existing
// members.
QRgb CatalogApi::staffColor(const QString &id) { return palette()[idTextHash(id) % palette().size()]; }

StaffMember CatalogApi::staffFromJson(const boost::json::object &json)
{
    StaffMember member;
    member.id = json::textFormOf(json, "id");
    member.name = json::text(json, "name");
    member.position = json::text(json, "position", QStringLiteral("Staff"));
    (void)json::optionalText(json, "phone");
    (void)json::optionalText(json, "email");
    member.bookingsToday = json::count(json, "bookings_today");
    // Must come after the id is read; an unset id would give every member the same colour.
    member.color = staffColor(member.id);
    return member;
}

QCoro::Task<QList<ServiceCategoryItem>> CategoriesApi::categories() const
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/service-categories"));
    co_return json::dataList<ServiceCategoryItem>(reply, &ServiceCategoryItem::fromJson);
}

QCoro::Task<QList<ServiceSubcategoryItem>> CategoriesApi::subcategories() const
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/service-categories/subcategories"));
    co_return json::dataList<ServiceSubcategoryItem>(reply, &ServiceSubcategoryItem::fromJson);
}

} // namespace qv
