// The catalogue's readers: services, staff, categories and sub-categories.

#include "fuzz_support.h"

#include "core/api/data_list.h"
#include "features/catalog/data/catalog_api.h"
#include "features/catalog/data/catalog_models.h"

// Turns the fuzzer's bytes into one JSON object and reads that same object as four kinds of list
// in turn. No reader's result feeds the next, so their order is free.
QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    const std::optional<boost::json::object> reply = qv::fuzz::objectFrom(data, size);
    // Input that gives no object ends here with 0, which libFuzzer takes as a normal run; -1 would
    // keep the input out of the corpus.
    if (!reply)
        return 0;
    qv::fuzz::expectReaderContract("ServiceItem::fromJson",
                                   [&] { (void)json::dataList<ServiceItem>(*reply, &ServiceItem::fromJson); });
    qv::fuzz::expectReaderContract("CatalogApi::staffFromJson",
                                   [&] { (void)json::dataList<StaffMember>(*reply, &CatalogApi::staffFromJson); });
    qv::fuzz::expectReaderContract("ServiceCategoryItem::fromJson",
                                   [&] { (void)json::dataList<ServiceCategoryItem>(*reply, &ServiceCategoryItem::fromJson); });
    qv::fuzz::expectReaderContract("ServiceSubcategoryItem::fromJson", [&] {
        (void)json::dataList<ServiceSubcategoryItem>(*reply, &ServiceSubcategoryItem::fromJson);
    });
    return 0;
}
