import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Club
import Korvane.Table

// No-limit hold'em on one scrolling page: the showdown and the play chips, the ten hand categories with
// an example each, how a hand proceeds, and the chip values.
Flickable {
    id: page

    readonly property real columnWidth: Math.min(1120, width - 36)

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 30
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Rectangle {
        parent: page
        z: -1
        anchors.fill: parent
        color: ClubPalette.clubInk
    }

    ColumnLayout {
        id: column
        x: (page.width - width) / 2
        width: page.columnWidth
        spacing: 22

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: ClubPalette.clubIvory
                font.pixelSize: ClubFonts.body
                text: ClubText.text("На вскрытии сравнивают лучшую пятёрку из двух карманных и пяти общих карт. Можно использовать обе карманные карты, одну или ни одной.")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                ClubSymbol { name: "circle.circle"; color: ClubPalette.clubGold; Layout.preferredWidth: 18; Layout.preferredHeight: 18 }
                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    color: ClubPalette.clubGold
                    font.pixelSize: ClubFonts.body
                    text: ClubText.text("Фиаты — учебные фишки без денежной стоимости. Их нельзя купить, вывести или обменять на деньги.")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        Text {
            text: ClubText.text("Комбинации от сильнейшей к слабейшей")
            color: ClubPalette.clubIvory
            font.family: ClubFonts.serif
            font.pixelSize: ClubFonts.title2
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        GridLayout {
            id: grid
            objectName: "categoryGrid"
            Layout.fillWidth: true
            columns: Math.max(1, Math.floor((page.columnWidth + 14) / (290 + 14)))
            columnSpacing: 14
            rowSpacing: 14

            Repeater {
                model: PokerRulesContent.examples

                Rectangle {
                    required property var modelData
                    objectName: "exampleCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 290
                    implicitHeight: exampleColumn.implicitHeight + 28
                    radius: 12
                    color: Qt.rgba(0, 0, 0, 0.21)
                    border.width: 1
                    border.color: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b, 0.28)

                    ColumnLayout {
                        id: exampleColumn
                        anchors.fill: parent
                        anchors.margins: 14
                        spacing: 8
                        Text {
                            objectName: "exampleTitle"
                            text: modelData.title
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            color: ClubPalette.clubGold
                            font.family: ClubFonts.serif
                            font.pixelSize: ClubFonts.title3
                            font.weight: Font.DemiBold
                        }
                        Row {
                            spacing: 5
                            Repeater {
                                model: modelData.cards
                                CardFace { required property var modelData; card: modelData; width: 40 }
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            Layout.minimumHeight: 36
                            verticalAlignment: Text.AlignTop
                            wrapMode: Text.WordWrap
                            text: modelData.detail
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            color: Qt.rgba(ClubPalette.clubIvory.r, ClubPalette.clubIvory.g, ClubPalette.clubIvory.b, 0.9)
                            font.pixelSize: ClubFonts.subheadline
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10
            Text {
                text: ClubText.text("Как проходит раздача")
                color: ClubPalette.clubIvory
                font.family: ClubFonts.serif
                font.pixelSize: ClubFonts.title2
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: [
                    { symbol: "circle.hexagongrid", text: "Блайнды и две закрытые карты каждому игроку" },
                    { symbol: "3.circle", text: "Флоп — три общие карты" },
                    { symbol: "plus.circle", text: "Тёрн и ривер — ещё по одной карте" },
                    { symbol: "arrow.triangle.branch", text: "Ставки идут в банк. При равных пятёрках соответствующий банк делят." }
                ]
                RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 8
                    ClubSymbol { name: modelData.symbol; color: ClubPalette.clubIvory; Layout.preferredWidth: 18; Layout.preferredHeight: 18 }
                    Text {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        color: ClubPalette.clubIvory
                        font.pixelSize: ClubFonts.body
                        text: ClubText.text(modelData.text)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: ClubPalette.clubIvory
                font.pixelSize: ClubFonts.body
                text: ClubText.text("Чек передаёт ход бесплатно. Колл уравнивает ставку. Бет открывает торговлю, рейз повышает ставку. Олл-ин ставит весь стек. Пас завершает участие в раздаче.")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        PokerChipLegend {
            objectName: "chipLegend"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 360
            Layout.preferredWidth: Math.min(360, page.columnWidth)
        }
    }
}
