import QtQuick
import QtQuick.Layouts
import Korvane.Club
import Korvane.Table

// The lobby; for now a dark area with a developer entry that opens the offline table in each mode,
// until the lobby's mode cards exist.
Item {
    id: lobby

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.04, 0.08, 0.075, 1)
    }

    ColumnLayout {
        objectName: "developerEntry"
        // Kept in a corner: the lobby's own area stays as it is.
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 24
        visible: !tableScreen.active
        spacing: 12

        Repeater {
            model: [
                { mode: "beginner", title: "Новичок" },
                { mode: "practice", title: "Игра с компьютером" },
                { mode: "tournament", title: "Турнир с компьютером" }
            ]
            ClubButton {
                required property var modelData
                objectName: "open-" + modelData.mode
                Layout.fillWidth: true
                text: ClubText.text(modelData.title)
                onClicked: tableScreen.open(modelData.mode)
            }
        }
    }

    Loader {
        id: tableScreen
        anchors.fill: parent
        active: false
        property string mode: ""

        function open(chosen) {
            mode = chosen
            active = true
        }

        sourceComponent: Item {
            PokerTable {
                id: table
                Component.onCompleted: {
                    setUp(tableScreen.mode, "", "", 0, true)
                    show()
                }
                Component.onDestruction: hide()
                onLeaveRequested: tableScreen.active = false
            }
            PokerTableView {
                anchors.fill: parent
                table: table
            }
        }
    }
}
