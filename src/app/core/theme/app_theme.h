#pragma once
// The light and the dark theme built from the palette: the colours of the
// standard elements (page, app bar, cards, dividers, sheets, snack bars,
// navigation) and a QPalette for the Basic-style controls we use directly.
// Our Qv* controls (core/theme/controls) take the same colours from AppColors,
// so both follow a dark flip in place.

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

namespace qv::theme {

struct ThemeData {
    bool dark = false;
    QColor seed; // the accent the scheme derives from
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor surface;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor outline;
    QColor error;
    QColor pageBackground;
    QColor appBarBackground;
    QColor appBarForeground;
    QColor cardFill;
    QColor cardOutline;
    QColor divider;
    QColor bottomSheetBackground;
    QColor snackBarBackground;
    QColor snackBarForeground;
    QColor navigationBackground;
    QColor navigationIndicator;
    QColor navigationSelected;
    QColor navigationUnselected;
    QPalette palette;
};

class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The theme in force (follows AppColors.isDark).
    Q_PROPERTY(QPalette palette READ palette NOTIFY themeChanged)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY themeChanged)
    Q_PROPERTY(int overlay READ overlayStyle NOTIFY themeChanged)
    // Shapes and spacing shared by the controls.
    Q_PROPERTY(qreal cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(qreal snackBarRadius READ snackBarRadius CONSTANT)
    Q_PROPERTY(qreal snackBarSideInset READ snackBarSideInset CONSTANT)
    Q_PROPERTY(qreal snackBarBottomInset READ snackBarBottomInset CONSTANT)
    Q_PROPERTY(qreal sheetRadius READ sheetRadius CONSTANT)
    Q_PROPERTY(qreal dialogRadius READ dialogRadius CONSTANT)
    Q_PROPERTY(qreal fieldRadius READ fieldRadius CONSTANT)
    Q_PROPERTY(qreal controlHeight READ controlHeight CONSTANT)
    Q_PROPERTY(qreal navigationIconSize READ navigationIconSize CONSTANT)
    Q_PROPERTY(qreal navigationLabelSize READ navigationLabelSize CONSTANT)

public:
    enum StatusBarStyle { LightStatusBar, DarkStatusBar };
    Q_ENUM(StatusBarStyle)

    static AppTheme *instance();
    static AppTheme *create(QQmlEngine *, QJSEngine *);

    // The theme of a brightness. The palette flag is set to that brightness
    // while building and always put back as it was.
    static ThemeData build(bool dark);
    static ThemeData light() { return build(false); }
    static ThemeData dark() { return build(true); }
    // Light status-bar content while dark colours are in force, else dark.
    static StatusBarStyle overlay();

    QPalette palette() const;
    QColor onPrimary() const;
    int overlayStyle() const { return overlay(); }
    static constexpr qreal cardRadius() { return 16; }
    static constexpr qreal snackBarRadius() { return 14; }
    static constexpr qreal snackBarSideInset() { return 16; }
    static constexpr qreal snackBarBottomInset() { return 12; }
    static constexpr qreal sheetRadius() { return 24; }
    static constexpr qreal dialogRadius() { return 24; }
    static constexpr qreal fieldRadius() { return 12; }
    static constexpr qreal controlHeight() { return 44; }
    static constexpr qreal navigationIconSize() { return 22; }
    static constexpr qreal navigationLabelSize() { return 11; }

signals:
    void themeChanged();

private:
    AppTheme();
};

} // namespace qv::theme
