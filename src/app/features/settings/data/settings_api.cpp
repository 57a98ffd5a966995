/*
 * Calls the settings and billing endpoints and turns the "data" of each reply into a value type.
 * The calls that change something read their reply just like the plain reads, so update() and
 * cancelSubscription() return the new state without a second GET. Request and reading errors reach
 * the caller through the awaited task.
 */
#include "features/settings/data/settings_api.h"

#include "core/api/api_client.h"
#include "core/api/json_reader.h"

namespace qv::settings {

QCoro::Task<AppSettings> SettingsApi::show() const
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/settings"));
    co_return AppSettings::fromJson(json::dataObject(reply));
}

QCoro::Task<AppSettings> SettingsApi::update(boost::json::object body) const
{
    const boost::json::object reply = co_await m_client->patch(QStringLiteral("/settings"), std::move(body));
    co_return AppSettings::fromJson(json::dataObject(reply));
}

QCoro::Task<BillingInfo> SettingsApi::billing() const
{
    const boost::json::object reply = co_await m_client->get(QStringLiteral("/billing"));
    co_return parseBilling(json::dataObject(reply));
}

QCoro::Task<BillingInfo> SettingsApi::cancelSubscription() const
{
    const boost::json::object reply = co_await m_client->post(QStringLiteral("/billing/cancel"));
    co_return parseBilling(json::dataObject(reply));
}

BillingInfo SettingsApi::parseBilling(const boost::json::object &data)
{
    // A missing or null block reads as an empty object, so a reply without "plan" gives the name
    // "Plan" and the price "€0/mo".
    const boost::json::object &plan = json::objectOf(data, "plan");
    const boost::json::object &subscription = json::objectOf(data, "subscription");

    BillingInfo info;
    // The fallbacks repeat BillingInfo's initialisers because each assignment replaces the initial
    // value even when the key is missing; change both together.
    info.name = json::text(plan, "name", QStringLiteral("Plan"));
    info.priceFormatted = json::text(plan, "price_formatted", QStringLiteral("€0/mo"));
    info.statusLabel = json::text(subscription, "status_label", QStringLiteral("—"));
    info.renewsLabel = json::optionalText(subscription, "renews_label");
    for (const boost::json::value &element : json::arrayOf(data, "invoices"))
        info.invoices.append(BillingInvoice::fromJson(json::asObject(element, "invoice")));
    // Only a JSON true counts, so without a subscription block no cancelling is offered.
    info.canCancel = json::isTrue(subscription, "can_cancel");
    info.cancelAtPeriodEnd = json::isTrue(subscription, "cancel_at_period_end");
    return info;
}

} // namespace qv::settings
