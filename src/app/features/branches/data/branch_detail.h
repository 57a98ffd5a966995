#pragma once
// One location of the business as the branches list shows it. Read strictly
// (unlike the branch choice at sign-in, which turns odd values into text): a
// member of another JSON type fails the whole list.

#include <boost/json.hpp>

#include <QString>

#include <optional>

namespace qv {

struct BranchDetail {
    QString name = QStringLiteral("Branch");
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> country;
    std::optional<QString> phone;
    std::optional<QString> email;
    bool isDefault = false; // only the JSON value true

    // The present, non-empty values among address, city and country, joined
    // by " · "; the empty text when there are none (the screen then says so).
    QString addressLine() const;
    // addressLine(), or the localised "No address set".
    QString subtitle() const;

    bool operator==(const BranchDetail &) const = default;

    static BranchDetail fromJson(const boost::json::object &json);
};

} // namespace qv
