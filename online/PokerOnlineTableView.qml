import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Club
import Korvane.Online

// The full-window screen of one online table: the header, the seats and, below them, the lobby, the hand
// or the final standings. It draws what its model says; every click goes to the model, and "Лобби" to the
// owner through leave().
Item {
    id: view

    // The PokerOnlineMatch of the table.
    required property var online
    // The program's ObservableTournamentHistory; without one the screen keeps its own.
    property var tournamentHistory: null
    signal leave()

    readonly property color gold: ClubPalette.clubGold
    readonly property color ivory: ClubPalette.clubIvory

    OnlineTableViewModel {
        id: face
        objectName: "model"
        match: view.online
        tournamentHistory: view.tournamentHistory
        onLeaveRequested: view.leave()
    }

    Rectangle {
        anchors.fill: parent
        color: ClubPalette.clubInk
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        RowLayout {
            objectName: "header"
            Layout.fillWidth: true

            ClubButton {
                objectName: "lobbyButton"
                text: face.lobbyButtonText
                onClicked: face.leave()
            }
            ColumnLayout {
                spacing: 3
                Text {
                    objectName: "title"
                    text: face.title
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.family: ClubFonts.serif
                    font.pixelSize: ClubFonts.title2
                    color: view.gold
                }
                Text {
                    text: face.kindTitle
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.pixelSize: ClubFonts.caption
                    color: view.ivory
                }
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "round"
                visible: face.roundText !== ""
                text: face.roundText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
                font.pixelSize: ClubFonts.body
                color: view.ivory
            }
        }

        ScrollView {
            id: scroll
            objectName: "scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                id: column
                width: scroll.availableWidth
                spacing: 12

                GridLayout {
                    id: grid
                    objectName: "seatGrid"
                    readonly property real cellWidth: face.gridCellWidth(scroll.availableWidth)
                    Layout.fillWidth: true
                    columns: face.gridColumns(scroll.availableWidth)
                    columnSpacing: 6
                    rowSpacing: 6

                    Repeater {
                        model: face.seats
                        OnlineSeatCard {
                            required property var modelData
                            objectName: "seatCard" + modelData.index
                            seat: modelData
                            Layout.preferredWidth: grid.cellWidth
                            Layout.fillHeight: true
                        }
                    }
                    Repeater {
                        model: face.freePlaces
                        Rectangle {
                            required property int index
                            objectName: "freePlace" + index
                            Layout.preferredWidth: grid.cellWidth
                            Layout.fillHeight: true
                            Layout.minimumHeight: 56
                            radius: 8
                            color: Qt.rgba(view.gold.r, view.gold.g, view.gold.b, 0.04)
                            RowLayout {
                                anchors.centerIn: parent
                                ClubSymbol {
                                    name: "person.badge.plus"
                                    color: view.ivory
                                    Layout.preferredWidth: 14
                                    Layout.preferredHeight: 14
                                }
                                Text {
                                    text: face.freePlaceText
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    font.pixelSize: ClubFonts.caption
                                    color: view.ivory
                                }
                            }
                        }
                    }
                }

                Text {
                    id: errorLine
                    objectName: "errorLine"
                    visible: face.error !== ""
                    Layout.fillWidth: true
                    text: face.error
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: ClubFonts.body
                    color: view.gold
                }

                ColumnLayout {
                    objectName: "lobbyArea"
                    visible: face.phase === "lobby"
                    Layout.fillWidth: true
                    spacing: 12
                    Text {
                        Layout.fillWidth: true
                        text: face.lobbyNotice
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !visible
                        wrapMode: Text.Wrap
                        font.pixelSize: ClubFonts.body
                        color: Qt.rgba(view.ivory.r, view.ivory.g, view.ivory.b, 0.78)
                    }
                    RowLayout {
                        ClubButton {
                            objectName: "readyButton"
                            text: face.readyButton.text || ""
                            prominent: face.readyButton.prominent || false
                            onClicked: face.toggleReadyAction()
                        }
                        ClubButton {
                            objectName: "startButton"
                            visible: face.startButton.visible || false
                            text: face.startButton.text || ""
                            prominent: face.startButton.enabled || false
                            enabled: face.startButton.enabled || false
                            onClicked: face.startAction()
                        }
                    }
                }

                PokerTournamentStandings {
                    objectName: "standings"
                    visible: face.phase === "standings"
                    Layout.fillWidth: true
                    // At least 280 points, and the rest of the visible height when there is more.
                    Layout.preferredHeight: Math.max(280, scroll.availableHeight - grid.implicitHeight -
                                                     (errorLine.visible ? errorLine.implicitHeight + 12 : 0) - 12)
                    Layout.alignment: Qt.AlignHCenter
                    model: face.standings
                }

                OnlineHandArea {
                    objectName: "handArea"
                    visible: face.phase === "game"
                    Layout.fillWidth: true
                    tableModel: face
                }
            }
        }
    }
}
