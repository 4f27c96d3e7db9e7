import QtQuick
import Korvane.Club

// The player's own panel at the bottom of the felt: marker, name, stack and last action.
Rectangle {
    id: header

    required property var player
    property bool compact: false
    property bool reduceMotion: ClubMotion.reduceMotion

    readonly property color gold: ClubPalette.clubGold
    readonly property real sidePadding: compact ? 12 : 18
    readonly property real widest: compact ? 270 : 470

    objectName: "playerHeader"
    width: Math.min(widest, row.implicitWidth + 2 * sidePadding)
    height: row.implicitHeight + 2 * (compact ? 6 : 8)
    radius: 12
    color: Qt.rgba(ClubPalette.clubInk.r, ClubPalette.clubInk.g, ClubPalette.clubInk.b, 0.97)
    border.width: 1
    border.color: Qt.rgba(gold.r, gold.g, gold.b, player.outlined ? 0.95 : 0.53)
    Accessible.role: Accessible.StaticText
    // One element that reads what it shows: the name, the stack and the last action when shown.
    Accessible.name: [player.name || "", player.stack || ""]
                     .concat(lastAction.visible ? [lastAction.text] : []).join(", ")

    // A long name gives way to the marker, the stack and the last action, which keep their widths.
    Row {
        id: row
        anchors.centerIn: parent
        spacing: header.compact ? 8 : 13
        readonly property real besideName: (trophy.visible ? trophy.width + spacing : 0)
                                           + (dot.visible ? dot.width + spacing : 0) + spacing
                                           + stack.implicitWidth + (lastAction.visible ? spacing + lastAction.implicitWidth : 0)
        // Marker: 1 trophy, 2 the turn's dot.
        ClubSymbol {
            id: trophy
            visible: header.player.marker === 1
            name: "trophy.fill"
            color: header.gold
            width: header.compact ? 15 : 22
            height: width
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            id: dot
            visible: header.player.marker === 2
            width: 7
            height: 7
            radius: 3.5
            color: header.gold
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "playerName"
            width: Math.min(implicitWidth, header.widest - 2 * header.sidePadding - row.besideName)
            text: header.player.name || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: ClubPalette.clubIvory
            font.family: ClubFonts.serif
            font.pixelSize: header.compact ? 17 : 25
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
        CountingDigits {
            id: stack
            objectName: "playerStack"
            text: header.player.stack || ""
            color: header.gold
            reduceMotion: header.reduceMotion
            font.family: ClubFonts.monospaced
            font.pixelSize: header.compact ? 22 : 32
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: lastAction
            visible: !header.compact && text !== ""
            text: header.player.lastAction || ""
            color: ClubPalette.clubIvory
            font.pixelSize: 14
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
