import QtQuick
import QtQuick3D
import Korvane.Club

// Every chip on the table that is not decoration: the pot, the seats' stacks, paid-out and flying chips.
Node {
    id: models

    required property ClubSceneSet scene

    ClubChipStackModel {
        objectName: "solidChips"
        instancing: ClubChipInstancing { scene: models.scene }
        inlayInstancing: ClubChipInstancing { scene: models.scene; part: ClubChipInstancing.Part.inlay }
    }

    ClubChipStackModel {
        objectName: "fadingChips"
        blended: true
        instancing: ClubChipInstancing { scene: models.scene; layer: ClubChipInstancing.Layer.fading }
        inlayInstancing: ClubChipInstancing {
            scene: models.scene
            layer: ClubChipInstancing.Layer.fading
            part: ClubChipInstancing.Part.inlay
        }
    }
}
