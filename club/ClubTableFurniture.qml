import QtQuick
import QtQuick3D
import Korvane.Club

// The oval card table: apron, bed, felt, padded rail, brass trim, the line on the felt, the pedestal and
// three decorative chip stacks. Each circle is squeezed along z into the table's oval.
Node {
    id: furniture

    required property ClubSceneSet scene

    PrincipledMaterial {
        id: apronWood
        baseColor: Qt.rgba(0.21, 0.09, 0.042, 1)
        roughness: 0.49
        metalness: 0
    }

    PrincipledMaterial {
        id: brass
        baseColor: Qt.rgba(0.74, 0.44, 0.17, 1)
        roughness: 0.31
        metalness: 0.66
    }

    Model {
        position: Qt.vector3d(0, -0.22, 0)
        scale: Qt.vector3d(1, 1, 0.61)
        geometry: ClubCylinderGeometry { radius: 3.8; height: 0.32; segments: 96 }
        materials: apronWood
    }

    Model {
        position: Qt.vector3d(0, -0.045, 0)
        scale: Qt.vector3d(1, 1, 0.605)
        geometry: ClubCylinderGeometry { radius: 3.65; height: 0.08; segments: 96 }
        materials: PrincipledMaterial {
            baseColor: Qt.rgba(0.085, 0.039, 0.029, 1)
            roughness: 0.59
            metalness: 0
        }
    }

    Model {
        objectName: "felt"
        position: Qt.vector3d(0, 0.014, 0)
        scale: Qt.vector3d(1, 1, 0.58)
        geometry: ClubCylinderGeometry { radius: 3.51; height: 0.05; segments: 96 }
        materials: PrincipledMaterial {
            baseColor: "white"
            baseColorMap: Texture {
                textureData: ClubFeltTexture {}
                scaleU: 5
                scaleV: 3
                tilingModeHorizontal: Texture.Repeat
                tilingModeVertical: Texture.Repeat
            }
            roughness: 0.97
            metalness: 0
        }
    }

    Model {
        position: Qt.vector3d(0, -0.22, 0)
        scale: Qt.vector3d(1, 1, 0.615)
        geometry: ClubTorusGeometry { ringRadius: 3.75; pipeRadius: 0.023; ringSegments: 96; pipeSegments: 16 }
        materials: brass
    }

    Model {
        position: Qt.vector3d(0, 0.035, 0)
        scale: Qt.vector3d(1, 1, 0.608)
        geometry: ClubTorusGeometry { ringRadius: 3.57; pipeRadius: 0.2; ringSegments: 96; pipeSegments: 16 }
        materials: PrincipledMaterial {
            baseColor: Qt.rgba(0.11, 0.059, 0.043, 1)
            roughness: 0.57
            metalness: 0
        }
    }

    Model {
        position: Qt.vector3d(0, 0.078, 0)
        scale: Qt.vector3d(1, 1, 0.601)
        geometry: ClubTorusGeometry { ringRadius: 3.41; pipeRadius: 0.023; ringSegments: 96; pipeSegments: 16 }
        materials: brass
    }

    Model {
        position: Qt.vector3d(0, 0.042, 0)
        scale: Qt.vector3d(1, 1, 0.54)
        geometry: ClubTorusGeometry { ringRadius: 3.11; pipeRadius: 0.007; ringSegments: 96; pipeSegments: 16 }
        materials: PrincipledMaterial {
            baseColor: Qt.rgba(0.27, 0.35, 0.2, 1)
            roughness: 0.96
            metalness: 0
        }
    }

    Model {
        position: Qt.vector3d(0, -1.03, 0)
        scale: Qt.vector3d(1.35, 1, 1)
        geometry: ClubCylinderGeometry { radius: 0.74; height: 1.65; segments: 48 }
        materials: apronWood
    }

    ClubChipStackModel {
        instancing: ClubChipInstancing { scene: furniture.scene; layer: ClubChipInstancing.Layer.decoration }
        inlayInstancing: ClubChipInstancing {
            scene: furniture.scene
            layer: ClubChipInstancing.Layer.decoration
            part: ClubChipInstancing.Part.inlay
        }
    }
}
