import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvane.Club
import Korvane.App

// The player card: the name field "Имя за столом", written to app storage with every keystroke, and
// the button "Без аватара". Return, or a click outside the field, commits the name and ends editing.
RowLayout {
    id: card

    property CharacterPickerModel picker: null

    spacing: 7

    TextField {
        id: nameField
        objectName: "playerNameField"
        Layout.fillWidth: true
        implicitHeight: Math.max(44, contentHeight + topPadding + bottomPadding)
        leftPadding: 10
        rightPadding: 10
        text: card.picker ? card.picker.playerName : ""
        placeholderText: ClubText.text("Имя за столом")
        placeholderTextColor: Qt.rgba(ClubPalette.clubIvory.r, ClubPalette.clubIvory.g, ClubPalette.clubIvory.b, 0.45)
        color: ClubPalette.clubIvory
        selectionColor: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b, 0.5)
        font.family: ClubFonts.standard
        font.pixelSize: ClubFonts.subheadline
        verticalAlignment: TextInput.AlignVCenter
        EnterKey.type: Qt.EnterKeyDone
        Accessible.name: ClubText.text("Имя за столом")

        background: Rectangle {
            radius: 8
            color: Qt.rgba(ClubPalette.clubInk.r, ClubPalette.clubInk.g, ClubPalette.clubInk.b, 0.74)
            border.width: 1
            border.color: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b, 0.38)
        }

        onTextEdited: if (card.picker) card.picker.editPlayerName(text)
        onAccepted: if (card.picker) card.picker.commitPlayerName()
        onActiveFocusChanged: if (card.picker) card.picker.editingName = activeFocus
    }

    // A click anywhere else ends editing as Return does.
    PressOutsideWatcher {
        target: nameField
        active: nameField.activeFocus
        onPressedOutside: if (card.picker) card.picker.commitPlayerName()
    }

    // Editing ends in the model too (a mode card's tap): the field gives its focus up.
    Connections {
        target: card.picker
        function onEditingNameChanged() {
            if (!card.picker.editingName && nameField.activeFocus) {
                nameField.focus = false
            }
        }
    }

    ClubButton {
        objectName: "noAvatarButton"
        text: ClubText.text("Без аватара")
        prominent: card.picker ? !card.picker.hasAvatar : true
        focusPolicy: Qt.TabFocus
        Accessible.name: text
        Accessible.selectable: true
        Accessible.selected: prominent
        onClicked: if (card.picker) card.picker.clearAvatar()
    }
}
