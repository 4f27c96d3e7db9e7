import QtQuick
import Korvane.App
import Korvane.Club

// The launch splash: the club's dark green, the launch mark and the loading bar.
Item {
    id: splash

    // While true, no click, wheel or hover reaches what lies under the splash.
    property bool takesInput: true
    readonly property color clubGold: ClubPalette.clubGold

    PokerLaunchSplashState {
        id: bar
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.035, 0.09, 0.065, 1)
    }

    Image {
        width: 172
        height: 172
        anchors.centerIn: parent
        // Drawn at this size (and twice it for high-density screens), so it needs no scaling or mipmaps.
        source: "qrc:/images/poker-launch-mark.png"
        smooth: true
        Accessible.ignored: true
    }

    Item {
        objectName: "loadingBar"
        width: 92
        height: 3
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 106
        Accessible.role: Accessible.ProgressBar
        Accessible.name: ClubText.text("Загрузка Korvane Poker")

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: splash.clubGold
            opacity: 0.3
            Accessible.ignored: true
        }

        Rectangle {
            objectName: "loadingPill"
            width: 36
            height: parent.height
            x: (parent.width - width) / 2 + bar.barOffset
            radius: height / 2
            color: splash.clubGold
            Accessible.ignored: true
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: splash.takesInput
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
