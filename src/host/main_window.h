#pragma once
// The main window: title, minimum size, the first frame computed from the
// primary screen, and the frame remembered between runs.

#include <QQuickView>
#include <QTimer>

namespace qv::host {

inline const QString mainWindowTitle = QStringLiteral("Quilvane Orv");
// The settings group the frame is remembered under.
inline const QString frameAutosaveName = QStringLiteral("QuilvaneOrvMain");

class MainWindow : public QQuickView {
    Q_OBJECT
public:
    // `stateFile` is the INI file the frame is kept in; empty means the
    // default, window-state.ini in the application's config folder.
    explicit MainWindow(QString stateFile = {});

    static QString defaultStateFile();

    // Writes the current frame now (also done shortly after every move or
    // resize and when the window closes).
    void saveFrame();

protected:
    bool event(QEvent *event) override;

private:
    void restoreFrame();
    void frameChanged();

    QString m_stateFile;
    QTimer m_saveTimer;
    bool m_tracking = false;
};

} // namespace qv::host
