// The fake service's catalogue endpoints: services, staff, service categories
// and sub-categories, answered from the seed. Every member a reader checks is
// sent, so a test can put a wrong kind into any of them with an edit script.

#include "core/api/json_reader.h"
#include "fake_service.h"

namespace qv::test {

namespace {

// Answers four read-only lists from the seed: services, staff, top-level categories and
// sub-categories. Each handler walks the matching seed list in its stored order, turns the records
// into JSON objects and wraps the array in "data" through listReply(). Categories form a tree by
// parentId, where 0 marks the top level; topCategory() climbs it for services, and the two
// category routes split the list on the same test. Nothing here changes the seed.
boost::json::string js(const QString &s) { return json::fromQString(s); }
boost::json::value jsOrNull(const QString &s)
{
    if (s.isEmpty())
        return nullptr;
    return js(s);
}

// Spaced units, unlike the appointment labels: 45 gives "45 min", 60 gives "1 h" and 90 gives "1 h
// 30 min".
QString durationLabel(int minutes)
{
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    if (minutes % 60 == 0)
        return QStringLiteral("%1 h").arg(minutes / 60);
    return QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

// The top-level category a service belongs to (its own when it has no sub-category).
const SeedCategory *topCategory(const FakeSeed &seed, int categoryId)
{
    const SeedCategory *c = seed.category(categoryId);
    // Climbs until parentId is 0. An unknown id, at the start or on the way up, ends the loop with
    // null; the parent links must not form a circle, or it would not end.
    while (c && c->parentId != 0)
        c = seed.category(c->parentId);
    return c;
}

boost::json::object serviceJson(const FakeSeed &seed, const SeedService &s)
{
    // Comparing the two pointers tells whether the service sits directly in a top-level category.
    // If it does, "subcategory" is null; if it sits lower, "category" names the top and
    // "subcategory" its own category.
    const SeedCategory *top = topCategory(seed, s.categoryId);
    const SeedCategory *own = seed.category(s.categoryId);
    // The price goes out twice, as a number in whole currency units and as text: 4550 cents become
    // 45.5 in "price".
    return boost::json::object{
        {"id", s.id},
        {"name", js(s.name)},
        {"description", jsOrNull(s.description)},
        {"category", top ? boost::json::value(js(top->name)) : boost::json::value(nullptr)},
        {"subcategory", own && own != top ? boost::json::value(js(own->name)) : boost::json::value(nullptr)},
        {"duration_minutes", s.durationMinutes},
        {"duration_label", js(durationLabel(s.durationMinutes))},
        {"price", double(s.priceCents) / 100.0},
        {"price_formatted", js(FakeSeed::money(s.priceCents))},
        {"is_active", s.active}};
}

// Passing today as both ends asks for that single day. Cancelled bookings are left out, while
// completed and missed ones still count.
int bookingsToday(const FakeSeed &seed, int staffId)
{
    const QDate today = seed.now.date();
    int n = 0;
    for (const SeedBooking *b : seed.bookingsBetween(today, today))
        if (b->staffId == staffId && b->status != bookingStatus::cancelled)
            ++n;
    return n;
}

boost::json::object staffJson(const FakeSeed &seed, const SeedStaff &s)
{
    return boost::json::object{{"id", s.id},
                               {"name", js(s.name)},
                               {"position", js(s.role)},
                               {"email", jsOrNull(s.email)},
                               {"phone", jsOrNull(s.phone)},
                               {"bookings_today", bookingsToday(seed, s.id)},
                               {"is_active", s.active}};
}

FakeResponse listReply(boost::json::array data) { return FakeResponse::json(boost::json::object{{"data", std::move(data)}}); }

} // namespace

// Installs the four routes; their handlers hold a plain pointer to the service, which must be
// alive when they run.
void registerCatalogEndpoints(FakeService &service)
{
    FakeService *svc = &service;
    service.route("GET", QStringLiteral("/services"), [svc](const RecordedRequest &, const QStringList &) {
        boost::json::array data;
        for (const SeedService &s : svc->seed().services)
            data.emplace_back(serviceJson(svc->seed(), s));
        return listReply(std::move(data));
    });

    service.route("GET", QStringLiteral("/staff"), [svc](const RecordedRequest &, const QStringList &) {
        boost::json::array data;
        for (const SeedStaff &s : svc->seed().staff)
            data.emplace_back(staffJson(svc->seed(), s));
        return listReply(std::move(data));
    });

    service.route("GET", QStringLiteral("/service-categories"), [svc](const RecordedRequest &, const QStringList &) {
        const FakeSeed &seed = svc->seed();
        boost::json::array data;
        for (const SeedCategory &c : seed.categories) {
            if (c.parentId != 0)
                continue;
            // Counts direct children by a second pass over the same list, so a category without
            // any reports 0.
            int children = 0;
            for (const SeedCategory &child : seed.categories)
                children += child.parentId == c.id ? 1 : 0;
            data.emplace_back(boost::json::object{{"id", c.id}, {"name", js(c.name)}, {"children_count", children}});
        }
        return listReply(std::move(data));
    });

    service.route("GET", QStringLiteral("/service-categories/subcategories"),
                  [svc](const RecordedRequest &, const QStringList &) {
                      const FakeSeed &seed = svc->seed();
                      boost::json::array data;
                      for (const SeedCategory &c : seed.categories) {
                          if (c.parentId == 0)
                              continue;
                          // The parent may be missing from the seed; its id is still sent, with a
                          // null name.
                          const SeedCategory *parent = seed.category(c.parentId);
                          data.emplace_back(boost::json::object{
                              {"id", c.id},
                              {"parent_id", c.parentId},
                              {"name", js(c.name)},
                              {"parent_name", parent ? boost::json::value(js(parent->name)) : boost::json::value(nullptr)}});
                      }
                      return listReply(std::move(data));
                  });
}

} // namespace qv::test
