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

    readonly property var rows: model.rows || []
    readonly property real labelPadding: 10
    // The panel's width the longest label needs to stay on one line at the narrow look's smallest size.
    readonly property real longestLabel: {
        let widest = 0;
        for (const row of rows) {
            for (const button of row) {
                widest = Math.max(widest, narrowSmallest.advanceWidth(button.label));
            }
        }
        return widest + labelPadding;
    }
    // The hand-over buttons always stand one under the other, and so do the rows of a narrow tall panel.
    readonly property bool stacked: kind === 2 || model.verticalRows === true
    // The narrow look also where a label would not fit its place at the regular smallest size; rows then
    // stack only where even the narrow look's labels would not fit side by side.
    readonly property bool narrowLook: narrow || !rows.every(row => fits(row, regularSmallest, stacked))
    readonly property var smallest: narrowLook ? narrowSmallest : regularSmallest

    // Every label of the row on one line at the look's smallest size, side by side or one under the other.
    function fits(row, metrics, stacked) {
        const share = stacked ? width : (width - (row.length - 1) * 6) / row.length;
        return row.every(button => metrics.advanceWidth(button.label) + labelPadding <= share);
    }

    FontMetrics {
        id: regularSmallest
        font.family: ClubFonts.serif
        font.weight: Font.DemiBold
        font.pixelSize: Math.round(21 * 0.82)
    }
    FontMetrics {
        id: narrowSmallest
        font.family: ClubFonts.serif
        font.weight: Font.DemiBold
        font.pixelSize: Math.round(17 * 0.82)
    }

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
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
            color: ClubPalette.clubGold
            font.pixelSize: ClubFonts.subheadline
            font.weight: Font.DemiBold
        }
    }

    Text {
        visible: panel.kind === 1
        text: ClubText.text("Фишки в пути")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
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
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
            color: ClubPalette.clubIvory
            font.pixelSize: ClubFonts.caption2
        }
        ClubSlider {
            id: slider
            objectName: "raiseSlider"
            Layout.fillWidth: true
            from: panel.model.raise ? panel.model.raise.from : 0
            to: panel.model.raise ? panel.model.raise.to : 1
            stepSize: 1
            value: panel.model.raise ? panel.model.raise.value : 0
            Accessible.name: ClubText.text("Общий размер ставки")
            Accessible.ignored: !visible
            onMoved: panel.face.moveSlider(value)
        }
    }

    Repeater {
        model: panel.rows

        GridLayout {
            id: row
            required property var modelData
            Layout.fillWidth: true
            readonly property bool vertical: panel.stacked || !panel.fits(modelData, panel.smallest, false)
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
                    compact: panel.narrowLook
                    shortHeight: panel.shortHeight
                    enabled: panel.kind !== 3 || !panel.model.paused
                    onClicked: panel.face.press(modelData.command)
                }
            }
        }
    }
}
