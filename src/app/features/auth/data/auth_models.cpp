/*
 * Turns service replies into plain records, and keeps the session both as display texts and as a
 * cached JSON profile. A sign-in reply passes through the login reader, which hands the nested
 * user and tenant objects to their own readers; branch elements become options whose fields are
 * copied into a session. One table of keys and member pointers drives both writing and reading the
 * profile, so the two directions stay in step. Nothing here changes an existing session: each step
 * returns a new value, and a reading that fails throws before a record is returned.
 */
#include "features/auth/data/auth_models.h"

#include "core/api/json_reader.h"
#include "core/utils/words.h"

namespace qv {

namespace {

// Length in UTF-16 units of the first character, so a surrogate pair is never split.
qsizetype firstCharLength(const QString &text)
{
    // Empty text has no first character, and the zero keeps both callers working: they then return
    // empty text.
    if (text.isEmpty())
        return 0;
    // A character outside the basic plane takes two units, a high surrogate followed by a low one.
    // A lone surrogate counts as one unit.
    return (text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate()) ? 2 : 1;
}

QString firstCharUpper(const QString &text) { return text.left(firstCharLength(text)).toUpper(); }

QString capitalised(const QString &text)
{
    // The rest starts at the length in the source text, because upper-casing can lengthen the
    // first character: "ß" becomes "SS", yet one unit is skipped.
    const qsizetype n = firstCharLength(text);
    return text.left(n).toUpper() + text.mid(n);
}

// A dropped member that must still be a number when present.
void requireNumber(const boost::json::object &json, std::string_view key) { (void)json::real(json, key); }

// A variant holding nullptr reaches QML as null; a default-constructed QVariant would arrive as
// undefined instead.
QVariant optionalValue(const std::optional<QString> &text) { return text ? QVariant(*text) : QVariant::fromValue(nullptr); }

boost::json::value cacheValue(const std::optional<QString> &text)
{
    // None is written as null and empty text as "", so the difference survives a round trip
    // through the cache.
    if (!text)
        return nullptr;
    return json::fromQString(*text);
}

// A text member of a branch element that counts only when present, not null and not empty.
std::optional<QString> locationPart(const boost::json::object &element, std::string_view key)
{
    // Takes the text form rather than requiring a string. Dropping empty parts keeps a stray
    // separator out of the joined location.
    const boost::json::value *v = element.if_contains(key);
    if (!v || v->is_null())
        return std::nullopt;
    QString text = json::textForm(*v);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

ApiTenant ApiTenant::fromJson(const boost::json::object &json)
{
    requireNumber(json, "id");
    (void)json::optionalText(json, "slug");
    ApiTenant tenant;
    tenant.name = json::text(json, "name");
    tenant.plan = json::optionalText(json, "plan");
    tenant.businessType = json::optionalText(json, "business_type");
    tenant.businessTypeLabel = json::optionalText(json, "business_type_label");
    tenant.businessNoun = json::optionalText(json, "business_noun");
    return tenant;
}

ApiUser ApiUser::fromJson(const boost::json::object &json)
{
    requireNumber(json, "id");
    requireNumber(json, "tenant_id");
    ApiUser user;
    user.name = json::text(json, "name");
    user.email = json::text(json, "email");
    if (const boost::json::object *tenant = json::objectIfAny(json, "tenant"))
        user.tenant = ApiTenant::fromJson(*tenant);
    user.roles = json::textForms(json, "roles");
    return user;
}

LoginResult LoginResult::fromData(const boost::json::object &data)
{
    // The same "tenant" member is read twice, first leniently inside the user and then strictly
    // below. With a proper object, both results hold equal tenants.
    const boost::json::object &userJson = json::objectOf(data, "user");
    LoginResult result;
    result.token = json::text(data, "token");
    result.user = ApiUser::fromJson(userJson);
    // Here a "tenant" of the wrong type fails instead of reading as none.
    if (const boost::json::object *tenant = json::optionalObject(userJson, "tenant"))
        result.tenant = ApiTenant::fromJson(*tenant);
    return result;
}

QString SalonOption::name() const { return brand + QLatin1Char(' ') + branch; }

SalonOption SalonOption::fromApi(const boost::json::value &element, const QString &brand)
{
    return fromApi(json::asObject(element, "branch"), brand);
}

SalonOption SalonOption::fromApi(const boost::json::object &element, const QString &brand)
{
    SalonOption option;
    option.id = json::textFormOf(element, "id", QStringLiteral("null"));
    option.brand = brand;
    const boost::json::value *name = element.if_contains("name");
    option.branch = (name && !name->is_null()) ? json::textForm(*name) : QStringLiteral("Branch");
    option.branchShort = option.branch;
    QStringList parts;
    if (auto city = locationPart(element, "city"))
        parts << *city;
    if (auto country = locationPart(element, "country"))
        parts << *country;
    // City comes before country: "Leeds" and "UK" give "Leeds, UK", the city alone gives "Leeds",
    // and neither gives the dash.
    option.location = parts.isEmpty() ? QStringLiteral("—") : parts.join(QStringLiteral(", "));
    option.badge = json::isTrue(element, "is_default") ? QStringLiteral("Main") : QStringLiteral("Branch");
    return option;
}

AuthSession AuthSession::initial()
{
    AuthSession session;
    session.isRestoring = true;
    return session;
}

// Both flags default to false and every optional to none, so a default-constructed value is
// already the signed-out session.
AuthSession AuthSession::signedOut() { return AuthSession(); }

bool AuthSession::hasSalon() const { return salonId && !salonId->isEmpty(); }

bool AuthSession::canManageBilling() const
{
    if (roles.isEmpty())
        return true;
    for (const QString &role : roles) {
        // The whole role is compared, so "Owner" matches but "co-owner" does not.
        const QString lower = role.toLower();
        if (lower == QLatin1String("owner") || lower == QLatin1String("admin"))
            return true;
    }
    return false;
}

QString AuthSession::planLabel() const
{
    // Trimming first makes a plan of blanks count as none.
    const QString trimmed = plan.value_or(QString()).trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("Free Plan");
    const QString label = capitalised(trimmed);
    // Tests only the ending, not a separate word: " pro " becomes "Pro Plan", while "team plan"
    // becomes "Team plan" with nothing added.
    if (label.toLower().endsWith(QLatin1String("plan")))
        return label;
    return label + QStringLiteral(" Plan");
}

QString AuthSession::ownerInitials() const
{
    // Words after the second are ignored: "ana maria lopez" gives "AM", and "ana" alone gives "A".
    const QStringList parts = text::words(ownerName.value_or(QString()));
    if (parts.isEmpty())
        return QStringLiteral("?");
    if (parts.size() == 1)
        return firstCharUpper(parts.at(0));
    return firstCharUpper(parts.at(0)) + firstCharUpper(parts.at(1));
}

QString AuthSession::roleLabel() const
{
    if (roles.isEmpty())
        return QStringLiteral("Team");
    QStringList labels;
    for (const QString &role : roles)
        labels << capitalised(role);
    return labels.join(QStringLiteral(" · "));
}

AuthSession AuthSession::copyWith(std::optional<QString> salonBranch, std::optional<QString> salonBranchShort,
                                  std::optional<QString> salonBrand, std::optional<QString> salonId,
                                  std::optional<QString> salonName) const
{
    // The parameters hide the members of the same names, so the old values come from this copy.
    // None means "keep", which is why a branch field cannot be cleared through this method.
    AuthSession copy = *this;
    if (salonBranch)
        copy.salonBranch = std::move(salonBranch);
    if (salonBranchShort)
        copy.salonBranchShort = std::move(salonBranchShort);
    if (salonBrand)
        copy.salonBrand = std::move(salonBrand);
    if (salonId)
        copy.salonId = std::move(salonId);
    if (salonName)
        copy.salonName = std::move(salonName);
    return copy;
}

AuthSession AuthSession::withSalon(const SalonOption &option) const
{
    // All five arguments are texts, so a swapped pair would still compile; keep them in the order
    // of the parameters. Passing every one leaves nothing of the previous branch behind.
    return copyWith(option.branch, option.branchShort, option.brand, option.id, option.name());
}

namespace {
// The cached profile's members in the order they are written; "roles" (a
// list, not a text) has no member here and goes after "plan".
struct CachedText {
    // Also the lookup name when reading, so after a rename the value in an already stored profile
    // reads as none.
    const char *key;
    // Null marks the roles entry, which both loops handle as a list.
    std::optional<QString> AuthSession::*member;
};
constexpr CachedText cachedTexts[] = {
    {"email", &AuthSession::email},
    {"ownerName", &AuthSession::ownerName},
    {"tenantName", &AuthSession::tenantName},
    {"plan", &AuthSession::plan},
    {"roles", nullptr},
    {"businessType", &AuthSession::businessType},
    {"businessTypeLabel", &AuthSession::businessTypeLabel},
    {"businessNoun", &AuthSession::businessNoun},
    {"salonId", &AuthSession::salonId},
    {"salonName", &AuthSession::salonName},
    {"salonBrand", &AuthSession::salonBrand},
    {"salonBranch", &AuthSession::salonBranch},
    {"salonBranchShort", &AuthSession::salonBranchShort},
};
} // namespace

boost::json::object AuthSession::toCacheJson() const
{
    boost::json::object out;
    for (const CachedText &field : cachedTexts) {
        if (field.member) {
            // A new key is appended to the object, so the table order becomes the output order.
            out[field.key] = cacheValue(this->*field.member);
            continue;
        }
        boost::json::array roleArray;
        for (const QString &role : roles)
            roleArray.emplace_back(json::fromQString(role));
        out[field.key] = std::move(roleArray);
    }
    return out;
}

AuthSession AuthSession::fromCacheJson(const boost::json::object &json)
{
    AuthSession session;
    // The flags are not part of the stored profile but set here, so even an empty object reads as
    // signed in. The caller must first make sure that a profile exists.
    session.isAuthenticated = true;
    session.isRestoring = false;
    // A missing key reads as none, so a profile lacking some fields still loads. Roles that are
    // not an array read as an empty list, whereas a text field of the wrong type throws.
    for (const CachedText &field : cachedTexts) {
        if (field.member)
            session.*field.member = json::optionalText(json, field.key);
        else
            session.roles = json::textForms(json, field.key);
    }
    return session;
}

QVariant AuthSession::qmlEmail() const { return optionalValue(email); }
QVariant AuthSession::qmlOwnerName() const { return optionalValue(ownerName); }
QVariant AuthSession::qmlTenantName() const { return optionalValue(tenantName); }
QVariant AuthSession::qmlPlan() const { return optionalValue(plan); }
QVariant AuthSession::qmlSalonId() const { return optionalValue(salonId); }
QVariant AuthSession::qmlSalonName() const { return optionalValue(salonName); }
QVariant AuthSession::qmlSalonBrand() const { return optionalValue(salonBrand); }
QVariant AuthSession::qmlSalonBranch() const { return optionalValue(salonBranch); }
QVariant AuthSession::qmlSalonBranchShort() const { return optionalValue(salonBranchShort); }

} // namespace qv
