/*
 * Builds the display strings of the settings and subscription screens from model values. The
 * translation is looked up on each call and nothing is cached here, so a caller that stores a
 * result has to ask again after a language change.
 */
#include "features/settings/presentation/settings_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace qv::settings {

QString settingsPlanLabel(const std::optional<QString> &plan)
{
    // The default applies only to a missing plan, which ends as "Free Plan" through the general
    // path; a plan of spaces trims to empty and takes the branch below. " pro " becomes "Pro
    // Plan".
    const QString name = plan.value_or(QStringLiteral("free")).trimmed();
    if (name.isEmpty())
        return QCoreApplication::translate("SettingsScreen", "Free Plan");
    // QString::toUpper keeps accents (a Greek plan name stays readable).
    const QString capital = name.left(1).toUpper() + name.mid(1);
    return QCoreApplication::translate("SettingsScreen", "%1 Plan").arg(capital);
}

// Only %1 is a placeholder; the percent sign after it stays, so 30 gives "30% deposit".
QString depositText(int percent) { return QCoreApplication::translate("SettingsScreen", "%1% deposit").arg(percent); }

QString vatText(double rate, const QString &currency)
{
    // std::round takes halves away from zero (printf would round 4.5 to 4);
    // adding 0.0 turns a rounded -0 into 0.
    const double whole = std::isfinite(rate) ? std::round(rate) + 0.0 : 0.0;
    // A rate of 24.5 with "EUR" gives "25% · EUR"; an infinite or NaN rate shows as 0%.
    return QString::number(whole, 'f', 0) + QStringLiteral("% · ") + currency;
}

QString brandSubtitle(const AppSettings &settings)
{
    QStringList parts;
    if (settings.accentColor)
        parts << *settings.accentColor;
    // One of the two texts is added in either case, so the subtitle is never empty.
    parts << (settings.hasLogo ? QCoreApplication::translate("SettingsScreen", "Logo set")
                               : QCoreApplication::translate("SettingsScreen", "No logo"));
    return parts.join(QStringLiteral(" · "));
}

QString logoSubtitle(const AppSettings &settings)
{
    return settings.hasLogo ? QCoreApplication::translate("SettingsScreen", "Uploaded")
                            : QCoreApplication::translate("SettingsScreen", "Not set");
}

QString billingStatusLine(const BillingInfo &billing)
{
    QStringList parts{billing.statusLabel};
    if (billing.renewsLabel)
        parts << QCoreApplication::translate("SubscriptionScreen", "Renews %1").arg(*billing.renewsLabel);
    if (billing.cancelAtPeriodEnd)
        parts << QCoreApplication::translate("SubscriptionScreen", "Cancels at period end");
    return parts.join(QStringLiteral(" · "));
}

} // namespace qv::settings
