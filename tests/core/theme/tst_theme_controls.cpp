// Loads every themed control in a light and a dark window (offscreen) and
// checks they load without QML warnings and follow a dark flip in place.

#include "test_main.h"

#include "app.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_typography.h"
#include "core/theme/appearance_controller.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

using namespace qv::theme;

namespace {
// Filled by collect with the text of each warning and critical message, whichever test is running.
// init empties it before each test function and each data row, so a check that it is empty speaks
// only for the row at hand.
QStringList warnings;
// Stays null until initTestCase has stored the handler it replaced. A message logged between the
// installing and the storing still finds null here, which is why collect tests it before the call.
QtMessageHandler previousHandler = nullptr;
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Debug and info messages are passed on but not kept, so they cannot fail a test. QML reports
    // binding loops and failed bindings as warnings, and those are what the empty-list checks look
    // for.
    if (type == QtWarningMsg || type == QtCriticalMsg)
        warnings << message;
    // Passing the message on keeps it in the test log; collect on its own would swallow it.
    if (previousHandler)
        previousHandler(type, context, message);
}

// The aliases on the root are how the test reaches into the scene: root->property("field") finds
// the text field through its alias, not through its id. Renaming or dropping one makes that lookup
// give null in C++, with no error when the QML loads. The Greek and Albanian texts go to the QML
// engine as the bytes of this literal, so the source has to stay UTF-8. The sheet and the dialog
// stand outside the layout and are opened by the test.
const char *gallery = R"(
import QtQuick
import QtQuick.Layouts
import Quilvane

QvThemeRoot {
    width: 900; height: 760
    property alias field: field
    property alias sheet: sheet
    property alias dialog: dialog
    property alias reminders: reminders
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 0
        spacing: 14
        QvAppBar { title: "Appearance"; showBack: true; divider: true; Layout.fillWidth: true
            QvIconButton { iconName: "notifications" } }
        ColumnLayout {
            Layout.leftMargin: 24; Layout.rightMargin: 24; spacing: 14
            RowLayout { spacing: 10
                QvButton { text: "Save booking"; iconName: "check" }
                QvButton { text: "Tonal"; variant: "tonal" }
                QvButton { text: "Outlined"; variant: "outlined" }
                QvButton { text: "Text"; variant: "text" }
                QvButton { text: "Sign out"; destructive: true; variant: "outlined" }
                QvButton { text: "Saving"; busy: true }
                QvButton { text: "Disabled"; enabled: false } }
            RowLayout { spacing: 16
                QvFormField { label: "Client name"; Layout.preferredWidth: 300
                    QvTextField { id: field; placeholderText: "Maria Papadopoulou"; iconName: "person" } }
                QvFormField { label: "E-mail"; errorText: "Enter a valid e-mail address."; Layout.preferredWidth: 300
                    QvTextField { text: "maria@"; hasError: true } } }
            RowLayout { spacing: 16
                QvSwitch { text: "Online booking"; checked: true }
                QvSwitch { id: reminders; text: "Reminders" }
                QvDropdown { model: ["Today", "This week", "This month"]; Layout.preferredWidth: 220 } }
            Flow { spacing: 8; Layout.fillWidth: true
                QvChip { text: "All"; checked: true }
                QvChip { text: "Confirmed" }
                QvChip { text: "Πελάτης"; iconName: "person" }
                QvChip { text: "Klienti ë ç" } }
            RowLayout { spacing: 20
                QvText { text: "€1.234,56"; textStyle: "money"; size: 40 }
                QvText { text: "Quilvane"; textStyle: "brandName" }
                QvText { text: "Section title"; textStyle: "sectionTitle" }
                QvText { text: "OVERLINE ΘΈΜΑ"; textStyle: "overline" }
                Icon { name: "event"; color: AppColors.tealDark }
                Icon { name: "dark_mode"; color: AppColors.orange } }
            QvText { text: "Καλημέρα — Works together with your phone’s own text size setting. 0123456789"; textStyle: "bodyLarge"; wrapMode: Text.Wrap; Layout.fillWidth: true }
            RowLayout { spacing: 4
                QvDayCell { day: 3 }
                QvDayCell { day: 4; today: true }
                QvDayCell { day: 5; selected: true }
                QvDayCell { day: 6; enabled: false } }
            QvDivider { Layout.fillWidth: true }
            QvSnackBar { message: "Booking saved"; actionLabel: "Undo" }
        }
        Item { Layout.fillHeight: true }
    }
    QvBottomSheet { id: sheet
        Column { width: parent.width; padding: 20; spacing: 8
            QvText { text: "Choose language"; size: 16; weight: 700 }
            QvText { text: "English" } } }
    QvDialog { id: dialog; title: "Delete review?"
        QvText { text: "This cannot be undone."; textStyle: "bodyMedium"; color: AppColors.textMuted }
        actions: [ QvButton { text: "Cancel"; variant: "text" }, QvButton { text: "Delete"; destructive: true } ] }
}
)";
} // namespace

