import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvane.Platform
import Korvane.Club

// The player's settings: the live-broadcast name toggle and the face and back pickers. Every choice
// is written to app storage at once, and every reader follows.
ScrollView {
    id: settings

    readonly property int columns: ClubLayout.tileColumns(availableWidth - 6)
    // Rounded down a little so that the columns always fit one row of the flow.
    readonly property real tileWidth: Math.floor((availableWidth - 6 - (columns - 1) * 10) / columns * 100) / 100

    clip: true
    contentWidth: availableWidth
    ScrollBar.vertical.policy: ScrollBar.AsNeeded

    component Tile: Button {
        id: tile
        required property string titleText
        required property bool selected
        default property alias sample: sampleArea.data

        width: settings.tileWidth
        padding: 6
        Accessible.name: titleText
        Accessible.selectable: true
        Accessible.selected: selected
        Accessible.onPressAction: if (enabled) clicked()

        background: Rectangle {
            radius: 8
            color: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b,
                           tile.selected ? 0.15 : 0.055)
            border.width: 1
            border.color: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b,
                                  tile.selected ? 0.85 : 0.22)
        }
        contentItem: Column {
            spacing: 6
            Item {
                id: sampleArea
                width: parent.width
                height: 56
                Accessible.ignored: true
            }
            Text {
                objectName: "tileTitle"
                width: parent.width
                height: Math.max(28, implicitHeight)
                text: tile.titleText
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.family: ClubFonts.standard
                font.pixelSize: ClubFonts.caption
                font.weight: Font.Medium
                color: tile.selected ? ClubPalette.clubGold : ClubPalette.clubIvory
            }
        }
    }

    component MiniCard: Rectangle {
        property string label
        property var look
        width: 34
        height: 49
        radius: 34 * look.cornerRadiusRatio
        color: look.paperColor
        Text {
            anchors.centerIn: parent
            text: parent.label
            font.family: parent.look.fontFamily
            font.pixelSize: 15
            font.bold: true
            color: parent.label.endsWith("\u2665") ? parent.look.redSuitColor : parent.look.inkColor
        }
    }

    ColumnLayout {
        x: 3
        y: 3
        width: settings.availableWidth - 6
        spacing: 18

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            // Plain placement: a wrapping label inside a row layout does not settle in one pass.
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(toggle.height, toggleLabel.height)
                ClubSwitch {
                    id: toggle
                    objectName: "liveNameToggle"
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: toggleLabel.text
                    checked: AppStorage.shareNameInLiveBroadcast
                    onToggled: AppStorage.shareNameInLiveBroadcast = checked
                }
                Text {
                    id: toggleLabel
                    x: toggle.width + 8
                    width: parent.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    text: ClubText.text("Показывать имя за столом в эфире")
                    wrapMode: Text.Wrap
                    font.family: ClubFonts.standard
                    font.pixelSize: ClubFonts.body
                    color: ClubPalette.clubGold
                    TapHandler { onTapped: { toggle.toggle(); toggle.toggled() } }
                    // The switch reads it as its name.
                    Accessible.ignored: true
                }
            }
            Text {
                Layout.fillWidth: true
                text: ClubText.text("Имя из лобби будет видно зрителям на сайте, пока вы играете.")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.WordWrap
                font.family: ClubFonts.standard
                font.pixelSize: ClubFonts.footnote
                color: ClubPalette.clubIvory
            }
        }

        Text {
            text: ClubText.text("Лицевая сторона")
            Accessible.role: Accessible.Heading
            Accessible.name: text
            font.family: ClubFonts.serif
            font.pixelSize: ClubFonts.headline
            font.weight: Font.DemiBold
            color: ClubPalette.clubGold
        }

        Flow {
            objectName: "facePicker"
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                model: PokerDeck.faceStyles
                Tile {
                    id: faceTile
                    required property string modelData
                    objectName: "face-" + modelData
                    readonly property var look: PokerDeck.faceLook(modelData)
                    titleText: look.title
                    selected: PokerDeck.deckFace === modelData
                    onClicked: PokerDeck.chooseFace(modelData)
                    Row {
                        anchors.centerIn: parent
                        spacing: 3
                        MiniCard { label: "A\u2660"; look: faceTile.look }
                        MiniCard { label: "Q\u2665"; look: faceTile.look }
                    }
                }
            }
        }

        Text {
            text: ClubText.text("Рубашка карт")
            Accessible.role: Accessible.Heading
            Accessible.name: text
            font.family: ClubFonts.serif
            font.pixelSize: ClubFonts.headline
            font.weight: Font.DemiBold
            color: ClubPalette.clubGold
        }

        Flow {
            objectName: "backPicker"
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                model: PokerDeck.backStyles
                Tile {
                    required property string modelData
                    objectName: "back-" + modelData
                    titleText: PokerDeck.backTitle(modelData)
                    selected: PokerDeck.deckBack === modelData
                    onClicked: PokerDeck.chooseBack(modelData)
                    PokerCardBackPreview {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 56
                        width: 40
                        style: modelData
                    }
                }
            }
        }
    }
}
