import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Club

// The local tournament history: finished tournaments beside the rating of everyone in them; a tournament
// chosen from the list shows its final standings until "К рейтингу". Only reads the history.
Item {
    id: view

    // The program's ObservableTournamentHistory.
    property QtObject history: null
    // The id of a result to open on, or empty for the overview.
    property string initialSelection: ""
    readonly property alias model: historyModel

    readonly property color gold: ClubPalette.clubGold
    readonly property color ivory: ClubPalette.clubIvory

    PokerTournamentHistoryModel {
        id: historyModel
        history: view.history
    }

    Component.onCompleted: if (initialSelection !== "") historyModel.selectResult(initialSelection)

    ColumnLayout {
        objectName: "standingsState"
        anchors.fill: parent
        visible: historyModel.showsStandings
        spacing: 2

        PokerTournamentStandings {
            Layout.fillWidth: true
            Layout.fillHeight: true
            result: historyModel.selectedResult
            playerID: historyModel.playerID
            storageError: historyModel.storageError
            kind: "tournament"
        }
        ClubButton {
            objectName: "backToRatings"
            Layout.alignment: Qt.AlignHCenter
            text: ClubText.text("К рейтингу")
            onClicked: historyModel.backToRatings()
        }
    }

    RowLayout {
        objectName: "overview"
        anchors.fill: parent
        visible: historyModel.showsOverview
        spacing: 14

        Flickable {
            id: tournamentsScroll
            objectName: "tournamentsSection"
            Layout.preferredWidth: historyModel.tournamentsColumnWidth(view.width)
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: tournamentsColumn.implicitHeight + 12
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            ColumnLayout {
                id: tournamentsColumn
                x: 6
                y: 6
                width: tournamentsScroll.width - 12
                spacing: 8

                Text {
                    text: ClubText.text("Турниры")
                    Accessible.ignored: !visible
                    font.family: ClubFonts.standard
                    font.pixelSize: ClubFonts.headline
                    font.weight: Font.DemiBold
                    color: view.gold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Repeater {
                    model: historyModel.tournaments

                    ClubButton {
                        id: row
                        required property var modelData
                        objectName: "tournament-" + modelData.id
                        Layout.fillWidth: true
                        Accessible.name: [modelData.title, modelData.table, modelData.finished].join(" ")
                        Accessible.ignored: !visible
                        onClicked: historyModel.selectResult(modelData.id)

                        contentItem: ColumnLayout {
                            spacing: 3

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 6
                                ClubSymbol {
                                    Layout.preferredWidth: 15
                                    Layout.preferredHeight: 15
                                    name: "trophy"
                                    color: view.ivory
                                }
                                Text {
                                    objectName: "winner"
                                    Layout.fillWidth: true
                                    text: row.modelData.title
                                    textFormat: Text.PlainText
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                    font: row.font
                                    color: view.ivory
                                }
                            }
                            Text {
                                objectName: "table"
                                visible: row.modelData.table !== ""
                                text: row.modelData.table
                                font.family: ClubFonts.standard
                                font.pixelSize: ClubFonts.caption2
                                color: view.gold
                            }
                            Text {
                                objectName: "finished"
                                text: row.modelData.finished
                                textFormat: Text.PlainText
                                font.family: ClubFonts.standard
                                font.pixelSize: ClubFonts.caption2
                                color: view.ivory
                            }
                        }
                    }
                }
            }
        }

        Flickable {
            id: ratingScroll
            objectName: "ratingSection"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: ratingColumn.implicitHeight + 12
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            ColumnLayout {
                id: ratingColumn
                x: 6
                y: 6
                width: ratingScroll.width - 12
                spacing: 7

                Text {
                    text: ClubText.text("Рейтинг турниров")
                    Accessible.ignored: !visible
                    font.family: ClubFonts.serif
                    font.pixelSize: ClubFonts.headline
                    font.weight: Font.DemiBold
                    color: view.gold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    text: ClubText.text("Сохранено на этом устройстве")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                    font.family: ClubFonts.standard
                    font.pixelSize: ClubFonts.caption
                    color: Qt.rgba(view.ivory.r, view.ivory.g, view.ivory.b, 0.76)
                }
                Repeater {
                    model: historyModel.ratings

                    Rectangle {
                        id: rating
                        required property var modelData
                        objectName: "rating-" + modelData.id
                        Layout.fillWidth: true
                        implicitHeight: ratingRow.implicitHeight + 14
                        radius: 6
                        color: Qt.rgba(view.gold.r, view.gold.g, view.gold.b, 0.075)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: [modelData.position, modelData.name, modelData.wins, modelData.chips].join(" ")
                        Accessible.ignored: !visible

                        RowLayout {
                            id: ratingRow
                            anchors.fill: parent
                            anchors.margins: 7
                            spacing: 8

                            Text {
                                objectName: "position"
                                text: rating.modelData.position
                                font.family: ClubFonts.monospacedDigits
                                font.pixelSize: ClubFonts.body
                                color: view.gold
                                Accessible.ignored: true
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2

                                Text {
                                    objectName: "name"
                                    Layout.fillWidth: true
                                    text: rating.modelData.name
                                    textFormat: Text.PlainText
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                    font.family: ClubFonts.standard
                                    font.pixelSize: ClubFonts.body
                                    font.weight: Font.DemiBold
                                    color: view.ivory
                                    Accessible.ignored: true
                                }
                                Text {
                                    objectName: "wins"
                                    text: rating.modelData.wins
                                    font.family: ClubFonts.standard
                                    font.pixelSize: ClubFonts.caption
                                    color: view.ivory
                                    Accessible.ignored: true
                                }
                            }
                            Item {
                                Layout.minimumWidth: 5
                                Layout.fillWidth: false
                            }
                            Text {
                                objectName: "chips"
                                text: rating.modelData.chips
                                font.family: ClubFonts.monospaced
                                font.pixelSize: ClubFonts.subheadline
                                color: view.ivory
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }
    }

    ColumnLayout {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width, 420)
        visible: historyModel.showsEmpty
        spacing: 8

        ClubSymbol {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            name: "trophy"
            color: Qt.rgba(view.ivory.r, view.ivory.g, view.ivory.b, 0.55)
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: ClubText.text("Нет завершённых турниров")
            Accessible.ignored: !visible
            font.family: ClubFonts.standard
            font.pixelSize: ClubFonts.title2
            font.weight: Font.Bold
            color: view.ivory
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: ClubText.text("Результат появится после финальной раздачи.")
            Accessible.ignored: !visible
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: ClubFonts.standard
            font.pixelSize: ClubFonts.body
            color: Qt.rgba(view.ivory.r, view.ivory.g, view.ivory.b, 0.6)
        }
    }
}
