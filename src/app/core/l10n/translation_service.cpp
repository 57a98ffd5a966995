/*
 * Switches the process from one language to another: the old translators are removed, those of the
 * new table installed, and only then do the registered engines re-evaluate and the signal go out.
 * m_installed remembers exactly which translators were accepted, so that the next switch can take
 * them out again.
 */
#include "core/l10n/translation_service.h"

#include "core/l10n/app_locales.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

namespace qv {

Translations &Translations::instance()
{
    // Lives for the run; never handed to QML's ownership.
    static Translations *service = new Translations;
    return *service;
}

const AppLocalizations &Translations::table() const { return lookupAppLocalizations(m_language); }

void Translations::setLanguage(const QString &code)
{
    const QString language = AppLocales::resolve(code);
    if (language == m_language)
        return;

    for (QTranslator *translator : std::as_const(m_installed))
        QCoreApplication::removeTranslator(translator);
    m_installed.clear();
    // The tables own their translators; installing shares them.
    for (const auto &translator : lookupAppLocalizations(language).translators()) {
        if (QCoreApplication::installTranslator(translator.get()))
            m_installed << translator.get();
    }
    // Set before the engines and languageChanged, so that whatever they trigger already reads the
    // new language() and table().
    m_language = language;
    // The toolkit's own texts and formats (Qt.locale(), controls) follow too.
    QLocale::setDefault(QLocale(language));

    for (auto it = m_engines.begin(); it != m_engines.end();) {
        // The QPointer is null once its engine is destroyed. erase() returns the next position, so
        // this branch must not advance the iterator.
        if (!*it) {
            it = m_engines.erase(it);
            continue;
        }
        (*it)->setUiLanguage(language);
        (*it)->retranslate();
        ++it;
    }
    emit languageChanged(language);
}

void Translations::registerEngine(QQmlEngine *engine)
{
    if (!engine)
        return;
    for (const auto &known : std::as_const(m_engines))
        if (known == engine)
            return;
    m_engines << engine;
    engine->setUiLanguage(m_language);
}

} // namespace qv
