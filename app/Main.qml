import QtQuick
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
    visible: true
    title: "Korvane Poker"
    color: Qt.rgba(0.035, 0.09, 0.065, 1)

    palette {
        window: Qt.rgba(0.04, 0.08, 0.075, 1)
        windowText: Qt.rgba(0.96, 0.91, 0.82, 1)
        base: Qt.rgba(0.06, 0.12, 0.10, 1)
        text: Qt.rgba(0.96, 0.91, 0.82, 1)
        button: Qt.rgba(0.10, 0.16, 0.14, 1)
        buttonText: Qt.rgba(0.96, 0.91, 0.82, 1)
        highlight: Qt.rgba(0.89, 0.74, 0.50, 1)
        highlightedText: Qt.rgba(0.04, 0.08, 0.075, 1)
    }

    PokerStartup {
        anchors.fill: parent
        tournamentHistory: window.tournamentHistory
        gameCenter: window.gameCenter
    }
}
