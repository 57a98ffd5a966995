/*
 * Builds the two API objects on the shared client and defines the four catalogue lists on top of
 * them. When a list is needed, its compute function runs as a coroutine: it takes the API object
 * from its provider, awaits one request and returns the parsed values. The session reaches the
 * functions as an unnamed argument, because the request itself makes no use of it.
 */
#include "features/catalog/data/catalog_providers.h"

#include "core/api/api_providers.h"

namespace qv {

// A replaced client gives a new CatalogApi, but lists already loaded stay as they are, since their
// functions do not watch this provider.
const state::Provider<std::shared_ptr<CatalogApi>> catalogApiProvider{
    [](state::Ref ref) { return std::make_shared<CatalogApi>(ref.watch(apiClientProvider)); }};

const state::Provider<std::shared_ptr<CategoriesApi>> categoriesApiProvider{
    [](state::Ref ref) { return std::make_shared<CategoriesApi>(ref.watch(apiClientProvider)); }};

namespace {
// The API object is read, not watched: the session alone decides when a list
// is fetched again.
QCoro::Task<QList<ServiceItem>> computeServices(state::AsyncRef<QList<ServiceItem>> ref, AuthSession)
{
    // The local shared_ptr lives in the coroutine frame, so the API object survives the suspension
    // even if the provider lets go of it meanwhile.
    const std::shared_ptr<CatalogApi> api = ref.read(catalogApiProvider);
    co_return co_await api->services();
}

QCoro::Task<QList<StaffMember>> computeStaff(state::AsyncRef<QList<StaffMember>> ref, AuthSession)
{
    const std::shared_ptr<CatalogApi> api = ref.read(catalogApiProvider);
    co_return co_await api->staff();
}

QCoro::Task<QList<ServiceCategoryItem>> computeCategories(state::AsyncRef<QList<ServiceCategoryItem>> ref, AuthSession)
{
    const std::shared_ptr<CategoriesApi> api = ref.read(categoriesApiProvider);
    co_return co_await api->categories();
}

QCoro::Task<QList<ServiceSubcategoryItem>> computeSubcategories(state::AsyncRef<QList<ServiceSubcategoryItem>> ref, AuthSession)
{
    const std::shared_ptr<CategoriesApi> api = ref.read(categoriesApiProvider);
    co_return co_await api->subcategories();
}
} // namespace

// With WhenNotReady::empty a session without a branch gets an empty list and computeServices is
// not run, which is why it holds no check of its own.
const SessionProvider<QList<ServiceItem>> apiServicesProvider{SessionCacheRank::apiServices, WhenNotReady::empty,
                                                              &computeServices};
const SessionProvider<QList<StaffMember>> apiStaffProvider{SessionCacheRank::apiStaff, WhenNotReady::empty, &computeStaff};
const SessionProvider<QList<ServiceCategoryItem>> serviceCategoriesProvider{SessionCacheRank::serviceCategories,
                                                                            WhenNotReady::empty, &computeCategories};
const SessionProvider<QList<ServiceSubcategoryItem>> serviceSubcategoriesProvider{SessionCacheRank::serviceSubcategories,
                                                                                  WhenNotReady::empty, &computeSubcategories};

} // namespace qv
