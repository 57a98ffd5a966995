// Loads every themed control in a light and a dark window (offscreen) and
// checks they load without QML warnings and follow a dark flip in place.

#include "test_main.h"

#include "app.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_typography.h"
#include "core/theme/appearance_controller.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

using namespace qv::theme;

namespace {
QStringList warnings;
QtMessageHandler previousHandler = nullptr;
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        warnings << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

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

class TestThemeControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(collect); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void galleryLoadsAndFlipsInPlace()
    {
        QQuickView view;
        qv::prepareEngine(*view.engine());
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

        QObject *field = root->property("field").value<QObject *>();
        QVERIFY(field);
        field->setProperty("text", QStringLiteral("half-typed"));
        QMetaObject::invokeMethod(root->property("sheet").value<QObject *>(), "open");
        QTRY_VERIFY(root->property("sheet").value<QObject *>()->property("opened").toBool()
                    || !root->property("sheet").value<QObject *>()->property("visible").toBool() == false);

        const QString grabDir = qEnvironmentVariable("QV_THEME_GRAB_DIR");
        if (!grabDir.isEmpty())
            view.grabWindow().save(grabDir + QStringLiteral("/gallery-light.png"));

        const QColor background = root->property("background").value<QQuickItem *>()->property("color").value<QColor>();
        QCOMPARE(background, QColor(0xFFF4F6F8));
        // The track colour animates when the switch is toggled, never on a theme flip.
        auto *track = root->property("reminders").value<QObject *>()->property("indicator").value<QObject *>();
        QVERIFY(track);
        const QColor lightTrack = track->property("color").value<QColor>();
        AppColors::setDark(true);
        QCOMPARE(root->property("background").value<QQuickItem *>()->property("color").value<QColor>(),
                 QColor(0xFF0A1220));
        QVERIFY(track->property("color").value<QColor>() != lightTrack);
        QCOMPARE(track->property("color").value<QColor>(), QColor(0xFF33475F));
        // Same objects, same input, sheet still open: nothing was re-created.
        QCOMPARE(root->property("field").value<QObject *>(), field);
        QCOMPARE(field->property("text").toString(), QStringLiteral("half-typed"));
        QVERIFY(root->property("sheet").value<QObject *>()->property("visible").toBool());
        if (!grabDir.isEmpty()) {
            QTest::qWait(400);
            view.grabWindow().save(grabDir + QStringLiteral("/gallery-dark.png"));
            QMetaObject::invokeMethod(root->property("sheet").value<QObject *>(), "close");
            QMetaObject::invokeMethod(root->property("dialog").value<QObject *>(), "open");
            QTest::qWait(400);
            view.grabWindow().save(grabDir + QStringLiteral("/gallery-dialog-dark.png"));
            AppColors::setDark(false);
            QTest::qWait(100);
            view.grabWindow().save(grabDir + QStringLiteral("/gallery-dialog-light.png"));
        }
        AppColors::setDark(false);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        delete root;
    }
};

QV_TEST_MAIN(TestThemeControls)
#include "tst_theme_controls.moc"
