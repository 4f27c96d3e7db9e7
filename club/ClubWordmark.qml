import QtQuick
import Korvane.Club

// The application's name in gold, always at its ideal size.
Text {
    property real size: 34

    text: ClubText.text("Korvane Poker")
    textFormat: Text.PlainText
    font.family: ClubFonts.serif
    font.pixelSize: size
    font.bold: true
    color: ClubPalette.clubGold
    wrapMode: Text.NoWrap
    width: implicitWidth
    height: implicitHeight
}
