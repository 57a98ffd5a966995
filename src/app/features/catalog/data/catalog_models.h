#pragma once
// The branch's catalogue as the service sends it: services, staff, service
// categories and sub-categories. Read-only values, each read from one element
// of a reply's "data" list by the strict rules of core/api/json_reader.h: a
// member of another JSON type (even one that is then dropped) fails the whole
// list.

#include <boost/json.hpp>

#include <QColor>
#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

namespace qv {

struct ServiceItem {
    QString id;
    QString name;
    QString category = QStringLiteral("General");
    QString durationLabel;
    QString priceFormatted = QStringLiteral("€0");

    bool operator==(const ServiceItem &) const = default;

    // Inactive services are read like the others ("is_active" is not looked at).
    static ServiceItem fromJson(const boost::json::object &json);
};

struct StaffMember {
    QString id;
    QString name;
    QString position = QStringLiteral("Staff");
    QRgb color = 0; // fixed when the element is read (CatalogApi::staffColor)
    int bookingsToday = 0;

    QString initials() const;
    bool operator==(const StaffMember &) const = default;
};

struct ServiceCategoryItem {
    QString name;
    int childrenCount = 0;

    bool operator==(const ServiceCategoryItem &) const = default;

    static ServiceCategoryItem fromJson(const boost::json::object &json);
};

struct ServiceSubcategoryItem {
    QString name;
    std::optional<QString> parentName; // absent when the service sends none (no default)

    bool operator==(const ServiceSubcategoryItem &) const = default;

    static ServiceSubcategoryItem fromJson(const boost::json::object &json);
};

// Colours of service categories, taken from the theme in force at each call.
struct ServicesMock {
    // "Hair", "Beard", "Color" and "Nails" (exactly, case-sensitive) have a
    // palette colour of their own; every other text is muted.
    static QColor categoryColor(const QString &category);
    // The AppColors entry of that colour ("teal", ..., "textMuted"), for views
    // that bind to the palette.
    static QString categoryColorName(const QString &category);
};

} // namespace qv
