#pragma once
// The controller of every integration screen: it follows the one
// integrations provider and hands each screen the block it shows (texts and
// flags, typed so the QML tools know every member), the hub's five tiles, and the
// shared copy and open actions. The screens with state of their own (booking
// link, Google, WhatsApp) derive from it.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/integrations/data/integrations_api.h"

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qv::integrations {

// One tile of the hub.
struct IntegrationTileRow {
    Q_GADGET
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QColor color MEMBER color)
public:
    QString path, title, subtitle, icon, status;
    QColor color;
    bool operator==(const IntegrationTileRow &) const = default;
};

// What each integration screen shows; empty texts and false flags before the
// first value. Server texts are shown as sent.
struct BookingLinkView {
    Q_GADGET
    QML_VALUE_TYPE(bookingLinkView)
    Q_PROPERTY(QString bookUrl MEMBER bookUrl CONSTANT)
    Q_PROPERTY(QString qrUrl MEMBER qrUrl CONSTANT)
public:
    QString bookUrl, qrUrl;
    bool operator==(const BookingLinkView &) const = default;
};

struct EmbedView {
    Q_GADGET
    QML_VALUE_TYPE(embedView)
    Q_PROPERTY(QString embedUrl MEMBER embedUrl CONSTANT)
    Q_PROPERTY(QString bookUrl MEMBER bookUrl CONSTANT)
    Q_PROPERTY(QString iframeSnippet MEMBER iframeSnippet CONSTANT)
    Q_PROPERTY(QString popupSnippet MEMBER popupSnippet CONSTANT)
public:
    QString embedUrl, bookUrl, iframeSnippet, popupSnippet;
    bool operator==(const EmbedView &) const = default;
};

struct WhatsAppView {
    Q_GADGET
    QML_VALUE_TYPE(whatsAppView)
    Q_PROPERTY(bool platformEnabled MEMBER platformEnabled CONSTANT)
    Q_PROPERTY(QString lastError MEMBER lastError CONSTANT)
public:
    bool platformEnabled = false;
    QString lastError;
    bool operator==(const WhatsAppView &) const = default;
};

struct GoogleView {
    Q_GADGET
    QML_VALUE_TYPE(googleView)
    Q_PROPERTY(QString bookUrl MEMBER bookUrl CONSTANT)
    Q_PROPERTY(QString gbpHelpUrl MEMBER gbpHelpUrl CONSTANT)
    Q_PROPERTY(bool isLinked MEMBER isLinked CONSTANT)
    Q_PROPERTY(bool rwgEnabled MEMBER rwgEnabled CONSTANT)
    Q_PROPERTY(bool rwgSandbox MEMBER rwgSandbox CONSTANT)
    Q_PROPERTY(bool hasPlaceId MEMBER hasPlaceId CONSTANT)
    Q_PROPERTY(bool scheduleEnabled MEMBER scheduleEnabled CONSTANT)
    Q_PROPERTY(QString lastError MEMBER lastError CONSTANT)
public:
    QString bookUrl, gbpHelpUrl;
    bool isLinked = false;
    bool rwgEnabled = false;
    bool rwgSandbox = false;
    bool hasPlaceId = false;
    bool scheduleEnabled = false;
    QString lastError;
    bool operator==(const GoogleView &) const = default;
};

struct StripeView {
    Q_GADGET
    QML_VALUE_TYPE(stripeView)
    Q_PROPERTY(bool connected MEMBER connected CONSTANT)
    Q_PROPERTY(QString hint MEMBER hint CONSTANT)
public:
    bool connected = false;
    QString hint;
    bool operator==(const StripeView &) const = default;
};

class IntegrationsController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::ProviderWatcher *integrations READ integrationsWatcher CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *tiles READ tiles CONSTANT)
    Q_PROPERTY(qv::integrations::BookingLinkView booking READ booking NOTIFY payloadChanged)
    Q_PROPERTY(qv::integrations::EmbedView embed READ embed NOTIFY payloadChanged)
    Q_PROPERTY(qv::integrations::WhatsAppView whatsapp READ whatsapp NOTIFY payloadChanged)
    Q_PROPERTY(qv::integrations::GoogleView google READ google NOTIFY payloadChanged)
    Q_PROPERTY(qv::integrations::StripeView stripe READ stripe NOTIFY payloadChanged)

public:
    explicit IntegrationsController(QObject *parent = nullptr);

    state::ProviderWatcher *integrationsWatcher() { return &m_watcher; }
    state::RowListModel *tiles() { return &m_tiles; }
    BookingLinkView booking() const { return m_booking; }
    EmbedView embed() const { return m_embed; }
    WhatsAppView whatsapp() const { return m_whatsapp; }
    GoogleView google() const { return m_google; }
    StripeView stripe() const { return m_stripe; }

    // The payload last shown (none before the first value).
    const std::optional<IntegrationsPayload> &payload() const { return m_payload; }

    // Copies a server text (nothing for an empty one) and confirms with `message`.
    Q_INVOKABLE void copyText(const QString &text, const QString &message);
    // Opens a server link outside the application (or copies it).
    Q_INVOKABLE void openLink(const QString &link);
    // Pushes an integration's screen (the hub's tiles) or "/settings".
    Q_INVOKABLE void openScreen(const QString &path);

signals:
    void payloadChanged();

protected:
    void start() override;
    void retranslate() override;
    // Runs for every value shown (null: loading or an error), after payload() is set.
    virtual void shown(const IntegrationsPayload *payload) { Q_UNUSED(payload); }

private:
    void show(const IntegrationsPayload *payload);
    void rebuild();

    state::ProviderWatcher m_watcher;
    state::RowModel<IntegrationTileRow> m_tiles{[](const IntegrationTileRow &row) { return row.path; }};
    std::optional<IntegrationsPayload> m_payload;
    BookingLinkView m_booking;
    EmbedView m_embed;
    WhatsAppView m_whatsapp;
    GoogleView m_google;
    StripeView m_stripe;
};

} // namespace qv::integrations
