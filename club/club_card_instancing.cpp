/*
 * Fills the instance table with a white entry for each flying card that is at least partly
 * visible, and redraws it when the scene set reports changed cards.
 */
#include "club_card_instancing.h"

#include "club_scene_set.h"

ClubCardInstancing::ClubCardInstancing(QQuick3DObject* parent)
    : ClubNodeInstancing(parent) {
    setHasTransparency(true);
}

QMetaObject::Connection ClubCardInstancing::watch(ClubSceneSet& scene) {
    return connect(&scene, &ClubSceneSet::cardsChanged, this, [this] { redraw(); });
}

QByteArray ClubCardInstancing::getInstanceBuffer(int* instanceCount) {
    QByteArray buffer;
    *instanceCount = 0;
    const ClubSceneSet* set = scene();
    if (set == nullptr) {
        return buffer;
    }
    for (const ClubNodeRef& card : set->cardMotion().children()) {
        if (card->opacity > 0) {
            appendEntry(buffer, *card, Qt::white);
            // Counted together with the append, because the count has to match the entries in the
            // buffer.
            ++*instanceCount;
        }
    }
    return buffer;
}
