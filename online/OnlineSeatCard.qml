import QtQuick
import QtQuick.Layouts
import Korvane.Club

// One seat of the online table's grid: portrait or symbol with the shown name, the role line and, in
// game, the stack. seat is one entry of the model's seats.
Rectangle {
    id: card

    required property var seat
    readonly property color gold: ClubPalette.clubGold
    readonly property color ivory: ClubPalette.clubIvory

    implicitWidth: 132
    implicitHeight: content.implicitHeight + 16
    radius: 8
    color: Qt.rgba(gold.r, gold.g, gold.b, seat.highlighted ? 0.26 : 0.08)

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 5
            ClubPortrait {
                objectName: "portrait"
                visible: card.seat.member !== ""
                member: card.seat.member
                size: 26
            }
            ClubSymbol {
                objectName: "seatSymbol"
                visible: card.seat.member === ""
                name: card.seat.symbol
                color: card.gold
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
            }
            Text {
                objectName: "seatName"
                Layout.fillWidth: true
                text: card.seat.name
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                font.pixelSize: ClubFonts.body
                minimumPixelSize: Math.floor(ClubFonts.body * 0.72)
                color: card.ivory
            }
        }

        RowLayout {
            spacing: 3
            ClubSymbol {
                visible: card.seat.roleSymbol !== ""
                name: card.seat.roleSymbol
                color: card.ivory
                Layout.preferredWidth: 11
                Layout.preferredHeight: 11
            }
            Text {
                objectName: "role"
                text: card.seat.role
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
                font.pixelSize: ClubFonts.caption
                color: card.ivory
            }
        }

        Text {
            objectName: "stack"
            visible: card.seat.stack !== ""
            text: card.seat.stack
            textFormat: Text.PlainText
            font.family: ClubFonts.monospacedDigits
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
            font.pixelSize: ClubFonts.body
            color: card.ivory
        }
    }
}
