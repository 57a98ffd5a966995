/*
 * Gives the main window its first frame and remembers later ones in an INI file. The constructor
 * computes a frame from the primary screen, lets restoreFrame() replace it with a usable saved
 * one, and only then begins tracking changes. Moves and resizes restart a timer that ends in
 * saveFrame(), while closing the window saves directly. Reading and writing both depend on whether
 * the platform lets a window choose its position.
 */
#include "main_window.h"

#include "window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

namespace qv::host {

namespace {
const QString keyX = QStringLiteral("x");
const QString keyY = QStringLiteral("y");
const QString keyWidth = QStringLiteral("width");
const QString keyHeight = QStringLiteral("height");

bool positionIsHonoured()
{
    // Wayland compositors place windows themselves: only the size carries over.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
} // namespace

QString MainWindow::defaultStateFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/window-state.ini");
}

MainWindow::MainWindow(QString stateFile) : m_stateFile(stateFile.isEmpty() ? defaultStateFile() : std::move(stateFile))
{
    setTitle(mainWindowTitle);
    setMinimumSize(minimumWindowSize);

    const QScreen *screen = QGuiApplication::primaryScreen();
    setGeometry(initialWindowGeometry(screen ? screen->availableGeometry() : QRect(), screen != nullptr));
    // After the computed frame, so a frame kept from an earlier run wins.
    restoreFrame();

    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(500);
    connect(&m_saveTimer, &QTimer::timeout, this, &MainWindow::saveFrame);
    connect(this, &QWindow::xChanged, this, &MainWindow::frameChanged);
    connect(this, &QWindow::yChanged, this, &MainWindow::frameChanged);
    connect(this, &QWindow::widthChanged, this, &MainWindow::frameChanged);
    connect(this, &QWindow::heightChanged, this, &MainWindow::frameChanged);
    // Until this is set, frameChanged() starts no timer.
    m_tracking = true;
}

void MainWindow::restoreFrame()
{
    QSettings settings(m_stateFile, QSettings::IniFormat);
    settings.beginGroup(frameAutosaveName);
    bool ok[4] = {};
    const QRect saved(settings.value(keyX).toInt(&ok[0]), settings.value(keyY).toInt(&ok[1]),
                      settings.value(keyWidth).toInt(&ok[2]), settings.value(keyHeight).toInt(&ok[3]));
    // A missing or non-numeric entry clears its flag, and a single failure among the four keeps
    // the computed frame.
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return;
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    if (positionIsHonoured()) {
        if (const auto frame = usableSavedFrame(saved, screens))
            setGeometry(*frame);
    } else if (const auto frame = usableSavedFrame(QRect(geometry().topLeft(), saved.size()), screens)) {
        // The saved size was tested at the window's present corner, so an old x or y cannot rule
        // it out.
        resize(frame->size());
    }
}

void MainWindow::frameChanged()
{
    // Each change restarts the 500 ms wait, so a drag leads to one write after it pauses rather
    // than one per step.
    if (m_tracking)
        m_saveTimer.start();
}

void MainWindow::saveFrame()
{
    // Drops a pending save, since this call already handles the current frame.
    m_saveTimer.stop();
    // A maximised, full-screen or minimised window keeps the last normal frame.
    if (windowStates() != Qt::WindowNoState)
        return;
    const QRect frame = geometry();
    if (!frame.isValid())
        return;
    QSettings settings(m_stateFile, QSettings::IniFormat);
    settings.beginGroup(frameAutosaveName);
    if (positionIsHonoured()) {
        settings.setValue(keyX, frame.x());
        settings.setValue(keyY, frame.y());
    } else if (!settings.contains(keyX)) {
        // restoreFrame() needs all four entries, so zeros stand in for a position that was never
        // stored; without them the size would be ignored. An existing position is left for a
        // platform that honours it.
        settings.setValue(keyX, 0);
        settings.setValue(keyY, 0);
    }
    settings.setValue(keyWidth, frame.width());
    settings.setValue(keyHeight, frame.height());
}

bool MainWindow::event(QEvent *event)
{
    // Saved before the base class handles the close, so a resize made under 500 ms earlier is not
    // lost.
    if (event->type() == QEvent::Close)
        saveFrame();
    return QQuickView::event(event);
}

} // namespace qv::host
