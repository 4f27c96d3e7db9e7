import QtQuick
import QtQuick.Layouts
import Korvane.Club

// The hand's result: the title, a row per pot, returned bets and the winners' hands. The felt form shows
// the first winner only; the panel form up to five.
ColumnLayout {
    id: resultCard

    required property var result
    property bool detailed: false
    property bool compact: false

    readonly property real cardWidth: detailed ? (compact ? 29 : 47) : (compact ? 21 : 36)

    spacing: compact ? 4 : 10

    Text {
        objectName: "resultTitle"
        Layout.fillWidth: true
        // The implicit height counts the lines before shrinking; a title shrunk onto one line keeps one.
        Layout.preferredHeight: contentHeight
        horizontalAlignment: Text.AlignHCenter
        text: resultCard.result.title || ""
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(font.pixelSize * 0.65)
        font.family: ClubFonts.serif
        font.pixelSize: resultCard.compact ? 19 : 31
        font.bold: true
        color: ClubPalette.clubGold
        Accessible.role: Accessible.Heading
        Accessible.ignored: !visible
        Accessible.name: text
    }

    GridLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        flow: resultCard.compact ? GridLayout.LeftToRight : GridLayout.TopToBottom
        columns: resultCard.compact ? 2 : 1
        columnSpacing: 12
        rowSpacing: 10

        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            spacing: resultCard.compact ? 3 : 6
            Repeater {
                model: resultCard.result.rows || []
                Text {
                    required property string modelData
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: resultCard.detailed ? 3 : 2
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(font.pixelSize * 0.65)
                    font.family: ClubFonts.serif
                    font.pixelSize: resultCard.compact ? 12 : 18
                    font.weight: Font.DemiBold
                    color: ClubPalette.clubIvory
                }
            }
            Text {
                visible: text !== ""
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: resultCard.result.returned || ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
                textFormat: Text.PlainText
                font.pixelSize: resultCard.compact ? 11 : 15
                color: Qt.rgba(ClubPalette.clubIvory.r, ClubPalette.clubIvory.g, ClubPalette.clubIvory.b, 0.78)
            }
        }

        // The panel's winners fill an adaptive grid: as many columns as fit, sharing the width; the felt's
        // single winner stands centred under the details.
        Grid {
            id: winnerGrid
            visible: resultCard.detailed
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(resultCard.width, resultCard.compact ? 470 : 930)
            Layout.maximumWidth: resultCard.compact ? 470 : 930
            readonly property real minimumCell: 5 * resultCard.cardWidth + 15
            readonly property real cell: (width - (columns - 1) * columnSpacing) / columns
            columns: Math.max(1, Math.floor((width + columnSpacing) / (minimumCell + columnSpacing)))
            columnSpacing: 8
            rowSpacing: resultCard.compact ? 5 : 12
            Repeater {
                model: resultCard.detailed ? resultCard.result.lines || [] : []
                delegate: rankLine
            }
        }
        Column {
            visible: !resultCard.detailed
            Layout.alignment: Qt.AlignHCenter
            Repeater {
                model: resultCard.detailed ? [] : resultCard.result.lines || []
                delegate: rankLine
            }
        }
    }

    Component {
        id: rankLine
        Column {
            required property var modelData
            objectName: "rankLine"
            width: resultCard.detailed ? Math.max(winnerGrid.cell, implicitWidth) : implicitWidth
            spacing: 3
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, resultCard.width)
                text: modelData.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
                textFormat: Text.PlainText
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.64)
                elide: Text.ElideRight
                font.family: ClubFonts.serif
                font.pixelSize: Math.max(0.42 * resultCard.cardWidth, 11)
                font.weight: Font.Medium
                color: ClubPalette.clubIvory
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 3
                Repeater {
                    model: modelData.cards
                    CardFace { required property var modelData; card: modelData; width: resultCard.cardWidth }
                }
            }
        }
    }
}
