#pragma once
// The catalogue endpoints: "/services" and "/staff" (CatalogApi), the service
// categories and sub-categories (CategoriesApi). Authorised GETs; a reply's
// "data" list becomes the models in reply order, and one malformed element
// fails the whole list.

#include "features/catalog/data/catalog_models.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <array>
#include <memory>

namespace qv {

class ApiClient;

class CatalogApi {
public:
    explicit CatalogApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    QCoro::Task<QList<ServiceItem>> services() const;
    QCoro::Task<QList<StaffMember>> staff() const;

    // One element of a "/staff" reply. "phone" and "email" must be texts (or
    // null or missing) although they are not kept.
    static StaffMember staffFromJson(const boost::json::object &json);
    // The member's colour: the staff palette's entry at idTextHash(id) % 5.
    static QRgb staffColor(const QString &id);
    // The staff palette (teal, blue, purple, orange, 0xFFEC4899). Made once, at
    // its first use, in the theme in force then; it keeps those colours, so
    // members read later match those read before a theme change.
    static const std::array<QRgb, 5> &palette();

private:
    std::shared_ptr<ApiClient> m_client;
};

class CategoriesApi {
public:
    explicit CategoriesApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    QCoro::Task<QList<ServiceCategoryItem>> categories() const;
    QCoro::Task<QList<ServiceSubcategoryItem>> subcategories() const;

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv
