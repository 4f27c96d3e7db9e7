import QtQuick
import QtQuick3D
import Korvane.Club

// The community cards in flight: the back on both large faces, a cream edge all round.
Node {
    id: cards

    required property ClubSceneSet scene

    ClubCardInstancing {
        id: flyingCards
        scene: cards.scene
    }

    ClubCardBackTexture {
        id: back
        style: cards.scene.cardBackStyle
    }

    Texture {
        id: backImage
        textureData: back
    }

    Model {
        geometry: ClubBoxGeometry { width: 0.4; height: 0.017; length: 0.57; chamferRadius: 0.007; faces: ClubBoxGeometry.Faces.caps }
        instancing: flyingCards
        castsShadows: false
        materials: PrincipledMaterial {
            baseColor: back.hasImage ? "white" : Qt.rgba(0.25, 0.042, 0.08, 1)
            baseColorMap: back.hasImage ? backImage : null
            roughness: 0.65
            metalness: 0
            alphaMode: PrincipledMaterial.Blend
        }
    }

    Model {
        geometry: ClubBoxGeometry { width: 0.4; height: 0.017; length: 0.57; chamferRadius: 0.007; faces: ClubBoxGeometry.Faces.sides }
        instancing: flyingCards
        castsShadows: false
        materials: PrincipledMaterial {
            baseColor: Qt.rgba(0.92, 0.84, 0.69, 1)
            roughness: 0.85
            metalness: 0
            alphaMode: PrincipledMaterial.Blend
        }
    }
}
