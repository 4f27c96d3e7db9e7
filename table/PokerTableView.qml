import QtQuick
import QtQuick.Layouts
import Korvane.Club
import Korvane.Table

// The offline table screen: the felt with its layers and, over it, at most one full-window panel. It
// draws the table and its face; every click goes to one of their operations.
Item {
    id: view

    required property PokerTable table
    property bool reduceMotion: ClubMotion.reduceMotion

    readonly property var layout: face.layout
    readonly property var layers: face.layers
    readonly property bool overlayShown: face.overlay.kind !== undefined && face.overlay.kind !== ""
    // The opponents' plates as drawn, from the pills' top to the lowest second row (both 0 without plates).
    readonly property var platesBand: {
        let top = Infinity;
        let bottom = -Infinity;
        for (let index = 0; index < plates.count; ++index) {
            const plate = plates.itemAt(index);
            if (plate) {
                top = Math.min(top, plate.y);
                bottom = Math.max(bottom, plate.y + plate.contentHeight);
            }
        }
        return bottom > top ? { top: top, bottom: bottom } : { top: 0, bottom: 0 };
    }

    PokerTableFace {
        id: face
        table: view.table
        feltWidth: view.width
        feltHeight: view.height
        tablePicture: tablePicture.available
    }

    // Under an overlay the felt takes no clicks and leaves the accessibility tree.
    CoverableLayer {
        id: felt
        objectName: "felt"
        anchors.fill: parent
        clip: true
        enabled: !view.overlayShown
        covered: view.overlayShown

        Rectangle { anchors.fill: parent; color: ClubPalette.clubInk }

        // Tells whether the table picture exists; the guests draw it.
        ClubImage {
            id: tablePicture
            name: "club-table-empty"
            visible: false
        }

        Loader {
            anchors.fill: parent
            active: view.layers.guests || false
            sourceComponent: PokerGuestSprites {
                objectName: "guests"
                members: view.table.opponents
                reactions: view.table.reactions
                reactionEvents: view.table.reactionEvents
                allowsIdleMotion: view.layers.idleGuests || false
            }
        }

        PokerClub3D {
            objectName: "club3D"
            anchors.fill: parent
            pot: face.club.pot || 0
            isPeeking: view.table.peeking
            boardCount: face.club.boardCount || 0
            chipMoves: view.table.chipMoves
            effectsOnly: face.club.effectsOnly || false
            motionLayout: face.club.motionLayout
            seatStacks: face.club.seatStacks || []
            Accessible.ignored: true
        }

        // Without the table picture the opponents sit here as figures. The seats' figures and plates repeat
        // over a count, not the list: every change of the table gives a new list, and a list model would make
        // them all anew each time; with a count they live on and only their bindings follow.
        Repeater {
            model: view.layers.seatRing ? face.seats.length : 0
            ClubPortrait {
                required property int index
                readonly property var modelData: face.seats[index]
                visible: modelData.member !== ""
                member: modelData.member
                reaction: modelData.reaction
                size: view.layout.figureHeight / 2
                highlighted: modelData.toAct
                x: view.layout.slots[modelData.seat].figure.x - width / 2
                y: view.layout.slots[modelData.seat].figure.y - height / 2
            }
        }

        Repeater {
            id: plates
            model: face.seats.length
            PokerSeatPlate {
                required property int index
                readonly property var modelData: face.seats[index]
                objectName: "seatPlate" + modelData.seat
                seat: modelData
                fontSize: view.layout.plateFont
                cardWidth: view.layout.plateCardWidth
                width: view.layout.slots[modelData.seat].width
                height: view.layout.slotHeight
                x: view.layout.slots[modelData.seat].x - width / 2
                y: view.layout.slotY - height / 2
            }
        }

        Row {
            id: boardRow
            objectName: "board"
            spacing: 4
            x: view.layout.board.x - width / 2
            y: view.layout.board.y - height / 2
            Accessible.name: ClubText.text("Общие карты")
            // A count, not the list: the five places live on, so a new card fades in over its place.
            Repeater {
                model: 5
                Item {
                    id: place
                    required property int index
                    readonly property var card: face.board[index] || null
                    // The card that just left stays drawn while it fades out.
                    property var shownCard: null
                    onCardChanged: if (card) shownCard = card
                    Component.onCompleted: shownCard = card
                    width: view.layout.boardCardWidth
                    height: 1.4 * width
                    BoardEmptyPlace {
                        visible: !place.card
                        anchors.fill: parent
                    }
                    CardFace {
                        objectName: "boardCard" + place.index
                        visible: opacity > 0 && place.shownCard !== null
                        opacity: place.card ? 1 : 0
                        scale: place.card ? 1 : 0.82
                        anchors.fill: parent
                        card: place.shownCard
                        emphasized: place.shownCard ? place.shownCard.emphasized : false
                        Behavior on opacity { enabled: !view.reduceMotion; NumberAnimation { duration: 220; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }
                        Behavior on scale { enabled: !view.reduceMotion; NumberAnimation { duration: 220; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }
                    }
                }
            }
        }

        Rectangle {
            id: potLine
            objectName: "potLine"
            width: Math.min(view.layout.potLineWidth, potText.implicitWidth + 16)
            height: potText.implicitHeight + 6
            x: view.layout.potLine.x - width / 2
            y: view.layout.potLine.y - height / 2
            radius: height / 2
            color: Qt.rgba(ClubPalette.clubInk.r, ClubPalette.clubInk.g, ClubPalette.clubInk.b, 0.86)
            Text {
                id: potText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, view.layout.potLineWidth - 16)
                text: face.pot.text || ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.6)
                font.family: ClubFonts.serif
                font.pixelSize: ClubFonts.caption
                font.weight: Font.DemiBold
                color: face.pot.gold ? ClubPalette.clubGold : ClubPalette.clubIvory
            }
        }

        // Flat cards in their tray, lower left.
        Rectangle {
            id: tray
            objectName: "flatCards"
            // The tray waits until the raised cards have gone: one of the two shows at a time.
            visible: view.layers.flatCards === true && !raised.visible
            readonly property bool canRaise: face.peek.canRaise === true
            width: trayRow.implicitWidth + 10
            height: trayRow.implicitHeight + 10
            x: view.layout.flatCards.x - width / 2
            y: view.layout.flatCards.y - height / 2
            radius: 8
            color: Qt.rgba(ClubPalette.clubInk.r, ClubPalette.clubInk.g, ClubPalette.clubInk.b, 0.86)
            Accessible.role: tray.canRaise ? Accessible.Button : Accessible.StaticText
            Accessible.ignored: !visible
            Accessible.onPressAction: if (tray.canRaise) view.table.setPeek(true)
            Accessible.name: (tray.canRaise ? face.peek.raiseLabel : face.peek.heldLabel) || ""
            Row {
                id: trayRow
                anchors.centerIn: parent
                spacing: 5
                Repeater {
                    model: face.peek.cards || []
                    CardFace { required property var modelData; card: modelData; emphasized: modelData.emphasized; width: view.layout.flatCardWidth }
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: tray.canRaise
                onClicked: view.table.setPeek(true)
            }
        }

        // Raised cards held in the drawn hands, bottom centre.
        Item {
            id: raised
            objectName: "raisedCards"
            z: 1
            readonly property bool shown: view.layers.raisedCards === true
            width: face.peek.width || 0
            height: face.peek.height || 0
            x: (view.width - width) / 2
            // Only the slide animates, so a new size never sends the cards flying.
            property real slide: shown ? 0 : view.layout.raisedSlide
            y: view.height - height + (face.peek.drop || 0) + slide
            opacity: shown ? 1 : 0
            visible: opacity > 0
            Behavior on slide { enabled: !view.reduceMotion; NumberAnimation { duration: 270; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] } }
            Behavior on opacity { enabled: !view.reduceMotion; NumberAnimation { duration: 270; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] } }
            Accessible.role: Accessible.Button
            Accessible.name: face.peek.lowerLabel || ""
            Accessible.ignored: !visible
            Accessible.onPressAction: if (raised.shown) view.table.setPeek(false)

            ClubImage { anchors.fill: parent; name: face.peek.image || ""; Accessible.ignored: true }
            Repeater {
                model: face.peek.cards || []
                Item {
                    id: peeked
                    required property var modelData
                    required property int index
                    readonly property var placement: face.peek.placements[index]
                    width: face.peek.cardWidth
                    height: 1.4 * width
                    x: placement.x - width / 2
                    y: placement.y - height / 2
                    // Black 0.32 softened over 4 points, 2 points down: rings of ink, no blur shader.
                    Item {
                        width: parent.width
                        height: parent.height
                        y: 2
                        transformOrigin: Item.Bottom
                        rotation: peeked.placement.rotation
                        Repeater {
                            model: 4
                            Rectangle {
                                required property int index
                                anchors.fill: parent
                                anchors.margins: -index
                                radius: raisedCard.cornerRadius + index
                                color: "black"
                                opacity: 0.09
                            }
                        }
                    }
                    CardFace {
                        id: raisedCard
                        objectName: "raisedCard" + peeked.index
                        anchors.fill: parent
                        card: peeked.modelData
                        emphasized: peeked.modelData.emphasized
                        transformOrigin: Item.Bottom
                        rotation: peeked.placement.rotation
                    }
                }
            }
            ClubImage { anchors.fill: parent; name: face.peek.frontImage || ""; Accessible.ignored: true }
            MouseArea {
                anchors.fill: parent
                enabled: raised.shown
                onClicked: view.table.setPeek(false)
            }
        }

        Rectangle {
            objectName: "bottomArea"
            z: 2
            visible: view.layers.bottomArea === true
            // Wide enough for its longest label on one line, and clear of the player's header.
            readonly property var place: face.bottomAreaPlace(bottomPanel.longestLabel + 2 * view.layout.bottomPadding, height,
                                                              Qt.rect(playerHeader.x, playerHeader.y,
                                                                      playerHeader.width, playerHeader.height))
            width: place.width
            height: bottomPanel.implicitHeight + 2 * view.layout.bottomPadding
            x: place.x
            y: place.y
            radius: 10
            color: Qt.rgba(ClubPalette.clubInk.r, ClubPalette.clubInk.g, ClubPalette.clubInk.b, 0.94)
            border.width: 1
            border.color: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b, 0.58)
            PokerBottomPanel {
                id: bottomPanel
                anchors.fill: parent
                anchors.margins: view.layout.bottomPadding
                face: face
                narrow: view.layout.narrowPanel
                shortHeight: view.layout.shortBottom
            }
        }

        // Declared after the bottom area: at the same index the header draws above it.
        PokerPlayerHeader {
            id: playerHeader
            z: 2
            player: face.player
            compact: view.layout.compact
            reduceMotion: view.reduceMotion
            x: view.layout.playerHeader.x - width / 2
            y: view.layout.playerHeader.y - height / 2
        }

        ClubRoundedShadow {
            z: 3
            visible: feltResult.visible
            opacity: feltResult.opacity
            x: feltResult.x
            y: feltResult.y
            width: feltResult.width
            height: feltResult.height
            transformOrigin: Item.Bottom
            scale: feltResult.scale
            cornerRadius: feltResult.radius
            color: Qt.rgba(0, 0, 0, 0.5)
            radius: 16
            verticalOffset: 5
        }

        Rectangle {
            id: feltResult
            objectName: "feltResult"
            z: 3
            readonly property bool shown: view.layers.feltResult === true
            // Read again whenever the face changes; the last card stays drawn while it fades out.
            readonly property var currentCard: shown ? face.resultCard(false) : null
            property var card: ({})
            onCurrentCardChanged: if (currentCard) card = currentCard
            Component.onCompleted: if (currentCard) card = currentCard
            opacity: shown ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { enabled: !view.reduceMotion; NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
            readonly property real pad: view.layout.compact ? 10 : 18
            // Shrunk about its bottom edge, or moved above the plates, where the felt gives it no room.
            readonly property var place: face.resultPlace(feltCard.implicitHeight + 2 * pad, view.platesBand.top,
                                                          view.platesBand.bottom,
                                                          Qt.rect(potLine.x, potLine.y, potLine.width, potLine.height),
                                                          topBar.y + topBar.height)
            width: view.layout.resultWidth
            height: place.height
            x: view.layout.resultX
            y: place.y
            transformOrigin: Item.Bottom
            scale: place.scale
            radius: 15
            color: Qt.rgba(ClubPalette.clubInk.r, ClubPalette.clubInk.g, ClubPalette.clubInk.b, 0.97)
            border.width: 1.4
            border.color: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b, 0.83)
            PokerHandResultCard {
                id: feltCard
                anchors.fill: parent
                anchors.margins: parent.pad
                result: feltResult.card
                compact: view.layout.shortResult
            }
        }

        PokerTableTopBar {
            id: topBar
            objectName: "topBar"
            z: 3
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            face: face
            table: view.table
            compact: view.layout.compact
            leadingPadding: view.layout.topBarLeading
            trailingPadding: view.layout.topBarTrailing
            topPadding: view.layout.topBarTop
            spacing: view.layout.topBarSpacing
        }

        Rectangle {
            objectName: "pauseLabel"
            visible: view.layers.paused === true
            // Covering the table picture's title whole rather than half of it.
            width: Math.max(pauseText.implicitWidth + 36, tableTitle.width + 24)
            height: Math.max(pauseText.implicitHeight + 20, tableTitle.height + 12)
            x: view.layout.pauseLabel.x - width / 2
            y: view.layout.pauseLabel.y - height / 2
            radius: height / 2
            color: ClubPalette.clubInk
            TextMetrics {
                id: tableTitle
                text: "Poker"
                font.family: ClubFonts.serif
                font.pixelSize: Math.max(10, 0.026 * view.height)
                font.weight: Font.DemiBold
            }
            Text {
                id: pauseText
                anchors.centerIn: parent
                text: ClubText.text("Пауза")
                Accessible.ignored: !visible
                font.pixelSize: ClubFonts.title2
                color: ClubPalette.clubIvory
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
    }

    PokerTableOverlays {
        anchors.fill: parent
        face: face
        table: view.table
    }
}
