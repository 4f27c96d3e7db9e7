import QtQuick
import Korvane.Club
import Korvane.Online
import QtQuick.Controls.Basic

// The one window of the program, dark throughout.
ApplicationWindow {
    id: window

    // The program's long-lived objects, set by the application; every screen below reads them.
    property QtObject tournamentHistory: null
    property QtObject gameCenter: PokerGameCenter

    width: 1488
    height: 990
    // Every screen lays out whole at this size and above.
    minimumWidth: 640
    minimumHeight: 480
    visible: true
    title: "Korvane Poker"
    color: Qt.rgba(0.035, 0.09, 0.065, 1)

    palette {
        window: ClubPalette.clubInk
        windowText: ClubPalette.clubIvory
        base: Qt.rgba(0.06, 0.12, 0.10, 1)
        text: ClubPalette.clubIvory
        button: Qt.rgba(0.10, 0.16, 0.14, 1)
        buttonText: ClubPalette.clubIvory
        highlight: ClubPalette.clubGold
        highlightedText: ClubPalette.clubInk
    }

    PokerStartup {
        anchors.fill: parent
        tournamentHistory: window.tournamentHistory
        gameCenter: window.gameCenter
    }
}
