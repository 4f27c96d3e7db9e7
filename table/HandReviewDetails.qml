import QtQuick
import QtQuick.Layouts
import Korvane.Club

// One finished hand of the match: the player's result, the board by street, the pots and the showdown.
ColumnLayout {
    id: details

    required property var review

    spacing: 12

    component ReviewCard: Rectangle {
        id: box
        property string heading: ""
        default property alias content: body.data
        Layout.fillWidth: true
        implicitHeight: body.implicitHeight + 18
        radius: 8
        color: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b, 0.06)
        ColumnLayout {
            id: body
            anchors.fill: parent
            anchors.margins: 9
            spacing: 6
            Text {
                text: box.heading
                color: ClubPalette.clubGold
                font.family: ClubFonts.serif
                font.pixelSize: ClubFonts.headline
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
    }

    component CardRow: Row {
        property var cards: []
        spacing: 4
        Repeater {
            model: parent.cards
            CardFace { required property var modelData; card: modelData; width: 28 }
        }
    }

    component Line: Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: ClubPalette.clubIvory
        font.pixelSize: ClubFonts.subheadline
        visible: text !== ""
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }

    // The body keeps 3 points above its first card and below its last.
    ReviewCard {
        Layout.topMargin: 3
        heading: ClubText.text("Ваши карманные карты")
        Line { text: details.review.outcome || ""; font.weight: Font.DemiBold }
        Line { text: details.review.reviewStack || ""; color: ClubPalette.clubGold }
        CardRow { cards: details.review.holeCards || [] }
        Line { text: details.review.bestText || "" }
        CardRow { cards: details.review.bestCards || [] }
    }

    ReviewCard {
        heading: ClubText.text("Общие карты")
        Line { text: details.review.emptyBoard || "" }
        // Equal columns of at least 110 points, as many as the width holds.
        Grid {
            id: streets
            Layout.fillWidth: true
            spacing: 8
            columns: Math.max(1, Math.floor((width + spacing) / (110 + spacing)))
            readonly property real cell: (width - (columns - 1) * spacing) / columns
            Repeater {
                model: details.review.streets || []
                Column {
                    required property var modelData
                    width: Math.max(streets.cell, implicitWidth)
                    spacing: 4
                    Text {
                        text: modelData.text
                        color: ClubPalette.clubIvory
                        font.pixelSize: ClubFonts.caption
                        font.weight: Font.Medium
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    CardRow { cards: modelData.cards }
                }
            }
        }
        Line { text: details.review.boardCombination || "" }
    }

    ReviewCard {
        Layout.bottomMargin: details.review.showdown === true ? 0 : 3
        heading: ClubText.text("Банки и выплаты")
        Repeater {
            model: details.review.pots || []
            ColumnLayout {
                required property var modelData
                spacing: 4
                Line { text: modelData.title; font.weight: Font.DemiBold }
                Repeater {
                    model: modelData.shares
                    Line { required property string modelData; text: modelData }
                }
            }
        }
        Line { text: details.review.potNote || "" }
        Repeater {
            model: details.review.returned || []
            Line { required property string modelData; text: modelData }
        }
    }

    ReviewCard {
        Layout.bottomMargin: 3
        heading: ClubText.text("Вскрытие")
        visible: details.review.showdown === true
        Repeater {
            model: details.review.shown || []
            ColumnLayout {
                required property var modelData
                spacing: 5
                Line { text: modelData.name; font.weight: Font.DemiBold }
                CardRow { cards: modelData.cards }
                Line { text: modelData.rank }
                CardRow { cards: modelData.best }
            }
        }
    }
}
