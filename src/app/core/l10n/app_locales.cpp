/*
 * Maps language codes to the supported languages and serves translated texts from the compiled
 * files in the resources. lookupAppLocalizations() creates one table per language on first use;
 * the table loads its translators then, and each later translate() searches them. English has no
 * translators, so its lookups fall through to the source text.
 */
#include "core/l10n/app_locales.h"

#include "core/utils/log_categories.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <map>
#include <stdexcept>

namespace qv {

// Only the letter case is evened out, and the whole code must match: "EL" gives "el", while
// "el_GR", an unknown code or none gives English.
QString AppLocales::resolve(const std::optional<QString> &code)
{
    const QString lower = code.value_or(QString()).toLower();
    if (lower == greek)
        return greek;
    if (lower == albanian)
        return albanian;
    return english;
}

QString AppLocales::nativeLabel(const QString &locale)
{
    if (locale == greek)
        return QStringLiteral("Ελληνικά");
    if (locale == albanian)
        return QStringLiteral("Shqip");
    return QStringLiteral("English");
}

PluralCategory pluralCategory(const QString &localeName, qint64 count)
{
    // CLDR: en "one" is i = 1 and v = 0; el and sq "one" is n = 1. For whole
    // numbers all three come to the same rule.
    Q_UNUSED(localeName);
    // Zero takes the other-form, giving "0 bookings".
    return count == 1 ? PluralCategory::One : PluralCategory::Other;
}

namespace {
// Must equal the context written in the QT_TRANSLATE_NOOP lines below, since translate() finds a
// text by context and source together.
const char *const tableContext = "AppLocalizations";
// The one-form is a whole text; the other-form follows the count.
const char *const oneBooking = QT_TRANSLATE_NOOP("AppLocalizations", "1 booking");
const char *const manyBookings = QT_TRANSLATE_NOOP("AppLocalizations", "%1 bookings");
const char *const oneNewCustomer = QT_TRANSLATE_NOOP("AppLocalizations", "1 new customer");
const char *const manyNewCustomers = QT_TRANSLATE_NOOP("AppLocalizations", "%1 new customers");
} // namespace

QStringList compiledTranslationFiles(const QString &localeName)
{
    QStringList files;
    const QDir dir(QStringLiteral(":/i18n"));
    // Sorted by name so that the load order is fixed; translate() depends on it when two files
    // hold the same text.
    const QStringList names = dir.entryList({QStringLiteral("*_") + localeName + QStringLiteral(".qm")}, QDir::Files,
                                            QDir::Name);
    for (const QString &name : names)
        files << dir.filePath(name);
    return files;
}

AppLocalizations::AppLocalizations(QString localeName) : m_localeName(std::move(localeName))
{
    // English is the source text: it has no area files.
    if (m_localeName == AppLocales::english)
        return;
    // A file that fails to load is logged and skipped, so its texts appear in English unless
    // another file has them.
    for (const QString &file : compiledTranslationFiles(m_localeName)) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file))
            m_translators.push_back(std::move(translator));
        else
            qCWarning(lcL10n).noquote() << "Translation file could not be loaded:" << file;
    }
}

AppLocalizations::~AppLocalizations() = default;

QString AppLocalizations::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    QString result;
    // Like QCoreApplication: the translator loaded last wins.
    for (auto it = m_translators.rbegin(); it != m_translators.rend() && result.isEmpty(); ++it)
        result = (*it)->translate(context, sourceText, disambiguation, n);
    if (result.isEmpty())
        result = QString::fromUtf8(sourceText);
    // QTranslator picks the plural form but leaves "%n" in the text, so the number is put in here;
    // a negative n means no count.
    if (n >= 0)
        result.replace(QLatin1String("%n"), QString::number(n));
    return result;
}

QString AppLocalizations::bookingsAndCustomers(qint64 bookings, qint64 newCustomers) const
{
    // The one-form has no placeholder, so it is returned without arg(). Counts of 1 and 3 give "1
    // booking · 3 new customers" in English.
    const auto part = [this](qint64 count, const char *one, const char *other) {
        if (pluralCategory(m_localeName, count) == PluralCategory::One)
            return translate(tableContext, one);
        // Plain digits: no grouping, whatever the language.
        return translate(tableContext, other).arg(QString::number(count));
    };
    return part(bookings, oneBooking, manyBookings) + QStringLiteral(" · ")
        + part(newCustomers, oneNewCustomer, manyNewCustomers);
}

const AppLocalizations &lookupAppLocalizations(const QString &locale)
{
    // Loaded once per language and kept for the run.
    static std::map<QString, std::unique_ptr<AppLocalizations>> tables;
    // Cuts off a territory in either spelling: "el_GR" and "el-GR" both become "el". Case is kept,
    // so "EL" is rejected below, unlike in resolve().
    const QString language = locale.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    // Checked before the map is indexed, because tables[language] would otherwise add an empty
    // entry for the unsupported name.
    if (!AppLocales::supported().contains(language))
        throw std::invalid_argument(("AppLocalizations.delegate failed to load unsupported locale " + locale).toStdString());
    auto &table = tables[language];
    if (!table)
        table = std::make_unique<AppLocalizations>(language);
    // The reference stays valid when other languages are added, as the map owns each table through
    // a pointer and no entry is removed.
    return *table;
}

} // namespace qv
