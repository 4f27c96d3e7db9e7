import QtQuick
import QtQuick.Templates as T
import Korvane.Club

// One button of the table's bottom panel: gold when prominent, bright gold with a glow when advised.
T.Button {
    id: control

    property bool prominent: false
    property bool advised: false
    property bool compact: false
    property bool shortHeight: false

    readonly property color ink: ClubPalette.clubInk
    readonly property color gold: ClubPalette.clubGold

    implicitHeight: shortHeight ? 44 : (compact ? 46 : 57)
    implicitWidth: 80
    leftPadding: 5
    rightPadding: 5
    opacity: down ? 0.68 : (enabled ? 1 : 0.45)
    Accessible.description: advised ? ClubText.text("Рекомендованное действие") : ""
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
    Accessible.ignored: !visible

    background: Item {
        ClubRoundedShadow {
            anchors.fill: fill
            visible: control.advised
            cornerRadius: fill.radius
            radius: 6
            color: Qt.rgba(control.gold.r, control.gold.g, control.gold.b, 0.7)
        }
        Rectangle {
            id: fill
            anchors.fill: parent
            radius: 7
            color: control.advised ? Qt.rgba(0.99, 0.82, 0.42, 1) : (control.prominent ? control.gold : control.ink)
            border.width: control.advised ? 2 : 1
            border.color: Qt.rgba(control.gold.r, control.gold.g, control.gold.b, 0.76)
        }
    }

    contentItem: Text {
        id: label
        // One line: the panel makes room for a label shrunk to 0.82; only where the felt leaves no such room
        // does it shrink further.
        text: control.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(font.pixelSize * 0.65)
        elide: Text.ElideRight
        font.family: ClubFonts.serif
        font.pixelSize: control.compact ? 17 : 21
        font.weight: Font.DemiBold
        color: control.prominent || control.advised ? control.ink : ClubPalette.clubIvory
    }
}
