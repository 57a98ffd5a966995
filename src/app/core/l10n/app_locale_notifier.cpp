#include "core/l10n/app_locale_notifier.h"

#include "core/api/errors.h"
#include "core/l10n/app_locales.h"
#include "core/l10n/translation_service.h"
#include "core/utils/detached.h"

#include <QDebug>

#include <exception>

namespace qv {

AppLocaleNotifier::AppLocaleNotifier(TokenStorage storage, QObject *parent)
    : QObject(parent), m_storage(storage)
{
    detach(restore(QPointer<AppLocaleNotifier>(this), m_storage), "Restoring the language");
}

void AppLocaleNotifier::setState(const QString &locale)
{
    m_state = locale;
    emit stateChanged(m_state);
}

QCoro::Task<void> AppLocaleNotifier::setLocale(QString locale)
{
    const QString resolved = AppLocales::resolve(locale);
    m_chosenByUser = true;
    setState(resolved);
    // Copied first: the holder may be gone when the write completes.
    const TokenStorage storage = m_storage;
    co_await storage.writeLocale(resolved);
}

QCoro::Task<void> AppLocaleNotifier::restore(QPointer<AppLocaleNotifier> self, TokenStorage storage)
{
    std::optional<QString> stored;
    try {
        stored = co_await storage.readLocale();
    } catch (...) {
        // The language stays as it is; nothing is shown.
        qDebug().noquote() << "The stored language could not be read:" << errorText(std::current_exception());
        co_return;
    }
    if (!self || self->m_chosenByUser)
        co_return;
    self->setState(AppLocales::resolve(stored));
}

AppLocaleNotifier &appLocaleNotifier()
{
    static AppLocaleNotifier *notifier = [] {
        auto *created = new AppLocaleNotifier;
        Translations::instance().setLanguage(created->state());
        QObject::connect(created, &AppLocaleNotifier::stateChanged, &Translations::instance(),
                         &Translations::setLanguage);
        return created;
    }();
    return *notifier;
}

} // namespace qv
