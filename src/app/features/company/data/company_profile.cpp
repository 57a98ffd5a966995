/*
 * Reads a company profile from the blocks of a settings reply and formats its location and plan
 * for display. fromJson() fills optional fields directly, while name and e-mail go through a
 * helper that can turn to the tenant. The two formatting methods work on the stored values and
 * change nothing.
 */
#include "features/company/data/company_profile.h"

#include "core/api/json_reader.h"

#include <QStringList>

namespace qv {

namespace {
bool isPresent(const boost::json::object &o, std::string_view key)
{
    const boost::json::value *v = o.if_contains(key);
    // if_contains gives a null pointer for a missing key, so a missing key and an explicit null
    // both count as absent.
    return v && !v->is_null();
}

// The company's text, else the tenant's, else `fallback`; only the value
// chosen is type-checked.
QString companyOrTenant(const boost::json::object &company, const boost::json::object &tenant, std::string_view key,
                        const QString &fallback)
{
    if (isPresent(company, key))
        return json::text(company, key);
    return json::text(tenant, key, fallback);
}
} // namespace

QString CompanyProfile::locationLine() const
{
    QStringList parts;
    // Pointers avoid copying the optionals. The order is fixed and gaps leave no stray comma:
    // "Leeds", no country and "LS1" give "Leeds, LS1".
    for (const std::optional<QString> *part : {&city, &country, &postcode})
        if (*part && !(*part)->isEmpty())
            parts << **part;
    return parts.join(QStringLiteral(", "));
}

QString CompanyProfile::planName() const
{
    if (!plan || plan->isEmpty())
        return {};
    // The rest keeps its case: "proPlus" becomes "ProPlus". For a single letter mid(1) is empty.
    return plan->left(1).toUpper() + plan->mid(1);
}

CompanyProfile CompanyProfile::fromJson(const boost::json::object &data)
{
    const boost::json::object &company = json::objectOf(data, "company");
    const boost::json::object &tenant = json::objectOf(data, "tenant");
    const boost::json::object &brand = json::objectOf(data, "brand");

    CompanyProfile profile;
    // A null company name with the tenant's "Luna" gives "Luna"; with the name missing in both,
    // "Salon" is used.
    profile.name = companyOrTenant(company, tenant, "name", QStringLiteral("Salon"));
    profile.email = companyOrTenant(company, tenant, "email", QString());
    profile.phone = json::optionalText(company, "phone");
    profile.address = json::optionalText(company, "address");
    profile.city = json::optionalText(company, "city");
    profile.country = json::optionalText(company, "country");
    profile.postcode = json::optionalText(company, "postcode");
    profile.plan = json::optionalText(tenant, "plan");
    (void)json::optionalText(tenant, "slug");
    profile.bookingUrl = json::optionalText(company, "booking_url");
    profile.logoUrl = json::optionalText(brand, "logo_url");
    (void)json::optionalText(brand, "accent_color");
    // "has_logo" is not looked at: a non-empty logo address alone shows a logo.
    return profile;
}

} // namespace qv
