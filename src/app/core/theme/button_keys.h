#pragma once
// Enter and Return activate the focused button, as Space does. Qt Quick
// Controls 6.4 buttons answer Space only; this filter hands a button that has
// the keyboard focus a Space press and release for each Return or Enter, so
// every button (ours, the Basic style's, delegates in sheets) reacts the same
// way, including whatever its Keys handlers do with Space (a busy button
// swallowing it). Text fields and other items keep their own Return handling.

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace qv::theme {

class ButtonKeys : public QObject {
    Q_OBJECT

public:
    // Installs the filter on the application once.
    static void install();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ButtonKeys(QObject *parent) : QObject(parent) {}

    // The button whose Return press was handed on, until the release.
    QPointer<QQuickItem> m_pressed;
};

} // namespace qv::theme
