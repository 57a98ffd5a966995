/*
 * Gives QML one process-wide object for the language: it passes reads to Translations, AppLocales
 * and the date functions, and language changes to the notifier in the state container. Each engine
 * that creates the singleton gets the same object and is registered with Translations. A change
 * chosen in QML goes to the notifier, and comes back as codeChanged once Translations announces
 * it.
 */
#include "core/l10n/app_locale_bridge.h"

#include "core/l10n/app_date_format.h"
#include "core/l10n/app_locale_notifier.h"
#include "core/l10n/app_locales.h"
#include "core/l10n/display_case.h"
#include "core/l10n/translation_service.h"
#include "core/screen/screen_context.h"
#include "core/state/provider_container.h"
#include "core/utils/detached.h"
#include "core/utils/log_categories.h"

namespace qv {

AppLocaleBridge::AppLocaleBridge()
{
    connect(&Translations::instance(), &Translations::languageChanged, this, &AppLocaleBridge::codeChanged);
    QList<LanguageRow> rows;
    for (const QString &code : {AppLocales::english, AppLocales::greek, AppLocales::albanian})
        rows.append(LanguageRow{code, AppLocales::nativeLabel(code)});
    m_languages.setRows(std::move(rows));
}

AppLocaleBridge &AppLocaleBridge::instance()
{
    // Allocated once and not deleted here, so the object does not depend on the lifetime of an
    // engine or on the order of static destruction.
    static AppLocaleBridge *bridge = new AppLocaleBridge;
    return *bridge;
}

AppLocaleBridge *AppLocaleBridge::create(QQmlEngine *engine, QJSEngine *)
{
    // An engine that reads the language also follows it, and the language in
    // force is the holder's.
    Translations::instance().registerEngine(engine);
    AppLocaleBridge *bridge = &instance();
    const ScreenContext *context = ScreenContext::of(engine);
    // An engine without a container leaves the one taken from an earlier engine in place, so
    // setLocale() keeps working through that.
    if (context && context->container()) {
        bridge->m_container = context->container();
        followAppLocale(*context->container());
    }
    // Without this the engine could delete the object, which other engines and instance() still
    // share.
    QJSEngine::setObjectOwnership(bridge, QJSEngine::CppOwnership);
    return bridge;
}

QString AppLocaleBridge::code() const { return Translations::instance().language(); }

QStringList AppLocaleBridge::supportedCodes() const { return AppLocales::supported(); }

QString AppLocaleBridge::nativeLabel(const QString &code) const { return AppLocales::nativeLabel(code); }

void AppLocaleBridge::setLocale(const QString &code)
{
    // The pointer is a QPointer, so it is also null after the container has been destroyed.
    if (!m_container) {
        qCWarning(lcL10n) << "The language could not be set: no state container";
        return;
    }
    // This handler covers what is thrown while the notifier is looked up; an exception inside the
    // coroutine is kept in its task, which detach() takes over.
    try {
        detach(m_container->notifier(appLocaleProvider).setLocale(code), "Storing the language");
    } catch (const std::exception &error) {
        qCWarning(lcL10n).noquote() << "The language could not be set:" << error.what();
    }
}

QString AppLocaleBridge::effective(const QString &code) const
{
    // An empty code means the language in force; any other is resolved, so "EL" gives "el" and
    // "de" gives "en".
    return code.isEmpty() ? Translations::instance().language() : AppLocales::resolve(code);
}

QString AppLocaleBridge::upper(const QString &text) const { return upperForDisplay(text); }

QString AppLocaleBridge::weekdayDayMonth(QDate date, const QString &code) const
{
    return AppDateFormat::weekdayDayMonth(date, effective(code));
}

QString AppLocaleBridge::monthYear(QDate date, const QString &code) const
{
    return AppDateFormat::monthYear(date, effective(code));
}

QString AppLocaleBridge::weekdayLetter(QDate date, const QString &code) const
{
    return AppDateFormat::weekdayLetter(date, effective(code));
}

// The qv:: prefix is needed: unqualified, the name would find this member and call it again
// without end.
QStringList AppLocaleBridge::weekDayShortLabels(const QString &code) const { return qv::weekDayShortLabels(effective(code)); }

QString AppLocaleBridge::dayGridLocaleName(const QString &code) const { return qv::dayGridLocaleName(effective(code)); }

QString AppLocaleBridge::relativeDateLabel(const QString &label, const QString &code) const
{
    // Resolving first matters here, because lookupAppLocalizations() throws for an unsupported
    // language.
    return mockRelativeDateLabel(lookupAppLocalizations(effective(code)), label);
}

} // namespace qv
