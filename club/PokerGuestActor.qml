import QtQuick
import Korvane.Club

// One seated guest: the character's artwork standing on the box's bottom edge, bent by the
// "pokerSeatedPose" shader with the pose of its running gesture. At rest, and without a working shader,
// the artwork is drawn as it is: the shader would leave it unchanged, and every frame of the window
// (a guest's gesture redraws it all) then costs a plain picture instead of the shader.
Item {
    id: actor

    property string member
    property string reaction
    property real event: 0
    property bool allowsIdleMotion: false

    readonly property PokerGuestActorState state: actorState
    readonly property bool bent: shaderUsable && actorState.artwork !== "" && actorState.posed
    readonly property bool shaderUsable: GraphicsInfo.api !== GraphicsInfo.Software
                                         && poseEffect.status !== ShaderEffect.Error

    Accessible.ignored: true

    PokerGuestActorState {
        id: actorState
        member: actor.member
        reaction: actor.reaction
        event: actor.event
        allowsIdleMotion: actor.allowsIdleMotion
    }

    Item {
        id: figure
        anchors.fill: parent
        visible: actorState.artwork !== ""

        ClubImage {
            objectName: "artwork"
            readonly property real fittedWidth: Math.min(actor.width, actor.height * actorState.artworkAspect)
            name: actorState.artwork
            width: fittedWidth
            height: fittedWidth / actorState.artworkAspect
            x: (actor.width - width) / 2
            y: actor.height - height
        }
    }

    ShaderEffectSource {
        id: figureSource
        sourceItem: figure
        hideSource: actor.bent
        visible: false
        sourceRect: Qt.rect(-0.1 * actor.width, -0.1 * actor.height, 1.2 * actor.width, 1.2 * actor.height)
    }

    ShaderEffect {
        id: poseEffect
        objectName: "poseEffect"
        x: -0.1 * actor.width
        y: -0.1 * actor.height
        width: 1.2 * actor.width
        height: 1.2 * actor.height
        visible: actor.bent
        property variant source: figureSource
        property rect bounds: Qt.rect(0.1 * actor.width, 0.1 * actor.height, actor.width, actor.height)
        property vector4d pose: actorState.pose
        property vector2d head: actorState.head
        property vector4d mouth: actorState.mouth
        property real expression: actorState.expression
        fragmentShader: "qrc:/shaders/pokerSeatedPose.frag.qsb"
    }
}
