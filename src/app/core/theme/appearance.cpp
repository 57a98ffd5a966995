/*
 * Converts the appearance choices to and from their stored names and works out the scale of all
 * text. The reverse lookups go through name(), so each stored spelling stands in one place. Both
 * scale functions apply one rule, but appTextScaler also writes the shared systemTextScale.
 */
#include "appearance.h"

#include <algorithm>
#include <cmath>

namespace qv::theme {

double systemTextScale = 1.0;

QString name(AppThemeChoice choice)
{
    switch (choice) {
    case AppThemeChoice::light:
        return QStringLiteral("light");
    case AppThemeChoice::dark:
        return QStringLiteral("dark");
    case AppThemeChoice::system:
        break;
    }
    return QStringLiteral("system");
}

QString name(TextSizeChoice choice)
{
    switch (choice) {
    case TextSizeChoice::small:
        return QStringLiteral("small");
    case TextSizeChoice::large:
        return QStringLiteral("large");
    case TextSizeChoice::extraLarge:
        return QStringLiteral("extraLarge");
    case TextSizeChoice::standard:
        break;
    }
    return QStringLiteral("standard");
}

std::optional<AppThemeChoice> themeChoiceFromName(const QString &text)
{
    // The list has to hold each enum value: one left out would still get a name from name() but
    // could not be read back.
    for (auto choice : {AppThemeChoice::system, AppThemeChoice::light, AppThemeChoice::dark})
        if (name(choice) == text)
            return choice;
    return std::nullopt;
}

std::optional<TextSizeChoice> textSizeChoiceFromName(const QString &text)
{
    for (auto choice : {TextSizeChoice::small, TextSizeChoice::standard, TextSizeChoice::large, TextSizeChoice::extraLarge})
        if (name(choice) == text)
            return choice;
    return std::nullopt;
}

QString toString(AppThemeChoice choice) { return QStringLiteral("AppThemeChoice.") + name(choice); }
QString toString(TextSizeChoice choice) { return QStringLiteral("TextSizeChoice.") + name(choice); }

double factor(TextSizeChoice choice)
{
    switch (choice) {
    case TextSizeChoice::small:
        return 0.94;
    case TextSizeChoice::large:
        return 1.22;
    case TextSizeChoice::extraLarge:
        return 1.38;
    case TextSizeChoice::standard:
        break;
    }
    return 1.08;
}

double textScaleFor(double systemScale, TextSizeChoice choice)
{
    // NaN would pass through std::clamp unchanged, because its comparisons with both bounds are
    // false, so it is replaced first.
    if (!std::isfinite(systemScale) || systemScale <= 0)
        systemScale = 1.0;
    // A desktop factor of 1.5 with large gives 1.5 * 1.22 = 1.83; 2.0 with extraLarge gives 2.76
    // and is cut to 2.2.
    return std::clamp(systemScale * factor(choice), minTextScale, maxTextScale);
}

double appTextScaler(double systemScale, TextSizeChoice choice)
{
    // Checked here as well, so that systemTextScale records the usable 1.0 and not the rejected
    // value.
    if (!std::isfinite(systemScale) || systemScale <= 0)
        systemScale = 1.0;
    systemTextScale = systemScale;
    return textScaleFor(systemScale, choice);
}

} // namespace qv::theme
