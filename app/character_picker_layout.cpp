/*
 * Turns the picker's size into band heights and a column count, and does the page arithmetic on
 * plain integers. make() has to build the value, since the other sizes are computed from the
 * heights it derives. The static functions keep no state: callers pass the index, page size and
 * roster length each time.
 */
#include "character_picker_layout.h"

#include <algorithm>
#include <cmath>

CharacterPickerLayout CharacterPickerLayout::make(double width, double height) {
    CharacterPickerLayout layout;
    layout.width = width;
    layout.height = height;
    // At height 400 the band is 52 and the cells get 400 - 52 - 14 = 334.
    layout.controlBand = std::clamp(0.13 * height, 47.0, 64.0);
    layout.cellAreaHeight = std::max(height - layout.controlBand - cellsOffset, 65.0);
    return layout;
}

int CharacterPickerLayout::fittingPageSize() const {
    const auto fits = [this](int columns) { return 0.94 * width / columns >= 0.45 * cellAreaHeight; };
    const int most = width >= 760 ? 4 : width >= 510 ? 3 : 2;
    // Widest first: at 760 x 500 the cell area is 422, so four columns (178.6 against 189.9) fail
    // and three (238.1) fit.
    for (int columns = most; columns > 2; --columns) {
        if (fits(columns)) {
            return columns;
        }
    }
    return 2;
}

double CharacterPickerLayout::figureBand() const {
    return std::max(cellAreaHeight - 29, 25.0);
}

double CharacterPickerLayout::figureHeight(double figureScale) const {
    return 0.96 * figureBand() * figureScale;
}

double CharacterPickerLayout::shadowHeight() const {
    return std::min(0.05 * cellAreaHeight, 15.0);
}

int CharacterPickerLayout::pageCount(int count, int pageSize) {
    // Rounds up: 10 characters by 4 make 13 / 4 = 3 pages. An empty roster still has one page.
    return pageSize <= 0 ? 1 : std::max(1, (count + pageSize - 1) / pageSize);
}

int CharacterPickerLayout::shownPage(int characterIndex, int pageSize, int count) {
    if (pageSize <= 0) {
        return 0;
    }
    return std::clamp(characterIndex / pageSize, 0, pageCount(count, pageSize) - 1);
}

int CharacterPickerLayout::turnedIndex(int characterIndex, int step, int pageSize, int count) {
    const int pages = pageCount(count, pageSize);
    const int page = shownPage(characterIndex, pageSize, count);
    // The step is reduced first, so a step of any size cannot make the sum negative.
    return ((page + step % pages + pages) % pages) * pageSize;
}

std::optional<int> CharacterPickerLayout::dragStep(double dx, double dy) {
    // The negated comparisons also turn NaN distances into no drag.
    if (!(std::hypot(dx, dy) >= minimumDragDistance) || !(std::abs(dx) > 1.4 * std::abs(dy))) {
        return std::nullopt;
    }
    return dx < 0 ? 1 : -1;
}
