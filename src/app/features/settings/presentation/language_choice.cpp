/*
 * Passes the chosen language code to the locale notifier as a screen action; a failure queues its
 * message before stored() reports the outcome.
 */
#include "features/settings/presentation/language_choice.h"

#include "core/l10n/app_locale_notifier.h"
#include "core/widgets/snack_host.h"

namespace qv {

LanguageChoice::LanguageChoice(QObject *parent) : ScreenController(parent) {}

void LanguageChoice::choose(const QString &code)
{
    // The code is captured by value, so the request does not depend on the caller's string.
    run("Choosing the language",
        {
            .request = [code](state::Container &c) { return c.notifier(appLocaleProvider).setLocale(code); },
            .done =
                [this](const ActionOutcome &outcome) {
                    if (!outcome.ok)
                        SnackHost::instance()->enqueue(outcome.message());
                    emit stored(outcome.ok);
                },
        });
}

} // namespace qv