// Each test builds a small scene from QML text, changes it through properties or input events, and
// reads the outcome back through properties. Most go through show, which keeps the window in
// m_view until cleanup; the gallery test makes its own view because it also installs the theme on
// the engine. The light or dark choice is static state of AppColors and the warnings list is
// global, so init resets both before every row. Pointers into a scene are valid only until its
// view is destroyed.
class TestThemeControls : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> m_view;

    // Shows `qml` (an item) in a window of its own; its root object, or null.
    QQuickItem *show(const QByteArray &qml, QSize size = QSize(480, 320))
    {
        // The pointer returned by an earlier call dies here, as the new view replaces the one that
        // owned it.
        m_view = std::make_unique<QQuickView>();
        // The engine has to be prepared before the component is compiled on it, or the import of
        // Quilvane in the snippets has nothing prepared to resolve against.
        qv::prepareEngine(*m_view->engine());
        QQmlComponent component(m_view->engine());
        // The address is only the base for relative URLs and the name shown in error messages; the
        // QML itself comes from the bytes.
        component.setData(qml, QUrl(QStringLiteral("qrc:/Quilvane/tests/Snippet.qml")));
        // Null when the QML does not compile and also when its root is no visual item, so callers
        // check the result before using it.
        auto *root = qobject_cast<QQuickItem *>(component.create());
        if (!root) {
            // This passes through collect as well, so the QML error is both in the log and in the
            // warnings list.
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        // From here the view owns root: resetting m_view frees the scene, and a caller must not
        // delete it.
        m_view->setContent(QUrl(), &component, root);
        // Resizing comes after setContent because a view by default takes the size of its root
        // object when the content is set, which would undo an earlier resize.
        m_view->resize(size);
        m_view->show();
        // Null here means the window was not exposed within the default wait; the scene then still
        // exists in m_view until cleanup. Key and mouse events in the tests need the shown window.
        return QTest::qWaitForWindowExposed(m_view.get()) ? root : nullptr;
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(collect);
        // Accessibility can be off when no assistive technology is running, and the busy button
        // test reads the button's state through its accessible interface.
        QAccessible::setActive(true);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void init()
    {
        warnings.clear();
        // A failed check leaves its test at once, possibly while dark; setting light here keeps
        // that from reaching the next row.
        AppColors::setDark(false);
    }
    // Runs after a failed row too, so no window or focus is carried into the next one.
    void cleanup() { m_view.reset(); }

    // A busy button takes no press (mouse or key) and is exposed as
    // unavailable; when the work ends it is as its user made it again, and the
    // keyboard focus it had comes back.
    void busyButtonIsUnavailableAndGetsItsFocusBack_data()
    {
        // What the button's user wants by the time the work ends. Both rows start with an enabled
        // button, and the value is applied only while it is busy.
        QTest::addColumn<bool>("enabledByUser");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled by its user meanwhile") << false;
    }
    void busyButtonIsUnavailableAndGetsItsFocusBack()
    {
        QFETCH(bool, enabledByUser);
        // The button's enabled is bound to `allowed`, so the test can change the user's wish
        // without touching the button, and `presses` tells a refused press from an accepted one.
        QQuickItem *root = show(R"(
import QtQuick
import Quilvane
Column {
    property alias button: button
    property bool allowed: true
    property int presses: 0
    QvButton { id: button; text: "Sign out"; enabled: parent.allowed; onClicked: parent.presses++ }
    QvButton { text: "Other" }
})");
        QVERIFY(root);
        auto *button = root->property("button").value<QQuickItem *>();
        // The focus must be on the button before it turns busy, since a disabled item loses active
        // focus and the test is about that focus returning.
        button->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(button->hasActiveFocus());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        QVERIFY(iface);
        QVERIFY(!iface->state().disabled);

        // The bindings run inside setProperty, so the states can be compared right after it
        // without a turn of the event loop.
        button->setProperty("busy", true);
        QVERIFY(!button->isEnabled());
        QVERIFY(iface->state().disabled);
        // The name must survive the busy state, whatever the button shows meanwhile, so that it
        // can still be announced.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Sign out"));
        // Space, Return and a click 10 by 10 inside the button are the three ways to press it; the
        // count has to be 0 after all of them.
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, button->mapToScene(QPointF(10, 10)).toPoint());
        QCOMPARE(root->property("presses").toInt(), 0);

        // The order matters: `allowed` changes while the button is still busy. In the second row a
        // button that put back the value it had when the work began would come out enabled,
        // whereas it has to follow the newer false and stay disabled without focus.
        root->setProperty("allowed", enabledByUser);
        button->setProperty("busy", false);
        QCOMPARE(button->isEnabled(), enabledByUser);
        QCOMPARE(iface->state().disabled, !enabledByUser);
        QCOMPARE(button->hasActiveFocus(), enabledByUser);
        if (enabledByUser) {
            // No click or new focus request comes first, so the count going from 0 to 1 shows that
            // the returned focus really delivers keys.
            QTest::keyClick(m_view.get(), Qt::Key_Return);
            QCOMPARE(root->property("presses").toInt(), 1);
        }
    }

    // Views take the colours the themes give the styles: every text-theme
    // role AppColors.text (body-small and label-small too), the overline muted.
    void textStylesTakeTheThemesColours_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("colour");
        // Five styles in two themes give ten rows. The colours are written out instead of read
        // from AppColors, so a changed palette value fails here; "overline dark", for one, expects
        // 0xFF9AA8BD while the other dark rows expect 0xFFE7EDF6.
        for (bool dark : {false, true}) {
            const char *theme = dark ? "dark" : "light";
            const QColor text = dark ? QColor(0xFFE7EDF6) : QColor(0xFF0F172A);
            const QColor muted = dark ? QColor(0xFF9AA8BD) : QColor(0xFF64748B);
            QTest::addRow("ui %s", theme) << "ui" << dark << text;
            QTest::addRow("bodySmall %s", theme) << "bodySmall" << dark << text;
            QTest::addRow("labelSmall %s", theme) << "labelSmall" << dark << text;
            QTest::addRow("titleMedium %s", theme) << "titleMedium" << dark << text;
            QTest::addRow("overline %s", theme) << "overline" << dark << muted;
        }
    }
    void textStylesTakeTheThemesColours()
    {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QFETCH(QColor, colour);
        // Set before the text exists, so this checks the colour a style starts with; changing the
        // theme under living items is left to the gallery test.
        AppColors::setDark(dark);
        // The style name is pasted between quotes into the QML, so a name in the table must hold
        // no quote or backslash.
        QQuickItem *root = show("import QtQuick\nimport Quilvane\nQvText { text: \"Label\"; textStyle: \"" + style.toUtf8()
                                + "\" }");
        QVERIFY(root);
        QCOMPARE(root->property("color").value<QColor>(), colour);
        AppColors::setDark(false);
    }

    // Wrapped text gets the style's line pitch, a single line its natural
    // box; the choice never feeds back into itself, also where the line
    // height decides how many lines fit (a fixed height with eliding).
    void lineHeightFollowsWrappingWithoutALoop_data()
    {
        // A piece of QML pasted into the label's body, so each row can set any mix of text,
        // wrapping, eliding and height.
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<bool>("multiLine");
        const QByteArray longText = "text: \"These credentials do not match our records, please check them and try again.\"; ";
        QTest::newRow("one line") << QByteArray("text: \"Sign in\"; wrapMode: Text.WordWrap") << false;
        QTest::newRow("wrapped") << longText + "wrapMode: Text.WordWrap" << true;
        // The doubled backslash leaves \n for the QML parser, which makes the line break. Two
        // lines without any wrapping must count as multi-line too.
        QTest::newRow("line break") << QByteArray("text: \"First\\nSecond\"") << true;
        QTest::newRow("not wrapping") << longText + "elide: Text.ElideRight" << false;
        // The height leaves room for two lines at natural pitch plus one pixel: with `natural` 17
        // high it is 35. At the style's pitch the number of fitting lines can differ, so a choice
        // made from the fitted lines could switch back and forth.
        QTest::newRow("fixed height, elided")
            << longText + "wrapMode: Text.WordWrap; elide: Text.ElideRight; height: natural.height * 2 + 1" << true;
    }
    void lineHeightFollowsWrappingWithoutALoop()
    {
        QFETCH(QByteArray, properties);
        QFETCH(bool, multiLine);
        QQuickItem *root = show(R"(
import QtQuick
import Quilvane
Item {
    width: 240; height: 200
    property alias label: label
    QvText { id: natural; visible: false; text: "Ag"; size: 14 }
    QvText { id: label; width: 240; size: 14; )"
                                + properties + R"( }
})");
        QVERIFY(root);
        auto *label = root->property("label").value<QQuickItem *>();
        QTest::qWait(50);
        // Only a difference from 1.0 is asked for, so the style's factor can change without
        // touching this test.
        if (multiLine)
            QVERIFY(label->property("lineHeight").toReal() != 1.0);
        else
            QCOMPARE(label->property("lineHeight").toReal(), 1.0);
        // Across the wrapping width and back.
        for (int width : {120, 600, 60, 240})
            label->setWidth(width);
        // The width has gone from 240 over 120, 600 and 60 back to 240, and the pause lets pending
        // layout run. A binding loop on the way would have been logged as a QML warning and be in
        // the list.
        QTest::qWait(50);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void galleryLoadsAndFlipsInPlace()
    {
        // Declared before the component and the root, so the engine inside the view outlives both.
        QQuickView view;
        qv::prepareEngine(*view.engine());
        // Both engine steps come before the gallery is compiled, so its controls are created with
        // the theme already in place.
        installTheme(*view.engine());
        AppColors::setDark(false);
        QQmlComponent component(view.engine());
        component.setData(gallery, QUrl(QStringLiteral("qrc:/Quilvane/tests/Gallery.qml")));
        QObject *created = component.create();
        QVERIFY2(created, qPrintable(component.errorString()));
        auto *root = qobject_cast<QQuickItem *>(created);
        view.setContent(QUrl(), &component, root);
        view.resize(900, 760);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // The address is kept to compare after the flip: an equal pointer shows that the field was
        // not built again.
        QObject *field = root->property("field").value<QObject *>();
        QVERIFY(field);
        field->setProperty("text", QStringLiteral("half-typed"));
        QMetaObject::invokeMethod(root->property("sheet").value<QObject *>(), "open");
        // The second half works out to "visible is true", so the wait ends once the sheet is
        // shown, even if its opening animation is still running and opened is not yet true.
        QTRY_VERIFY(root->property("sheet").value<QObject *>()->property("opened").toBool()
                    || !root->property("sheet").value<QObject *>()->property("visible").toBool() == false);

        // Without this variable no picture is written and the waits for animations are skipped.
        // The pictures are for looking at; nothing compares them.
        const QString grabDir = qEnvironmentVariable("QV_THEME_GRAB_DIR");
        if (!grabDir.isEmpty())
            view.grabWindow().save(grabDir + QStringLiteral("/gallery-light.png"));

        const QColor background = root->property("background").value<QQuickItem *>()->property("color").value<QColor>();
        QCOMPARE(background, QColor(0xFFF4F6F8));
        // The track colour animates when the switch is toggled, never on a theme flip.
        auto *track = root->property("reminders").value<QObject *>()->property("indicator").value<QObject *>();
        QVERIFY(track);
        // Kept so that the check after the flip can tell a colour that has not moved yet from one
        // that has.
        const QColor lightTrack = track->property("color").value<QColor>();
        // No event loop turn lies between the flip and the checks below. A colour that animated on
        // the flip would still equal lightTrack there and fail, so passing means it jumped to the
        // dark value at once.
        AppColors::setDark(true);
        QCOMPARE(root->property("background").value<QQuickItem *>()->property("color").value<QColor>(), QColor(0xFF0A1220));
        QVERIFY(track->property("color").value<QColor>() != lightTrack);
        QCOMPARE(track->property("color").value<QColor>(), QColor(0xFF33475F));
        // Same objects, same input, sheet still open: nothing was re-created.
        QCOMPARE(root->property("field").value<QObject *>(), field);
        // Text set from outside lives only in the object, so a rebuilt field would have lost it.
        QCOMPARE(field->property("text").toString(), QStringLiteral("half-typed"));
        QVERIFY(root->property("sheet").value<QObject *>()->property("visible").toBool());
        if (!grabDir.isEmpty()) {
            QTest::qWait(400);
            view.grabWindow().save(grabDir + QStringLiteral("/gallery-dark.png"));
            // The sheet is closed first so that the picture shows the dialog alone; the 400 ms
            // leave time for both transitions.
            QMetaObject::invokeMethod(root->property("sheet").value<QObject *>(), "close");
            QMetaObject::invokeMethod(root->property("dialog").value<QObject *>(), "open");
            QTest::qWait(400);
            view.grabWindow().save(grabDir + QStringLiteral("/gallery-dialog-dark.png"));
            // Flipped back while the dialog is open, so the light picture also shows an open
            // dialog following the theme.
            AppColors::setDark(false);
            QTest::qWait(100);
            view.grabWindow().save(grabDir + QStringLiteral("/gallery-dialog-light.png"));
        }
        AppColors::setDark(false);
        // Covers everything since init: loading, opening the sheet and the flips both ways.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        // The scene goes while its engine still exists; the component and the view follow when the
        // function returns.
        delete root;
    }
};

QV_TEST_MAIN(TestThemeControls)
#include "tst_theme_controls.moc"
