#pragma once
// Providers of the catalogue. The four lists belong to the signed-in branch:
// without one they are empty and nothing is requested; a sign-out or another
// branch computes them again. A loaded list is kept until invalidated (the
// screens' Retry and pull to refresh, the session-cache invalidation).

#include "features/auth/data/session_cache.h"
#include "features/catalog/data/catalog_api.h"

#include <memory>

namespace qv {

extern const state::Provider<std::shared_ptr<CatalogApi>> catalogApiProvider;
extern const state::Provider<std::shared_ptr<CategoriesApi>> categoriesApiProvider;

extern const SessionProvider<QList<ServiceItem>> apiServicesProvider;
extern const SessionProvider<QList<StaffMember>> apiStaffProvider;
extern const SessionProvider<QList<ServiceCategoryItem>> serviceCategoriesProvider;
extern const SessionProvider<QList<ServiceSubcategoryItem>> serviceSubcategoriesProvider;

} // namespace qv
