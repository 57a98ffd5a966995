#pragma once
// What QML reads of the language: the code in force, the languages with their
// own names, and the date texts in the language in force.
//
//     Text { text: AppLocale.nativeLabel(AppLocale.code) }
//     Text { text: AppLocale.monthYear(date, AppLocale.code) }   // re-evaluated on a switch
//
// qsTr() texts need nothing of this: they follow the switch by themselves.

#include "core/state/row_list_model.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

namespace qv::state {
class Container;
}

namespace qv {

// One language of the picker.
struct LanguageRow {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString nativeLabel MEMBER nativeLabel)
public:
    QString code, nativeLabel;
    bool operator==(const LanguageRow &) const = default;
};

class AppLocaleBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppLocale)
    QML_SINGLETON
    // "en", "el" or "sq".
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    // The codes the interface speaks, in the toolkit's order: el, en, sq.
    Q_PROPERTY(QStringList supportedCodes READ supportedCodes CONSTANT)
    // The picker's rows in order (English, Greek, Albanian); roles code, nativeLabel.
    Q_PROPERTY(qv::state::RowListModel *languages READ languages CONSTANT)

public:
    static AppLocaleBridge *create(QQmlEngine *engine, QJSEngine *);
    static AppLocaleBridge &instance();

    QString code() const;
    QStringList supportedCodes() const;
    state::RowListModel *languages() { return &m_languages; }

    Q_INVOKABLE QString nativeLabel(const QString &code) const;
    // Through the language holder of the container of the engine that made
    // this singleton last; a failed store write is logged (the interface has
    // switched already).
    Q_INVOKABLE void setLocale(const QString &code);

    // Date texts; `code` defaults to the language in force (pass AppLocale.code
    // in a binding so that it is re-evaluated on a switch).
    Q_INVOKABLE QString weekdayDayMonth(QDate date, const QString &code = QString()) const;
    Q_INVOKABLE QString monthYear(QDate date, const QString &code = QString()) const;
    Q_INVOKABLE QString weekdayLetter(QDate date, const QString &code = QString()) const;
    Q_INVOKABLE QStringList weekDayShortLabels(const QString &code = QString()) const;
    // For a day grid's locale, so that its weeks start on Monday:
    //     MonthGrid { locale: Qt.locale(AppLocale.dayGridLocaleName(AppLocale.code)) }
    Q_INVOKABLE QString dayGridLocaleName(const QString &code = QString()) const;
    Q_INVOKABLE QString relativeDateLabel(const QString &label, const QString &code = QString()) const;

signals:
    void codeChanged();

private:
    AppLocaleBridge();
    QString effective(const QString &code) const;

    state::RowModel<LanguageRow> m_languages{[](const LanguageRow &row) { return row.code; }};
    QPointer<state::Container> m_container;
};

} // namespace qv
