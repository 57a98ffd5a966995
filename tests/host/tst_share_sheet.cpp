// The in-app share sheet behind the share channel, driven offscreen, with a
// stand-in file manager on a private session bus.
#include "test_main.h"

#include "await.h"
#include "core/platform/method_channel.h"
#include "core/theme/app_colors.h"
#include "plugins/share_plugin.h"
#include "private_bus.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace qv::platform;
using qv::host::ShareSheetController;
using qv::test::await;

namespace {
// Stands in for the desktop's file manager and records the URIs of the last request. The class
// info sets the D-Bus interface name; without it the slot would be exported under a name derived
// from the class, and calls to FileManager1 would miss it.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
public slots:
    // The parameter types form the D-Bus signature (string list, string) and must stay as they are
    // for calls to match. The second string is the startup id, which is not needed here.
    void ShowItems(const QStringList &uris, const QString &) { shown = uris; }
};

// Turns the outcome of a call into text that QCOMPARE can check: the error's code, or "no error"
// if the call succeeded. The limit of 10000 ms keeps a call that never completes from blocking the
// run.
QString codeOf(QCoro::Task<QVariant> task)
{
    try {
        await(std::move(task), 10000);
    } catch (const PlatformError &error) {
        return error.code();
    }
    return QStringLiteral("no error");
}

// Builds the channel's argument map with a single entry under "files". The MIME type stays
// image/png for the bad paths too, so the path is what varies between those rows.
QVariantMap shareArguments(const QString &path, const QString &subject, const QString &text)
{
    QVariantMap file;
    file.insert(QStringLiteral("path"), path);
    file.insert(QStringLiteral("mimeType"), QStringLiteral("image/png"));
    QVariantMap arguments;
    arguments.insert(QStringLiteral("files"), QVariantList{file});
    arguments.insert(QStringLiteral("subject"), subject);
    arguments.insert(QStringLiteral("text"), text);
    return arguments;
}

QString textOf(QQuickItem *item) { return item ? item->property("text").toString() : QString(); }

// Finds the sheet's window from outside, through the application's window list, and gives null
// when none is visible. The main window in opensCentredInTheAppsLook() is a plain QWindow, so the
// cast passes over it.
QQuickView *openSheetView()
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (auto *view = qobject_cast<QQuickView *>(window); view && view->isVisible())
            return view;
    return nullptr;
}
} // namespace

class ShareSheetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        m_png = m_dir.filePath(QStringLiteral("quilvane-booking-qr.png"));
        QVERIFY(image.save(m_png));
        ChannelRegistry::instance().clear();
        m_plugin.registerChannel();
        // The signal is the way to the controller, as the channel call itself returns no value. It
        // is connected to m_plugin alone; a sheet opened by another plug-in object leaves m_sheet
        // untouched.
        connect(&m_plugin, &qv::host::SharePlugin::sheetOpened, this, [this](ShareSheetController *sheet) { m_sheet = sheet; });
    }

    // Runs before each test function and each data row. It drops the pointer to a sheet that may
    // be gone by now, and lets badFilesAreRefused() take a null m_sheet as proof that no sheet
    // opened.
    void init() { m_sheet = nullptr; }

    // The call returns once the sheet shows (the screen that asked is free
    // again); the sheet copies, saves with a message that names the file, and
    // shows the file in the file manager until the user closes it.
    void sheetCopiesSavesAndShows()
    {
        // A second, named connection to the same private bus, so that the file manager is a
        // separate peer there, as it would be on a desktop.
        QDBusConnection server = QDBusConnection::connectToBus(QString::fromStdString(qv::test::privateSessionBus().address()),
                                                               QStringLiteral("files"));
        FakeFileManager fileManager;
        // The object is exported before the service name is claimed, so whoever sees the name can
        // already reach the object.
        QVERIFY(server.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager,
                                      QDBusConnection::ExportAllSlots));
        QVERIFY(server.registerService(QStringLiteral("org.freedesktop.FileManager1")));

        const QString link = QStringLiteral("https://book.quilvane.app/s/lina");
        auto call = MethodChannel(channels::shareSheet)
                        .invokeMethod(shareMethods::share, shareArguments(m_png, QStringLiteral("Quilvane booking QR"), link));
        // The result is an invalid QVariant, the channel's "no value". It arrives while the sheet
        // is still open, which the next checks rely on.
        QVERIFY(!await(std::move(call)).isValid());
        QVERIFY(m_sheet);
        QQuickView *view = openSheetView();
        QVERIFY(view);
        // Ready means that the QML was loaded and built without errors; the lookups through
        // rootObject() below need that.
        QCOMPARE(view->status(), QQuickView::Ready);
        QCOMPARE(view->title(), QStringLiteral("Quilvane booking QR"));
        QCOMPARE(m_sheet->subject(), QStringLiteral("Quilvane booking QR"));
        QCOMPARE(m_sheet->fileNames(), QStringList{QStringLiteral("quilvane-booking-qr.png")});

        m_sheet->copy();
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        // One copy puts both the picture and the link on the clipboard, so an image editor and a
        // text field can each paste what they understand.
        QVERIFY(copied && copied->hasImage());
        QCOMPARE(copied->text(), link);

        // Saved twice: the second copy gets a free name, never overwriting.
        const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        QVERIFY(m_sheet->saveToDownloads());
        QVERIFY(m_sheet->saveToDownloads());
        const QString first = QDir(downloads).filePath(QStringLiteral("quilvane-booking-qr.png"));
        const QString second = QDir(downloads).filePath(QStringLiteral("quilvane-booking-qr (1).png"));
        // After two saves the list names just the latest file, and the status message and
        // showInFolder() below are expected to follow it.
        QCOMPARE(m_sheet->savedPaths(), QStringList{second});
        QFile original(m_png), saved(first);
        QVERIFY(original.open(QIODevice::ReadOnly) && saved.open(QIODevice::ReadOnly));
        // The saved file must be the same bytes as the original, not a picture encoded anew.
        QCOMPARE(saved.readAll(), original.readAll());
        QVERIFY(QFile::exists(second));
        QVERIFY(!m_sheet->failed());
        // The message says so, with the file's name, inside the window.
        QQuickItem *status = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("shareStatus"));
        QVERIFY(status);
        QTRY_VERIFY(status->isVisible());
        QCOMPARE(textOf(view->rootObject()->findChild<QQuickItem *>(QStringLiteral("shareStatusText"))),
                 QStringLiteral("Saved to Downloads as quilvane-booking-qr (1).png"));
        // Maps the item's rectangle to scene coordinates and asks whether it lies wholly within
        // the view. isVisible() alone would also be true for an item placed beyond the window's
        // edge.
        const auto inWindow = [view](QQuickItem *item) {
            return QRectF(QPointF(0, 0), QSizeF(view->size())).contains(item->mapRectToScene(item->boundingRect()));
        };
        QTRY_VERIFY(inWindow(status));

        m_sheet->showInFolder();
        // The request travels over the bus and is delivered by the event loop, hence the retrying
        // check. What is shown is the saved copy, not the file that was shared.
        QTRY_COMPARE(fileManager.shown, QStringList{QUrl::fromLocalFile(second).toString()});

        // The controller is expected to be deleted some time after close(). A QPointer turns null
        // at that moment, while the raw m_sheet would dangle.
        QPointer<ShareSheetController> sheet = m_sheet;
        sheet->close();
        QTRY_VERIFY(!openSheetView());
        QTRY_VERIFY(!sheet);
        server.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("files"));
    }

    // Closing the window ends its sheet.
    void closingTheWindowEndsTheSheet()
    {
        auto call =
            MethodChannel(channels::shareSheet).invokeMethod(shareMethods::share, shareArguments(m_png, QString(), QString()));
        await(std::move(call));
        QPointer<ShareSheetController> sheet = m_sheet;
        QVERIFY(sheet);
        QQuickView *view = openSheetView();
        QVERIFY(view);
        // With an empty subject the title falls back to "Share".
        QCOMPARE(view->title(), QStringLiteral("Share"));
        // Closes the window itself and not the controller, as a click on the title bar would; the
        // controller has to go away as well.
        view->close();
        QTRY_VERIFY(!sheet);
        QTRY_VERIFY(!openSheetView());
    }

    // The sheet opens centred on the main window, on the app's surface colour,
    // and follows a switch between light and dark.
    void opensCentredInTheAppsLook()
    {
        QWindow mainWindow;
        mainWindow.setGeometry(QRect(200, 150, 1000, 700));
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        qv::host::SharePlugin plugin(&mainWindow);
        // Calls the local plug-in directly, because the registered channel leads to m_plugin,
        // which was built without a main window to centre on.
        await(plugin.handle(shareMethods::share, shareArguments(m_png, QString(), QString())));
        QQuickView *view = openSheetView();
        QVERIFY(view);
        QCOMPARE(view->transientParent(), &mainWindow);
        const QPoint centre = view->geometry().center();
        // Allows two pixels in total for rounding when sizes are halved. The geometry requested
        // above has its integer centre at (699, 499), so a sheet centred at (700, 500) would still
        // pass.
        QVERIFY2((centre - mainWindow.geometry().center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("centred at %1,%2").arg(centre.x()).arg(centre.y())));

        auto *colors = qv::theme::AppColors::instance();
        // The colours are shared by the whole process, so the mode is put back after the switch.
        // The root item must follow without being opened again.
        const bool wasDark = colors->isDark();
        QCOMPARE(view->rootObject()->property("color").value<QColor>(), colors->surface());
        colors->setDark(!wasDark);
        QCOMPARE(view->rootObject()->property("color").value<QColor>(), colors->surface());
        colors->setDark(wasDark);
        view->close();
        QTRY_VERIFY(!openSheetView());
    }

    void cleanup()
    {
        // A failed test leaves no sheet open for the next one.
        while (QQuickView *view = openSheetView())
            view->close();
    }

    // Each row breaks one condition. "relative" has the name of the real picture but no absolute
    // path, and "a folder" is absolute and exists but is not a file.
    void badFilesAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("relative") << QStringLiteral("quilvane-booking-qr.png");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/quilvane-booking-qr.png");
        QTest::newRow("a folder") << QDir::tempPath();
        QTest::newRow("empty") << QString();
    }
    void badFilesAreRefused()
    {
        QFETCH(QString, path);
        QCOMPARE(codeOf(MethodChannel(channels::shareSheet)
                            .invokeMethod(shareMethods::share, shareArguments(path, QString(), QString()))),
                 PlatformError::invalidArguments);
        QVERIFY(!m_sheet);
    }

    // The number goes before the last suffix, so "a.tar.gz" becomes "a.tar (1).gz"; a name without
    // a suffix gets it at the end. The temporary QFile objects just create empty files, which take
    // the names.
    void freeFileNames()
    {
        QTemporaryDir dir;
        QCOMPARE(ShareSheetController::freeFileName(dir.path(), QStringLiteral("a.tar.gz")),
                 dir.filePath(QStringLiteral("a.tar.gz")));
        QFile(dir.filePath(QStringLiteral("a.tar.gz"))).open(QIODevice::WriteOnly);
        QCOMPARE(ShareSheetController::freeFileName(dir.path(), QStringLiteral("a.tar.gz")),
                 dir.filePath(QStringLiteral("a.tar (1).gz")));
        QFile(dir.filePath(QStringLiteral("notes"))).open(QIODevice::WriteOnly);
        QCOMPARE(ShareSheetController::freeFileName(dir.path(), QStringLiteral("notes")),
                 dir.filePath(QStringLiteral("notes (1)")));
    }

private:
    QTemporaryDir m_dir;
    QString m_png;
    qv::host::SharePlugin m_plugin;
    // Not owned. It is set by sheetOpened, and the object may be deleted as soon as its sheet
    // closes.
    ShareSheetController *m_sheet = nullptr;
};

// The bus has to be running before the application starts, because Qt opens its session-bus
// connection once and then keeps using it.
QV_TEST_MAIN_BEFORE_APPLICATION(ShareSheetTest, qv::test::startPrivateSessionBus)
#include "tst_share_sheet.moc"
