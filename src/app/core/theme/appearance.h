#pragma once
// The user's appearance choices: theme (follow the desktop, light, dark) and
// text size, the value that joins them, and the rule that turns a text size
// into the scale factor of all text.

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

#include <optional>

namespace qv::theme {

namespace AppearanceChoices {
Q_NAMESPACE
QML_NAMED_ELEMENT(Appearance)

enum class AppThemeChoice { system, light, dark };
Q_ENUM_NS(AppThemeChoice)

enum class TextSizeChoice { small, standard, large, extraLarge };
Q_ENUM_NS(TextSizeChoice)
} // namespace AppearanceChoices

using AppearanceChoices::AppThemeChoice;
using AppearanceChoices::TextSizeChoice;

// The stored name of a value ("system", "extraLarge") and its reverse, which
// matches exactly (case-sensitive); an unknown name gives nothing.
QString name(AppThemeChoice choice);
QString name(TextSizeChoice choice);
std::optional<AppThemeChoice> themeChoiceFromName(const QString &name);
std::optional<TextSizeChoice> textSizeChoiceFromName(const QString &name);
// Diagnostic text form: "AppThemeChoice.dark", "TextSizeChoice.small".
QString toString(AppThemeChoice choice);
QString toString(TextSizeChoice choice);

// The scale factor of a text size (standard enlarges by 8 %).
double factor(TextSizeChoice choice);

struct AppearanceSettings {
    AppThemeChoice theme = AppThemeChoice::system;
    TextSizeChoice textSize = TextSizeChoice::standard;

    AppearanceSettings copyWith(std::optional<AppThemeChoice> newTheme = std::nullopt,
                                std::optional<TextSizeChoice> newTextSize = std::nullopt) const
    {
        return {newTheme.value_or(theme), newTextSize.value_or(textSize)};
    }
    bool operator==(const AppearanceSettings &) const = default;
};

inline constexpr double minTextScale = 0.85;
inline constexpr double maxTextScale = 2.2;

// The desktop's text scale factor as last seen by appTextScaler.
extern double systemTextScale;

// The factor applied to every font size: the desktop's factor times the
// choice's, clamped to 0.85..2.2. Records the desktop's factor in
// systemTextScale. A desktop factor that is not a positive finite number
// counts as 1.0.
double appTextScaler(double systemScale, TextSizeChoice choice);

// The same rule without recording anything (for previews of each size).
double textScaleFor(double systemScale, TextSizeChoice choice);

} // namespace qv::theme
