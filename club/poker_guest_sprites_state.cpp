/*
 * Holds the member list and the figures cut from it, and turns slot boxes from centre to top-left
 * form.
 */
#include "poker_guest_sprites_state.h"

#include "poker_guest_slots.h"

void PokerGuestSpritesState::setMembers(const QStringList& ids) {
    if (memberIDs == ids) {
        return;
    }
    memberIDs = ids;
    emit membersChanged();
    // Members past the fourth do not reach the figures: a change there alone emits membersChanged
    // but not figuresChanged.
    const QStringList first = ids.mid(0, maximumFigures);
    if (figureIDs != first) {
        figureIDs = first;
        emit figuresChanged();
    }
}

QRectF PokerGuestSpritesState::figureBox(int slot, double width, double height) const {
    // Checked before the cast, since a negative slot would become a huge index.
    if (slot < 0 || slot >= maximumFigures) {
        return {};
    }
    const auto box = PokerGuestSlots::figure(static_cast<std::size_t>(slot), width, height);
    return {box.centerX - box.width / 2, box.centerY - box.height / 2, box.width, box.height};
}
