import QtQuick
import Korvane.Club

// The sheet of the Game Center facade: its service's own content, shown as it is, on a panel at least
// 330 x 285 points over a dimmed window. Escape or the close button dismiss it; the facade decides what
// follows.
Item {
    id: host

    // {id, controller} as the facade publishes it.
    property var sheet
    signal dismissed()

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
    }

    Rectangle {
        objectName: "sheetPanel"
        anchors.centerIn: parent
        width: Math.max(330, host.width * 0.4)
        height: Math.max(285, host.height * 0.4)
        radius: 12
        color: ClubPalette.clubInk
        border.color: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b, 0.4)
        border.width: 1

        ClubButton {
            objectName: "sheetClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 12
            symbol: "xmark"
            Accessible.name: ClubText.text("Закрыть")
            onClicked: host.dismissed()
        }
    }

    Shortcut {
        sequence: StandardKey.Cancel
        onActivated: host.dismissed()
    }
}
