import QtQuick

// The root view: fills the host's window and shows the router's screen.
Item {
    id: root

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
