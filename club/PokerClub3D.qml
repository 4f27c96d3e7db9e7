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

    ClubRenderView {
        anchors.fill: parent
        scene: clubState.scene
        transparent: club.effectsOnly
    }
}
