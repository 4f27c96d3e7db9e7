import QtQuick
import Korvane.Club

// A drawn back of one style, as large as its container allows at the 160 : 224 proportion, with
// rounded corners; a plain clubInk field when the back could not be drawn.
Item {
    id: preview

    property string style: "burgundy"
    readonly property real aspect: 160 / 224

    implicitWidth: 40
    implicitHeight: 56
    Accessible.ignored: true

    Item {
        id: fitted
        anchors.centerIn: parent
        width: Math.min(preview.width, preview.height * preview.aspect)
        height: width / preview.aspect

        Rectangle {
            anchors.fill: parent
            radius: 5
            color: ClubPalette.clubInk
            visible: !back.available
        }
        ClubImage {
            id: back
            objectName: "backImage"
            anchors.fill: parent
            cardBack: preview.style
            shape: ClubImage.RoundedRectangle
            radius: 5
        }
    }
}
