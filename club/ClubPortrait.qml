import QtQuick
import Korvane.Club

// A character's round portrait with its mood badge. member is the character's id, reaction a
// ClubReaction raw value ("Радость" ...); calm shows no badge.
Item {
    id: portrait

    property string member: ""
    property string reaction: "Спокойствие"
    property real size: 64
    property bool highlighted: false
    property bool reduceMotion: ClubMotion.reduceMotion

    readonly property string monogram: ClubPortraitLook.monogram(member)
    readonly property bool showsImage: picture.available
    readonly property string badgeSymbol: ClubPortraitLook.symbol(reaction)
    // The badge keeps its last symbol while it leaves.
    property string shownSymbol: badgeSymbol
    onBadgeSymbolChanged: if (badgeSymbol !== "") shownSymbol = badgeSymbol

    readonly property color gold: ClubPalette.clubGold

    width: size
    height: size
    Accessible.ignored: true

    scale: ClubPortraitLook.scale(reaction)
    rotation: ClubPortraitLook.rotation(reaction)
    opacity: ClubPortraitLook.opacity(reaction)

    Behavior on scale { enabled: !portrait.reduceMotion; NumberAnimation { duration: 240; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] } }
    Behavior on rotation { enabled: !portrait.reduceMotion; NumberAnimation { duration: 240; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] } }
    Behavior on opacity { enabled: !portrait.reduceMotion; NumberAnimation { duration: 240; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] } }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(portrait.gold.r, portrait.gold.g, portrait.gold.b, 0.45) }
            GradientStop { position: 1; color: ClubPalette.clubInk }
        }
    }

    ClubImage {
        id: picture
        anchors.fill: parent
        name: ClubPortraitLook.imageName(portrait.member)
        shape: ClubImage.Circle
        fillMode: ClubImage.PreserveAspectCrop
    }

    Text {
        objectName: "monogram"
        anchors.centerIn: parent
        visible: !picture.available
        text: portrait.monogram
        textFormat: Text.PlainText
        font.family: ClubFonts.serif
        font.pixelSize: portrait.size * 0.43
        color: ClubPalette.clubIvory
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: portrait.highlighted ? 2 : 1
        border.color: Qt.rgba(portrait.gold.r, portrait.gold.g, portrait.gold.b, portrait.highlighted ? 0.95 : 0.45)
    }

    Rectangle {
        id: badge
        objectName: "badge"
        readonly property bool shown: portrait.badgeSymbol !== ""
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: portrait.size * 0.34
        height: width
        radius: width / 2
        color: ClubPalette.clubInk
        visible: opacity > 0
        scale: shown ? 1 : 0.00001
        opacity: shown ? 1 : 0
        Behavior on scale { enabled: !portrait.reduceMotion; NumberAnimation { duration: 240; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] } }
        Behavior on opacity { enabled: !portrait.reduceMotion; NumberAnimation { duration: 240; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] } }

        ClubSymbol {
            anchors.centerIn: parent
            width: portrait.size * 0.22
            height: width
            name: portrait.shownSymbol
            color: ClubPalette.clubGold
        }
    }
}
