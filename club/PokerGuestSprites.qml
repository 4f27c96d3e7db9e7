import QtQuick
import Korvane.Club

// The guests at the far side of the club table: the empty table picture, a small "Poker" title and a
// figure for each of the first four members, member k in seat k + 1. Decorative only.
Item {
    id: sprites

    // Character ids of the opponents in seat order.
    property var members: []
    // The latest reaction of each seat (raw texts) and the serial of its latest reaction event, by seat.
    property var reactions: ({})
    property var reactionEvents: ({})
    // Idle figures make a calm gesture now and then only while this is true.
    property bool allowsIdleMotion: false

    clip: true
    Accessible.ignored: true

    PokerGuestSpritesState {
        id: spritesState
        members: sprites.members
    }

    ClubImage {
        anchors.fill: parent
        name: "club-table-empty"
    }

    Text {
        id: title
        text: "Poker"
        font.family: ClubFonts.serif
        font.pixelSize: Math.max(10, 0.026 * sprites.height)
        font.weight: Font.DemiBold
        color: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b, 0.9)
        x: 0.5 * sprites.width - width / 2
        y: 0.515 * sprites.height - height / 2
        z: 1
    }
    ClubSoftShadow {
        objectName: "titleShadow"
        caster: title
        color: Qt.rgba(0, 0, 0, 0.66)
        radius: 1
        offsetY: 1
    }

    Repeater {
        model: spritesState.figures
        PokerGuestActor {
            required property string modelData
            required property int index
            readonly property rect box: spritesState.figureBox(index, sprites.width, sprites.height)

            objectName: "guest" + index
            x: box.x
            y: box.y
            width: box.width
            height: box.height
            z: 2
            member: modelData
            reaction: sprites.reactions[index + 1] || ""
            event: sprites.reactionEvents[index + 1] || 0
            allowsIdleMotion: sprites.allowsIdleMotion
        }
    }
}
