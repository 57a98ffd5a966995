import QtQuick
import Quilvane

// The four most frequent creation tasks as large tiles on navy.
QvCard {
    id: root
    objectName: "quickActions"

    required property DashboardController controller
    readonly property real tileWidth: Math.max(0, (availableWidth - 8) / 2)

    readonly property var actions: [
        { key: "newBooking", label: qsTr("New booking"), icon: "calendar_month", primary: true, route: "/bookings/new" },
        { key: "addClient", label: qsTr("Add client"), icon: "person_add", primary: false, route: "/customers/new" },
        { key: "recordPayment", label: qsTr("Record payment"), icon: "credit_card", primary: false, route: "/payments/new" },
        { key: "createOffer", label: qsTr("Create offer"), icon: "sell", primary: false, route: "/offers/new" }
    ]
    readonly property font labelFont: AppTypography.style("ui", 12, 600)
    readonly property real labelMinFactor: 11 / 12
    // Beside the icon a label has the tile less its padding, the icon, the
    // chevron and their gaps. Where a label's widest word would not fit there
    // even a little smaller (Greek beside a narrow column), every tile puts
    // its icon above its label, which then has the tile's width but the chevron.
    readonly property bool iconAbove: controller.labelsNeedRoom(actions.map(a => a.label), labelFont,
                                                                tileWidth - 2 * 12 - 18 - 8 - 8 - 16, labelMinFactor)

    color: AppColors.navy

    // Where an item of `height` sits centred in `room`, rounded as anchors
    // centre it (the tile switches between two arrangements, and switching
    // anchors would leave stale sizes behind).
    function centred(room, height) {
        const half = h => (Math.floor(h) % 2 ? (h + 1) / 2 : h / 2)
        return half(room) - half(height)
    }

    Column {
        width: root.availableWidth
        spacing: 10

        QvText {
            width: parent.width
            textStyle: "sectionTitle"
            color: "#FFFFFF"
            text: qsTr("Quick actions")
        }

        Grid {
            columns: 2
            spacing: 8
            Repeater {
                id: tiles
                model: root.actions
                delegate: Pressable {
                    id: tile
                    required property var modelData
                    required property int index
                    // The tile's own height; both tiles of a row take the taller one's.
                    readonly property real naturalHeight: Math.max(56, button.implicitHeight)
                    readonly property Item mate: tiles.count === 4 ? tiles.itemAt(index ^ 1) : null
                    pressedScale: 0.95
                    width: root.tileWidth
                    height: Math.max(naturalHeight, mate ? mate.naturalHeight : 0)
                    HomeTap {
                        id: button
                        objectName: "action_" + tile.modelData.key
                        radius: 12
                        darkInk: true
                        fill: tile.modelData.primary ? AppColors.teal : "#243447"
                        padding: 12
                        Accessible.name: tile.modelData.label
                        onClicked: root.controller.push(tile.modelData.route)
                        contentItem: Item {
                            implicitHeight: root.iconAbove ? Math.max(18 + 8 + label.height, 16)
                                                           : Math.max(18, 16, label.height)
                            Icon {
                                y: root.iconAbove ? 0 : root.centred(parent.height, height)
                                name: tile.modelData.icon
                                size: 18
                                color: "#FFFFFF"
                            }
                            QvText {
                                id: label
                                objectName: "actionLabel_" + tile.modelData.key
                                x: root.iconAbove ? 0 : 18 + 8
                                y: root.iconAbove ? 18 + 8 : root.centred(parent.height, height)
                                width: Math.max(0, button.availableWidth - (root.iconAbove ? 0 : 18 + 8) - 8 - 16)
                                text: tile.modelData.label
                                // Two lines at word boundaries; a word a little wider than
                                // the label makes it a little smaller instead of being split.
                                size: root.controller.wordFitPixelSize(text, root.labelFont, width, root.labelMinFactor)
                                      / AppTypography.scale
                                weight: 600
                                color: "#FFFFFF"
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                Accessible.ignored: true
                            }
                            Icon {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                name: "chevron_right"
                                size: 16
                                color: Qt.rgba(1, 1, 1, 0.65)
                            }
                        }
                    }
                }
            }
        }
    }
}
