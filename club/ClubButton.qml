import QtQuick
import QtQuick.Templates as T
import Korvane.Club

// The club's standard button: light gold when prominent, dark otherwise. A symbol name shows one of
// our symbols in place of the text.
T.Button {
    id: control

    property bool prominent: false
    property bool reduceMotion: ClubMotion.reduceMotion
    property string symbol: ""
    property real symbolSize: 17

    readonly property color labelColor: prominent ? Qt.rgba(0.14, 0.09, 0.05, 1) : ClubPalette.clubIvory

    leftPadding: 13
    rightPadding: 13
    topPadding: 8
    bottomPadding: 8
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)

    font.family: ClubFonts.serif
    font.pixelSize: ClubFonts.subheadline
    font.weight: Font.DemiBold

    // Qt 6.4's button template neither names itself nor takes a press from a screen reader; a hidden
    // button leaves the tree.
    Accessible.name: text
    Accessible.ignored: !visible
    Accessible.onPressAction: if (enabled) clicked()

    // Only the pressed state animates; a disabled button is faded at once.
    property real pressLevel: ClubLayout.buttonOpacity(true, down)
    opacity: enabled ? pressLevel : ClubLayout.buttonOpacity(false, down)
    Behavior on pressLevel {
        enabled: !control.reduceMotion
        NumberAnimation {
            duration: 150
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
        }
    }

    contentItem: Item {
        implicitWidth: control.symbol !== "" ? symbolItem.width : label.implicitWidth
        implicitHeight: control.symbol !== "" ? symbolItem.height : label.implicitHeight

        Text {
            id: label
            anchors.fill: parent
            visible: control.symbol === ""
            text: control.text
            font: control.font
            color: control.labelColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        ClubSymbol {
            id: symbolItem
            anchors.centerIn: parent
            visible: control.symbol !== ""
            width: control.symbolSize
            height: control.symbolSize
            name: control.symbol
            color: control.labelColor
        }
    }

    background: Item {
        implicitHeight: 44

        ClubRoundedShadow {
            anchors.fill: face
            cornerRadius: face.radius
            color: Qt.rgba(0, 0, 0, 0.4)
            radius: 4
            verticalOffset: 2
        }
        Rectangle {
            id: face
            anchors.fill: parent
            radius: 11
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: control.prominent ? Qt.rgba(0.99, 0.91, 0.74, 1) : Qt.rgba(0.12, 0.14, 0.107, 1)
                }
                GradientStop {
                    position: 1
                    color: control.prominent ? Qt.rgba(0.69, 0.48, 0.26, 1) : Qt.rgba(0.026, 0.037, 0.028, 1)
                }
            }
            border.width: 1
            border.color: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b,
                                  control.prominent ? 0.95 : 0.72)

            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: 9
                color: "transparent"
                border.width: 1
                border.color: Qt.rgba(0, 0, 0, control.prominent ? 0.2 : 0.45)
            }
        }
    }
}
