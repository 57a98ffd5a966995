#include "features/settings/presentation/language_choice.h"

#include "core/errors/errors.h"
#include "core/l10n/app_locale_notifier.h"
#include "core/utils/detached.h"
#include "core/widgets/snack_host.h"

#include <QCoreApplication>
#include <QDebug>

namespace qv {

LanguageChoice::LanguageChoice(QObject *parent) : QObject(parent) {}

void LanguageChoice::choose(const QString &code)
{
    detach(run(QPointer<LanguageChoice>(this), code), "Choosing the language");
}

QCoro::Task<void> LanguageChoice::run(QPointer<LanguageChoice> self, QString code)
{
    bool ok = true;
    try {
        co_await appLocaleNotifier().setLocale(code);
    } catch (...) {
        ok = false;
        qDebug().noquote() << "The language could not be stored:" << errorText(std::current_exception());
    }
    // The language is in force for this run either way; the user learns that
    // it was not kept.
    if (!ok)
        SnackHost::instance()->enqueue(
            QCoreApplication::translate("qv::LanguageChoice", "Something went wrong. Please try again."));
    if (self)
        emit self->stored(ok);
}

} // namespace qv
