import QtQuick
import Korvane.Club

// The 3D club on the table screen's felt: the pot and the seats' stacks as chips, chip flights for new
// chip moves, card flights for a growing board, and the camera's tilt while the player peeks. Every value
// is handed to PokerClub3DState, which decides what the scene does; this file only binds and draws.
Item {
    id: club

    // The pot to show as chips (0 or less: none).
    property real pot: 0
    // The player is looking at the hole cards.
    property bool isPeeking: false
    // Community cards dealt, 0 to 5.
    property int boardCount: 0
    // The table screen's chip moves: pokerChipMove values or objects with the same fields; a move with an
    // id not seen before flies once.
    property var chipMoves: []
    // The felt shows its drawn table: only chips and cards are drawn, on a transparent view.
    property bool effectsOnly: false
    // Anchor points in fractions of this view (pokerClubMotionLayout or an object with bank, seats,
    // dealer and board), or null.
    property var motionLayout: null
    // Chips to show in front of each seat, by seat index.
    property var seatStacks: []

    readonly property bool rendersMotion: clubState.rendersMotion
    readonly property ClubSceneSet scene: clubState.scene

    Accessible.ignored: true

    PokerClub3DState {
        id: clubState

        pot: club.pot
        isPeeking: club.isPeeking
        boardCount: club.boardCount
        chipMoves: club.chipMoves
        effectsOnly: club.effectsOnly
        motionLayout: club.motionLayout
        seatStacks: club.seatStacks
        viewWidth: club.width
        viewHeight: club.height
    }

    // Over the felt's drawn picture only chips and cards show. Under the lighter look the view's picture is
    // laid on the window only where they can be: the rest of it is clear, and a software renderer would
    // otherwise blend the whole window's worth of it at every frame. The view itself keeps its place.
    Item {
        id: drawnPart

        readonly property bool clipped: club.effectsOnly && ClubRenderLook.lighter
        readonly property rect area: clipped ? clubState.drawnArea : Qt.rect(0, 0, club.width, club.height)

        objectName: "drawnPart"
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        clip: clipped

        ClubRenderView {
            x: -drawnPart.x
            y: -drawnPart.y
            width: club.width
            height: club.height
            scene: clubState.scene
            transparent: club.effectsOnly
        }
    }
}
