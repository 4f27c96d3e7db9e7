import QtQuick

// The lobby; for now an empty, dark area under the splash.
Item {
    id: lobby

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.04, 0.08, 0.075, 1)
    }
}
