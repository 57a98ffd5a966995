/*
 * Holds the chosen language as state, stores it, and feeds it to Translations. The stored value
 * arrives asynchronously, so restore() and setLocale() may overlap; m_chosenByUser settles which
 * one counts.
 */
#include "core/l10n/app_locale_notifier.h"

#include "core/errors/errors.h"
#include "core/l10n/app_locales.h"
#include "core/l10n/translation_service.h"
#include "core/utils/detached.h"
#include "core/utils/log_categories.h"

#include <exception>

namespace qv {

AppLocaleNotifier::AppLocaleNotifier(TokenStorage storage) : StateNotifier(AppLocales::english), m_storage(storage) {}

void AppLocaleNotifier::start() { detach(restore(QPointer<AppLocaleNotifier>(this), m_storage), "Restoring the language"); }

QCoro::Task<void> AppLocaleNotifier::setLocale(QString locale)
{
    const QString resolved = AppLocales::resolve(locale);
    // Set before the write suspends, so a restore that finishes in the meantime sees the choice
    // and leaves it alone.
    m_chosenByUser = true;
    // Copied first: the holder may be gone when the write completes.
    const TokenStorage storage = m_storage;
    setState(resolved);
    co_await storage.writeLocale(resolved);
}

QCoro::Task<void> AppLocaleNotifier::restore(QPointer<AppLocaleNotifier> self, TokenStorage storage)
{
    std::optional<QString> stored;
    try {
        stored = co_await storage.readLocale();
    } catch (...) {
        // The language stays as it is; nothing is shown.
        qCWarning(lcL10n).noquote() << "The stored language could not be read:" << errorText(std::current_exception());
        co_return;
    }
    // The holder may have been destroyed during the read, so it is checked before any member is
    // touched.
    if (!self || self->m_chosenByUser)
        co_return;
    self->setState(AppLocales::resolve(stored));
}

void followAppLocale(state::Container &container)
{
    static state::Subscription subscription;
    static QPointer<state::Container> followed;
    // The QPointer clears itself when its container dies, so a new container at the same address
    // is not mistaken for the old one.
    if (followed == &container && subscription.isActive())
        return;
    followed = &container;
    subscription = container.listen(
        appLocaleProvider,
        [](const std::optional<QString> &, const QString &locale) { Translations::instance().setLanguage(locale); }, true);
}

} // namespace qv
