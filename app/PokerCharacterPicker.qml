import QtQuick
import QtQuick.Layouts
import Korvane.Club
import Korvane.App

// The paged character picker: the shown page's characters in one row, the page controls at the bottom
// edge, and page turns by a mainly horizontal drag. Its size is the picker model's size.
Item {
    id: pickerView

    property CharacterPickerModel picker: null

    Accessible.role: Accessible.Grouping
    Accessible.name: ClubText.text("Выберите персонажа")

    Binding {
        target: pickerView.picker
        when: pickerView.picker !== null
        property: "pickerWidth"
        value: pickerView.width
    }
    Binding {
        target: pickerView.picker
        when: pickerView.picker !== null
        property: "pickerHeight"
        value: pickerView.height
    }

    Row {
        id: cells
        objectName: "pickerCells"
        y: 14
        spacing: 0

        Repeater {
            model: pickerView.picker ? pickerView.picker.cells : null

            PokerCharacterCell {
                picker: pickerView.picker
            }
        }

        NumberAnimation on opacity {
            id: pageFade
            running: false
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
        }
    }

    Connections {
        target: pickerView.picker
        function onPageTurned() {
            if (pickerView.picker.pageTurnDuration > 0) {
                pageFade.duration = pickerView.picker.pageTurnDuration
                pageFade.restart()
            }
        }
    }

    RowLayout {
        objectName: "pageControls"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 7
        anchors.rightMargin: 7
        anchors.bottomMargin: 2
        visible: pickerView.picker !== null

        ClubButton {
            objectName: "previousPage"
            symbol: "chevron.left"
            focusPolicy: Qt.TabFocus
            Accessible.name: ClubText.text("Предыдущая страница персонажей")
            onClicked: pickerView.picker.turnPage(-1)
        }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "pageLabel"
            text: pickerView.picker ? pickerView.picker.pageLabel : ""
            textFormat: Text.PlainText
            font.family: ClubFonts.monospacedDigits
            font.pixelSize: ClubFonts.caption
            color: ClubPalette.clubIvory
            Accessible.role: Accessible.StaticText
            Accessible.name: pickerView.picker ? pickerView.picker.pageAccessibleName : ""
        }
        Item { Layout.fillWidth: true }
        ClubButton {
            objectName: "nextPage"
            symbol: "chevron.right"
            focusPolicy: Qt.TabFocus
            Accessible.name: ClubText.text("Следующая страница персонажей")
            onClicked: pickerView.picker.turnPage(1)
        }
    }

    DragHandler {
        id: drag
        objectName: "pageDrag"
        target: null
        // Shorter moves stay taps on the cells.
        dragThreshold: 24
        property vector2d dragged
        onActiveTranslationChanged: if (active) dragged = activeTranslation
        onActiveChanged: {
            if (active) {
                dragged = Qt.vector2d(0, 0)
            } else if (pickerView.picker) {
                pickerView.picker.dragEnded(dragged.x, dragged.y)
            }
        }
    }
}
