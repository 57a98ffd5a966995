/*
 * Builds the "More" menu from a fixed table and cuts it down to what a session may open. The table
 * holds untranslated literals; sections() turns them into translated values on each call, and
 * filter() then drops items and emptied sections. The remaining functions derive small texts from
 * the session and tell which routes are opened by going.
 */
#include "features/more/application/more_menu.h"

#include <QCoreApplication>

namespace qv::more {

namespace {
// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and returns the source text.
QString t(const char *text) { return QCoreApplication::translate("MoreMenu", text); }

// One row of the table. The pointers refer to string literals, so nothing here owns or frees them.
struct ItemDef {
    const char *label;
    const char *subtitle; // null: none
    const char *icon;
    // Null is allowed and means no target; filter() drops such an item for every session.
    const char *route;
    bool requiresBilling;
};

// A section with its items in display order. The accent and soft names are passed on as text;
// nothing here looks them up.
struct SectionDef {
    const char *title;
    const char *accent;
    const char *soft;
    QList<ItemDef> items;
};

// Built once, on the first call, and shared by reference afterwards. QT_TRANSLATE_NOOP only marks
// a text for extraction and yields the literal itself, so the table does not depend on the
// language. Routes are not unique: "/integrations" and "/subscription" each occur twice, so a
// route cannot identify an item.
const QList<SectionDef> &definition()
{
    static const QList<SectionDef> defs{
        {QT_TRANSLATE_NOOP("MoreMenu", "Business"),
         "ink",
         "indigoSoft",
         {{QT_TRANSLATE_NOOP("MoreMenu", "Company"), QT_TRANSLATE_NOOP("MoreMenu", "Salon profile, logo & contact"),
           "storefront", "/company", false},
          {QT_TRANSLATE_NOOP("MoreMenu", "Branches"), QT_TRANSLATE_NOOP("MoreMenu", "Locations & opening hours"), "place",
           "/branches", false},
          {QT_TRANSLATE_NOOP("MoreMenu", "Online booking"), QT_TRANSLATE_NOOP("MoreMenu", "Public book page & embed"), "public",
           "/integrations", false}}},
        {QT_TRANSLATE_NOOP("MoreMenu", "Services"),
         "tealDark",
         "tealSoft",
         {{QT_TRANSLATE_NOOP("MoreMenu", "Services"), QT_TRANSLATE_NOOP("MoreMenu", "Prices, duration & staff mapping"),
           "content_cut", "/services", false},
          {QT_TRANSLATE_NOOP("MoreMenu", "Categories"), QT_TRANSLATE_NOOP("MoreMenu", "Hair, beard, nails…"), "layers",
           "/categories", false},
          {QT_TRANSLATE_NOOP("MoreMenu", "Sub-categories"), QT_TRANSLATE_NOOP("MoreMenu", "Organise your menu"), "sell",
           "/subcategories", false}}},
        {QT_TRANSLATE_NOOP("MoreMenu", "Team & clients"),
         "purple",
         "purpleSoft",
         {{QT_TRANSLATE_NOOP("MoreMenu", "Staff"), QT_TRANSLATE_NOOP("MoreMenu", "Team, schedules & commissions"), "badge",
           "/staff", false},
          {QT_TRANSLATE_NOOP("MoreMenu", "Clients"), QT_TRANSLATE_NOOP("MoreMenu", "Client book & history"), "group",
           "/customers", false},
          {QT_TRANSLATE_NOOP("MoreMenu", "Reviews"), QT_TRANSLATE_NOOP("MoreMenu", "Ratings from your clients"), "star_outline",
           "/reviews", false}}},
        {QT_TRANSLATE_NOOP("MoreMenu", "Reports"),
         "blue",
         "blueSoft",
         {{QT_TRANSLATE_NOOP("MoreMenu", "Daily report"), QT_TRANSLATE_NOOP("MoreMenu", "Today’s performance"), "today",
           "/reports/daily", false},
          {QT_TRANSLATE_NOOP("MoreMenu", "Overall report"), QT_TRANSLATE_NOOP("MoreMenu", "Revenue & growth"), "auto_graph",
           "/reports/overall", false}}},
        {QT_TRANSLATE_NOOP("MoreMenu", "Integrations"),
         "teal",
         "tealSoft",
         {{QT_TRANSLATE_NOOP("MoreMenu", "Integrations"), QT_TRANSLATE_NOOP("MoreMenu", "WhatsApp, Google, embed & QR"),
           "extension", "/integrations", false}}},
        {QT_TRANSLATE_NOOP("MoreMenu", "Website"),
         "ink",
         "indigoSoft",
         {{QT_TRANSLATE_NOOP("MoreMenu", "Inquiries"), QT_TRANSLATE_NOOP("MoreMenu", "Messages from your site"), "mail",
           "/inquiries", false}}},
        {QT_TRANSLATE_NOOP("MoreMenu", "Account"),
         "ink",
         "muted",
         {{QT_TRANSLATE_NOOP("MoreMenu", "Settings"), QT_TRANSLATE_NOOP("MoreMenu", "Brand, payments & preferences"),
           "settings", "/settings", false},
          {QT_TRANSLATE_NOOP("MoreMenu", "Appearance"), QT_TRANSLATE_NOOP("MoreMenu", "Theme and text size"), "palette",
           "/settings/appearance", false},
          {QT_TRANSLATE_NOOP("MoreMenu", "Subscription"), QT_TRANSLATE_NOOP("MoreMenu", "Plan & renewals"), "workspace_premium",
           "/subscription", true},
          {QT_TRANSLATE_NOOP("MoreMenu", "Invoices"), nullptr, "request_quote", "/subscription", true},
          {QT_TRANSLATE_NOOP("MoreMenu", "Notifications"), nullptr, "notifications", "/notifications", false}}},
    };
    return defs;
}

// Makes an absent text and one of only white space the same empty string, so callers need a single
// test.
QString trimmedOrEmpty(const std::optional<QString> &text) { return text ? text->trimmed() : QString(); }
} // namespace

// Translates anew on every call, so a list fetched after a language change carries the new texts,
// while one fetched earlier keeps the old.
QList<MoreMenuSection> MoreMenu::sections()
{
    QList<MoreMenuSection> out;
    for (const SectionDef &def : definition()) {
        MoreMenuSection section{t(def.title), QString::fromLatin1(def.accent), QString::fromLatin1(def.soft), {}};
        for (const ItemDef &item : def.items) {
            // The values are positional and must follow the field order of MoreMenuItem. A null
            // subtitle or route becomes an empty optional and is never passed on as a null
            // pointer.
            section.items.append(MoreMenuItem{
                t(item.label), item.subtitle ? std::optional<QString>(t(item.subtitle)) : std::nullopt,
                QString::fromLatin1(item.icon),
                item.route ? std::optional<QString>(QString::fromLatin1(item.route)) : std::nullopt, item.requiresBilling});
        }
        out.append(std::move(section));
    }
    return out;
}

// Takes the list by value, so it can move the sections it keeps into the result without touching
// the caller's list.
QList<MoreMenuSection> MoreMenu::filter(QList<MoreMenuSection> sections, const AuthSession &session)
{
    const bool billing = session.canManageBilling();
    QList<MoreMenuSection> out;
    for (MoreMenuSection &section : sections) {
        QList<MoreMenuItem> kept;
        for (const MoreMenuItem &item : std::as_const(section.items)) {
            // An item needs a route and, where marked, the billing right. Without that right the
            // Account section shrinks from five items to three: Settings, Appearance and
            // Notifications.
            if (item.route && (!item.requiresBilling || billing))
                kept.append(item);
        }
        // A title with nothing under it is left out. In the table above each section has an item
        // without the billing mark, so this matters only for other lists.
        if (kept.isEmpty())
            continue;
        section.items = std::move(kept);
        out.append(std::move(section));
    }
    return out;
}

QList<MoreMenuSection> MoreMenu::sectionsFor(const AuthSession &session) { return filter(sections(), session); }

// Compares the whole route: "/customers" matches, "/customers/12" does not.
bool opensByGoing(const QString &route) { return route == QLatin1String("/customers") || route == QLatin1String("/bookings"); }

QString placeLine(const AuthSession &session)
{
    const QString brand = trimmedOrEmpty(session.salonBrand);
    const QString branch = trimmedOrEmpty(session.salonBranch);
    // Joins the two only when both have text and differ: "Lume" and "North" give "Lume · North".
    // With "Lume" twice, or one of them blank, the line falls through to the salon's name, then
    // the tenant's, then a fixed text.
    if (!brand.isEmpty() && !branch.isEmpty() && brand != branch)
        return brand + QStringLiteral(" · ") + branch;
    if (session.salonName)
        return *session.salonName;
    if (session.tenantName)
        return *session.tenantName;
    return QStringLiteral("Your salon");
}

// The plan's own label is asked for only when a plan is set; otherwise the fixed text stands in.
QString ownerPlanLabel(const AuthSession &session) { return session.plan ? session.planLabel() : QStringLiteral("Pro Plan"); }

} // namespace qv::more
