#pragma once
// The business settings screen ("/settings"): the branch's settings with the
// four switches. Each switch is seeded once from the first settings this
// screen sees and then keeps its own position; a change moves it at once and
// is saved at once. While a save is in flight every switch is disabled, so
// changes reach the service in order; a save that fails puts the switch back
// to the service's value.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "features/settings/data/settings_models.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace qv::settings {

class SettingsController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::ProviderWatcher *settings READ settingsWatcher CONSTANT)
    Q_PROPERTY(bool onlineBooking READ onlineBooking NOTIFY switchesChanged)
    Q_PROPERTY(bool emailConfirmations READ emailConfirmations NOTIFY switchesChanged)
    Q_PROPERTY(bool whatsappReminders READ whatsappReminders NOTIFY switchesChanged)
    Q_PROPERTY(bool smsFallback READ smsFallback NOTIFY switchesChanged)
    // A change is being saved (the thin progress bar; the switches are disabled).
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QString planLabel READ planLabel NOTIFY textsChanged)
    Q_PROPERTY(QString brandSubtitle READ brandSubtitle NOTIFY textsChanged)
    Q_PROPERTY(QString logoSubtitle READ logoSubtitle NOTIFY textsChanged)
    Q_PROPERTY(QString depositText READ depositText NOTIFY textsChanged)
    Q_PROPERTY(QString vatText READ vatText NOTIFY textsChanged)

public:
    // The switches, in screen order (QML passes these numbers).
    enum Switch { OnlineBooking, EmailConfirmations, WhatsappReminders, SmsFallback };
    Q_ENUM(Switch)

    explicit SettingsController(QObject *parent = nullptr);

    state::ProviderWatcher *settingsWatcher() { return &m_watcher; }
    bool onlineBooking() const { return m_switches[OnlineBooking]; }
    bool emailConfirmations() const { return m_switches[EmailConfirmations]; }
    bool whatsappReminders() const { return m_switches[WhatsappReminders]; }
    bool smsFallback() const { return m_switches[SmsFallback]; }
    bool saving() const { return m_saving; }
    QString planLabel() const { return m_planLabel; }
    QString brandSubtitle() const { return m_brandSubtitle; }
    QString logoSubtitle() const { return m_logoSubtitle; }
    QString depositText() const { return m_depositText; }
    QString vatText() const { return m_vatText; }

    // Moves the switch and saves it; nothing while a save is in flight or
    // before the settings have been seen.
    Q_INVOKABLE void setSwitch(int which, bool value);
    Q_INVOKABLE void openAppearance();
    Q_INVOKABLE void openSubscription();

signals:
    void switchesChanged();
    void savingChanged();
    void textsChanged();
    // A save has ended (tests wait for it).
    void saveFinished(bool ok);

protected:
    void start() override;
    void retranslate() override;

private:
    void show(const AppSettings *settings);
    void updateTexts();
    void setSaving(bool saving);

    state::ProviderWatcher m_watcher;
    std::optional<AppSettings> m_current;
    bool m_seeded = false;
    std::array<bool, 4> m_switches{true, true, false, false};
    // Switches whose position follows the next settings that arrive (after a
    // failure that may have reached the service).
    std::array<bool, 4> m_resync{};
    bool m_saving = false;
    QString m_planLabel, m_brandSubtitle, m_logoSubtitle, m_depositText, m_vatText;
};

} // namespace qv::settings
