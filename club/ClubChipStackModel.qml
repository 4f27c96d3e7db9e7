import QtQuick
import QtQuick3D
import Korvane.Club

// One instanced set of chips: the bodies with their denomination colours from the instance table, and
// the ivory inlay (ring and edge marks) from a second table over the same chips.
Node {
    id: chips

    property alias instancing: body.instancing
    property alias inlayInstancing: inlay.instancing
    property bool blended: false

    Model {
        id: body
        geometry: ClubCylinderGeometry { radius: 0.066; height: 0.014; segments: 24 }
        castsShadows: !chips.blended
        materials: PrincipledMaterial {
            baseColor: "white"
            roughness: 0.43
            metalness: 0
            alphaMode: chips.blended ? PrincipledMaterial.Blend : PrincipledMaterial.Default
        }
    }

    Model {
        id: inlay
        geometry: ClubChipInlayGeometry {}
        castsShadows: false
        materials: PrincipledMaterial {
            baseColor: Qt.rgba(0.94, 0.80, 0.61, 1)
            roughness: 0.53
            metalness: 0
            alphaMode: chips.blended ? PrincipledMaterial.Blend : PrincipledMaterial.Default
        }
    }
}
