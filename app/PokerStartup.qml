import QtQuick
import Korvane.Online
import Korvane.App
import Korvane.Club

// The root view: the lobby from the first frame, the launch splash over it until the splash task
// hides it. While the splash shows, the lobby takes no input and is hidden from accessibility.
Item {
    id: root

    property QtObject tournamentHistory: null
    property QtObject gameCenter: PokerGameCenter
    // What lies under the splash (tests put a probe here).
    property Component lobby: LobbyView {
        tournamentHistory: root.tournamentHistory
        gameCenter: root.gameCenter
        coveredBySplash: startup.showSplash
    }
    readonly property alias startupState: startup

    PokerStartupState {
        id: startup
    }

    CoverableLayer {
        anchors.fill: parent
        covered: startup.showSplash

        Loader {
            id: lobbyLayer

            anchors.fill: parent
            sourceComponent: root.lobby
            enabled: !startup.showSplash
        }
    }

    Loader {
        id: splashLayer

        anchors.fill: parent
        z: 1
        active: startup.splashPresent
        opacity: startup.showSplash ? 1 : 0
        sourceComponent: PokerLaunchSplash {
            takesInput: startup.showSplash
        }

        Behavior on opacity {
            enabled: startup.fadeMilliseconds > 0

            NumberAnimation {
                duration: startup.fadeMilliseconds
                // The ease-out curve: cubic Bézier (0, 0) (0.58, 1).
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
            }
        }
    }

    // The Game Center sheet, while the facade asks for one; this system's service never does.
    Loader {
        objectName: "gameCenterSheet"
        anchors.fill: parent
        z: 2
        active: root.gameCenter !== null && root.gameCenter.sheet !== undefined
        sourceComponent: PokerGameCenterSheet {
            sheet: root.gameCenter.sheet
            onDismissed: root.gameCenter.sheetDismissed()
        }
    }

    Component.onCompleted: startup.start()
    Component.onDestruction: startup.cancel()
}
