#pragma once
// What QML reads of the language: the code in force, the languages with their
// own names, and the date texts in the language in force.
//
//     Text { text: AppLocale.nativeLabel(AppLocale.code) }
//     Text { text: AppLocale.monthYear(date, AppLocale.code) }   // re-evaluated on a switch
//
// qsTr() texts need nothing of this: they follow the switch by themselves.

#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace qv {

class AppLocaleBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppLocale)
    QML_SINGLETON
    // "en", "el" or "sq".
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    // The codes the interface speaks, in the toolkit's order: el, en, sq.
    Q_PROPERTY(QStringList supportedCodes READ supportedCodes CONSTANT)
    // The picker's rows in order (English, Greek, Albanian): {code, nativeLabel}.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)

public:
    static AppLocaleBridge *create(QQmlEngine *engine, QJSEngine *);
    static AppLocaleBridge &instance();

    QString code() const;
    QStringList supportedCodes() const;
    QVariantList languages() const;

    Q_INVOKABLE QString nativeLabel(const QString &code) const;
    // Through the language holder; a failed store write is logged (the
    // interface has switched already).
    Q_INVOKABLE void setLocale(const QString &code);

    // Date texts; `code` defaults to the language in force (pass AppLocale.code
    // in a binding so that it is re-evaluated on a switch).
    Q_INVOKABLE QString weekdayDayMonth(QDate date, const QString &code = QString()) const;
    Q_INVOKABLE QString monthYear(QDate date, const QString &code = QString()) const;
    Q_INVOKABLE QString weekdayLetter(QDate date, const QString &code = QString()) const;
    Q_INVOKABLE QStringList weekDayShortLabels(const QString &code = QString()) const;
    Q_INVOKABLE QString relativeDateLabel(const QString &label, const QString &code = QString()) const;

signals:
    void codeChanged();

private:
    AppLocaleBridge();
    QString effective(const QString &code) const;
};

} // namespace qv
