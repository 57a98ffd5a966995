#pragma once
// The controller of every integration screen: it follows the one
// integrations provider and hands each screen the blocks it shows (as maps
// of texts, flags and the status colour), the hub's five tiles, and the
// shared copy and open actions. The screens with state of their own (booking
// link, Google, WhatsApp) derive from it.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/integrations/data/integrations_api.h"

#include <QColor>
#include <QString>
#include <QVariantMap>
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

class IntegrationsController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::ProviderWatcher *integrations READ integrationsWatcher CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *tiles READ tiles CONSTANT)
    Q_PROPERTY(QVariantMap booking READ booking NOTIFY payloadChanged)
    Q_PROPERTY(QVariantMap embed READ embed NOTIFY payloadChanged)
    Q_PROPERTY(QVariantMap whatsapp READ whatsapp NOTIFY payloadChanged)
    Q_PROPERTY(QVariantMap google READ google NOTIFY payloadChanged)
    Q_PROPERTY(QVariantMap stripe READ stripe NOTIFY payloadChanged)

public:
    explicit IntegrationsController(QObject *parent = nullptr);

    state::ProviderWatcher *integrationsWatcher() { return &m_watcher; }
    state::RowListModel *tiles() { return &m_tiles; }
    QVariantMap booking() const { return m_booking; }
    QVariantMap embed() const { return m_embed; }
    QVariantMap whatsapp() const { return m_whatsapp; }
    QVariantMap google() const { return m_google; }
    QVariantMap stripe() const { return m_stripe; }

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
    QVariantMap m_booking, m_embed, m_whatsapp, m_google, m_stripe;
};

} // namespace qv::integrations
