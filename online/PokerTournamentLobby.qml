import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvane.Club
import Korvane.Online

// The table lobby ("Столы"): the catalogue tables of one kind and composition, joining by number, the
// request counts and the service's header. It draws its model; its host hears openBotTable and
// showStandings. It goes on working while shown; hidden or destroyed, it cancels a search without a table.
Item {
    id: lobby

    property QtObject center: PokerGameCenter
    // The kind it opens with (a PokerOnlineTableKind raw value).
    property int kind: 0
    readonly property TableLobbyModel model: lobbyModel

    signal openBotTable(int tableNumber)
    signal showStandings()

    readonly property color gold: ClubPalette.clubGold
    readonly property color ivory: ClubPalette.clubIvory

    function fade(color, opacity) { return Qt.rgba(color.r, color.g, color.b, opacity) }

    TableLobbyModel {
        id: lobbyModel
        center: lobby.center
        kind: lobby.kind
        shown: lobby.visible
        onOpenBotTable: function (tableNumber) { lobby.openBotTable(tableNumber) }
        onShowStandings: lobby.showStandings()
    }

    component SymbolLabel: Row {
        property string symbol
        property string text
        property color color: lobby.ivory
        property real size: ClubFonts.caption
        spacing: 5
        ClubSymbol {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.size + 2
            height: width
            name: parent.symbol
            color: parent.color
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.text
            textFormat: Text.PlainText
            font.family: ClubFonts.standard
            font.pixelSize: parent.size
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
            color: parent.color
            elide: Text.ElideRight
        }
    }

    component SegmentedPicker: Row {
        id: picker
        property var titles: []
        property int current: 0
        signal picked(int index)
        Accessible.role: Accessible.PageTabList
        Repeater {
            model: picker.titles
            Button {
                required property int index
                required property string modelData
                objectName: picker.objectName + "." + index
                text: modelData
                checkable: true
                checked: index === picker.current
                padding: 7
                leftPadding: 12
                rightPadding: 12
                Accessible.name: modelData
                onClicked: picker.picked(index)
                Accessible.onPressAction: if (enabled) clicked()
                Accessible.onToggleAction: if (enabled) clicked()
                contentItem: Text {
                    text: parent.text
                    textFormat: Text.PlainText
                    font.family: ClubFonts.standard
                    font.pixelSize: ClubFonts.subheadline
                    font.weight: parent.checked ? Font.DemiBold : Font.Normal
                    color: parent.checked ? ClubPalette.clubInk : lobby.ivory
                    horizontalAlignment: Text.AlignHCenter
                }
                background: Rectangle {
                    radius: 7
                    color: parent.checked ? lobby.gold : lobby.fade(lobby.gold, 0.08)
                    border.width: 1
                    border.color: lobby.fade(lobby.gold, 0.35)
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            objectName: "header"
            Layout.fillWidth: true
            spacing: 8

            SymbolLabel {
                objectName: "headerName"
                symbol: "person.crop.circle"
                text: lobbyModel.headerName
                color: lobby.gold
                size: ClubFonts.body
            }
            Text {
                objectName: "restriction"
                visible: lobbyModel.restrictionShown
                text: ClubText.text("Сетевая игра ограничена в Game Center")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
                font.family: ClubFonts.standard
                font.pixelSize: ClubFonts.caption
                color: lobby.ivory
            }
            ClubButton {
                objectName: "signIn"
                visible: lobbyModel.signInShown
                text: ClubText.text("Войти в Game Center")
                onClicked: lobbyModel.signIn()
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 6 }
            ClubButton {
                id: standingsButton
                objectName: "standings"
                text: ClubText.text("Турнирная таблица")
                Accessible.name: text
                onClicked: lobbyModel.openStandings()
                contentItem: Row {
                    spacing: 6
                    ClubSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 17
                        height: 17
                        name: "trophy"
                        color: standingsButton.labelColor
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: standingsButton.text
                        font: standingsButton.font
                        color: standingsButton.labelColor
                    }
                }
            }
        }

        RowLayout {
            spacing: 8
            SegmentedPicker {
                objectName: "poker.lobby.kind"
                titles: lobbyModel.kindTitles
                current: lobbyModel.kind
                Accessible.name: ClubText.text("Режим")
                onPicked: function (index) { lobbyModel.kind = index }
            }
            SegmentedPicker {
                objectName: "poker.lobby.composition"
                titles: lobbyModel.compositionTitles
                current: lobbyModel.composition
                Accessible.name: ClubText.text("Состав")
                onPicked: function (index) { lobbyModel.composition = index }
            }
        }

        RowLayout {
            objectName: "searchLine"
            visible: lobbyModel.searchShown
            Layout.fillWidth: true
            Accessible.role: Accessible.Grouping
            Accessible.ignored: !visible

            BusyIndicator {
                implicitWidth: 24
                implicitHeight: 24
                palette.dark: lobby.gold
                running: parent.visible
            }
            ColumnLayout {
                spacing: 2
                Text {
                    objectName: "searchText"
                    text: lobbyModel.searchText
                    Accessible.ignored: !visible
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    font.family: ClubFonts.standard
                    font.pixelSize: ClubFonts.subheadline
                    color: lobby.ivory
                }
                SymbolLabel {
                    symbol: "person.fill"
                    text: lobbyModel.searchPlayerName
                    color: lobby.gold
                }
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
            ClubButton {
                objectName: "cancelSearch"
                text: ClubText.text("Отменить поиск")
                onClicked: lobbyModel.cancelSearch()
            }
        }

        ScrollView {
            objectName: "tableList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AsNeeded

            Column {
                x: 2
                width: parent.width - 4
                spacing: 7

                Repeater {
                    model: lobbyModel.rowModel

                    Item {
                        id: entry
                        required property var row
                        objectName: "row." + row.number
                        width: parent.width
                        implicitHeight: card.implicitHeight + 16

                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            color: lobby.fade(lobby.gold, 0.065)
                            border.width: 1
                            border.color: lobby.fade(lobby.gold, 0.19)
                        }

                        RowLayout {
                            id: card
                            anchors.fill: parent
                            anchors.margins: 8
                            spacing: 10

                            ColumnLayout {
                                objectName: "titleColumn"
                                spacing: 4
                                Layout.alignment: Qt.AlignVCenter
                                Layout.fillWidth: false
                                Text {
                                    objectName: "title"
                                    text: entry.row.title
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    textFormat: Text.PlainText
                                    font.family: ClubFonts.serif
                                    font.pixelSize: ClubFonts.headline
                                    font.weight: Font.DemiBold
                                    color: lobby.ivory
                                }
                                Text {
                                    objectName: "blinds"
                                    text: entry.row.blinds
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    textFormat: Text.PlainText
                                    font.family: ClubFonts.standard
                                    font.pixelSize: ClubFonts.caption
                                    color: lobby.fade(lobby.ivory, 0.77)
                                }
                            }

                            // As wide as its texts ask, narrower only when the row has no room: it stands right
                            // after the title and the free width goes to the space behind it.
                            ColumnLayout {
                                objectName: "description"
                                spacing: 4
                                Layout.alignment: Qt.AlignVCenter
                                Layout.fillWidth: true
                                Layout.maximumWidth: implicitWidth
                                Text {
                                    objectName: "stack"
                                    text: entry.row.stack
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    textFormat: Text.PlainText
                                    font.family: ClubFonts.monospacedDigits
                                    font.pixelSize: ClubFonts.headline
                                    font.weight: Font.DemiBold
                                    color: lobby.gold
                                }
                                Text {
                                    text: ClubText.text("Фиаты")
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    font.family: ClubFonts.standard
                                    font.pixelSize: ClubFonts.caption2
                                    color: lobby.ivory
                                }
                                SymbolLabel {
                                    objectName: "seats"
                                    symbol: entry.row.seatsSymbol
                                    text: entry.row.seats
                                }
                                Text {
                                    objectName: "botNames"
                                    visible: text !== ""
                                    Layout.fillWidth: true
                                    text: entry.row.botNames
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    Accessible.ignored: !visible
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    font.family: ClubFonts.standard
                                    font.pixelSize: ClubFonts.caption2
                                    color: lobby.fade(lobby.ivory, 0.77)
                                }
                            }

                            Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }

                            ColumnLayout {
                                spacing: 4
                                Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
                                Layout.fillWidth: false
                                RowLayout {
                                    spacing: 5
                                    Layout.alignment: Qt.AlignRight
                                    ClubButton {
                                        objectName: "invite"
                                        visible: entry.row.invites
                                        enabled: entry.row.inviteEnabled
                                        symbol: "person.badge.plus"
                                        Accessible.name: ClubText.text("Пригласить игроков")
                                        onClicked: {
                                            numberField.focus = false
                                            lobbyModel.invitePlayers(entry.row.number)
                                        }
                                    }
                                    ClubButton {
                                        objectName: entry.row.joinIdentifier
                                        prominent: true
                                        enabled: entry.row.seatEnabled
                                        text: ClubText.text("Сесть за стол")
                                        onClicked: {
                                            numberField.focus = false
                                            lobbyModel.sitAtTable(entry.row.number)
                                        }
                                    }
                                }
                                Text {
                                    objectName: "waiting"
                                    visible: text !== ""
                                    Layout.alignment: Qt.AlignRight
                                    text: entry.row.waiting
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    Accessible.ignored: !visible
                                    textFormat: Text.PlainText
                                    font.family: ClubFonts.standard
                                    font.pixelSize: ClubFonts.caption2
                                    color: lobby.fade(lobby.ivory, 0.75)
                                }
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            TextField {
                id: numberField
                objectName: "tableNumber"
                Layout.maximumWidth: 130
                Layout.preferredWidth: 130
                placeholderText: ClubText.text("Номер стола")
                Accessible.name: placeholderText
                text: lobbyModel.tableNumber
                onTextEdited: lobbyModel.tableNumber = text
                color: lobby.ivory
                placeholderTextColor: lobby.fade(lobby.ivory, 0.5)
                font.family: ClubFonts.standard
                font.pixelSize: ClubFonts.body
                background: Rectangle {
                    radius: 6
                    color: lobby.fade(lobby.gold, 0.06)
                    border.width: 1
                    border.color: lobby.fade(lobby.gold, numberField.activeFocus ? 0.7 : 0.3)
                }
            }
            ClubButton {
                objectName: "poker.lobby.joinNumber"
                prominent: true
                enabled: lobbyModel.joinEnabled
                text: ClubText.text("Присоединиться")
                onClicked: {
                    numberField.focus = false
                    lobbyModel.joinByNumber()
                }
            }
            Item { Layout.fillWidth: true }
            ClubButton {
                objectName: "refresh"
                visible: lobbyModel.refreshShown
                symbol: "arrow.clockwise"
                Accessible.name: ClubText.text("Обновить")
                onClicked: lobbyModel.refresh()
            }
        }

        Text {
            objectName: "error"
            visible: text !== ""
            Layout.fillWidth: true
            text: lobbyModel.errorText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.family: ClubFonts.standard
            font.pixelSize: ClubFonts.caption
            color: lobby.gold
        }
    }
}
