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
    m_watcher.watch(container(), integrationsProvider,
                    [this](const IntegrationsPayload *payload) { show(payload); });
}

void IntegrationsController::retranslate() { rebuild(); }

void IntegrationsController::show(const IntegrationsPayload *payload)
{
    if (payload)
        m_payload = *payload;
    rebuild();
    shown(payload);
}

void IntegrationsController::rebuild()
{
    const IntegrationsPayload p = m_payload.value_or(IntegrationsPayload{});
    const auto orEmpty = [](const std::optional<QString> &text) { return text.value_or(QString()); };

    m_booking = {{QStringLiteral("bookUrl"), p.booking.bookUrl}, {QStringLiteral("qrUrl"), p.booking.qrUrl}};
    m_embed = {{QStringLiteral("embedUrl"), p.embed.embedUrl},
               {QStringLiteral("bookUrl"), p.embed.bookUrl},
               {QStringLiteral("iframeSnippet"), p.embed.iframeSnippet},
               {QStringLiteral("popupSnippet"), p.embed.popupSnippet}};
    m_whatsapp = {{QStringLiteral("platformEnabled"), p.whatsapp.platformEnabled},
                  {QStringLiteral("lastError"), orEmpty(p.whatsapp.lastError)}};
    m_google = {{QStringLiteral("bookUrl"), p.google.bookUrl},
                {QStringLiteral("gbpHelpUrl"), p.google.gbpHelpUrl},
                {QStringLiteral("isLinked"), p.google.isLinked()},
                {QStringLiteral("rwgEnabled"), p.google.rwgEnabled},
                {QStringLiteral("rwgSandbox"), p.google.rwgSandbox},
                {QStringLiteral("hasPlaceId"), p.google.hasPlaceId()},
                {QStringLiteral("scheduleEnabled"), p.google.scheduleEnabled},
                {QStringLiteral("lastError"), orEmpty(p.google.lastError)}};
    m_stripe = {{QStringLiteral("connected"), p.stripe.connected}, {QStringLiteral("hint"), p.stripe.hint}};

    QList<IntegrationTileRow> rows;
    if (m_payload) {
        const auto tile = [](const char *path, QString title, const char *icon, const QString &subtitle,
                             const QString &status, const QString &tone) {
            return IntegrationTileRow{QString::fromLatin1(path), std::move(title), subtitle,
                                      QString::fromLatin1(icon), status, statusToneColor(tone)};
        };
        rows = {
            tile("/integrations/booking-link", QCoreApplication::translate("IntegrationsController", "Booking link & QR"), "qr_code_2", p.booking.subtitle,
                 p.booking.status, p.booking.statusTone),
            tile("/integrations/embed", QCoreApplication::translate("IntegrationsController", "Website embed"), "code", p.embed.subtitle, p.embed.status,
                 p.embed.statusTone),
            tile("/integrations/whatsapp", QStringLiteral("WhatsApp Business"), "chat", p.whatsapp.subtitle,
                 p.whatsapp.status, p.whatsapp.statusTone),
            tile("/integrations/google", QStringLiteral("Google Business Profile"), "storefront",
                 p.google.subtitle, p.google.status, p.google.statusTone),
            tile("/integrations/stripe", QStringLiteral("Stripe"), "payments", p.stripe.subtitle, p.stripe.status,
                 p.stripe.statusTone),
        };
    }
    m_tiles.setRows(rows);
    emit payloadChanged();
}

void IntegrationsController::copyText(const QString &text, const QString &message)
{
    copyIntegrationText(text, message);
}

void IntegrationsController::openLink(const QString &link)
{
    detach(openIntegrationUrl(QPointer<QObject>(this), link), "Open integration link");
}

void IntegrationsController::openScreen(const QString &path)
{
    if (isStarted())
        pushTo(path);
}

} // namespace qv::integrations
