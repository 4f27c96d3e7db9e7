import QtQuick
import Korvane.Club

// The club hall behind the lobby: the hall's base colour, the hall picture when there is one (filling
// the whole area from its bottom edge), and dark bands at the top and the bottom. It takes no input.
Item {
    id: hall

    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.11, 0.075, 0.046, 1)
    }

    ClubImage {
        objectName: "hallPicture"
        anchors.fill: parent
        visible: available
        name: "club-character-hall"
        fillMode: ClubImage.PreserveAspectCrop
        bottomAligned: true
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.58) }
            GradientStop { position: 0.16; color: Qt.rgba(0, 0, 0, 0) }
            GradientStop { position: 0.72; color: Qt.rgba(0, 0, 0, 0) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.63) }
        }
    }
}
