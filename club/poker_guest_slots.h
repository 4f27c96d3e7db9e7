#pragma once

#include <array>
#include <cstddef>

// Where the seated guests stand in a view of w × h: four slots left to right for seats 1 to 4, every
// figure's bottom edge at 40.2 % of the height.
struct PokerGuestSlots {
    struct Slot {
        double centerX = 0;     // fraction of the width
        double widthFactor = 0; // of the height (times 1.48) or the width, whichever is smaller
    };
    struct Box {
        double centerX = 0;
        double centerY = 0;
        double width = 0;
        double height = 0;
    };

    static constexpr std::array<Slot, 4> places{
        {{0.116, 0.263}, {0.368, 0.257}, {0.635, 0.257}, {0.879, 0.264}}};
    static constexpr double baseline = 0.402;
    // The artwork's proportions.
    static constexpr double aspectHeight = 236.0 / 256.0;

    // The figure box of a slot from 0 to 3.
    static Box figure(std::size_t slot, double width, double height);
};
