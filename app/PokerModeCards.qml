import QtQuick
import QtQuick.Layouts
import Korvane.Club
import Korvane.App

// The lobby's three mode cards in the arrangement the layout chose (0 a column beside the picker,
// 1 one row, 2 "Игры" above a row of the two narrow others). A tap commits the name being typed and
// then reports the card: 0 "Новичок", 1 "Игры", 2 "Турниры".
ColumnLayout {
    id: cards

    property bool compact: false
    property int arrangement: 1
    property CharacterPickerModel picker: null

    signal modeCardOpened(int index)

    spacing: look.rowSpacing

    LobbyModeCardsModel {
        id: look
        compact: cards.compact
        arrangement: cards.arrangement
        picker: cards.picker
        onCardOpened: (index) => cards.modeCardOpened(index)
    }

    Repeater {
        model: look.rows

        RowLayout {
            id: row
            required property var modelData
            Layout.fillWidth: true
            spacing: look.cardSpacing

            Repeater {
                model: row.modelData

                ClubButton {
                    id: card
                    required property var modelData
                    objectName: modelData.accessibilityIdentifier
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    prominent: modelData.prominent
                    focusPolicy: Qt.TabFocus
                    text: modelData.title
                    Accessible.name: modelData.title
                    Accessible.description: modelData.hint
                    onClicked: look.tap(modelData.index)

                    contentItem: RowLayout {
                        spacing: card.modelData.spacing

                        ClubSymbol {
                            Layout.preferredWidth: card.modelData.symbolSize * 1.2
                            Layout.preferredHeight: card.modelData.symbolSize * 1.2
                            name: card.modelData.symbol
                            color: card.modelData.symbolColor
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Text {
                                objectName: "modeCardTitle"
                                Layout.fillWidth: true
                                text: card.modelData.title
                                textFormat: Text.PlainText
                                font.family: ClubFonts.serif
                                font.pixelSize: card.modelData.titleSize
                                font.weight: card.modelData.titleWeight
                                color: card.modelData.textColor
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Math.max(1, Math.floor(card.modelData.titleSize * 0.72))
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Text {
                                objectName: "modeCardSubtitle"
                                Layout.fillWidth: true
                                visible: card.modelData.showsSubtitle
                                text: card.modelData.subtitle
                                textFormat: Text.PlainText
                                font.family: ClubFonts.standard
                                font.pixelSize: card.modelData.subtitleSize
                                color: card.modelData.textColor
                                opacity: 0.79
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Math.max(1, Math.floor(card.modelData.subtitleSize * 0.75))
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                    }
                }
            }
        }
    }
}
