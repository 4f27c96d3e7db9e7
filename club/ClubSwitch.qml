import QtQuick
import QtQuick.Templates as T
import Korvane.Club

// The club's switch: a dark capsule with a gold edge that fills with gold when on, its ivory knob
// sliding to the on side. The label, when given, stands after it.
T.Switch {
    id: control

    readonly property color gold: ClubPalette.clubGold
    property bool reduceMotion: ClubMotion.reduceMotion

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 2
    spacing: 8
    // A screen reader's toggle or press does what a click does (Qt 6.4's switch ignores both).
    Accessible.onToggleAction: if (enabled) { control.toggle(); control.toggled() }
    Accessible.onPressAction: if (enabled) { control.toggle(); control.toggled() }

    indicator: Rectangle {
        objectName: "switchTrack"
        implicitWidth: 42
        implicitHeight: 24
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? control.gold
                               : Qt.rgba(ClubPalette.clubInk.r, ClubPalette.clubInk.g, ClubPalette.clubInk.b, 0.9)
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? ClubPalette.clubIvory
                                          : Qt.rgba(control.gold.r, control.gold.g, control.gold.b, 0.72)
        opacity: control.enabled ? 1 : 0.5
        Behavior on color { enabled: !control.reduceMotion; ColorAnimation { duration: 150 } }

        Rectangle {
            objectName: "switchKnob"
            width: parent.height - 6
            height: width
            radius: width / 2
            y: 3
            x: control.checked ? parent.width - width - 3 : 3
            color: control.checked ? ClubPalette.clubInk : ClubPalette.clubIvory
            Behavior on x { enabled: !control.reduceMotion; NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + (control.text !== "" ? control.spacing : 0)
        text: control.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        font.family: ClubFonts.standard
        font.pixelSize: ClubFonts.body
        color: ClubPalette.clubGold
    }
}
