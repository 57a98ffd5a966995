import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Quilvane

// "/login": the sign-in form on the brand gradient, with the language button
// at the top. The form's state lives in LoginController.
Item {
    id: screen
    objectName: "loginScreen"

    readonly property alias controller: controller

    LanguagePicker {
        id: languagePicker
        context: screen
    }

    LoginController {
        id: controller
    }

    // The keyboard starts in the e-mail field once the form shows in the
    // window (the screen is built before its page joins the window).
    readonly property bool _formShown: Window.window !== null && visible && !controller.restoring
    on_FormShownChanged: if (_formShown) Qt.callLater(screen._focusFirstField)
    Component.onCompleted: if (_formShown) Qt.callLater(screen._focusFirstField)
    function _focusFirstField() {
        if (_formShown)
            emailField.forceActiveFocus(Qt.OtherFocusReason)
    }

    // Diagonal brand gradient, top left to bottom right.
    Shape {
        id: backdrop
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: backdrop.width; y2: backdrop.height
                GradientStop { position: 0.0; color: AppColors.navy }
                GradientStop { position: 0.5; color: AppColors.navySoft }
                GradientStop { position: 1.0; color: "#0F766E" }
            }
            startX: 0; startY: 0
            PathLine { x: backdrop.width; y: 0 }
            PathLine { x: backdrop.width; y: backdrop.height }
            PathLine { x: 0; y: backdrop.height }
            PathLine { x: 0; y: 0 }
        }
    }

    // While the stored session is read, only this shows.
    QvSpinner {
        objectName: "loginRestoring"
        visible: controller.restoring
        anchors.centerIn: parent
        width: 32
        height: 32
        lineWidth: 3
        color: "#FFFFFF"
    }

    Flickable {
        id: scroller
        visible: !controller.restoring
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            width: Math.max(0, Math.min(420, scroller.width - 40))
            x: (scroller.width - width) / 2
            y: Math.max(24, (scroller.height - implicitHeight) / 2)
            spacing: 0

            // The language button, at the right.
            Item {
                width: parent.width
                height: languageButton.height
                Button {
                    id: languageButton
                    objectName: "loginLanguageButton"
                    anchors.right: parent.right
                    flat: true
                    hoverEnabled: true
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 8
                    bottomPadding: 8
                    Accessible.name: languageLabel.text
                    contentItem: Row {
                        spacing: 6
                        Icon {
                            name: "language"
                            size: 18
                            color: "#FFFFFF"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        QvText {
                            id: languageLabel
                            objectName: "loginLanguageLabel"
                            Accessible.ignored: true
                            text: AppLocale.nativeLabel(AppLocale.code)
                            size: 14
                            weight: 600
                            color: "#FFFFFF"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    background: Item {
                        Rectangle {
                            anchors.fill: parent
                            radius: 10
                            color: "#FFFFFF"
                            opacity: languageButton.pressed ? 0.18 : languageButton.hovered ? 0.10 : 0
                        }
                        // Keyboard focus ring, white on the dark gradient.
                        Rectangle {
                            objectName: "focusRing"
                            anchors.fill: parent
                            radius: 10
                            color: "transparent"
                            border.width: 2
                            border.color: "#FFFFFF"
                            visible: languageButton.visualFocus
                        }
                    }
                    onClicked: languagePicker.showLanguagePicker()
                }
            }

            Item { width: 1; height: 12 }

            QvBrandMark {
                size: 72
                radius: 18
                anchors.horizontalCenter: parent.horizontalCenter
            }

            Item { width: 1; height: 18 }

            BalancedText {
                objectName: "loginProductName"
                width: parent.width
                text: "Quilvane"
                textStyle: "display"
                size: 34
                color: "#FFFFFF"
            }

            Item { width: 1; height: 6 }

            QvText {
                objectName: "loginSubtitle"
                width: parent.width
                text: qsTr("Orv · Salon owner app")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                size: 15
                color: "#FFFFFF"
                opacity: 0.7
            }

            Item { width: 1; height: 28 }

            // The form, as one group.
            Rectangle {
                id: card
                width: parent.width
                height: form.implicitHeight + 48
                radius: 20
                color: AppColors.surface
                border.width: AppColors.isDark ? 1 : 0
                border.color: AppColors.border

                Column {
                    id: form
                    x: 24
                    y: 24
                    width: parent.width - 48
                    spacing: 0

                    QvText {
                        objectName: "loginTitle"
                        width: parent.width
                        text: qsTr("Sign in")
                        size: 22
                        weight: 700
                        wrapMode: Text.WordWrap
                    }
                    Item { width: 1; height: 4 }
                    QvText {
                        objectName: "loginPrompt"
                        width: parent.width
                        text: qsTr("Sign in to manage your salon")
                        size: 14
                        color: AppColors.textMuted
                        wrapMode: Text.WordWrap
                    }
                    Item { width: 1; height: 20 }

                    QvText {
                        id: emailLabel
                        objectName: "loginEmailLabel"
                        text: qsTr("Email")
                        size: 13
                        weight: 600
                    }
                    Item { width: 1; height: 6 }
                    LoginField {
                        id: emailField
                        objectName: "loginEmail"
                        label: emailLabel.text
                        width: parent.width
                        text: controller.email
                        onTextChanged: controller.email = text
                        placeholderText: "owner@example.com"
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        Keys.onReturnPressed: passwordField.forceActiveFocus()
                        Keys.onEnterPressed: passwordField.forceActiveFocus()
                        KeyNavigation.tab: passwordField
                    }
                    Item { width: 1; height: 14 }

                    QvText {
                        id: passwordLabel
                        objectName: "loginPasswordLabel"
                        text: qsTr("Password")
                        size: 13
                        weight: 600
                    }
                    Item { width: 1; height: 6 }
                    LoginField {
                        id: passwordField
                        objectName: "loginPassword"
                        label: passwordLabel.text
                        secret: true
                        width: parent.width
                        text: controller.password
                        onTextChanged: controller.password = text
                        placeholderText: "••••••••"
                        echoMode: controller.obscurePassword ? TextInput.Password : TextInput.Normal
                        passwordCharacter: "•"
                        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        rightPadding: 48
                        Keys.onReturnPressed: controller.submit()
                        Keys.onEnterPressed: controller.submit()
                        KeyNavigation.tab: eye

                        // Checked while the password shows in clear.
                        QvIconButton {
                            id: eye
                            objectName: "loginPasswordToggle"
                            anchors.right: parent.right
                            anchors.rightMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            toggleButton: true
                            checked: !controller.obscurePassword
                            // An open eye while hidden, a crossed-out eye while shown.
                            iconName: controller.obscurePassword ? "visibility" : "visibility_off"
                            iconSize: 20
                            iconColor: AppColors.textMuted
                            Accessible.name: qsTr("Show password")
                            KeyNavigation.tab: submitButton
                            KeyNavigation.backtab: passwordField
                            onClicked: controller.toggleObscurePassword()
                        }
                    }

                    Item { width: 1; height: controller.error !== "" ? 12 : 0 }
                    QvText {
                        objectName: "loginError"
                        // Announced when it appears: why the sign-in failed.
                        Accessible.role: Accessible.AlertMessage
                        visible: controller.error !== ""
                        width: parent.width
                        text: controller.error
                        size: 13
                        weight: 500
                        color: AppColors.red
                        wrapMode: Text.WordWrap
                    }
                    Item { width: 1; height: 20 }

                    Button {
                        id: submitButton
                        objectName: "loginSubmit"
                        width: parent.width
                        height: 48
                        enabled: !controller.busy
                        hoverEnabled: true
                        text: qsTr("Sign in")
                        Accessible.name: text
                        contentItem: Item {
                            QvText {
                                anchors.centerIn: parent
                                Accessible.ignored: true
                                visible: !controller.busy
                                text: submitButton.text
                                size: 15
                                weight: 700
                                // White on the light theme's teal; the dark theme's
                                // brighter teal needs its dark label to be legible.
                                color: AppTheme.onPrimary
                            }
                            QvSpinner {
                                anchors.centerIn: parent
                                visible: controller.busy
                                width: 20
                                height: 20
                                color: AppTheme.onPrimary
                            }
                        }
                        background: Rectangle {
                            radius: 12
                            color: AppColors.teal
                            opacity: controller.busy ? 0.85 : 1
                            Rectangle {
                                anchors.fill: parent
                                radius: parent.radius
                                color: "#000000"
                                opacity: submitButton.pressed ? 0.14 : submitButton.hovered ? 0.07 : 0
                            }
                            Rectangle {
                                objectName: "focusRing"
                                anchors.fill: parent
                                anchors.margins: -3
                                radius: parent.radius + 3
                                color: "transparent"
                                border.width: 2
                                border.color: AppColors.teal
                                opacity: 0.55
                                visible: submitButton.visualFocus
                            }
                        }
                        onClicked: controller.submit()
                    }
                }
            }
        }
    }
}
