import QtQuick
import Korvane.Club

// A number that changes by rolling: the old digits leave upwards as the new ones rise from below,
// as a counter counting up does. With Reduce Motion the new digits simply stand in.
Item {
    id: digits

    property string text
    property color color
    property alias font: current.font
    property bool reduceMotion: ClubMotion.reduceMotion
    // The digits last shown, to roll away when the text changes.
    property string settled: ""

    implicitWidth: Math.max(current.implicitWidth, roll.running ? leaving.implicitWidth : 0)
    implicitHeight: current.implicitHeight
    clip: true

    onTextChanged: {
        if (!reduceMotion && settled !== "") {
            leaving.text = settled;
            roll.restart();
        }
        settled = text;
    }
    onReduceMotionChanged: if (reduceMotion) roll.complete()
    Component.onCompleted: settled = text

    Text {
        id: leaving
        objectName: "leavingDigits"
        visible: roll.running
        font: current.font
        color: digits.color
    }
    Text {
        id: current
        objectName: "currentDigits"
        text: digits.text
        color: digits.color
    }

    ParallelAnimation {
        id: roll
        readonly property real travel: digits.height * 0.7
        NumberAnimation { target: leaving; property: "y"; from: 0; to: -roll.travel; duration: 280; easing.type: Easing.OutCubic }
        NumberAnimation { target: leaving; property: "opacity"; from: 1; to: 0; duration: 280; easing.type: Easing.OutCubic }
        NumberAnimation { target: current; property: "y"; from: roll.travel; to: 0; duration: 280; easing.type: Easing.OutCubic }
        NumberAnimation { target: current; property: "opacity"; from: 0; to: 1; duration: 280; easing.type: Easing.OutCubic }
    }
}
