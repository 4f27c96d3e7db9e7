import QtQuick
import Korvane.App
import Korvane.Club

// The chip balance of the lobby's header: the balance with its symbol, "Фиаты", and the window's last
// grant while there was one; trailing-aligned lines one point apart.
Column {
    id: balance

    // The lobby's grant, and whether the window is lower than 655 points.
    property int grant: 0
    property bool compact: false

    spacing: 1

    LobbyBalance {
        id: texts
        grant: balance.grant
    }

    Row {
        objectName: "balanceLine"
        anchors.right: parent.right
        spacing: 3
        Accessible.role: Accessible.StaticText
        Accessible.name: texts.accessibleBalance

        ClubSymbol {
            anchors.verticalCenter: parent.verticalCenter
            width: amount.font.pixelSize
            height: width
            name: "circle.circle"
            color: ClubPalette.clubGold
            Accessible.ignored: true
        }

        Text {
            id: amount
            text: texts.balanceText
            textFormat: Text.PlainText
            color: ClubPalette.clubGold
            font.family: ClubFonts.standard
            font.pixelSize: balance.compact ? ClubFonts.caption2 : ClubFonts.subheadline
            Accessible.ignored: true
        }
    }

    Text {
        anchors.right: parent.right
        text: ClubText.text("Фиаты")
        color: ClubPalette.clubIvory
        opacity: 0.8
        font.family: ClubFonts.standard
        font.pixelSize: ClubFonts.caption2
        maximumLineCount: 1
    }

    Text {
        objectName: "grantLine"
        anchors.right: parent.right
        visible: texts.grantLine !== ""
        text: texts.grantLine
        textFormat: Text.PlainText
        color: ClubPalette.clubIvory
        opacity: 0.78
        font.family: ClubFonts.standard
        font.pixelSize: ClubFonts.caption2
    }
}
