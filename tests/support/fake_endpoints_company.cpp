// The fake service's "/settings" reply (the blocks that the company profile
// and the business settings read) and the business's logo, a PNG served over
// https outside the API.

#include "core/api/json_reader.h"
#include "fake_service.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace qv::test {

namespace {

// Serves the business settings and the logo they point to. fakeSettingsData() gathers its blocks
// from several parts of the seed: the settings object, the first branch, the tenant, the owner and
// the booking integration. Settings that are absent get fixed defaults. The logo is drawn in
// memory by logoPng() and served under fakeLogoPath, the same path from which the "logo_url"
// member is built.
boost::json::string js(const QString &s) { return json::fromQString(s); }

// A value of another kind counts as absent, so the reply always holds a real boolean here.
bool settingFlag(const FakeSeed &seed, const char *key, bool fallback)
{
    const auto *v = seed.settings.if_contains(key);
    return (v && v->is_bool()) ? v->get_bool() : fallback;
}

// Unlike settingFlag(), this passes on whatever is stored, of any kind, null included; the
// fallback serves only a missing key.
boost::json::value settingOr(const FakeSeed &seed, const char *key, boost::json::value fallback)
{
    const auto *v = seed.settings.if_contains(key);
    return v ? *v : fallback;
}

// The logo: a teal tile with a white stylised mark (drawn, no fonts needed).
QByteArray logoPng()
{
    // Has an alpha channel, so the corners outside the rounded tile stay transparent in the PNG.
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved below.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Shapes are painted back to front: the dark tile, a disc in the colour sent as
        // "accent_color", then the white mark.
        p.setBrush(QColor(0xFF0F1C2E));
        p.drawRoundedRect(QRectF(0, 0, 256, 256), 56, 56);
        p.setBrush(QColor(0xFF14B8A6));
        p.drawEllipse(QPointF(128, 128), 86, 86);
        QPainterPath mark;
        mark.moveTo(128, 66);
        mark.lineTo(184, 186);
        mark.lineTo(156, 186);
        mark.lineTo(128, 122);
        mark.lineTo(100, 186);
        mark.lineTo(72, 186);
        mark.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(mark);
        // The crossbar, laid over the two legs of the outline.
        p.drawRect(QRectF(106, 150, 44, 16));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

// Used both to serve the file and to build its address, so the two cannot drift apart.
const QString fakeLogoPath = QStringLiteral("/media/aura-hair-beauty/logo.png");

// The "data" of a "/settings" reply (GET and PATCH answer the same).
boost::json::object fakeSettingsData(FakeService &service)
{
    FakeService *svc = &service;
    const FakeSeed &seed = svc->seed();
    // Takes the first branch for the address, so the seed must hold at least one.
    const SeedBranch &main = seed.branches.first();
    // Missing and non-string settings become empty text, not null.
    const auto setting = [&seed](const char *key) {
        const auto *v = seed.settings.if_contains(key);
        return (v && v->is_string()) ? json::toQString(v->get_string()) : QString();
    };
    const auto *link = seed.integrations.if_contains("booking");
    // Stays null unless the integration is an object with a "book_url" member, which is then
    // copied as it stands.
    boost::json::value bookingUrl = nullptr;
    if (link && link->is_object())
        if (const auto *url = link->get_object().if_contains("book_url"))
            bookingUrl = *url;
    boost::json::object data{
        {"company",
         boost::json::object{{"name", js(setting("business_name"))},
                             {"email", js(setting("email"))},
                             {"phone", js(setting("phone"))},
                             {"address", js(main.address)},
                             {"city", js(main.city)},
                             {"country", js(main.country)},
                             {"postcode", js(main.postcode)},
                             {"booking_url", bookingUrl}}},
        {"tenant",
         boost::json::object{{"id", seed.tenant.id},
                             {"name", js(seed.tenant.name)},
                             {"slug", js(seed.tenant.slug)},
                             {"plan", js(seed.tenant.plan)},
                             {"email", js(seed.owner().email)}}},
        {"brand",
         boost::json::object{{"logo_url", js(svc->fileUrl(fakeLogoPath))}, {"has_logo", true}, {"accent_color", "#14B8A6"}}},
        {"booking",
         boost::json::object{{"online_booking", settingFlag(seed, "online_booking_enabled", true)},
                             {"email_confirmations", settingFlag(seed, "email_confirmations", true)}}},
        {"messaging",
         boost::json::object{{"whatsapp_reminders", settingFlag(seed, "whatsapp_reminders", false)},
                             {"sms_fallback", settingFlag(seed, "sms_fallback", false)}}},
        {"payments",
         boost::json::object{{"deposit_percent", settingOr(seed, "deposit_percent", 20)},
                             {"vat_rate", settingOr(seed, "vat_rate", 24)},
                             {"currency", js(setting("currency"))}}},
    };
    return data;
}

void registerCompanyEndpoints(FakeService &service)
{
    FakeService *svc = &service;
    // Hands over the function itself, not a finished image.
    service.serveFile(fakeLogoPath, QByteArrayLiteral("image/png"), &logoPng);

    service.route("GET", QStringLiteral("/settings"), [svc](const RecordedRequest &, const QStringList &) {
        return FakeResponse::json(boost::json::object{{"data", fakeSettingsData(*svc)}});
    });
}

} // namespace qv::test
