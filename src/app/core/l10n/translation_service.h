#pragma once
// The language in force for the whole process.
//
// setLanguage installs the translators of every compiled area file of that
// language (none for English), sets it as the default QLocale, makes every
// registered QML engine re-evaluate its qsTr bindings, and emits
// languageChanged. QML bindings follow by themselves; texts made in C++ must
// be recomputed by whoever made them, on languageChanged:
//
//     connect(&Translations::instance(), &Translations::languageChanged, this, &MyController::retranslate);
//
// In C++ use tr() in a QObject class, or QCoreApplication::translate("Context",
// "English text") / QT_TRANSLATE_NOOP, so that lupdate finds the text.
//
// The language holder (AppLocaleNotifier) drives this; nothing else should.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QQmlEngine;
class QTranslator;

namespace qv {

class AppLocalizations;

class Translations : public QObject {
    Q_OBJECT
public:
    static Translations &instance();

    // "en", "el" or "sq"; "en" until a language is set.
    const QString &language() const { return m_language; }
    // The text table of the language in force (bookingsAndCustomers, ...).
    const AppLocalizations &table() const;

    // Any code is resolved first (unknown codes give English). Setting the
    // language already in force does nothing.
    void setLanguage(const QString &code);

    // Engines whose bindings follow the language (kept as weak references).
    void registerEngine(QQmlEngine *engine);

signals:
    void languageChanged(const QString &language);

private:
    Translations() = default;
    QString m_language = QStringLiteral("en");
    QList<QTranslator *> m_installed;
    QList<QPointer<QQmlEngine>> m_engines;
};

} // namespace qv
