// The fake service's integrations: GET "/integrations" (the seed's five
// blocks, with the QR address of this service), the Google actions and the
// WhatsApp save (each change kept, so the next GET shows it), the booking QR
// as a real PNG drawn with libqrencode, and hostile values on request.

#include "core/api/json_reader.h"
#include "fake_service.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <qrencode.h>

namespace qv::test {

// The path is used twice: registerIntegrationEndpoints serves the PNG under it, and both the
// normal and the hostile "qr_url" are built from it, so a change here moves the file and its links
// together.
const QString fakeQrPath = QStringLiteral("/media/aura-hair-beauty/booking-qr.png");
// No payload built here links to this path; a test has to ask for it or put it in the seed itself.
const QString fakeHugeImagePath = QStringLiteral("/media/aura-hair-beauty/huge.png");

namespace {
const char *const bookUrl = "https://book.quilvane.example/aura-hair-beauty";

// The QR of `text`: 8 px modules, a quiet zone of 4, black on white.
QByteArray qrPng(const QByteArray &text)
{
    // Version 0 lets the library pick the smallest symbol that holds the text. The last argument
    // keeps upper and lower case apart; with 0 the lower-case address would be encoded in
    // capitals.
    QRcode *code = QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    // A failed encode gives an empty byte array, which then becomes the body of the served file.
    if (!code)
        return {};
    constexpr int scale = 8, quiet = 4;
    // The quiet zone is counted on both sides, in modules, before scaling: a code 33 modules wide
    // gives (33 + 2 * 4) * 8 = 328 pixels.
    const int size = (code->width + 2 * quiet) * scale;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is saved, so that all drawing is
        // finished and the image is no longer being painted on.
        QPainter p(&image);
        for (int y = 0; y < code->width; ++y)
            for (int x = 0; x < code->width; ++x)
                if (code->data[y * code->width + x] & 1)
                    p.fillRect((x + quiet) * scale, (y + quiet) * scale, scale, scale, Qt::black);
    }
    // The module bytes belong to the code, so it can only be released once the loops above have
    // read them. In those bytes only the lowest bit tells dark from light; the other bits describe
    // the module's role, hence the mask.
    QRcode_free(code);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Gives write access to one block of the seed itself, not to a copy, which is how the handlers
// make a change last until the next GET. A missing name is added, and a value that is not an
// object is replaced by an empty one. Finish with the reference before asking for another block:
// adding a new name can move the stored values and leave it dangling.
boost::json::object &block(FakeSeed &seed, const char *name)
{
    boost::json::value &v = seed.integrations[name];
    if (!v.is_object())
        v = boost::json::object{};
    return v.get_object();
}

// One field with one message under a fixed general message. The texts are read as Latin-1, so keep
// the literals to plain ASCII.
FakeResponse invalid(const char *field, const char *text)
{
    return FakeResponse::error(422, QStringLiteral("The given data was invalid."),
                               FieldErrors{{QString::fromLatin1(field), {QString::fromLatin1(text)}}});
}

// The stamp comes from the service's own clock, so it agrees with whatever time the service
// reports elsewhere.
boost::json::string nowText(const FakeService &service) { return json::fromQString(service.now().toString(Qt::ISODate)); }
} // namespace

// Builds a fresh object on each call. The booking block has no "qr_url", because that address
// depends on the running service; the GET reply adds it. The starting values also decide the first
// answers of the actions: "place_id" is null, so a sync is refused until connect has run, while
// "platform_enabled" is true, so a WhatsApp save is accepted.
boost::json::object seedIntegrations()
{
    return boost::json::object{
        {"booking",
         boost::json::object{{"title", "Booking link & QR"},
                             {"subtitle", "Your public booking page and its QR code"},
                             {"status", "Ready"},
                             {"status_tone", "ready"},
                             {"book_url", bookUrl}}},
        {"embed",
         boost::json::object{
             {"title", "Website embed"},
             {"subtitle", "Booking on your own website"},
             {"status", "Ready"},
             {"status_tone", "ready"},
             {"embed_url", "https://book.quilvane.example/embed/aura-hair-beauty"},
             {"book_url", bookUrl},
             {"iframe_snippet",
              "<iframe src=\"https://book.quilvane.example/embed/aura-hair-beauty\"\n"
              "        width=\"100%\" height=\"720\" style=\"border:0\" loading=\"lazy\"></iframe>"},
             {"popup_snippet",
              "<script src=\"https://book.quilvane.example/embed.js\" data-salon=\"aura-hair-beauty\" async></script>\n"
              "<button type=\"button\" data-quilvane-book>Book now</button>"}}},
        {"whatsapp",
         boost::json::object{{"title", "WhatsApp Business"},
                             {"subtitle", "Confirmations and reminders"},
                             {"status", "On"},
                             {"status_tone", "on"},
                             {"platform_enabled", true},
                             {"cloud_enabled", true},
                             {"notify_confirmation", true},
                             {"notify_reminder", false},
                             {"last_error", nullptr}}},
        {"google",
         boost::json::object{{"title", "Google Business Profile"},
                             {"subtitle", "Appointment link on Maps and Search"},
                             {"status", "Setup"},
                             {"status_tone", "setup"},
                             {"book_url", bookUrl},
                             {"gbp_help_url", "https://support.google.com/business/answer/7475773"},
                             {"gbp_linked_at", nullptr},
                             {"rwg_enabled", true},
                             {"rwg_sandbox", true},
                             {"place_id", nullptr},
                             {"schedule_enabled", false},
                             {"merchant_status", nullptr},
                             {"last_synced_at", nullptr},
                             {"last_error", nullptr}}},
        {"stripe",
         boost::json::object{{"title", "Stripe"},
                             {"subtitle", "Card deposits and checkout"},
                             {"status", "Setup"},
                             {"status_tone", "setup"},
                             {"connected", false},
                             {"hint", "Connect Stripe from the web dashboard to take card deposits."}}},
    };
}

// Overwrites single values in the live seed and leaves the other keys alone, so replies made after
// this call carry them. Nothing here restores the old values.
void makeIntegrationsHostile(FakeService &service)
{
    FakeSeed &seed = service.seed();
    block(seed, "booking")["book_url"] = "javascript:alert(document.cookie)//https://book.quilvane.example";
    // Once "qr_url" is in the seed, the payload no longer fills in its own address, so this one
    // reaches the client unchanged.
    block(seed, "booking")["qr_url"] = json::fromQString(QStringLiteral("http://") + service.host() + fakeQrPath);
    boost::json::object &embed = block(seed, "embed");
    embed["embed_url"] = "file:///etc/passwd";
    embed["book_url"] = "file://localhost/etc/passwd";
    embed["iframe_snippet"] = "<b>Bold?</b> <img src=x onerror=alert(1)> <a href=\"https://evil.example\">link</a>";
    embed["popup_snippet"] = "<script>alert('popup')</script>";
    boost::json::object &google = block(seed, "google");
    google["gbp_help_url"] = "mailto:help@quilvane.example";
    // Shown as rich text, this error would read as a green success message; shown as plain text,
    // the tags stay visible.
    google["last_error"] = "<font color=\"green\"><b>All good</b></font>";
    block(seed, "whatsapp")["last_error"] = "<h1>Token expired</h1>";
    block(seed, "stripe")["hint"] = "<i>Connect</i> <a href=\"javascript:alert(1)\">here</a>";
}

void registerIntegrationEndpoints(FakeService &service)
{
    // The handlers keep this pointer and run long after this function has returned, so they must
    // not capture the locals here by reference. For the same reason each one holds its own copy of
    // payload.
    FakeService *svc = &service;
    service.serveFile(fakeQrPath, QByteArrayLiteral("image/png"), [] { return qrPng(bookUrl); });
    service.serveFile(fakeHugeImagePath, QByteArrayLiteral("image/png"), [] {
        // The body is 52,428,800 bytes: the eight-byte PNG signature, then zeros. It passes a look
        // at the first bytes but has no image chunks to decode. The signature replaces exactly
        // eight bytes, so the size stays the same.
        QByteArray big(50 * 1024 * 1024, '\0');
        big.replace(0, 8, QByteArrayLiteral("\x89PNG\r\n\x1a\n"));
        return big;
    });

    // The reply of GET and of every action: the seed, with this service's QR
    // address unless the seed names one.
    const auto payload = [svc] {
        // Works on a copy, so the added QR address is never written back to the seed. If the seed
        // has no booking block, this lookup adds a null one, and the test below leaves it null.
        boost::json::object data = svc->seed().integrations;
        boost::json::value &booking = data["booking"];
        if (booking.is_object() && !booking.get_object().contains("qr_url"))
            booking.get_object()["qr_url"] = json::fromQString(svc->fileUrl(fakeQrPath));
        return FakeResponse::json(boost::json::object{{"data", data}});
    };

    service.route("GET", QStringLiteral("/integrations"),
                  [payload](const RecordedRequest &, const QStringList &) { return payload(); });

    service.route("POST", QStringLiteral("/integrations/gbp-linked"),
                  [svc, payload](const RecordedRequest &, const QStringList &) {
                      // The request body is not read, and a repeated call simply sets a newer
                      // time.
                      boost::json::object &google = block(svc->seed(), "google");
                      google["gbp_linked_at"] = nowText(*svc);
                      google["status"] = "Live";
                      google["status_tone"] = "on";
                      return payload();
                  });

    service.route("POST", QStringLiteral("/integrations/google/connect"),
                  [svc, payload](const RecordedRequest &request, const QStringList &) {
                      // The body has to stay in a local variable, because placeId points into it
                      // until the value is copied into the seed.
                      const boost::json::object body = request.json();
                      const boost::json::value *placeId = body.if_contains("place_id");
                      if (!placeId || !placeId->is_string())
                          return invalid("place_id", "The place id must be a text.");
                      if (placeId->get_string().empty())
                          return invalid("place_id", "Enter your Google Place ID.");
                      boost::json::object &google = block(svc->seed(), "google");
                      google["place_id"] = *placeId;
                      // Connecting leaves "status" and "last_synced_at" as they were; only the
                      // place, the merchant state and the old error change.
                      google["merchant_status"] = "pending";
                      google["last_error"] = nullptr;
                      return payload();
                  });

    service.route("POST", QStringLiteral("/integrations/google/sync"),
                  [svc, payload](const RecordedRequest &, const QStringList &) {
                      boost::json::object &google = block(svc->seed(), "google");
                      const boost::json::value *placeId = google.if_contains("place_id");
                      // A seed that has never been connected holds null here, so the type is
                      // tested before the text is read. The refusal is a 409 without a field,
                      // since the stored state is at fault and not the input.
                      if (!placeId || !placeId->is_string() || placeId->get_string().empty())
                          return FakeResponse::error(409, QStringLiteral("Connect a Place ID first."));
                      google["last_synced_at"] = nowText(*svc);
                      return payload();
                  });

    service.route("POST", QStringLiteral("/integrations/google/schedule"),
                  [svc, payload](const RecordedRequest &request, const QStringList &) {
                      const boost::json::object body = request.json();
                      const boost::json::value *enabled = body.if_contains("enabled");
                      // Only a JSON boolean passes; 1 or "true" gets the 422.
                      if (!enabled || !enabled->is_bool())
                          return invalid("enabled", "The value must be true or false.");
                      block(svc->seed(), "google")["schedule_enabled"] = enabled->get_bool();
                      return payload();
                  });

    service.route("PATCH", QStringLiteral("/integrations/whatsapp"),
                  [svc, payload](const RecordedRequest &request, const QStringList &) {
                      boost::json::object &whatsapp = block(svc->seed(), "whatsapp");
                      // Tested before the body is read, so a salon without WhatsApp gets the 409
                      // even when the body is invalid too.
                      if (!json::isTrue(whatsapp, "platform_enabled"))
                          return FakeResponse::error(409, QStringLiteral("WhatsApp is not enabled for this salon."));
                      const boost::json::object body = request.json();
                      // All three switches are checked before the first is stored, so a refused
                      // save changes nothing. The first bad key in this order is the one reported,
                      // and a partial body is refused as well.
                      for (const char *key : {"cloud_enabled", "notify_confirmation", "notify_reminder"}) {
                          const boost::json::value *v = body.if_contains(key);
                          if (!v || !v->is_bool())
                              return invalid(key, "The value must be true or false.");
                      }
                      // at() throws on a missing key, which the loop above has ruled out.
                      for (const char *key : {"cloud_enabled", "notify_confirmation", "notify_reminder"})
                          whatsapp[key] = body.at(key);
                      // The badge follows "cloud_enabled" alone: with it false and both notices
                      // true, the status is still "Off", with the tone "setup".
                      const bool on = body.at("cloud_enabled").get_bool();
                      whatsapp["status"] = on ? "On" : "Off";
                      whatsapp["status_tone"] = on ? "on" : "setup";
                      return payload();
                  });
}

} // namespace qv::test
