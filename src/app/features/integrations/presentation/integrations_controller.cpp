/*
 * Translates the one integrations payload into the values the screens bind to. The watcher started
 * in start() calls show, which stores the payload, rebuilds every view and the hub's tiles, and
 * then lets a derived class react through shown. Theme and language changes enter at rebuild and
 * work from the stored payload, so they need no request.
 */
#include "features/integrations/presentation/integrations_controller.h"

#include <QCoreApplication>

#include "core/routing/router.h"
#include "core/theme/app_colors.h"
#include "core/utils/detached.h"
#include "features/integrations/data/integrations_providers.h"
#include "features/integrations/presentation/integration_actions.h"

namespace qv::integrations {

IntegrationsController::IntegrationsController(QObject *parent) : ScreenController(parent)
{
    // The status colours follow a theme flip in place.
    connect(theme::AppColors::instance(), &theme::AppColors::paletteChanged, this, [this] { rebuild(); });
}

void IntegrationsController::start()
{
    m_watcher.watch(container(), integrationsProvider, [this](const IntegrationsPayload *payload) { show(payload); });
}

// Tile titles are translated while the rows are built, so a new language needs new rows.
void IntegrationsController::retranslate() { rebuild(); }

void IntegrationsController::show(const IntegrationsPayload *payload)
{
    // Null (loading or an error) leaves the last payload in place, so the screens keep their
    // values during a reload.
    if (payload)
        m_payload = *payload;
    rebuild();
    // Comes last, so an override already finds payload() and the views up to date.
    shown(payload);
}

void IntegrationsController::rebuild()
{
    // Before the first value an empty payload stands in, which gives each view its blank texts and
    // default flags.
    const IntegrationsPayload p = m_payload.value_or(IntegrationsPayload{});
    const auto orEmpty = [](const std::optional<QString> &text) { return text.value_or(QString()); };

    m_booking = {.bookUrl = p.booking.bookUrl, .qrUrl = p.booking.qrUrl};
    m_embed = {.embedUrl = p.embed.embedUrl,
               .bookUrl = p.embed.bookUrl,
               .iframeSnippet = p.embed.iframeSnippet,
               .popupSnippet = p.embed.popupSnippet};
    m_whatsapp = {.platformEnabled = p.whatsapp.platformEnabled, .lastError = orEmpty(p.whatsapp.lastError)};
    m_google = {.bookUrl = p.google.bookUrl,
                .gbpHelpUrl = p.google.gbpHelpUrl,
                .isLinked = p.google.isLinked(),
                .rwgEnabled = p.google.rwgEnabled,
                .rwgSandbox = p.google.rwgSandbox,
                .hasPlaceId = p.google.hasPlaceId(),
                .scheduleEnabled = p.google.scheduleEnabled,
                .lastError = orEmpty(p.google.lastError)};
    m_stripe = {.connected = p.stripe.connected, .hint = p.stripe.hint};

    QList<IntegrationTileRow> rows;
    // Without a payload the list stays empty, so the hub does not show tiles with blank states.
    if (m_payload) {
        // The tone becomes a concrete colour here, which is why a palette change has to build the
        // rows again.
        const auto tile = [](const char *path, QString title, const char *icon, const QString &subtitle, const QString &status,
                             const QString &tone) {
            return IntegrationTileRow{QString::fromLatin1(path), std::move(title), subtitle,
                                      QString::fromLatin1(icon), status,           statusToneColor(tone)};
        };
        // The order here is the order of the rows. The path is both the target to open and the
        // value m_tiles takes from a row to tell it apart, so each tile needs its own.
        rows = {
            tile("/integrations/booking-link", QCoreApplication::translate("IntegrationsController", "Booking link & QR"),
                 "qr_code_2", p.booking.subtitle, p.booking.status, p.booking.statusTone),
            tile("/integrations/embed", QCoreApplication::translate("IntegrationsController", "Website embed"), "code",
                 p.embed.subtitle, p.embed.status, p.embed.statusTone),
            tile("/integrations/whatsapp", QStringLiteral("WhatsApp Business"), "chat", p.whatsapp.subtitle, p.whatsapp.status,
                 p.whatsapp.statusTone),
            tile("/integrations/google", QStringLiteral("Google Business Profile"), "storefront", p.google.subtitle,
                 p.google.status, p.google.statusTone),
            tile("/integrations/stripe", QStringLiteral("Stripe"), "payments", p.stripe.subtitle, p.stripe.status,
                 p.stripe.statusTone),
        };
    }
    m_tiles.setRows(rows);
    emit payloadChanged();
}

void IntegrationsController::copyText(const QString &text, const QString &message) { copyIntegrationText(text, message); }

void IntegrationsController::openLink(const QString &link)
{
    // The task runs on by itself; the QPointer tells it when this controller is gone.
    detach(openIntegrationUrl(QPointer<QObject>(this), link), "Open integration link");
}

void IntegrationsController::openScreen(const QString &path)
{
    if (isStarted())
        pushTo(path);
}

} // namespace qv::integrations
