#pragma once
// The business's profile as the company screen shows it, read from the
// "/settings" reply's "company", "tenant" and "brand" blocks. The name and the
// e-mail fall back from the company to the tenant only when the company's
// value is missing or null (an empty name stays empty).

#include <boost/json.hpp>

#include <QString>

#include <optional>

namespace qv {

struct CompanyProfile {
    QString name = QStringLiteral("Salon");
    QString email;
    std::optional<QString> phone;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> country;
    std::optional<QString> postcode;
    std::optional<QString> plan;
    std::optional<QString> bookingUrl;
    std::optional<QString> logoUrl;

    // The present, non-empty values among city, country and postcode, joined
    // by ", "; the empty text when there are none.
    QString locationLine() const;
    // The plan with only its first character upper-cased (nothing trimmed);
    // the empty text when there is no plan or it is empty.
    QString planName() const;

    bool operator==(const CompanyProfile &) const = default;

    // Reads the "data" member of a "/settings" reply.
    static CompanyProfile fromJson(const boost::json::object &data);
};

} // namespace qv
