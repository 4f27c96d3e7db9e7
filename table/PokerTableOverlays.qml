import QtQuick
import QtQuick.Controls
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
        Flickable {
            id: help
            anchors.fill: parent
            clip: true
            contentHeight: helpLayout.implicitHeight + 28
            ScrollIndicator.vertical: ScrollIndicator {}
            readonly property var model: overlays.face.overlay
            GridLayout {
                id: helpLayout
                objectName: "helpLayout"
                width: Math.min(860, help.width - 28)
                x: (help.width - width) / 2
                y: 14
                columns: help.width >= 520 ? 2 : 1
                columnSpacing: 20
                rowSpacing: 14
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 7
                    Text {
                        text: help.model.handLabel || ""
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        color: ClubPalette.clubGold
                        font.family: ClubFonts.serif
                        font.pixelSize: ClubFonts.headline
                        font.weight: Font.DemiBold
                    }
                    Row {
                        objectName: "helpCards"
                        spacing: 4
                        Accessible.name: help.model.cardsName || ""
                        Repeater {
                            model: help.model.cards || []
                            CardFace { required property var modelData; card: modelData; width: 29 }
                        }
                    }
                    Text {
                        objectName: "adviceTitle"
                        visible: help.model.showAdvice === true
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: help.model.adviceTitle || ""
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !visible
                        color: ClubPalette.clubIvory
                        font.pixelSize: ClubFonts.headline
                        font.weight: Font.DemiBold
                    }
                    Text {
                        visible: help.model.showAdvice === true
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: help.model.adviceDetail || ""
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !visible
                        color: Qt.rgba(ClubPalette.clubIvory.r, ClubPalette.clubIvory.g, ClubPalette.clubIvory.b, 0.85)
                        font.pixelSize: ClubFonts.subheadline
                    }
                    Text {
                        visible: text !== ""
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: help.model.note || ""
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !visible
                        color: Qt.rgba(ClubPalette.clubIvory.r, ClubPalette.clubIvory.g, ClubPalette.clubIvory.b, 0.85)
                        font.pixelSize: ClubFonts.subheadline
                    }
                }
                PokerChipLegend {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                }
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
