#pragma once
// Motion.reduced: the desktop asks to reduce or disable animations. The
// motion views test it before animating; it follows the desktop live.

#include <QObject>
#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

namespace qv::theme {

class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduced READ reducedFlag NOTIFY reducedChanged)

public:
    static Motion *instance();
    static Motion *create(QQmlEngine *, QJSEngine *);

    static bool reduced();
    bool reducedFlag() const { return reduced(); }

signals:
    void reducedChanged();

private:
    Motion();
    bool m_reduced = false;
};

} // namespace qv::theme
