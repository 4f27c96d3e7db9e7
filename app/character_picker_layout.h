#pragma once

#include <optional>

// The paged character picker's rules, from the picker's size W x H in points and the roster's length.
struct CharacterPickerLayout {
    // Drags shorter than this are no drags.
    static constexpr double minimumDragDistance = 24;
    // The row of cells sits this far below the picker's top edge.
    static constexpr double cellsOffset = 14;

    double width = 0;
    double height = 0;
    // The room kept at the bottom for the page controls.
    double controlBand = 47;
    // The height of one character cell.
    double cellAreaHeight = 65;

    static CharacterPickerLayout make(double width, double height);

    // As many columns as fit, each of 0.94 of its share of the width at least 0.45 of the cell height:
    // up to 4 from 760 points, up to 3 from 510 points, never fewer than 2.
    int fittingPageSize() const;

    // The figure band of a cell and the height of a figure of the given scale in it.
    double figureBand() const;
    double figureHeight(double figureScale) const;
    // The floor shadow's height.
    double shadowHeight() const;

    static int pageCount(int count, int pageSize);
    // The page that holds characterIndex, never past the last.
    static int shownPage(int characterIndex, int pageSize, int count);
    // The first index of the neighbouring page in the step's direction; past either end it wraps.
    static int turnedIndex(int characterIndex, int step, int pageSize, int count);
    // +1 for a mainly horizontal drag to the left (next page), -1 to the right, none otherwise.
    static std::optional<int> dragStep(double dx, double dy);
};
