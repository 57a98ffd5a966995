import QtQuick

// The reference: a window with a background and one line of text.
Item {
    Rectangle {
        anchors.fill: parent
        color: "#F7F5F0"
    }
    Text {
        anchors.centerIn: parent
        text: "Quilvane Orv"
        font.pixelSize: 28
    }
}
