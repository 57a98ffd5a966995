#pragma once
// The scenes of the screenshot tour. A scene is either a QML view (a file or
// inline QML, with an optional setup step run before it loads) or the whole
// application: the real root view against the fake service of the tests
// (qv::test::AppHarness), brought into a state by `prepare` (before the start:
// seed data, a stored session, scripted replies) and `show` (after it:
// navigate, open a sheet, wait for what the picture needs). Add a scene in
// scenes.cpp.

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>

class QQmlEngine;

namespace qv::test {
class AppHarness;
}

namespace qv::shots {

struct Scene {
    QString name; // file name part: lower-case letters, digits and '-'
    QUrl url; // a QML file, or empty when `qml` is given
    QByteArray qml; // inline QML
    QSize size{420, 860};
    std::function<void(QQmlEngine &)> setup; // optional
    int settleMs = 250; // time given to layout and images before the grab

    // The application scene's steps (either makes it one). `language` is the
    // shot's ("en", "el", "sq"); the app starts in it. `show` gives false and
    // a reason when the state is not reached.
    std::function<void(qv::test::AppHarness &, const QString &language)> prepare;
    std::function<bool(qv::test::AppHarness &, QString *error)> show;

    bool isApp() const { return prepare || show; }
};

const QList<Scene> &scenes();

// The catalogue, branches and company screens (scenes_records.cpp).
QList<Scene> recordScenes();
// The reports, record-payment and create-offer screens (scenes_reports.cpp).
QList<Scene> reportScenes();

} // namespace qv::shots
