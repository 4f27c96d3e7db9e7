/*
 * Sizes a slot's figure from the view and stands it on the baseline, returning the box by its
 * centre.
 */
#include "poker_guest_slots.h"

#include <algorithm>

PokerGuestSlots::Box PokerGuestSlots::figure(std::size_t slot, double width, double height) {
    // at() throws std::out_of_range for a slot above 3.
    const Slot& place = places.at(slot);
    const double figureWidth = std::min(place.widthFactor * height * 1.48, place.widthFactor * width);
    const double figureHeight = figureWidth * aspectHeight;
    return {place.centerX * width, baseline * height - figureHeight / 2, figureWidth, figureHeight};
}
