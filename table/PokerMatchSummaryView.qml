import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Club
import Korvane.Table

// The match summary: the header of the match and a browser of its hands, with "Лобби" and "Новая партия".
Item {
    id: summary

    required property var face
    required property PokerTable table
    property bool active: false
    // The hand chosen in the browser; -1 shows the last.
    property real selectedHand: -1

    readonly property var model: active && face.layers ? face.summary(selectedHand) : ({})
    readonly property bool wide: width >= 550

    onActiveChanged: selectedHand = -1
    visible: model.title !== undefined

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        // Wide: the header in a side column; narrow: the header above the browser.
        Item {
            id: mainArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Wide: the header scrolls in its own side column; narrow: it sits whole above the browser.
            Flickable {
                id: headerScroll
                objectName: "summaryHeaderScroll"
                width: summary.wide ? Math.min(0.32 * summary.width, 290) : mainArea.width
                height: summary.wide ? Math.min(mainArea.height, header.height) : header.height
                contentHeight: header.height
                interactive: summary.wide && contentHeight > height
                onInteractiveChanged: if (!interactive) contentY = 0
                clip: true
                ScrollBar.vertical: ScrollBar { policy: headerScroll.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

                Rectangle {
                    id: header
                    objectName: "summaryHeader"
                    width: headerScroll.width
                    height: headerColumn.implicitHeight + 24
                    radius: 10
                    color: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b, 0.075)
                    ColumnLayout {
                        id: headerColumn
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 9
                        RowLayout {
                            spacing: 8
                            ClubSymbol {
                                name: summary.model.icon || ""
                                color: summary.model.won ? ClubPalette.clubGold : ClubPalette.clubIvory
                                Layout.preferredWidth: 22
                                Layout.preferredHeight: 22
                            }
                            Text {
                                Layout.fillWidth: true
                                wrapMode: Text.WordWrap
                                text: summary.model.title || ""
                                color: summary.model.won ? ClubPalette.clubGold : ClubPalette.clubIvory
                                font.family: ClubFonts.serif
                                font.pixelSize: ClubFonts.title2
                                font.bold: true
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                            }
                        }
                        Repeater {
                            model: [summary.model.winnerLine, summary.model.placeLine]
                            Text {
                                required property var modelData
                                visible: !!modelData
                                Layout.fillWidth: true
                                wrapMode: Text.WordWrap
                                text: modelData || ""
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                Accessible.ignored: !visible
                                textFormat: Text.PlainText
                                color: ClubPalette.clubIvory
                                font.pixelSize: ClubFonts.subheadline
                            }
                        }
                        Rectangle { Layout.fillWidth: true; height: 1; color: Qt.rgba(1, 1, 1, 0.18) }
                        Text {
                            objectName: "summaryStackLine"
                            text: summary.model.stackLine || ""
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            color: ClubPalette.clubIvory
                            // Digits of one width, in the header's typeface: Cyrillic in a typewriter face reads badly.
                            font.family: ClubFonts.monospacedDigits
                            font.pixelSize: ClubFonts.subheadline
                        }
                        Text {
                            objectName: "summaryResultLine"
                            text: summary.model.resultLine || ""
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            color: ClubPalette.clubGold
                            font.family: ClubFonts.standard
                            font.pixelSize: ClubFonts.subheadline
                        }
                        Text {
                            text: summary.model.handsLine || ""
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            color: Qt.rgba(ClubPalette.clubIvory.r, ClubPalette.clubIvory.g, ClubPalette.clubIvory.b, 0.78)
                            font.pixelSize: ClubFonts.subheadline
                        }
                    }
                }
            }

            ColumnLayout {
                x: summary.wide ? headerScroll.width + 14 : 0
                y: summary.wide ? 0 : headerScroll.height + 10
                width: mainArea.width - x
                height: mainArea.height - y
                spacing: 7
                RowLayout {
                    spacing: 7
                    ClubButton {
                        objectName: "previousHand"
                        symbol: "chevron.backward"
                        enabled: summary.model.previousHand >= 0
                        Accessible.name: ClubText.text("Предыдущая раздача")
                        onClicked: summary.selectedHand = summary.model.previousHand
                    }
                    ClubMenuButton {
                        id: handMenu
                        objectName: "handMenu"
                        Layout.preferredWidth: 180
                        model: summary.model.entries || []
                        textRole: "title"
                        displayText: summary.model.handTitle || ""
                        onActivated: function (index) { summary.selectedHand = summary.model.entries[index].number }
                    }
                    ClubButton {
                        objectName: "nextHand"
                        symbol: "chevron.forward"
                        enabled: summary.model.nextHand >= 0
                        Accessible.name: ClubText.text("Следующая раздача")
                        onClicked: summary.selectedHand = summary.model.nextHand
                    }
                    Item { Layout.fillWidth: true }
                }
                Flickable {
                    objectName: "handReviewScroll"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    contentHeight: review.implicitHeight
                    // Another hand starts its review at the top.
                    readonly property real reviewNumber: summary.model.number || 0
                    onReviewNumberChanged: contentY = 0
                    ScrollBar.vertical: ScrollBar {}
                    HandReviewDetails {
                        id: review
                        width: parent.width
                        review: summary.model
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ClubButton {
                objectName: "leaveButton"
                text: ClubText.text("Лобби")
                onClicked: summary.table.leave()
            }
            Item { Layout.fillWidth: true }
            ClubButton {
                objectName: "newMatchButton"
                prominent: true
                text: ClubText.text("Новая партия")
                onClicked: summary.table.startNewMatch()
            }
        }
    }
}
