import QtQuick
import Korvane.Online
import QtQuick.Shapes
import Korvane.App
import Korvane.Club
import Korvane.Table

// The lobby's body: what fills the window (an online table, the offline table screen or the lobby) and
// the overlays above it, every one chosen by the lobby's state. Screens report back through the
// lobby's closures.
Item {
    id: lobbyView

    // The program's long-lived objects, handed down by the window.
    property QtObject tournamentHistory: null
    property QtObject gameCenter: PokerGameCenter
    // While the launch splash covers the view, the lobby layer is made in slices between frames, so the
    // splash's first frame does not wait for it; once the splash goes, whatever is left is made at once.
    property bool coveredBySplash: false
    readonly property alias controller: lobby

    LobbyController {
        id: lobby
        tournamentHistory: lobbyView.tournamentHistory
        gameCenter: lobbyView.gameCenter
    }

    // The picker's and the name field's state, kept while the lobby layer comes and goes.
    CharacterPickerModel {
        id: pickerState
    }

    Component.onCompleted: lobby.start()

    // A layer just made fades in when asked to (not under Reduce Motion), otherwise it shows at once.
    function appear(layer, fade, fades) {
        fade.stop()
        if (fades && !ClubMotion.reduceMotion) {
            fade.restart()
        } else {
            layer.opacity = 1
        }
    }

    // Built only while it shows: a resumed table at start-up never builds it.
    Loader {
        id: lobbyLayer
        objectName: "lobbyLayer"
        anchors.fill: parent
        active: lobby.mainLayer === "lobby"
        asynchronous: lobbyView.coveredBySplash
        visible: active
        sourceComponent: Item {
            PokerLobbyHall {
                objectName: "hallBackground"
                anchors.fill: parent
            }

            CoverableLayer {
                anchors.fill: parent
                covered: lobby.overlayOpen

                PokerLobbyLayout {
                    objectName: "lobbyLayout"
                    anchors.fill: parent
                    enabled: lobby.lobbyTakesInput
                    picker: pickerState
                    grant: lobby.grant
                    onModeCardOpened: (index) => lobby.openModeCard(index)
                    onSettingsRequested: lobby.setShowDeckSettings(true)
                    onStandingsRequested: lobby.setShowRankings(true)
                    onRulesRequested: lobby.setShowRules(true)
                }
            }
        }
    }

    // A screen that goes is hidden first: the window stops drawing it before it is deleted.
    LayerRelease {
        id: onlineRelease
        layer: onlineLayer
        content: lobby.onlineMatch
    }

    LayerRelease {
        id: tableRelease
        layer: tableScreen
        content: lobby.table
    }

    // A new screen, with its own state at its defaults, for every match.
    Loader {
        id: onlineLayer
        objectName: "onlineLayer"
        anchors.fill: parent
        active: onlineRelease.held
        sourceComponent: PokerOnlineTableView {
            online: onlineRelease.heldContent
            tournamentHistory: lobbyView.tournamentHistory
            onLeave: lobby.leaveOnlineTable()
        }
    }

    Item {
        id: tableLayer
        objectName: "tableLayer"
        anchors.fill: parent
        visible: lobby.mainLayer === "table"

        // From the top-leading to the bottom-trailing corner.
        Shape {
            id: tableBackground
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                fillGradient: LinearGradient {
                    x2: tableBackground.width
                    y2: tableBackground.height
                    GradientStop { position: 0; color: Qt.rgba(0.12, 0.23, 0.17, 1) }
                    GradientStop { position: 1; color: ClubPalette.clubInk }
                }
                PathLine { x: tableBackground.width; y: 0 }
                PathLine { x: tableBackground.width; y: tableBackground.height }
                PathLine { x: 0; y: tableBackground.height }
                PathLine { x: 0; y: 0 }
            }
        }

        Loader {
            id: tableScreen
            objectName: "tableScreen"
            anchors.fill: parent
            active: tableRelease.held
            sourceComponent: PokerTableView {
                table: tableRelease.heldContent
            }
            // Read when the screen is made, as the flag changes with the same signal.
            onLoaded: lobbyView.appear(tableScreen, tableFade, lobby.tableFadesIn)
        }

        NumberAnimation {
            id: tableFade
            target: tableScreen
            property: "opacity"
            from: 0
            to: 1
            duration: 200
            easing.type: Easing.InOutQuad
        }
    }

    Loader {
        objectName: "rulesOverlay"
        anchors.fill: parent
        z: lobby.upperOverlayZ
        active: lobby.rulesShown
        sourceComponent: RuleBook {
            onClose: lobby.setShowRules(false)
        }
    }

    Loader {
        objectName: "standingsOverlay"
        anchors.fill: parent
        z: lobby.upperOverlayZ
        active: lobby.standingsShown
        // Made afresh at every opening, so it opens with no result chosen.
        sourceComponent: PokerFullscreenPanel {
            title: ClubText.text("Турнирная таблица")
            onClose: lobby.setShowRankings(false)
            PokerTournamentHistoryView {
                objectName: "historyView"
                anchors.fill: parent
                history: lobbyView.tournamentHistory
            }
        }
    }

    Loader {
        objectName: "settingsOverlay"
        anchors.fill: parent
        z: lobby.lowerOverlayZ
        active: lobby.settingsShown
        sourceComponent: PokerFullscreenPanel {
            title: ClubText.text("Настройки")
            onClose: lobby.setShowDeckSettings(false)
            PokerDeckSettingsView { anchors.fill: parent }
        }
    }

    NumberAnimation {
        id: tableLobbyFade
        target: tableLobbyOverlay
        property: "opacity"
        from: 0
        to: 1
        duration: 200
        easing.type: Easing.InOutQuad
    }

    Loader {
        id: tableLobbyOverlay
        objectName: "tableLobbyOverlay"
        anchors.fill: parent
        z: lobby.lowerOverlayZ
        active: lobby.tableLobbyShown
        onLoaded: lobbyView.appear(tableLobbyOverlay, tableLobbyFade, lobby.tableLobbyFadesIn)
        sourceComponent: PokerFullscreenPanel {
            title: ClubText.text("Столы")
            onClose: lobby.closeTableLobby()
            PokerTournamentLobby {
                objectName: "tableLobby"
                anchors.fill: parent
                center: lobby.gameCenter
                // The kind's raw value: tournament 0, game 1.
                kind: lobby.tableLobbyKind === "game" ? 1 : 0
                onOpenBotTable: function (tableNumber) { lobby.openBotTable(tableNumber) }
                onShowStandings: lobby.setShowRankings(true)
            }
        }
    }
}
