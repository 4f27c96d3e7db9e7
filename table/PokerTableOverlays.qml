import QtQuick
import QtQuick.Layouts
import Korvane.Club
import Korvane.Table

// The one full-window panel the table shows at a time: the summary, the hand's result, the hint or the rules.
Item {
    id: overlays

    required property var face
    required property PokerTable table

    readonly property string kind: face.overlay.kind || ""

    PokerFullscreenPanel {
        objectName: "matchResultPanel"
        anchors.fill: parent
        visible: overlays.kind === "matchResult"
        title: ClubText.text("Итоги партии")
        onClose: overlays.table.showMatchResult = false
        PokerMatchSummaryView {
            anchors.fill: parent
            face: overlays.face
            table: overlays.table
            active: overlays.kind === "matchResult"
        }
    }

    PokerFullscreenPanel {
        objectName: "resultPanel"
        anchors.fill: parent
        visible: overlays.kind === "resultDetails"
        title: ClubText.text("Итог раздачи")
        onClose: overlays.table.showResultDetails = false
        Flickable {
            anchors.fill: parent
            contentHeight: detailedCard.implicitHeight
            clip: true
            PokerHandResultCard {
                id: detailedCard
                width: parent.width
                detailed: true
                // Compact by the window's height, whatever its width.
                compact: overlays.height < 480
                result: overlays.kind === "resultDetails" && overlays.face.layers ? overlays.face.resultCard(true) : ({})
            }
        }
    }

    PokerFullscreenPanel {
        objectName: "hintPanel"
        anchors.fill: parent
        visible: overlays.kind === "hint"
        title: ClubText.text("Подсказка")
        onClose: overlays.table.showHint = false
        GridLayout {
            anchors.fill: parent
            columns: width >= 520 ? 2 : 1
            columnSpacing: 20
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 8
                Text {
                    text: overlays.face.overlay.handLabel || ""
                    color: ClubPalette.clubIvory
                    font.family: ClubFonts.serif
                    font.pixelSize: ClubFonts.headline
                }
                Text {
                    objectName: "adviceTitle"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: overlays.face.overlay.adviceTitle || ""
                    color: ClubPalette.clubGold
                    font.family: ClubFonts.serif
                    font.pixelSize: ClubFonts.title2
                    font.weight: Font.DemiBold
                }
                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: overlays.face.overlay.adviceDetail || ""
                    color: ClubPalette.clubIvory
                    font.pixelSize: ClubFonts.body
                }
            }
            PokerChipLegend {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 300
            }
        }
    }

    PokerFullscreenPanel {
        objectName: "rulesPanel"
        anchors.fill: parent
        visible: overlays.kind === "rules"
        title: ClubText.text("Правила холдема")
        onClose: overlays.table.showRules = false
        PokerRulesPage { anchors.fill: parent }
    }
}
