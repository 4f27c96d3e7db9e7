import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Qt5Compat.GraphicalEffects
import Korvane.Club
import Korvane.App

// One selectable character of the picker: the standing hall figure (or the portrait when the
// character has no figure) over its floor shadow, and the name plate below. cell is one entry of the
// picker model's cells.
T.Button {
    id: cellButton

    required property var cell
    required property CharacterPickerModel picker

    readonly property bool selected: cell.selected
    readonly property color gold: ClubPalette.clubGold
    readonly property color ink: ClubPalette.clubInk

    objectName: "characterCell-" + cell.id
    width: picker.cellWidth
    height: picker.cellAreaHeight
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    Accessible.name: cell.accessibleName
    Accessible.selectable: true
    Accessible.selected: selected
    ToolTip.visible: hovered
    ToolTip.delay: 800
    ToolTip.text: cell.description

    onClicked: picker.chooseAvatar(cell.id)

    background: Item {}

    contentItem: Item {
        Item {
            id: figureArea
            objectName: "figureArea"
            anchors.bottom: caption.top
            anchors.bottomMargin: 2
            anchors.horizontalCenter: parent.horizontalCenter
            width: cellButton.width
            height: cellButton.picker.figureBand
            clip: true

            RadialGradient {
                id: floorShadow
                readonly property real blur: cellButton.selected ? 4 : 5
                readonly property color shade: cellButton.selected
                    ? Qt.rgba(cellButton.gold.r, cellButton.gold.g, cellButton.gold.b, 0.49)
                    : Qt.rgba(0, 0, 0, 0.62)
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: -1 - blur
                width: 0.68 * cellButton.width + 2 * blur
                height: cellButton.picker.shadowHeight + 2 * blur
                horizontalRadius: width / 2
                verticalRadius: height / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: floorShadow.shade }
                    GradientStop { position: 0.55; color: floorShadow.shade }
                    GradientStop { position: 1; color: "transparent" }
                }
            }

            ClubImage {
                id: figure
                objectName: "hallFigure"
                visible: cellButton.cell.hasFigure
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 0.94 * cellButton.width
                height: cellButton.cell.figureHeight
                name: cellButton.cell.hasFigure ? cellButton.cell.figure : ""
                fillMode: ClubImage.PreserveAspectFit
                bottomAligned: true
                layer.enabled: visible
                layer.effect: DropShadow {
                    transparentBorder: true
                    color: cellButton.selected
                        ? Qt.rgba(cellButton.gold.r, cellButton.gold.g, cellButton.gold.b, 0.35)
                        : Qt.rgba(0, 0, 0, 0.58)
                    radius: cellButton.selected ? 10 : 5
                    samples: cellButton.selected ? 21 : 11
                }
            }

            ClubPortrait {
                objectName: "cellPortrait"
                visible: !cellButton.cell.hasFigure
                anchors.centerIn: parent
                member: cellButton.cell.id
                size: cellButton.picker.portraitSize
                highlighted: cellButton.selected
            }
        }

        Rectangle {
            id: caption
            objectName: "cellCaption"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: cellButton.picker.captionInset
            anchors.rightMargin: cellButton.picker.captionInset
            height: 27
            radius: 4
            color: Qt.rgba(cellButton.ink.r, cellButton.ink.g, cellButton.ink.b, cellButton.selected ? 0.94 : 0.72)
            border.width: 1
            border.color: Qt.rgba(cellButton.gold.r, cellButton.gold.g, cellButton.gold.b,
                                  cellButton.selected ? 0.84 : 0.24)
            Behavior on color { ColorAnimation { duration: cellButton.picker.selectionDuration } }
            Behavior on border.color { ColorAnimation { duration: cellButton.picker.selectionDuration } }

            Text {
                objectName: "cellName"
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                text: cellButton.cell.name
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: ClubFonts.serif
                font.pixelSize: ClubFonts.caption
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(ClubFonts.caption * 0.72)
                elide: Text.ElideRight
                maximumLineCount: 1
                color: cellButton.selected ? ClubPalette.clubGold : ClubPalette.clubIvory
                Behavior on color { ColorAnimation { duration: cellButton.picker.selectionDuration } }
            }
        }
    }
}
