#pragma once
// The WhatsApp screen ("/integrations/whatsapp"): three switches that only
// change local choices, and one save that sends all three. Each choice is
// seeded from the service while it has none, then keeps what the user set;
// later values (also the reload after a save) do not move it.

#include "features/integrations/presentation/integrations_controller.h"

#include <optional>

namespace qv::integrations {

class WhatsAppIntegrationController : public qv::integrations::IntegrationsController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool cloud READ cloud WRITE setCloud NOTIFY choicesChanged)
    Q_PROPERTY(bool confirm READ confirm WRITE setConfirm NOTIFY choicesChanged)
    Q_PROPERTY(bool reminder READ reminder WRITE setReminder NOTIFY choicesChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit WhatsAppIntegrationController(QObject *parent = nullptr);

    bool cloud() const { return m_cloud.value_or(false); }
    bool confirm() const { return m_confirm.value_or(false); }
    bool reminder() const { return m_reminder.value_or(false); }
    void setCloud(bool on) { setChoice(m_cloud, on); }
    void setConfirm(bool on) { setChoice(m_confirm, on); }
    void setReminder(bool on) { setChoice(m_reminder, on); }
    bool saving() const { return m_saving; }

    // Sends the three choices; nothing while a save runs or before they are seeded.
    Q_INVOKABLE void save();

signals:
    void choicesChanged();
    void savingChanged();
    // A save has ended (tests wait for it).
    void saveFinished(bool ok);

protected:
    void shown(const IntegrationsPayload *payload) override;

private:
    void setChoice(std::optional<bool> &choice, bool on);
    void setSaving(bool saving);

    std::optional<bool> m_cloud, m_confirm, m_reminder;
    bool m_saving = false;
};

} // namespace qv::integrations
