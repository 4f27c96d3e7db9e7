import QtQuick
import QtQuick.Layouts
import Korvane.Club

// The final table of one finished tournament or game: the winner's header (when there is a winner)
// and a grid of every standing. Side by side below 380 points of height, stacked otherwise.
// Built from result (a map with hands and standings, as the tournament history gives it), playerID,
// storageError and kind ("tournament" or "game"); a C++ owner may hand over its own model instead.
Item {
    id: standings

    property var result: ({ hands: 0, standings: [] })
    property string playerID: ""
    property bool storageError: false
    property string kind: "tournament"
    property PokerTournamentStandingsModel model: ownModel

    PokerTournamentStandingsModel {
        id: ownModel
        resultValue: standings.result
        playerID: standings.playerID
        storageError: standings.storageError
        kind: standings.kind
    }

    readonly property bool compact: ClubLayout.standingsAreCompact(height)
    readonly property var rows: model ? model.rows : []
    readonly property color gold: ClubPalette.clubGold
    readonly property color ivory: ClubPalette.clubIvory
    readonly property real rowTextSize: compact ? ClubFonts.subheadline : ClubFonts.title2
    readonly property real rowPadding: compact ? 3 : 7

    GridLayout {
        id: arrangement
        anchors.centerIn: parent
        width: standings.width
        height: Math.min(implicitHeight, standings.height)
        columns: standings.compact ? 2 : 1
        columnSpacing: 16
        rowSpacing: 22

        // A plain column with widths of its own: a layout here kept its texts at a width of 0 when the
        // view was built hidden and shown later.
        Column {
            id: header
            objectName: "header"
            readonly property real maximumWidth: standings.compact ? 0.34 * standings.width : standings.width
            readonly property real textWidth: Math.min(maximumWidth, Math.max(headerTitle.implicitWidth,
                winnerName.implicitWidth, statistics.implicitWidth, storageWarning.visible ? storageWarning.implicitWidth : 0))
            visible: standings.model !== null && standings.model.hasHeader
            Accessible.ignored: !visible
            spacing: standings.compact ? 5 : 12
            Layout.alignment: Qt.AlignCenter
            Layout.maximumWidth: maximumWidth
            Accessible.role: Accessible.StaticText
            Accessible.name: visible ? [standings.model.headerTitle, standings.model.winnerName,
                                        standings.model.statistics].join(", ") : ""

            ClubSymbol {
                objectName: "headerSymbol"
                anchors.horizontalCenter: parent.horizontalCenter
                width: standings.compact ? 37 : 65
                height: width
                name: standings.model ? standings.model.headerSymbol : ""
                color: standings.gold
                Accessible.ignored: true
            }
            Text {
                id: headerTitle
                objectName: "headerTitle"
                width: header.textWidth
                text: standings.model ? standings.model.headerTitle : ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: ClubFonts.serif
                font.pixelSize: standings.compact ? ClubFonts.subheadline : ClubFonts.title3
                color: standings.gold
            }
            Text {
                id: winnerName
                objectName: "winnerName"
                readonly property real fullSize: standings.compact ? 30 : 58
                width: header.textWidth
                height: Math.min(implicitHeight, fullSize * 2.6)
                text: standings.model ? standings.model.winnerName : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                fontSizeMode: Text.Fit
                minimumPixelSize: Math.round(fullSize * 0.62)
                font.family: ClubFonts.serif
                font.bold: true
                font.pixelSize: fullSize
                color: standings.gold
            }
            Text {
                id: statistics
                objectName: "statistics"
                width: header.textWidth
                text: standings.model ? standings.model.statistics : ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: ClubFonts.standard
                font.pixelSize: standings.compact ? ClubFonts.caption : ClubFonts.headline
                font.weight: standings.compact ? Font.Normal : Font.DemiBold
                color: standings.ivory
            }
            Text {
                id: storageWarning
                objectName: "storageWarning"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: standings.model !== null && standings.model.showsStorageWarning
                text: ClubText.text("Локальная запись не сохранилась")
                font.family: ClubFonts.standard
                font.pixelSize: ClubFonts.caption
                font.weight: Font.Medium
                color: standings.gold
            }
        }

        Rectangle {
            objectName: "gridBox"
            readonly property real padding: standings.compact ? 9 : 22
            Layout.alignment: Qt.AlignCenter
            Layout.fillWidth: true
            Layout.maximumWidth: 880
            Layout.preferredWidth: grid.implicitWidth + 2 * padding
            implicitHeight: grid.implicitHeight + 2 * padding
            radius: 10
            color: Qt.rgba(standings.gold.r, standings.gold.g, standings.gold.b, 0.075)

            GridLayout {
                id: grid
                objectName: "grid"
                anchors.fill: parent
                anchors.margins: parent.padding
                columns: 4
                columnSpacing: standings.compact ? 8 : 28
                rowSpacing: standings.compact ? 4 : 8

                Repeater {
                    model: ["Место", "Игрок", "Выиграно", "Проиграно"]
                    Text {
                        required property string modelData
                        required property int index
                        Layout.fillWidth: index === 1
                        Layout.alignment: index >= 2 ? Qt.AlignRight : Qt.AlignLeft
                        text: ClubText.text(modelData)
                        Accessible.role: Accessible.ColumnHeader
                        Accessible.ignored: !visible
                        Accessible.name: text
                        font.family: ClubFonts.standard
                        font.pixelSize: standings.compact ? ClubFonts.caption2 : ClubFonts.subheadline
                        color: Qt.rgba(standings.ivory.r, standings.ivory.g, standings.ivory.b, 0.73)
                    }
                }

                Repeater {
                    // Four cells per standing, in reading order.
                    model: standings.rows.length * 4
                    Item {
                        id: cell
                        required property int index
                        readonly property var row: standings.rows[Math.floor(index / 4)]
                        readonly property int column: index % 4
                        readonly property color tint: row.isWinner ? standings.gold : standings.ivory
                        readonly property real tagSpace: column === 1 && row.isPlayer ? tag.implicitWidth + 4 : 0
                        // The name shrinks to 0.65 of its size before it is cut short.
                        readonly property real fit: column === 1
                            ? Math.max(0.65, Math.min(1, (width - tagSpace) / Math.max(1, fullText.advanceWidth))) : 1
                        objectName: column === 1 ? "name-" + row.id : ""
                        // Accessibility reads a standing as one element, held by its name cell.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: [row.place, row.name, row.isPlayer ? ClubText.text("Вы") : "", row.won, row.lost].join(" ")
                        Accessible.ignored: column !== 1 || !visible
                        Layout.fillWidth: column === 1
                        Layout.alignment: column >= 2 ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignLeft | Qt.AlignVCenter
                        implicitWidth: fullText.advanceWidth + tagSpace
                        implicitHeight: lineMetrics.height + 2 * standings.rowPadding

                        TextMetrics {
                            id: fullText
                            font.family: ClubFonts.serif
                            font.pixelSize: standings.rowTextSize
                            font.weight: cell.column === 0 ? Font.DemiBold : Font.Normal
                            text: [cell.row.place, cell.row.name, cell.row.won, cell.row.lost][cell.column]
                        }
                        FontMetrics {
                            id: lineMetrics
                            font: fullText.font
                        }
                        Text {
                            id: cellText
                            objectName: "cellText"
                            anchors.verticalCenter: parent.verticalCenter
                            x: cell.column >= 2 ? cell.width - width : 0
                            width: Math.min(implicitWidth, cell.width - cell.tagSpace)
                            text: fullText.text
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: ClubFonts.serif
                            font.pixelSize: standings.rowTextSize * cell.fit
                            font.weight: fullText.font.weight
                            color: cell.tint
                        }
                        Text {
                            id: tag
                            objectName: "playerTag"
                            anchors.verticalCenter: parent.verticalCenter
                            x: cellText.x + cellText.width + 4
                            visible: cell.column === 1 && cell.row.isPlayer
                            text: ClubText.text("Вы")
                            font.family: ClubFonts.standard
                            font.pixelSize: ClubFonts.caption2
                            color: standings.gold
                        }
                    }
                }
            }
        }
    }
}
