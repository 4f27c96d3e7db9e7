import QtQuick
import QtQuick.Layouts
import Korvane.Club
import Korvane.App

// The lobby column over the hall: the header row, then the character picker beside or above the
// player card and the mode cards. It fills the lobby layer and hangs from its top, centred, at most
// 1540 points wide. The lobby connects the requests to its overlays and the mode cards to its state.
Item {
    id: lobby

    property CharacterPickerModel picker: null
    property alias grant: header.grant

    signal settingsRequested()
    signal standingsRequested()
    signal rulesRequested()
    // 0 "Новичок", 1 "Игры", 2 "Турниры"; the name is already committed.
    signal modeCardOpened(int index)

    // Resizing the window is a press on its frame: like a click outside the name field it ends editing, so
    // the lobby takes the new size's arrangement at once.
    function endEditing() {
        if (picker && picker.editingName) {
            picker.commitPlayerName()
        }
    }
    onWidthChanged: endEditing()
    onHeightChanged: endEditing()

    LobbyLayoutModel {
        id: layout
        width: lobby.width
        height: lobby.height
        picker: lobby.picker
    }

    ColumnLayout {
        objectName: "lobbyColumn"
        x: (lobby.width - width) / 2
        y: layout.verticalMargin
        width: layout.contentWidth
        height: Math.max(0, lobby.height - 2 * layout.verticalMargin)
        spacing: layout.spacing

        PokerLobbyHeader {
            id: header
            objectName: "lobbyHeader"
            Layout.fillWidth: true
            compact: layout.compact
            onSettingsRequested: lobby.settingsRequested()
            onStandingsRequested: lobby.standingsRequested()
            onRulesRequested: lobby.rulesRequested()
        }

        // One grid for both arrangements, so the picker and the column keep their identity.
        GridLayout {
            objectName: "lobbyBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: layout.sideBySide ? 2 : 1
            columnSpacing: layout.sideBySideGap
            rowSpacing: layout.spacing

            PokerCharacterPicker {
                objectName: "characterPicker"
                Layout.fillWidth: !layout.sideBySide
                Layout.fillHeight: true
                Layout.preferredWidth: layout.sideBySide ? layout.pickerWidth : -1
                Layout.minimumHeight: layout.pickerMinimumHeight
                picker: lobby.picker
            }

            ColumnLayout {
                objectName: "playerColumn"
                Layout.fillWidth: !layout.sideBySide
                Layout.preferredWidth: layout.sideBySide ? layout.columnWidth : -1
                Layout.alignment: Qt.AlignVCenter
                spacing: layout.spacing

                PokerPlayerCard {
                    objectName: "playerCard"
                    Layout.fillWidth: true
                    picker: lobby.picker
                }

                PokerModeCards {
                    objectName: "modeCards"
                    Layout.fillWidth: true
                    visible: layout.showsModeCards
                    compact: layout.compact
                    arrangement: layout.modeCardArrangement
                    picker: lobby.picker
                    onModeCardOpened: (index) => lobby.modeCardOpened(index)
                }
            }
        }
    }
}
