import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Korvane.Club
import Korvane.App

// One selectable character of the picker: the standing hall figure (or the portrait when the
// character has no figure) over its floor shadow, and the name plate below. One delegate of the picker
// model's cells, whose roles are its required properties.
T.Button {
    id: cellButton

    // The cell's roles, from the picker's cells.
    required property string member
    required property string name
    required property string description
    required property string accessibleName
    required property bool selected
    required property string figure
    required property bool hasFigure
    required property real figureHeight
    required property CharacterPickerModel picker

    readonly property color gold: ClubPalette.clubGold
    readonly property color ink: ClubPalette.clubInk

    objectName: "characterCell-" + member
    width: picker.cellWidth
    height: picker.cellAreaHeight
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    Accessible.name: accessibleName
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: if (enabled) clicked()

    HoverHandler {
        id: pointer
    }

    // The description stands where the pointer was when it appeared: just below it as desktop tooltips
    // do, above it when the window has no room below, moved left at the window's right edge. Left to
    // itself, the popup would flip to the far side of the whole cell.
    ClubToolTip {
        objectName: "descriptionTip"
        text: cellButton.description
        delay: 800
        visible: pointer.hovered && text !== ""
        onAboutToShow: {
            const at = pointer.point.position
            const end = cellButton.mapFromItem(null, cellButton.Window.width - margins,
                                               cellButton.Window.height - margins)
            x = Math.min(at.x + 2, end.x - implicitWidth)
            y = at.y + 16 + implicitHeight <= end.y ? at.y + 16 : at.y - 4 - implicitHeight
        }
    }

    onClicked: picker.chooseAvatar(member)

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

            // The floor shadow: an ellipse on the floor, moved a point down, seen only blurred.
            Item {
                id: floorEllipse
                objectName: "floorEllipse"
                x: (parent.width - width) / 2
                y: parent.height - height + 1
                width: 0.68 * cellButton.width
                height: cellButton.picker.shadowHeight

                Rectangle {
                    width: 100
                    height: 100
                    radius: 50
                    transform: Scale { xScale: floorEllipse.width / 100; yScale: floorEllipse.height / 100 }
                }
            }
            ClubSoftShadow {
                objectName: "floorShadow"
                caster: floorEllipse
                hidesCaster: true
                color: cellButton.selected ? Qt.rgba(cellButton.gold.r, cellButton.gold.g, cellButton.gold.b, 0.49)
                                           : Qt.rgba(0, 0, 0, 0.62)
                radius: cellButton.selected ? 4 : 5
            }

            // The figure's shadow, under it: a drop shadow's blur of radius r reaches 0.6 (r + 1) points.
            ClubSoftShadow {
                visible: figureImage.visible
                caster: figureImage
                color: cellButton.selected
                    ? Qt.rgba(cellButton.gold.r, cellButton.gold.g, cellButton.gold.b, 0.35)
                    : Qt.rgba(0, 0, 0, 0.58)
                radius: cellButton.selected ? 6.6 : 3.6
            }

            ClubImage {
                id: figureImage
                objectName: "hallFigure"
                visible: cellButton.hasFigure
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 0.94 * cellButton.width
                height: cellButton.figureHeight
                name: cellButton.hasFigure ? cellButton.figure : ""
                fillMode: ClubImage.PreserveAspectFit
                bottomAligned: true
            }

            ClubPortrait {
                objectName: "cellPortrait"
                visible: !cellButton.hasFigure
                anchors.centerIn: parent
                member: cellButton.member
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
            Behavior on color { ColorAnimation { duration: cellButton.picker.selectionDuration; easing.type: Easing.InOutQuad } }
            Behavior on border.color { ColorAnimation { duration: cellButton.picker.selectionDuration; easing.type: Easing.InOutQuad } }

            Text {
                objectName: "cellName"
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                text: cellButton.name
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
                Behavior on color { ColorAnimation { duration: cellButton.picker.selectionDuration; easing.type: Easing.InOutQuad } }
            }
        }
    }
}
