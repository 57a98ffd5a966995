// The fake service's business-settings changes and billing: PATCH "/settings"
// (one block with one boolean key; the change is kept, so the next GET shows
// it), GET "/billing" and POST "/billing/cancel" (the subscription then stops
// renewing and can no longer be cancelled).

#include "core/api/json_reader.h"
#include "fake_service.h"

namespace qv::test {

boost::json::object fakeSettingsData(FakeService &service);

namespace {
// The reply's key → the seed's key.
const char *seedKeyOf(std::string_view block, std::string_view key)
{
    if (block == "booking" && key == "online_booking")
        return "online_booking_enabled";
    if (block == "booking" && key == "email_confirmations")
        return "email_confirmations";
    if (block == "messaging" && key == "whatsapp_reminders")
        return "whatsapp_reminders";
    if (block == "messaging" && key == "sms_fallback")
        return "sms_fallback";
    // Block and key must match as a pair: "sms_fallback" under "booking" ends here although it
    // exists under "messaging". Callers must check for null before using the result as a key.
    return nullptr;
}

// The main message is the same for each refusal; the specific text is attached to the field.
FakeResponse invalid(const char *field, const char *text)
{
    return FakeResponse::error(422, QStringLiteral("The given data was invalid."),
                               FieldErrors{{QString::fromLatin1(field), {QString::fromLatin1(text)}}});
}
} // namespace

void registerSettingsEndpoints(FakeService &service)
{
    FakeService *svc = &service;

    service.route("PATCH", QStringLiteral("/settings"), [svc](const RecordedRequest &request, const QStringList &) {
        const boost::json::object body = request.json();
        if (body.empty())
            return invalid("settings", "Nothing to change.");
        FakeSeed &seed = svc->seed();
        for (const auto &block : body) {
            if (!block.value().is_object())
                return invalid("settings", "Each section must be an object.");
            for (const auto &member : block.value().get_object()) {
                // The key is looked up before the value's type is checked, because the type error
                // is reported under the seed's key: a bad "online_booking" is reported as
                // "online_booking_enabled".
                const char *seedKey = seedKeyOf(block.key(), member.key());
                if (!seedKey)
                    return invalid("settings", "Unknown setting.");
                if (!member.value().is_bool())
                    return invalid(seedKey, "The value must be true or false.");
                // The request is nested but the seed is flat: {"booking": {"online_booking":
                // false}} sets settings["online_booking_enabled"] to false.
                seed.settings[seedKey] = member.value().get_bool();
            }
        }
        return FakeResponse::json(boost::json::object{{"data", fakeSettingsData(*svc)}});
    });

    service.route("GET", QStringLiteral("/billing"), [svc](const RecordedRequest &, const QStringList &) {
        return FakeResponse::json(boost::json::object{{"data", svc->seed().billing}});
    });

    service.route("POST", QStringLiteral("/billing/cancel"), [svc](const RecordedRequest &, const QStringList &) {
        // Held by reference, so the edits below change the seed itself and the next GET shows
        // them.
        boost::json::object &billing = svc->seed().billing;
        // Indexing adds a null entry when the key is absent; the object test below then turns that
        // into a 409.
        boost::json::value &subscription = billing["subscription"];
        // Also stops a second cancellation, since the first one sets can_cancel to false.
        if (!subscription.is_object() || !json::isTrue(subscription.get_object(), "can_cancel"))
            return FakeResponse::error(409, QStringLiteral("This subscription cannot be cancelled."));
        boost::json::object &sub = subscription.get_object();
        sub["can_cancel"] = false;
        // The status is left alone: the subscription stays as it was until its period ends, and
        // only the renewal goes away.
        sub["cancel_at_period_end"] = true;
        sub["renews_label"] = nullptr;
        // Sends the whole billing object, the same shape as GET, so a client can replace what it
        // holds.
        return FakeResponse::json(boost::json::object{{"data", billing}});
    });
}

} // namespace qv::test
