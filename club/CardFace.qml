import QtQuick
import Korvane.Club

// One card front at any width (its height is always 1.4 times the width) in the face style chosen in
// app storage. card is {rank: 2...14, suit: "clubs" | "diamonds" | "hearts" | "spades"}.
Item {
    id: face

    property var card: ({ rank: 14, suit: "spades" })
    property bool emphasized: false
    // The stored face style, read from app storage on every drawing.
    readonly property string deckFace: PokerDeck.deckFace

    readonly property var look: PokerDeck.faceLook(deckFace)
    readonly property color suitColor: PokerDeck.suitColor(deckFace, card ? card.suit : "")
    readonly property string glyph: PokerDeck.suitGlyph(card ? card.suit : "")
    readonly property string rankText: PokerDeck.rankSymbol(card ? card.rank : 0)
    readonly property real cornerRadius: look.cornerRadiusRatio * width
    readonly property real rankSize: 0.38 * width
    readonly property real glyphSize: 0.55 * width
    readonly property real glyphDrop: 0.16 * width
    readonly property real inset: 0.1 * width
    readonly property color gold: ClubPalette.clubGold

    width: 40
    height: width * 1.4

    Accessible.role: Accessible.StaticText
    Accessible.name: rankText + glyph
    Accessible.ignored: !visible

    ClubRoundedShadow {
        anchors.fill: paper
        visible: face.emphasized
        cornerRadius: paper.radius
        color: Qt.rgba(face.gold.r, face.gold.g, face.gold.b, 0.82)
        radius: 6
        spread: 0.1
    }

    Rectangle {
        id: paper
        objectName: "paper"
        anchors.fill: parent
        radius: face.cornerRadius
        color: face.look.paperColor
        border.width: face.emphasized ? 2.5 : 1
        border.color: face.emphasized ? face.gold
                                      : Qt.rgba(face.suitColor.r, face.suitColor.g, face.suitColor.b, 0.2)
    }

    Text {
        objectName: "suitGlyph"
        x: 0
        y: face.glyphDrop
        width: face.width
        height: face.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: face.glyph
        textFormat: Text.PlainText
        font.family: face.look.fontFamily
        font.pixelSize: face.glyphSize
        font.weight: Font.Medium
        color: face.suitColor
        Accessible.ignored: true
    }

    Text {
        objectName: "rank"
        padding: face.inset
        text: face.rankText
        textFormat: Text.PlainText
        font.family: face.look.fontFamily
        font.pixelSize: face.rankSize
        font.bold: true
        color: face.suitColor
        Accessible.ignored: true
    }
}
