/*
 * Builds the instance table for one part and one layer of the chips. A new part, a new layer or
 * changed chips in the scene ask for a redraw; getInstanceBuffer() then walks the layer's groups
 * and writes the chips that includes() accepts.
 */
#include "club_chip_instancing.h"

#include "club_scene_set.h"

ClubChipInstancing::ClubChipInstancing(QQuick3DObject* parent)
    : ClubNodeInstancing(parent) {}

void ClubChipInstancing::setPart(Part part) {
    if (chipPart != part) {
        chipPart = part;
        redraw();
        emit partChanged();
    }
}

void ClubChipInstancing::setLayer(Layer layer) {
    if (chipLayer != layer) {
        chipLayer = layer;
        setHasTransparency(layer == Layer::fading);
        redraw();
        emit layerChanged();
    }
}

QMetaObject::Connection ClubChipInstancing::watch(ClubSceneSet& scene) {
    return connect(&scene, &ClubSceneSet::chipsChanged, this, [this] { redraw(); });
}

// An opacity of 0.4 belongs to the fading layer and 1 to the other two; a chip at 0 or below is in
// none.
bool ClubChipInstancing::includes(const ClubSceneNode& chip) const {
    if (chipLayer == Layer::fading) {
        return chip.opacity > 0 && chip.opacity < 1;
    }
    return chip.opacity >= 1;
}

QByteArray ClubChipInstancing::getInstanceBuffer(int* instanceCount) {
    QByteArray buffer;
    *instanceCount = 0;
    const ClubSceneSet* set = scene();
    if (set == nullptr) {
        return buffer;
    }
    std::vector<const ClubNodeGroup*> groups{&set->decorationChips()};
    // The solid and fading layers read the same four groups, and includes() splits the chips
    // between them.
    if (chipLayer != Layer::decoration) {
        groups = {&set->pot(), &set->seatChips(), &set->awardedChips(), &set->chipMotion()};
    }
    for (const ClubNodeGroup* group : groups) {
        for (const ClubNodeRef& chip : group->children()) {
            if (!includes(*chip)) {
                continue;
            }
            // chipIndex has to be a valid index into the denominations, as it is not checked here.
            const auto denomination = allPokerChipDenominations[static_cast<std::size_t>(chip->chipIndex)];
            appendEntry(buffer, *chip, chipPart == Part::body ? chipColor(denomination) : QColor(Qt::white));
            ++*instanceCount;
        }
    }
    return buffer;
}
