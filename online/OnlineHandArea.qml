import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Club

// The hand on the online table: pot, blinds, board, the player's own cards and then either the settled
// pots of a finished hand or, on the player's turn, the move buttons and the raise panel.
ColumnLayout {
    id: area

    required property var tableModel
    readonly property color gold: ClubPalette.clubGold
    readonly property color ivory: ClubPalette.clubIvory
    readonly property var raise: tableModel.raisePanel

    spacing: 12

    Text {
        objectName: "potText"
        text: area.tableModel.potText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
        font.pixelSize: ClubFonts.headline
        font.weight: Font.DemiBold
        color: area.ivory
    }
    Text {
        objectName: "blindsText"
        text: area.tableModel.blindsText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
        font.pixelSize: ClubFonts.caption
        color: area.ivory
    }
    Row {
        objectName: "board"
        spacing: 4
        Repeater {
            model: area.tableModel.board
            CardFace {
                required property var modelData
                card: modelData
                width: 39
            }
        }
    }
    Row {
        objectName: "ownCards"
        visible: area.tableModel.hasLocalSeat
        spacing: 4
        Repeater {
            model: area.tableModel.ownCards
            CardFace {
                required property var modelData
                card: modelData
                width: 36
            }
        }
    }
    Repeater {
        model: area.tableModel.potLines
        Text {
            required property string modelData
            required property int index
            objectName: "potLine" + index
            Accessible.ignored: !visible
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Layout.fillWidth: true
            text: modelData
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: ClubFonts.body
            color: area.ivory
        }
    }
    RowLayout {
        objectName: "actionButtons"
        visible: area.tableModel.actionButtons.length > 0
        spacing: 5
        Repeater {
            model: area.tableModel.actionButtons
            ClubButton {
                required property var modelData
                objectName: "action" + modelData.command
                text: modelData.label
                onClicked: area.tableModel.press(modelData.command)
            }
        }
    }
    RowLayout {
        objectName: "raisePanel"
        visible: area.raise.shown || false
        ColumnLayout {
            Text {
                objectName: "raiseCaption"
                text: area.raise.caption || ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
                font.pixelSize: ClubFonts.body
                color: area.ivory
            }
            ClubSlider {
                objectName: "raiseSlider"
                visible: area.raise.hasSlider || false
                Layout.preferredWidth: 260
                from: area.raise.from || 0
                to: area.raise.to || 1
                stepSize: 1
                value: area.raise.value || 0
                Accessible.name: area.raise.sliderLabel || ""
                Accessible.ignored: !visible
                onMoved: area.tableModel.setRaiseTargetValue(value)
            }
        }
        ClubButton {
            objectName: "confirmRaise"
            text: area.raise.confirmText || ""
            prominent: true
            onClicked: area.tableModel.confirmRaise()
        }
    }
}
