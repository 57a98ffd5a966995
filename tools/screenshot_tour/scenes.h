#pragma once
// The scenes of the screenshot tour: a name, what to load (a QML file or
// inline QML), the window size, and an optional setup step run before the
// scene loads (fake data, a state to show). Add a scene in scenes.cpp.

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>

class QQmlEngine;

namespace qv::shots {

struct Scene {
    QString name; // file name part: letters, digits and '-'
    QUrl url; // a QML file, or empty when `qml` is given
    QByteArray qml; // inline QML
    QSize size{420, 860};
    std::function<void(QQmlEngine &)> setup; // optional
    int settleMs = 250; // time given to layout and images before the grab
};

const QList<Scene> &scenes();

} // namespace qv::shots
