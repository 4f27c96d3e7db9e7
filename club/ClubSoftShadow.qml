import QtQuick

// A blurred shadow of another item's shape in one colour, standing where that item stands (both share a
// parent) and moved by the offset. The blur radius is in points; the shader is baked at build time. With
// hidesCaster the item itself is not drawn, only its shadow.
ShaderEffect {
    id: shadow

    required property Item caster
    property color color: Qt.rgba(0, 0, 0, 0.5)
    property real radius: 1
    property real offsetX: 0
    property real offsetY: 0
    property bool hidesCaster: false

    readonly property real pad: Math.ceil(radius) + 1
    readonly property color shadowColor: color
    readonly property vector2d spread: Qt.vector2d(radius / Math.max(1, width), radius / Math.max(1, height))
    readonly property var source: shape

    x: caster.x - pad + offsetX
    y: caster.y - pad + offsetY
    width: caster.width + 2 * pad
    height: caster.height + 2 * pad
    fragmentShader: "qrc:/shaders/clubSoftShadow.frag.qsb"

    ShaderEffectSource {
        id: shape
        visible: false
        sourceItem: shadow.caster
        hideSource: shadow.hidesCaster
        sourceRect: Qt.rect(-shadow.pad, -shadow.pad, shadow.caster.width + 2 * shadow.pad,
                            shadow.caster.height + 2 * shadow.pad)
    }
}
