#pragma once
// The three interface languages and their text tables.
//
// A locale is a bare language code: "el", "en" or "sq". Texts are translated
// with Qt Linguist (English is the source text); the Greek and Albanian
// wordings come from every :/i18n/*_el.qm and :/i18n/*_sq.qm compiled into
// the application.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QTranslator;

namespace qv {

struct AppLocales {
    static inline const QString greek = QStringLiteral("el");
    static inline const QString english = QStringLiteral("en");
    static inline const QString albanian = QStringLiteral("sq");

    // In the order the root view declares them to the toolkit.
    static QStringList supported() { return {greek, english, albanian}; }

    // Lower-cases the code (none counts as ""): "el" → Greek, "sq" → Albanian,
    // anything else English.
    static QString resolve(const std::optional<QString> &code);
    static QString resolve(const QString &code) { return resolve(std::optional<QString>(code)); }

    // The language's own name: "Ελληνικά", "Shqip", otherwise "English".
    static QString nativeLabel(const QString &locale);
};

// The CLDR plural category of a whole number. For el, en and sq alike a count
// of exactly 1 is "one" and every other count (0 included) is "other".
enum class PluralCategory { One, Other };
PluralCategory pluralCategory(const QString &localeName, qint64 count);

// The text table of one language: the translators of every area file of that
// language, used directly (independently of which language is installed).
class AppLocalizations {
public:
    // "en", "el" or "sq".
    const QString &localeName() const { return m_localeName; }

    // The wording of a source text in this table's language; the source text
    // itself when no area file translates it (always so for English).
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr, int n = -1) const;

    // "<bookings> · <new customers>", each part in the language's plural form.
    QString bookingsAndCustomers(qint64 bookings, qint64 newCustomers) const;

    // The translators of this language, in load order (for installing them).
    const std::vector<std::unique_ptr<QTranslator>> &translators() const { return m_translators; }

    explicit AppLocalizations(QString localeName);
    ~AppLocalizations();
    AppLocalizations(const AppLocalizations &) = delete;
    AppLocalizations &operator=(const AppLocalizations &) = delete;

private:
    QString m_localeName;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

// The table of a locale's language code ("el", "en" or "sq"; a region after
// "_" or "-" is ignored). Any other code throws std::invalid_argument
// "AppLocalizations.delegate failed to load unsupported locale <locale>".
// Tables are loaded once and kept for the run.
const AppLocalizations &lookupAppLocalizations(const QString &locale);

// The area files compiled in for a language, as resource paths (":/i18n/x_el.qm").
QStringList compiledTranslationFiles(const QString &localeName);

} // namespace qv
