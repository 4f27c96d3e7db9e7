import QtQuick
import QtQuick.Layouts
import Korvane.Club
import Korvane.App

// The lobby's header row: the title, the chip balance with the day's grant, and the toolbar. The
// toolbar's overlay buttons only ask; the lobby opens its overlays. The privacy button opens the
// privacy page itself, and stays disabled in a build without a live broadcast host.
RowLayout {
    id: header

    property bool compact: false
    property alias grant: look.grant

    signal settingsRequested()
    signal standingsRequested()
    signal rulesRequested()

    spacing: 8

    LobbyHeaderModel {
        id: look
        compact: header.compact
    }

    ClubWordmark {
        objectName: "lobbyTitle"
        font.weight: Font.DemiBold
        // Never shortened: the title keeps its whole width however narrow the window.
        Layout.minimumWidth: implicitWidth
        size: look.titleSize
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: 4
    }

    ColumnLayout {
        objectName: "fiatBalance"
        spacing: 1

        Row {
            Layout.alignment: Qt.AlignRight
            spacing: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: look.balanceAccessibleName

            ClubSymbol {
                anchors.verticalCenter: parent.verticalCenter
                width: look.balanceSize
                height: width
                name: "circle.circle"
                color: ClubPalette.clubGold
            }
            Text {
                objectName: "balanceText"
                text: look.balanceText
                textFormat: Text.PlainText
                font.family: ClubFonts.standard
                font.pixelSize: look.balanceSize
                color: ClubPalette.clubGold
                Accessible.ignored: true
            }
        }
        Text {
            Layout.alignment: Qt.AlignRight
            text: ClubText.text("Фиаты")
            // The balance reads it with its amount.
            Accessible.ignored: true
            textFormat: Text.PlainText
            font.family: ClubFonts.standard
            font.pixelSize: ClubFonts.caption2
            color: Qt.rgba(ClubPalette.clubIvory.r, ClubPalette.clubIvory.g, ClubPalette.clubIvory.b, 0.8)
        }
        Text {
            objectName: "grantLine"
            Layout.alignment: Qt.AlignRight
            visible: look.showsGrant
            text: look.grantText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
            textFormat: Text.PlainText
            font.family: ClubFonts.standard
            font.pixelSize: ClubFonts.caption2
            color: Qt.rgba(ClubPalette.clubIvory.r, ClubPalette.clubIvory.g, ClubPalette.clubIvory.b, 0.78)
        }
    }

    RowLayout {
        objectName: "lobbyToolbar"
        spacing: 4

        ClubButton {
            objectName: "settingsButton"
            symbol: "gearshape"
            focusPolicy: Qt.TabFocus
            Accessible.name: ClubText.text("Настройки")
            onClicked: header.settingsRequested()
        }
        ClubButton {
            objectName: "standingsButton"
            symbol: "trophy"
            focusPolicy: Qt.TabFocus
            Accessible.name: ClubText.text("Турнирная таблица")
            onClicked: header.standingsRequested()
        }
        ClubButton {
            objectName: "privacyButton"
            symbol: "hand.raised"
            focusPolicy: Qt.TabFocus
            enabled: look.privacyAvailable
            Accessible.name: ClubText.text("Конфиденциальность")
            Accessible.role: Accessible.Link
            onClicked: look.openPrivacyPage()
        }
        ClubButton {
            objectName: "rulesButton"
            symbol: "book"
            focusPolicy: Qt.TabFocus
            Accessible.name: ClubText.text("Правила холдема")
            onClicked: header.rulesRequested()
        }
    }
}
