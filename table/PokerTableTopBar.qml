import QtQuick
import QtQuick.Layouts
import Korvane.Club
import Korvane.Table

// The row across the top: back to the lobby, the mode and hand line, the beginner's pause and hint, the rules.
Item {
    id: bar

    required property var face
    required property PokerTable table
    property bool compact: false
    property real leadingPadding: 14
    property real trailingPadding: 14
    property real topPadding: 10
    property real spacing: 14

    readonly property var model: face.topBar

    height: row.implicitHeight + topPadding

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: bar.leadingPadding
        anchors.rightMargin: bar.trailingPadding
        anchors.topMargin: bar.topPadding
        spacing: bar.spacing

        ClubButton {
            id: lobbyButton
            objectName: "lobbyButton"
            text: bar.compact ? "" : bar.model.lobbyLabel
            Accessible.name: ClubText.text("Вернуться в лобби")
            onClicked: bar.table.leave()
            // The chevron beside the label, or alone when compact.
            contentItem: Row {
                spacing: 5
                ClubSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.left"
                    width: lobbyButton.text === "" ? lobbyButton.symbolSize : lobbyButton.font.pixelSize
                    height: width
                    color: lobbyButton.labelColor
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    text: lobbyButton.text
                    font: lobbyButton.font
                    color: lobbyButton.labelColor
                }
            }
        }
        ColumnLayout {
            spacing: 2
            Text {
                text: bar.model.modeTitle || ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: ClubPalette.clubIvory
                font.family: ClubFonts.serif
                font.pixelSize: bar.compact ? ClubFonts.subheadline : ClubFonts.headline
                font.weight: Font.DemiBold
                maximumLineCount: 1
            }
            Text {
                objectName: "handLine"
                text: bar.model.handLine || ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: ClubPalette.clubGold
                font.pixelSize: ClubFonts.caption
            }
        }
        Item { Layout.fillWidth: true }
        ClubButton {
            objectName: "pauseButton"
            visible: bar.model.beginner === true
            symbol: bar.model.pauseIcon || "pause.fill"
            Accessible.name: bar.model.pauseName || ""
            onClicked: bar.table.togglePause()
        }
        ClubButton {
            objectName: "hintButton"
            visible: bar.model.beginner === true
            symbol: "lightbulb"
            Accessible.name: ClubText.text("Подсказка")
            onClicked: bar.table.showAdvice()
        }
        ClubButton {
            objectName: "rulesButton"
            symbol: "book"
            Accessible.name: ClubText.text("Правила холдема")
            onClicked: bar.table.showRules = true
        }
    }
}
