import QtQuick
import QtQuick.Templates as T
import Korvane.Club

// The club's slider: a thin ivory track filled in gold up to a gold knob.
T.Slider {
    id: control

    readonly property color gold: ClubPalette.clubGold

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)
    padding: 4
    // A screen reader's step moves the value as a drag does, so the bet follows it.
    Accessible.onIncreaseAction: { increase(); moved() }
    Accessible.onDecreaseAction: { decrease(); moved() }

    background: Item {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 200
        implicitHeight: 4
        width: control.availableWidth
        height: implicitHeight

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(ClubPalette.clubIvory.r, ClubPalette.clubIvory.g, ClubPalette.clubIvory.b, 0.2)
        }
        Rectangle {
            objectName: "sliderFill"
            width: control.handle.x + control.handle.width / 2 - control.leftPadding
            height: parent.height
            radius: height / 2
            color: control.gold
        }
    }

    handle: Rectangle {
        objectName: "sliderKnob"
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.99, 0.91, 0.74, 1) }
            GradientStop { position: 1; color: Qt.rgba(0.69, 0.48, 0.26, 1) }
        }
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? ClubPalette.clubIvory : Qt.rgba(0.14, 0.09, 0.05, 0.8)
        opacity: control.enabled ? 1 : 0.5
    }
}
