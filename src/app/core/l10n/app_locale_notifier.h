#pragma once
// The user's interface language: "en" at start, then the stored choice once
// it has been read, afterwards only what setLocale sets. The choice is kept in
// the secure store under "qv_brands_locale"; it never follows the system's
// language.

#include "core/api/token_storage.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

namespace qv {

class AppLocaleNotifier : public QObject {
    Q_OBJECT
public:
    // Starts reading the stored choice (nobody awaits it).
    explicit AppLocaleNotifier(TokenStorage storage = {}, QObject *parent = nullptr);

    // "en", "el" or "sq".
    const QString &state() const { return m_state; }

    // Makes the resolved code the state at once, then stores it. A failed
    // write leaves the language in force and reaches the caller.
    QCoro::Task<void> setLocale(QString locale);

signals:
    // On every assignment, also of the language already in force.
    void stateChanged(const QString &locale);

private:
    void setState(const QString &locale);
    static QCoro::Task<void> restore(QPointer<AppLocaleNotifier> self, TokenStorage storage);

    TokenStorage m_storage;
    QString m_state = QStringLiteral("en");
    // Once the user has chosen, a stored value read later does not override it.
    bool m_chosenByUser = false;
};

// The one language holder of the process, created on first use (which starts
// the restore) and wired to the translations: its state is the language in force.
AppLocaleNotifier &appLocaleNotifier();

} // namespace qv
