/*
 * Reads the integrations reply into one value and sends the actions that change it. The reply of
 * each request goes through payloadOf, which unwraps "data" and builds all five blocks, so a
 * caller can replace its whole payload with an action's result instead of merging. The block
 * readers share readTile for the common fields and then add their own. A wrong type in one block
 * throws out of the awaited call, so the other blocks are not returned either.
 */
#include "features/integrations/data/integrations_api.h"

#include "core/api/api_client.h"
#include "core/api/json_reader.h"
#include "core/theme/app_colors.h"

namespace qv::integrations {

namespace {
// Only the JSON value false gives false; a missing key, null or any other value gives true.
bool trueUnlessFalse(const boost::json::object &o, std::string_view key)
{
    const boost::json::value *v = o.if_contains(key);
    // The inner test holds only for a present boolean false: {"notify_confirmation": 0} still
    // gives true, because 0 is a number and not a boolean.
    return !(v && v->is_bool() && !v->get_bool());
}

// The three tile fields every block starts with, and its unused "title" (checked, not kept).
template<class M>
void readTile(M &model, const boost::json::object &o)
{
    model.subtitle = json::text(o, "subtitle");
    // The model's present value is passed as the fallback, which keeps each struct's own default,
    // such as "Ready" or "Off". The model must therefore come in freshly constructed, as the
    // callers below do.
    model.status = json::text(o, "status", model.status);
    model.statusTone = json::text(o, "status_tone", model.statusTone);
    (void)json::optionalText(o, "title");
}

IntegrationsPayload payloadOf(const boost::json::object &reply)
{
    // The payload holds its own strings and flags, so the temporary reply that the callers pass in
    // may end with their statement.
    return IntegrationsPayload::fromJson(json::dataObject(reply));
}
} // namespace

BookingIntegration BookingIntegration::fromJson(const boost::json::object &o)
{
    BookingIntegration m;
    readTile(m, o);
    m.bookUrl = json::text(o, "book_url");
    m.qrUrl = json::text(o, "qr_url");
    return m;
}

EmbedIntegration EmbedIntegration::fromJson(const boost::json::object &o)
{
    EmbedIntegration m;
    readTile(m, o);
    m.embedUrl = json::text(o, "embed_url");
    m.bookUrl = json::text(o, "book_url");
    m.iframeSnippet = json::text(o, "iframe_snippet");
    m.popupSnippet = json::text(o, "popup_snippet");
    return m;
}

WhatsAppIntegration WhatsAppIntegration::fromJson(const boost::json::object &o)
{
    WhatsAppIntegration m;
    readTile(m, o);
    m.platformEnabled = json::isTrue(o, "platform_enabled");
    m.cloudEnabled = json::isTrue(o, "cloud_enabled");
    // The one switch here that starts on: without its key it reads as true, while the switches
    // read with isTrue stay off.
    m.notifyConfirmation = trueUnlessFalse(o, "notify_confirmation");
    m.notifyReminder = json::isTrue(o, "notify_reminder");
    m.lastError = json::optionalText(o, "last_error");
    return m;
}

GoogleIntegration GoogleIntegration::fromJson(const boost::json::object &o)
{
    GoogleIntegration m;
    readTile(m, o);
    m.bookUrl = json::text(o, "book_url");
    m.gbpHelpUrl = json::text(o, "gbp_help_url");
    // Kept as it came, since isLinked() treats an absent text and an empty one alike.
    m.gbpLinkedAt = json::optionalText(o, "gbp_linked_at");
    m.rwgEnabled = json::isTrue(o, "rwg_enabled");
    m.rwgSandbox = json::isTrue(o, "rwg_sandbox");
    m.placeId = json::optionalText(o, "place_id");
    m.scheduleEnabled = json::isTrue(o, "schedule_enabled");
    // This error text is kept, while the two fields read after it are only checked: a number in
    // either would fail the whole payload.
    m.lastError = json::optionalText(o, "last_error");
    (void)json::optionalText(o, "merchant_status");
    (void)json::optionalText(o, "last_synced_at");
    return m;
}

StripeIntegration StripeIntegration::fromJson(const boost::json::object &o)
{
    StripeIntegration m;
    readTile(m, o);
    m.connected = json::isTrue(o, "connected");
    m.hint = json::text(o, "hint");
    return m;
}

IntegrationsPayload IntegrationsPayload::fromJson(const boost::json::object &data)
{
    // A missing or null block is read as an empty object and so yields its defaults: without
    // "whatsapp" the tile says "Off" with the tone "setup", and notifyConfirmation is true.
    IntegrationsPayload p;
    p.booking = BookingIntegration::fromJson(json::objectOf(data, "booking"));
    p.embed = EmbedIntegration::fromJson(json::objectOf(data, "embed"));
    p.whatsapp = WhatsAppIntegration::fromJson(json::objectOf(data, "whatsapp"));
    p.google = GoogleIntegration::fromJson(json::objectOf(data, "google"));
    p.stripe = StripeIntegration::fromJson(json::objectOf(data, "stripe"));
    return p;
}

QColor statusToneColor(const QString &tone)
{
    // Only two tones have a branch, so a new tone from the server shows green until one is added
    // here.
    if (tone == QLatin1String("on"))
        return theme::AppColors::tealDark();
    if (tone == QLatin1String("setup"))
        return theme::AppColors::orange();
    return theme::AppColors::green();
}

QCoro::Task<IntegrationsPayload> IntegrationsApi::show() const
{
    co_return payloadOf(co_await m_client->get(QStringLiteral("/integrations")));
}

QCoro::Task<IntegrationsPayload> IntegrationsApi::syncGoogle() const
{
    co_return payloadOf(co_await m_client->post(QStringLiteral("/integrations/google/sync")));
}

QCoro::Task<IntegrationsPayload> IntegrationsApi::connectGoogle(QString placeId) const
{
    // placeId is a by-value parameter, so the coroutine has its own copy and does not depend on
    // the caller's string.
    boost::json::object body{{"place_id", json::fromQString(placeId)}};
    co_return payloadOf(co_await m_client->post(QStringLiteral("/integrations/google/connect"), std::move(body)));
}

QCoro::Task<IntegrationsPayload> IntegrationsApi::markGbpLinked() const
{
    co_return payloadOf(co_await m_client->post(QStringLiteral("/integrations/gbp-linked")));
}

QCoro::Task<IntegrationsPayload> IntegrationsApi::toggleSchedule(bool enabled) const
{
    // Sends the wanted state rather than a flip, so repeating the call asks for the same state
    // again, unlike the read toggle of the inquiries.
    boost::json::object body{{"enabled", enabled}};
    co_return payloadOf(co_await m_client->post(QStringLiteral("/integrations/google/schedule"), std::move(body)));
}

QCoro::Task<IntegrationsPayload> IntegrationsApi::updateWhatsApp(bool cloudEnabled, bool notifyConfirmation,
                                                                 bool notifyReminder) const
{
    // All three switches are sent each time, so a caller that changes one has to pass the present
    // values of the other two.
    boost::json::object body;
    body["cloud_enabled"] = cloudEnabled;
    body["notify_confirmation"] = notifyConfirmation;
    body["notify_reminder"] = notifyReminder;
    co_return payloadOf(co_await m_client->patch(QStringLiteral("/integrations/whatsapp"), std::move(body)));
}

} // namespace qv::integrations
