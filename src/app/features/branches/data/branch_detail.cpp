/*
 * Reads a branch from JSON and makes the two texts the list shows under its name. The optional
 * members stay optional after reading, and the address line skips both absent and empty ones.
 */
#include "features/branches/data/branch_detail.h"

#include "core/api/json_reader.h"

#include <QCoreApplication>
#include <QStringList>

namespace qv {

QString BranchDetail::addressLine() const
{
    QStringList parts;
    // A missing part leaves no stray separator: "Main St" without a city and with "Spain" gives
    // "Main St · Spain".
    for (const std::optional<QString> *part : {&address, &city, &country})
        if (*part && !(*part)->isEmpty())
            parts << **part;
    return parts.join(QStringLiteral(" · "));
}

QString BranchDetail::subtitle() const
{
    const QString line = addressLine();
    return line.isEmpty() ? QCoreApplication::translate("BranchesScreen", "No address set") : line;
}

BranchDetail BranchDetail::fromJson(const boost::json::object &json)
{
    // The two reads cast to void keep nothing, but still check the type of those members.
    BranchDetail branch;
    // "id" may be any value and is not kept; "is_active" and "is_synthetic" are not looked at.
    branch.name = json::text(json, "name", QStringLiteral("Branch"));
    branch.address = json::optionalText(json, "address");
    branch.city = json::optionalText(json, "city");
    branch.country = json::optionalText(json, "country");
    (void)json::optionalText(json, "postcode");
    branch.phone = json::optionalText(json, "phone");
    branch.email = json::optionalText(json, "email");
    (void)json::optionalText(json, "image_url");
    branch.isDefault = json::isTrue(json, "is_default");
    return branch;
}

} // namespace qv
