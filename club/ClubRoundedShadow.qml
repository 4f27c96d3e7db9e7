import QtQuick

// The soft shadow or glow of a rounded rectangle the size of this item, drawn by a shader baked at build
// time. radius and spread mean what they mean for a blurred drop shadow; the offsets move the shade.
Item {
    id: shadow

    property color color: Qt.rgba(0, 0, 0, 0.5)
    property real cornerRadius: 0
    property real radius: 4
    property real spread: 0
    property real horizontalOffset: 0
    property real verticalOffset: 0

    // A blur of this radius spreads the shape over three deviations.
    readonly property real deviation: (radius + 1) / 3.3333
    readonly property real margin: Math.ceil(3 * deviation)

    Accessible.ignored: true

    ShaderEffect {
        objectName: "shade"
        x: shadow.horizontalOffset - shadow.margin
        y: shadow.verticalOffset - shadow.margin
        width: shadow.width + 2 * shadow.margin
        height: shadow.height + 2 * shadow.margin
        property rect box: Qt.rect(shadow.margin, shadow.margin, shadow.width, shadow.height)
        property size size: Qt.size(width, height)
        property color color: shadow.color
        property real corner: shadow.cornerRadius
        property real sigma: shadow.deviation
        property real spread: Math.min(shadow.spread, 0.99)
        fragmentShader: "qrc:/shaders/clubRoundedShadow.frag.qsb"
    }
}
