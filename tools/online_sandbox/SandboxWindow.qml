import QtQuick
import QtQuick.Window
import Korvane.Online

// One peer's window of the sandbox: the online table screen as that player sees it.
Window {
    id: window

    required property var online
    property var tournamentHistory: null
    signal leave()

    width: 900
    height: 640
    visible: true
    color: "black"

    PokerOnlineTableView {
        anchors.fill: parent
        online: window.online
        tournamentHistory: window.tournamentHistory
        onLeave: window.leave()
    }
}
