import QtQuick
import QtQuick.Layouts
import Korvane.Club

// The frame of every overlay: a backdrop that takes every click, a rounded panel with the title and a
// close button, and the caller's content in the room left. Only close and Escape call close(); the
// panel never closes by itself. Content items that are not anchored are centred in their area. A closed
// panel is out of the accessibility tree.
CoverableLayer {
    id: panel

    covered: !visible

    property string title: ""
    default property alias content: contentArea.data
    signal close()

    readonly property bool compact: ClubLayout.panelIsCompact(height)
    readonly property real unit: ClubLayout.panelUnit(height)
    readonly property real titleSize: ClubLayout.panelTitleSize(height)
    readonly property bool topmost: stackToken !== 0 && ClubPanelStack.top === stackToken
    property int stackToken: 0

    function enterStack() { if (stackToken === 0) stackToken = ClubPanelStack.open() }
    function leaveStack() { ClubPanelStack.close(stackToken); stackToken = 0 }
    Component.onCompleted: if (visible) enterStack()
    Component.onDestruction: leaveStack()
    onVisibleChanged: visible ? enterStack() : leaveStack()

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.64)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            preventStealing: true
            onWheel: function (wheel) { wheel.accepted = true }
        }
    }

    Rectangle {
        objectName: "panel"
        anchors.fill: parent
        anchors.margins: panel.unit
        radius: 15
        color: ClubPalette.clubInk

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 1.25 * panel.unit
            spacing: 0.75 * panel.unit

            RowLayout {
                Layout.fillWidth: true

                Text {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: panel.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: ClubFonts.serif
                    font.weight: Font.DemiBold
                    font.pixelSize: panel.titleSize
                    color: ClubPalette.clubGold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                ClubButton {
                    objectName: "closeButton"
                    symbol: "xmark"
                    symbolSize: 17
                    implicitWidth: 26 + leftPadding + rightPadding
                    Accessible.name: ClubText.text("Закрыть")
                    onClicked: panel.close()
                }
            }

            Item {
                id: contentArea
                Layout.fillWidth: true
                Layout.fillHeight: true

                onChildrenChanged: {
                    for (let index = 0; index < children.length; ++index) {
                        const child = children[index]
                        if (child.anchors.fill === null && child.anchors.centerIn === null) {
                            child.x = Qt.binding(function () { return (contentArea.width - child.width) / 2 })
                            child.y = Qt.binding(function () { return (contentArea.height - child.height) / 2 })
                        }
                    }
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b, 0.55)
        }
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: panel.visible && panel.topmost
        onActivated: panel.close()
    }
}
