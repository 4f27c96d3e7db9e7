import QtQuick
import QtQuick.Templates as T
import Korvane.Club

// The club's tooltip: ivory caption text on a dark panel with a thin gold edge, at most 280 points wide.
T.ToolTip {
    id: control

    implicitWidth: Math.min(280, Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                          implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    margins: 6
    padding: 7
    leftPadding: 9
    rightPadding: 9
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        objectName: "toolTipText"
        text: control.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: ClubFonts.standard
        font.pixelSize: ClubFonts.caption
        color: ClubPalette.clubIvory
    }

    background: Rectangle {
        objectName: "toolTipPanel"
        radius: 6
        color: Qt.rgba(ClubPalette.clubInk.r, ClubPalette.clubInk.g, ClubPalette.clubInk.b, 0.96)
        border.width: 1
        border.color: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b, 0.45)
    }
}
