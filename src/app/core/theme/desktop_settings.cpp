/*
 * Keeps three appearance values (dark preference, reduced motion, text scale) in step with the
 * desktop over D-Bus. The constructor subscribes to the change signal and then sends one
 * asynchronous read per setting. Replies and signals both end in applySetting, which unwraps the
 * value, checks its type and emits changed() only when a stored value really differs. Until a
 * usable answer arrives, the defaults from the header stand.
 */
#include "desktop_settings.h"

#include "core/utils/log_categories.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <cmath>

namespace qv::theme {

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString gnomeInterfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kdeGroup = QStringLiteral("org.kde.kdeglobals.KDE");

// The portal wraps values in one or two variants (Read returns v of v).
QVariant unwrap(QVariant value)
{
    // A value of 1.25 wrapped twice takes two passes. The bound of four ends the loop on deeper
    // nesting, and what is then still wrapped fails the type checks in applySetting.
    for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    return value;
}

// Goes by the stored type, not by convertibility: QVariant would turn a bool or a string into a
// number, so those are refused here.
bool isNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}
} // namespace

DesktopSettings::DesktopSettings(Source source, QObject *parent) : QObject(parent)
{
    if (source != Source::portal)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribing before the reads leaves no gap in which a change could go unnoticed. A failure
    // is only logged, and the reads below still run.
    if (!bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                     SLOT(onSettingChanged(QDBusMessage))))
        qCWarning(lcTheme).noquote() << "Desktop settings: not following changes:" << bus.lastError().message();
    readFromPortal(appearanceGroup, QStringLiteral("color-scheme"));
    readFromPortal(gnomeInterfaceGroup, QStringLiteral("enable-animations"));
    readFromPortal(gnomeInterfaceGroup, QStringLiteral("text-scaling-factor"));
    readFromPortal(kdeGroup, QStringLiteral("AnimationDurationFactor"));
}

DesktopSettings *DesktopSettings::instance()
{
    static DesktopSettings *settings = new DesktopSettings(Source::portal); // lives for the process
    return settings;
}

void DesktopSettings::readFromPortal(const QString &group, const QString &key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    call << group << key;
    // The reply arrives later through the event loop, so group and key are captured by copy. As
    // both parent and context object, this object takes a pending watcher with it when destroyed.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, group, key](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        // No portal, or a setting it does not know: the defaults stay.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        applySetting(group, key, reply.arguments().constFirst());
    });
}

void DesktopSettings::onSettingChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 3)
        return;
    applySetting(arguments[0].toString(), arguments[1].toString(), arguments[2]);
}

void DesktopSettings::applySetting(const QString &group, const QString &key, const QVariant &wrapped)
{
    const QVariant value = unwrap(wrapped);
    // Start from the current values, so that one setting changes its own field and the others
    // compare equal below.
    bool prefersDark = m_prefersDark;
    bool reducedMotion = m_reducedMotion;
    double textScale = m_textScale;

    if (group == appearanceGroup && key == QLatin1String("color-scheme")) {
        if (!isNumber(value))
            return;
        // 0 = no preference, 1 = prefer dark, 2 = prefer light.
        prefersDark = value.toUInt() == 1;
    } else if (group == gnomeInterfaceGroup && key == QLatin1String("enable-animations")) {
        if (value.metaType().id() != QMetaType::Bool)
            return;
        reducedMotion = !value.toBool();
    } else if (group == kdeGroup && key == QLatin1String("AnimationDurationFactor")) {
        bool ok = false;
        // The factor may come as text or as a number: "0" and 0.0 both reduce motion, "0.5" does
        // not, and text that is no number is ignored.
        const double factor = value.toString().toDouble(&ok);
        if (!ok && !isNumber(value))
            return;
        reducedMotion = (ok ? factor : value.toDouble()) == 0.0;
    } else if (group == gnomeInterfaceGroup && key == QLatin1String("text-scaling-factor")) {
        if (!isNumber(value))
            return;
        const double scale = value.toDouble();
        // NaN, infinities, zero and negatives keep the previous scale.
        if (!std::isfinite(scale) || scale <= 0)
            return;
        textScale = scale;
    } else {
        return;
    }

    // Going from color-scheme 0 to 2 leaves prefersDark false, so nothing is emitted.
    if (prefersDark == m_prefersDark && reducedMotion == m_reducedMotion && textScale == m_textScale)
        return;
    // All fields are stored before the signal, so handlers read the new state.
    m_prefersDark = prefersDark;
    m_reducedMotion = reducedMotion;
    m_textScale = textScale;
    emit changed();
}

} // namespace qv::theme
