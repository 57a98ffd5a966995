#pragma once
// The business settings of the chosen branch and the account's billing, as
// read from "/settings" and "/billing". Every reply is read strictly: a block
// must be an object (or null/missing: empty), a text a JSON string, and a
// value of another type fails the whole read with TypeError.
//
// (In namespace qv::settings: qv::AppSettings is the service configuration.)

#include <boost/json.hpp>

#include <QList>
#include <QString>

#include <optional>

namespace qv::settings {

struct AppSettings {
    bool onlineBooking = true; // "booking" → "online_booking", true unless false
    bool emailConfirmations = true; // "booking" → "email_confirmations", true unless false
    bool whatsappReminders = false; // "messaging" → "whatsapp_reminders", only true
    bool smsFallback = false; // "messaging" → "sms_fallback", only true
    std::optional<QString> accentColor; // "brand" → "accent_color"
    bool hasLogo = false; // "brand" → "has_logo", only true
    int depositPercent = 0; // "payments" → "deposit_percent", truncated toward zero
    double vatRate = 0.0; // "payments" → "vat_rate"
    QString currency = QStringLiteral("EUR");
    std::optional<QString> plan; // "tenant" → "plan"

    // From the "data" member of a "/settings" reply (GET or PATCH).
    static AppSettings fromJson(const boost::json::object &data);
    bool operator==(const AppSettings &) const = default;
};

struct BillingInvoice {
    QString invoiceNumber = QStringLiteral("—");
    QString amountFormatted = QStringLiteral("€0");
    QString status;
    QString issueLabel;

    static BillingInvoice fromJson(const boost::json::object &o);
    bool operator==(const BillingInvoice &) const = default;
};

struct BillingInfo {
    QString name = QStringLiteral("Plan");
    QString priceFormatted = QStringLiteral("€0/mo");
    QString statusLabel = QStringLiteral("—");
    std::optional<QString> renewsLabel;
    QList<BillingInvoice> invoices;
    bool canCancel = false;
    bool cancelAtPeriodEnd = false;

    bool operator==(const BillingInfo &) const = default;
};

// The switch-like keys that a settings change sends, one per request.
enum class SettingsSwitch { onlineBooking, emailConfirmations, whatsappReminders, smsFallback };

// {block: {key: value}}: the one body of a change of `which`.
boost::json::object settingsChangeBody(SettingsSwitch which, bool value);
// The switch's value in `settings`.
bool switchValue(const AppSettings &settings, SettingsSwitch which);

} // namespace qv::settings
