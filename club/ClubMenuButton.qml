import QtQuick
import QtQuick.Templates as T
import Korvane.Club

// The club's menu: a gold-tinted label in the serif headline font with a small gold double chevron;
// pressed, it opens a dark list with a gold edge whose current entry is marked in gold.
T.ComboBox {
    id: control

    readonly property color gold: ClubPalette.clubGold
    readonly property color ink: ClubPalette.clubInk

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 11
    rightPadding: 11 + indicator.width + 6
    topPadding: 6
    bottomPadding: 6

    Accessible.name: displayText

    font.family: ClubFonts.serif
    font.pixelSize: ClubFonts.headline
    font.weight: Font.DemiBold

    contentItem: Text {
        objectName: "menuLabel"
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: control.gold
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Column {
        x: control.width - width - 11
        y: (control.height - height) / 2
        spacing: -3
        Repeater {
            model: [-90, 90]
            ClubSymbol {
                required property real modelData
                width: 9
                height: 9
                rotation: modelData
                name: "chevron.right"
                color: control.gold
            }
        }
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 34
        radius: 8
        color: Qt.rgba(control.gold.r, control.gold.g, control.gold.b, control.down || control.popup.visible ? 0.16 : 0.08)
        border.width: control.visualFocus ? 2 : 1
        border.color: Qt.rgba(control.gold.r, control.gold.g, control.gold.b, control.visualFocus ? 0.9 : 0.4)
    }

    delegate: T.ItemDelegate {
        id: entry
        required property int index
        required property var modelData
        objectName: "menuEntry" + index
        width: ListView.view ? ListView.view.width : implicitWidth
        implicitWidth: entryText.implicitWidth + leftPadding + rightPadding
        implicitHeight: entryText.implicitHeight + topPadding + bottomPadding
        padding: 7
        leftPadding: 11
        rightPadding: 11
        highlighted: control.highlightedIndex === index
        text: control.textRole ? modelData[control.textRole] : modelData
        Accessible.name: text

        contentItem: Text {
            id: entryText
            text: entry.text
            textFormat: Text.PlainText
            font.family: ClubFonts.serif
            font.pixelSize: ClubFonts.subheadline
            font.weight: control.currentIndex === entry.index ? Font.DemiBold : Font.Normal
            color: control.currentIndex === entry.index ? control.gold : ClubPalette.clubIvory
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 5
            color: entry.highlighted ? Qt.rgba(control.gold.r, control.gold.g, control.gold.b, 0.2) : "transparent"
        }
    }

    popup: T.Popup {
        y: control.height + 4
        width: control.width
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                         control.Window.height - 12 - control.mapToItem(null, 0, control.height + 4).y)
        padding: 4

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            radius: 8
            color: Qt.rgba(control.ink.r, control.ink.g, control.ink.b, 0.97)
            border.width: 1
            border.color: Qt.rgba(control.gold.r, control.gold.g, control.gold.b, 0.55)
        }
    }
}
