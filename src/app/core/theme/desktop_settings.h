#pragma once
// The desktop's appearance settings, read from the XDG desktop portal's
// Settings interface and followed live through its SettingChanged signal:
//   org.freedesktop.appearance color-scheme          (1 = prefers dark)
//   org.gnome.desktop.interface enable-animations    (false = reduce motion)
//   org.gnome.desktop.interface text-scaling-factor
//   org.kde.kdeglobals.KDE AnimationDurationFactor   (0 = reduce motion)
// Without a portal (or before it answers): light, motion on, scale 1.0.

#include <QObject>
#include <QVariant>

class QDBusMessage;

namespace qv::theme {

class DesktopSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool prefersDark READ prefersDark NOTIFY changed)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY changed)
    Q_PROPERTY(double textScale READ textScale NOTIFY changed)

public:
    enum class Source { none, portal };

    // With Source::portal, asks the session bus's portal for the current
    // values (asynchronously) and subscribes to changes.
    explicit DesktopSettings(Source source, QObject *parent = nullptr);

    // The one instance the application follows (reads the portal).
    static DesktopSettings *instance();

    bool prefersDark() const { return m_prefersDark; }
    bool reducedMotion() const { return m_reducedMotion; }
    double textScale() const { return m_textScale; }

    // Takes one setting as the portal delivers it (also nested in variants).
    // Unknown settings and values of the wrong type are ignored. Emits
    // changed() when a value changes.
    void applySetting(const QString &group, const QString &key, const QVariant &value);

signals:
    void changed();

private slots:
    void onSettingChanged(const QDBusMessage &message);

private:
    void readFromPortal(const QString &group, const QString &key);

    bool m_prefersDark = false;
    bool m_reducedMotion = false;
    double m_textScale = 1.0;
};

} // namespace qv::theme
