import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Club

// The bottom panel's content: the tournament notice, chips in flight, the hand-over buttons or the
// player's betting controls, as the face says.
ColumnLayout {
    id: panel

    required property var face
    property bool narrow: false
    property bool shortHeight: false

    readonly property var model: face.bottomPanel
    readonly property int kind: model.kind === undefined ? 4 : model.kind

    spacing: narrow ? 5 : 8

    RowLayout {
        visible: panel.kind === 0
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        spacing: 6
        ClubSymbol { name: "eye"; color: ClubPalette.clubGold; Layout.preferredWidth: 16; Layout.preferredHeight: 16 }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: ClubText.text("Вы выбыли. Турнир продолжается.")
            color: ClubPalette.clubGold
            font.pixelSize: ClubFonts.subheadline
            font.weight: Font.DemiBold
        }
    }

    Text {
        visible: panel.kind === 1
        text: ClubText.text("Фишки в пути")
        color: ClubPalette.clubGold
        font.pixelSize: ClubFonts.caption
        font.weight: Font.DemiBold
    }

    ColumnLayout {
        objectName: "raisePanel"
        visible: panel.model.raise !== undefined
        Layout.fillWidth: true
        spacing: 1
        Text {
            text: panel.model.raise ? panel.model.raise.caption : ""
            color: ClubPalette.clubIvory
            font.pixelSize: ClubFonts.caption2
        }
        Slider {
            id: slider
            objectName: "raiseSlider"
            Layout.fillWidth: true
            from: panel.model.raise ? panel.model.raise.from : 0
            to: panel.model.raise ? panel.model.raise.to : 1
            stepSize: 1
            value: panel.model.raise ? panel.model.raise.value : 0
            Accessible.name: ClubText.text("Общий размер ставки")
            onMoved: panel.face.moveSlider(value)
            palette.dark: ClubPalette.clubGold
        }
    }

    Repeater {
        model: panel.model.rows || []

        GridLayout {
            id: row
            required property var modelData
            Layout.fillWidth: true
            // The hand-over buttons always stand one under the other.
            readonly property bool vertical: panel.kind === 2 || panel.model.verticalRows === true
            flow: vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
            rows: vertical ? modelData.length : 1
            columns: vertical ? 1 : modelData.length
            columnSpacing: 6
            rowSpacing: vertical ? 5 : 6

            Repeater {
                model: row.modelData
                TableActionButton {
                    required property var modelData
                    objectName: "action" + modelData.command
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: modelData.label
                    prominent: modelData.prominent
                    advised: modelData.advised
                    compact: panel.narrow
                    shortHeight: panel.shortHeight
                    enabled: panel.kind !== 3 || !panel.model.paused
                    onClicked: panel.face.press(modelData.command)
                }
            }
        }
    }
}
