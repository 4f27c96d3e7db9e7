import QtQuick
import Korvane.App
import Korvane.Club

// The launch splash: the club's dark green, the launch mark and the loading bar, all of them pictures drawn at
// build time (tools/launch_splash), so that the first frame draws with a single shader program.
Item {
    id: splash

    // While true, no click, wheel or hover reaches what lies under the splash.
    property bool takesInput: true

    PokerLaunchSplashState {
        id: bar
    }

    Image {
        anchors.fill: parent
        source: "qrc:/images/poker-launch-ground.png"
        Accessible.ignored: true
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

        Image {
            anchors.fill: parent
            source: "qrc:/images/poker-launch-track.png"
            opacity: 0.3
            Accessible.ignored: true
        }

        Image {
            objectName: "loadingPill"
            width: 36
            height: parent.height
            x: (parent.width - width) / 2 + bar.barOffset
            source: "qrc:/images/poker-launch-pill.png"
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
