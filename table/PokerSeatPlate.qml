import QtQuick
import QtQuick.Layouts
import Korvane.Club

// An opponent's plate: the pill with mark, name and stack, and under it the status or the shown cards.
Item {
    id: plate

    required property var seat
    property real fontSize: 13
    property real cardWidth: 21

    readonly property color tint: seat.highlighted ? ClubPalette.clubGold : ClubPalette.clubIvory
    readonly property color gold: ClubPalette.clubGold
    // The drawn height of the pill and the second row, from the plate's top.
    readonly property real contentHeight: content.height

    opacity: seat.opacity
    Accessible.role: Accessible.StaticText
    Accessible.name: seat.name + ", " + seat.stack + ", " + seat.status
    Accessible.description: seat.rankName

    Column {
        id: content
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: parent.width
        spacing: 2

        Rectangle {
            objectName: "pill"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, pillRow.implicitWidth + 10)
            height: pillRow.implicitHeight + 4
            radius: height / 2
            color: Qt.rgba(ClubPalette.clubInk.r, ClubPalette.clubInk.g, ClubPalette.clubInk.b, 0.88)
            border.width: 1
            border.color: Qt.rgba(plate.gold.r, plate.gold.g, plate.gold.b, plate.seat.highlighted ? 0.85 : 0.24)

            Row {
                id: pillRow
                anchors.centerIn: parent
                spacing: 4
                scale: implicitWidth > plate.width - 10 ? Math.max(0.65, (plate.width - 10) / implicitWidth) : 1
                ClubSymbol {
                    visible: plate.seat.icon !== ""
                    name: plate.seat.icon
                    color: plate.tint
                    width: 0.65 * plate.fontSize
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: plate.seat.name
                    textFormat: Text.PlainText
                    color: plate.tint
                    font.family: ClubFonts.serif
                    font.pixelSize: plate.fontSize
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: plate.seat.stack
                    color: plate.tint
                    font.family: ClubFonts.monospaced
                    font.pixelSize: 0.88 * plate.fontSize
                    font.weight: Font.Medium
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        // Second row: 1 shown cards, 2 highlighted status, 3 last action.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: plate.seat.secondRow === 1
            spacing: 2
            Text {
                text: plate.seat.status
                textFormat: Text.PlainText
                color: plate.gold
                font.pixelSize: 0.88 * plate.fontSize
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
            // Over a count, so the cards live on through the seat's changes (see the plates' repeater).
            Repeater {
                model: (plate.seat.cards || []).length
                CardFace {
                    required property int index
                    readonly property var modelData: plate.seat.cards[index]
                    card: modelData
                    emphasized: modelData.emphasized
                    width: plate.cardWidth
                }
            }
        }
        Rectangle {
            objectName: "statusPad"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: plate.seat.secondRow === 2 || plate.seat.secondRow === 3
            width: Math.min(plate.width, status.implicitWidth + 8)
            height: status.implicitHeight
            radius: height / 2
            color: Qt.rgba(ClubPalette.clubInk.r, ClubPalette.clubInk.g, ClubPalette.clubInk.b, 0.82)
            Text {
                id: status
                anchors.centerIn: parent
                text: plate.seat.status
                textFormat: Text.PlainText
                color: plate.seat.secondRow === 2 ? plate.gold : ClubPalette.clubIvory
                font.pixelSize: 0.88 * plate.fontSize
                font.weight: Font.DemiBold
            }
        }
    }
}
