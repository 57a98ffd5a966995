#pragma once
// The user's interface language: "en" at start, then the stored choice once
// it has been read, afterwards only what setLocale sets. The choice is kept in
// the secure store under "qv_brands_locale"; it never follows the system's
// language.
//
//   container.read(appLocaleProvider)                         -> "en" / "el" / "sq"
//   co_await container.notifier(appLocaleProvider).setLocale(code);
//
// followAppLocale(container) puts the holder's state in force for the whole
// process (Translations); the root view calls it once for the app's container.

#include "core/api/token_storage.h"
#include "core/state/provider_container.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

namespace qv {

class AppLocaleNotifier : public state::StateNotifier<QString> {
    Q_OBJECT
public:
    explicit AppLocaleNotifier(TokenStorage storage = {});

    // Makes the resolved code the state at once, then stores it. A failed
    // write leaves the language in force and reaches the caller.
    QCoro::Task<void> setLocale(QString locale);

protected:
    // Starts reading the stored choice (nobody awaits it).
    void start() override;

private:
    static QCoro::Task<void> restore(QPointer<AppLocaleNotifier> self, TokenStorage storage);

    TokenStorage m_storage;
    // Once the user has chosen, a stored value read later does not override it.
    bool m_chosenByUser = false;
};

inline const state::NotifierProvider<AppLocaleNotifier> appLocaleProvider;

// Creates the holder in `container` (which starts the restore) and makes its
// state, now and after every change, the language in force. Replaces the
// container followed before; following the same one again does nothing.
void followAppLocale(state::Container &container);

} // namespace qv
