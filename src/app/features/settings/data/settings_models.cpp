/*
 * Reads the settings blocks and the invoices into structs, and maps each SettingsSwitch to its
 * place in a change body and to its field. The block and key names in settingsChangeBody() have to
 * match those AppSettings::fromJson reads, or a change would not show in the reply. A new switch
 * therefore needs a line in the reader and a case in both functions below it.
 */
#include "features/settings/data/settings_models.h"

#include "core/api/json_reader.h"

namespace qv::settings {

namespace {
// Only the JSON value false gives false; a missing key, null or any other value gives true.
bool trueUnlessFalse(const boost::json::object &o, std::string_view key)
{
    // The type is tested before get_bool(), which requires a bool. The string "false" and the
    // number 0 therefore give true.
    const boost::json::value *v = o.if_contains(key);
    return !(v && v->is_bool() && !v->get_bool());
}
} // namespace

AppSettings AppSettings::fromJson(const boost::json::object &data)
{
    const boost::json::object &booking = json::objectOf(data, "booking");
    const boost::json::object &messaging = json::objectOf(data, "messaging");
    const boost::json::object &brand = json::objectOf(data, "brand");
    const boost::json::object &payments = json::objectOf(data, "payments");
    const boost::json::object &tenant = json::objectOf(data, "tenant");

    AppSettings s;
    // The defaults differ on purpose of the reader: an empty "data" gives both booking switches
    // on, but reminders, SMS fallback and logo off.
    s.onlineBooking = trueUnlessFalse(booking, "online_booking");
    s.emailConfirmations = trueUnlessFalse(booking, "email_confirmations");
    s.whatsappReminders = json::isTrue(messaging, "whatsapp_reminders");
    s.smsFallback = json::isTrue(messaging, "sms_fallback");
    s.accentColor = json::optionalText(brand, "accent_color");
    s.hasLogo = json::isTrue(brand, "has_logo");
    // A 12.9 becomes 12 here, while the VAT rate below keeps its fraction.
    s.depositPercent = json::count(payments, "deposit_percent", 0);
    s.vatRate = json::real(payments, "vat_rate", 0.0);
    s.currency = json::text(payments, "currency", QStringLiteral("EUR"));
    s.plan = json::optionalText(tenant, "plan");
    return s;
}

BillingInvoice BillingInvoice::fromJson(const boost::json::object &o)
{
    BillingInvoice invoice;
    invoice.invoiceNumber = json::text(o, "invoice_number", QStringLiteral("—"));
    invoice.amountFormatted = json::text(o, "amount_formatted", QStringLiteral("€0"));
    invoice.status = json::text(o, "status");
    invoice.issueLabel = json::text(o, "issue_label");
    return invoice;
}

boost::json::object settingsChangeBody(SettingsSwitch which, bool value)
{
    // The starting values are those of onlineBooking, whose case only breaks. An enumerator
    // without its own case would send this body too, and so change online booking.
    const char *block = "booking";
    const char *key = "online_booking";
    switch (which) {
    case SettingsSwitch::onlineBooking:
        break;
    case SettingsSwitch::emailConfirmations:
        key = "email_confirmations";
        break;
    case SettingsSwitch::whatsappReminders:
        block = "messaging";
        key = "whatsapp_reminders";
        break;
    case SettingsSwitch::smsFallback:
        block = "messaging";
        key = "sms_fallback";
        break;
    }
    // Only the one key is sent: smsFallback with true gives {"messaging": {"sms_fallback": true}}.
    return boost::json::object{{block, boost::json::object{{key, value}}}};
}

bool switchValue(const AppSettings &settings, SettingsSwitch which)
{
    // Without a default label, compilers can warn about an enumerator that has no case; the return
    // after the switch serves only values outside the enumerators.
    switch (which) {
    case SettingsSwitch::onlineBooking:
        return settings.onlineBooking;
    case SettingsSwitch::emailConfirmations:
        return settings.emailConfirmations;
    case SettingsSwitch::whatsappReminders:
        return settings.whatsappReminders;
    case SettingsSwitch::smsFallback:
        return settings.smsFallback;
    }
    return false;
}

} // namespace qv::settings
