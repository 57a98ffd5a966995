#pragma once
// The texts of the settings and subscription screens that are worked out
// rather than looked up, in the language in force.

#include "features/settings/data/settings_models.h"

#include <QString>

#include <optional>

namespace qv::settings {

// From the settings' own plan (not the session's): "free" when there is none,
// trimmed; blank gives "Free Plan", else the first character upper-cased
// before " Plan" (always appended, also to a name that ends in "plan").
QString settingsPlanLabel(const std::optional<QString> &plan);
// "30% deposit" / "Προκαταβολή 30%" / "Depozitë 30%".
QString depositText(int percent);
// The rate to the nearest whole number, halves away from zero, then "% · " and the currency.
QString vatText(double rate, const QString &currency);
// The accent colour (when there is one) and "Logo set" / "No logo", joined with " · ".
QString brandSubtitle(const AppSettings &settings);
// "Uploaded" / "Not set".
QString logoSubtitle(const AppSettings &settings);
// The status label, "Renews " + the renewal label, "Cancels at period end", the present parts joined with " · ".
QString billingStatusLine(const BillingInfo &billing);

} // namespace qv::settings
