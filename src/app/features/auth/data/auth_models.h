#pragma once
// The session's data: the records the sign-in and profile replies are read
// into, the one immutable session value, and a branch the user can choose.
//
// Reading is strict (core/api/json_reader.h): a text member takes a JSON
// string, missing or null takes the default, and any other JSON type fails the
// whole reading with TypeError.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <boost/json.hpp>

#include <optional>

namespace qv {

// The tenant name used when the service names none.
inline const QString fallbackTenantName = QStringLiteral("Quilvane");

struct ApiTenant {
    QString name;
    std::optional<QString> plan;
    std::optional<QString> businessType;
    std::optional<QString> businessTypeLabel;
    std::optional<QString> businessNoun;

    // "id" must be a number and "slug" a text when present; neither is kept.
    static ApiTenant fromJson(const boost::json::object &json);
    bool operator==(const ApiTenant &) const = default;
};

struct ApiUser {
    QString name;
    QString email;
    // None also when "tenant" is not an object.
    std::optional<ApiTenant> tenant;
    // The text form of each element when "roles" is an array, else empty.
    QStringList roles;

    // "id" and "tenant_id" must be numbers when present; neither is kept.
    static ApiUser fromJson(const boost::json::object &json);
    bool operator==(const ApiUser &) const = default;
};

struct LoginResult {
    QString token;
    ApiUser user;
    std::optional<ApiTenant> tenant;

    // From the sign-in reply's "data" object. Missing or null "user" reads as
    // an empty object, "token" as the empty text and "tenant" as none; any
    // other JSON type in these members fails with TypeError.
    static LoginResult fromData(const boost::json::object &data);
};

// One branch the user can choose.
class SalonOption {
    Q_GADGET
    QML_VALUE_TYPE(salonOption)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString brand MEMBER brand CONSTANT)
    Q_PROPERTY(QString branch MEMBER branch CONSTANT)
    Q_PROPERTY(QString branchShort MEMBER branchShort CONSTANT)
    Q_PROPERTY(QString location MEMBER location CONSTANT)
    Q_PROPERTY(QString badge MEMBER badge CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    QString id;
    QString brand;
    QString branch;
    QString branchShort;
    QString location;
    QString badge;

    // `brand` + " " + `branch`.
    QString name() const;

    // One element of the "/branches" reply; an element that is not an object
    // fails with TypeError.
    static SalonOption fromApi(const boost::json::value &element, const QString &brand);
    static SalonOption fromApi(const boost::json::object &element, const QString &brand);

    bool operator==(const SalonOption &) const = default;
};

// Who is signed in, for which business, at which branch. Immutable: the
// session holder replaces it as a whole.
class AuthSession {
    Q_GADGET
    QML_VALUE_TYPE(authSession)
    Q_PROPERTY(bool isAuthenticated MEMBER isAuthenticated CONSTANT)
    Q_PROPERTY(bool isRestoring MEMBER isRestoring CONSTANT)
    // Texts that may be absent read as null in QML.
    Q_PROPERTY(QVariant email READ qmlEmail CONSTANT)
    Q_PROPERTY(QVariant ownerName READ qmlOwnerName CONSTANT)
    Q_PROPERTY(QVariant tenantName READ qmlTenantName CONSTANT)
    Q_PROPERTY(QVariant plan READ qmlPlan CONSTANT)
    Q_PROPERTY(QStringList roles MEMBER roles CONSTANT)
    Q_PROPERTY(QVariant salonId READ qmlSalonId CONSTANT)
    Q_PROPERTY(QVariant salonName READ qmlSalonName CONSTANT)
    Q_PROPERTY(QVariant salonBrand READ qmlSalonBrand CONSTANT)
    Q_PROPERTY(QVariant salonBranch READ qmlSalonBranch CONSTANT)
    Q_PROPERTY(QVariant salonBranchShort READ qmlSalonBranchShort CONSTANT)
    Q_PROPERTY(bool hasSalon READ hasSalon CONSTANT)
    Q_PROPERTY(bool canManageBilling READ canManageBilling CONSTANT)
    Q_PROPERTY(QString planLabel READ planLabel CONSTANT)
    Q_PROPERTY(QString ownerInitials READ ownerInitials CONSTANT)
    Q_PROPERTY(QString roleLabel READ roleLabel CONSTANT)

public:
    bool isAuthenticated = false;
    bool isRestoring = false;
    std::optional<QString> email;
    std::optional<QString> ownerName;
    std::optional<QString> tenantName;
    std::optional<QString> plan;
    QStringList roles;
    std::optional<QString> businessType;
    std::optional<QString> businessTypeLabel;
    std::optional<QString> businessNoun;
    std::optional<QString> salonId;
    std::optional<QString> salonName;
    std::optional<QString> salonBrand;
    std::optional<QString> salonBranch;
    std::optional<QString> salonBranchShort;

    // Not signed in, restoring.
    static AuthSession initial();
    // Not signed in, not restoring.
    static AuthSession signedOut();

    // `salonId` present and not empty.
    bool hasSalon() const;
    // Any role equal to "owner" or "admin" ignoring case, or no roles at all.
    bool canManageBilling() const;
    // "Free Plan" for no plan; else the plan with its first letter upper-cased,
    // followed by " Plan" unless it already ends with "plan" (any case).
    QString planLabel() const;
    // "?" for no name; else the first letters of the first two words, upper-cased.
    QString ownerInitials() const;
    // "Team" for no roles; else each role with its first letter upper-cased, joined with " · ".
    QString roleLabel() const;

    // A copy with the branch fields replaced where given; the rest is kept.
    AuthSession copyWith(std::optional<QString> salonBranch = std::nullopt,
                         std::optional<QString> salonBranchShort = std::nullopt,
                         std::optional<QString> salonBrand = std::nullopt, std::optional<QString> salonId = std::nullopt,
                         std::optional<QString> salonName = std::nullopt) const;
    // The chosen branch's five fields taken from `option`.
    AuthSession withSalon(const SalonOption &option) const;

    // The thirteen stored fields in their fixed order (null for none).
    boost::json::object toCacheJson() const;
    // Read back as signed in and not restoring. A field of another JSON type
    // than text fails with TypeError.
    static AuthSession fromCacheJson(const boost::json::object &json);

    bool operator==(const AuthSession &) const = default;

private:
    QVariant qmlEmail() const;
    QVariant qmlOwnerName() const;
    QVariant qmlTenantName() const;
    QVariant qmlPlan() const;
    QVariant qmlSalonId() const;
    QVariant qmlSalonName() const;
    QVariant qmlSalonBrand() const;
    QVariant qmlSalonBranch() const;
    QVariant qmlSalonBranchShort() const;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::AuthSession)
Q_DECLARE_METATYPE(qv::SalonOption)
