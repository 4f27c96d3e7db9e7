import QtQuick
import QtQuick3D
import Korvane.Club

// Hosts the club scene: the view, its environment, the camera, the lights and the floor; the table and
// everything on it hang under one node scaled by the camera fit. Nothing here animates by itself: the
// view redraws only when the scene's C++ side changes it, which it does at most 30 times a second and
// only while PokerClub3DState renders motion.
View3D {
    id: view

    required property ClubSceneSet scene
    property bool transparent: false

    camera: camera

    environment: SceneEnvironment {
        backgroundMode: view.transparent ? SceneEnvironment.Transparent : SceneEnvironment.Color
        clearColor: Qt.rgba(0.055, 0.072, 0.063, 1)
        // A software renderer draws without multisampling (ClubRenderLook).
        antialiasingMode: ClubRenderLook.lighter ? SceneEnvironment.NoAA : SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.Medium
    }

    OrthographicCamera {
        id: camera

        position: view.scene.cameraPosition
        rotation: view.scene.cameraRotation
        clipNear: 0.1
        clipFar: 40
        horizontalMagnification: Math.max(view.height, 1) / (2 * view.scene.orthographicScale)
        verticalMagnification: Math.max(view.height, 1) / (2 * view.scene.orthographicScale)
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-0.85 * 180 / Math.PI, 2.6 * 180 / Math.PI, 0)
        color: view.scene.directionalLightColor
        brightness: 0.265
        // Quick 3D has no ambient light of its own; every light may add an ambient term instead.
        ambientColor: view.scene.ambientLightColor
    }

    SpotLight {
        position: Qt.vector3d(-2.4, 6.7, 1.65)
        rotation: view.scene.spotLightRotation
        color: view.scene.spotLightColor
        brightness: 1.02
        // Quick 3D measures cones from the axis, not edge to edge.
        coneAngle: 71 / 2
        innerConeAngle: 38 / 2
        constantFade: 1
        linearFade: 0
        quadraticFade: 0
        // Over the felt's drawn picture nothing receives a shadow but the chips themselves; a shadow
        // map there would only cost (software rendering draws the scene twice for it).
        castsShadow: !view.transparent
        // A software renderer draws a smaller shadow map with fewer filter samples.
        shadowMapQuality: ClubRenderLook.lighter ? Light.ShadowMapQualityLow : Light.ShadowMapQualityHigh
        shadowMapFar: 20
        shadowFactor: 63
        shadowFilter: ClubRenderLook.lighter ? 2 : 5
        shadowBias: 0.02
    }

    Model {
        visible: !view.scene.effectsOnly
        source: "#Rectangle"
        position: Qt.vector3d(0, -1.85, 0)
        eulerRotation.x: -90
        scale: Qt.vector3d(4, 4, 1)
        receivesShadows: true
        materials: PrincipledMaterial {
            baseColor: Qt.rgba(0.065, 0.072, 0.062, 1)
            roughness: 0.91
            metalness: 0
        }
    }

    Node {
        id: table

        scale: view.scene.tableScale

        ClubTableFurniture {
            visible: !view.scene.effectsOnly
            scene: view.scene
        }

        ClubChipModels {
            scene: view.scene
        }

        ClubCardModels {
            scene: view.scene
        }
    }
}
