/*
 * Computes the lobby's layout from its size in one pass without keeping state: height picks the
 * compact measures, the content width follows from the margins, and the column width and card
 * arrangement are derived from that.
 */
#include "lobby_layout.h"

#include <algorithm>

int rawValue(ModeCardArrangement arrangement) {
    return static_cast<int>(arrangement);
}

bool LobbyLayout::isSideBySide(double width, double height) {
    return width >= 595 && height < 510;
}

LobbyLayout LobbyLayout::make(double width, double height, bool editingName, bool horizontalLobby) {
    LobbyLayout layout;
    layout.compact = height < 655;
    layout.sideBySideCondition = isSideBySide(width, height);
    layout.sideBySide = editingName ? horizontalLobby : layout.sideBySideCondition;
    layout.horizontalMargin = layout.compact ? 8 : 15;
    layout.verticalMargin = layout.compact ? 6 : 12;
    layout.spacing = layout.compact ? 6 : 10;
    // A width of 400 at height 700 gives 400 - 30 = 370, so the cards are narrow; with these
    // margins the row needs a width of 690.
    const double content = std::min(width, maximumWidth) - 2 * layout.horizontalMargin;
    // Written so that a width that is not a number gives 1 as well.
    layout.contentWidth = content >= 1 ? content : 1;
    // The cap takes over once the content is wider than about 770 points.
    layout.columnWidth = std::min(0.33 * layout.contentWidth, 254.0);
    if (layout.sideBySide) {
        layout.modeCardArrangement = ModeCardArrangement::column;
    } else {
        layout.modeCardArrangement =
            layout.contentWidth >= 660 ? ModeCardArrangement::row : ModeCardArrangement::narrow;
    }
    layout.showsModeCards = !(editingName && height <= 515);
    layout.pickerMinimumHeight = layout.compact ? 124 : 225;
    layout.titleSize = layout.compact ? 22 : 32;
    return layout;
}
