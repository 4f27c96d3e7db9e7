import QtQuick
import QtQuick3D

// A felt rectangle with a transparent 3D layer holding one lit cylinder, seen by an orthographic
// camera tilted 30° down by an explicit rotation, and a shader-drawn strip at the right.
Rectangle {
    width: 400
    height: 300
    color: "#1d5c3a"

    View3D {
        width: 300
        height: 300

        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            clearColor: "transparent"
            antialiasingMode: SceneEnvironment.NoAA
        }

        OrthographicCamera {
            position: Qt.vector3d(0, 200, 346.41)
            eulerRotation.x: -30
            clipFar: 2000
        }

        DirectionalLight {
            eulerRotation.x: -70
            ambientColor: Qt.rgba(0.2, 0.2, 0.2, 1)
        }

        Model {
            source: "#Cylinder"
            scale: Qt.vector3d(1.6, 1, 1.6)
            materials: DefaultMaterial {
                diffuseColor: "#d02a1e"
            }
        }
    }

    ShaderEffect {
        x: 300
        width: 100
        height: 300
        fragmentShader: "qrc:/shaders/graphics_proof.frag.qsb"
    }
}
