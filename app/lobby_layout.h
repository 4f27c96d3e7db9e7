#pragma once

// How the three mode cards stand: in a column beside the picker, in one row, or "Игры" above a row of
// the two narrow others. The raw values are the arrangement numbers the views pass around.
enum class ModeCardArrangement { column = 0, row = 1, narrow = 2 };

int rawValue(ModeCardArrangement arrangement);

// The lobby column's sizes and arrangement, decided from the size of the lobby layer, the name field's
// focus and the side-by-side choice remembered for editing. Every length is in points.
struct LobbyLayout {
    static constexpr double maximumWidth = 1540;
    // Between the picker area and the column when they stand side by side.
    static constexpr double sideBySideGap = 10;

    bool compact = false;
    // The window is low and wide enough for the picker and the column side by side.
    bool sideBySideCondition = false;
    // The arrangement in use: while the name is edited the remembered choice, otherwise the condition.
    bool sideBySide = false;
    double horizontalMargin = 15;
    double verticalMargin = 12;
    double spacing = 10;
    double contentWidth = 1;
    double columnWidth = 0.33;
    ModeCardArrangement modeCardArrangement = ModeCardArrangement::row;
    // The cards leave a low lobby while the name is typed, so the keyboard's row stays in view.
    bool showsModeCards = true;
    double pickerMinimumHeight = 225;
    double titleSize = 32;

    static LobbyLayout make(double width, double height, bool editingName, bool horizontalLobby);
    static bool isSideBySide(double width, double height);

    // The picker area's width when side by side.
    double pickerWidth() const { return contentWidth - columnWidth - sideBySideGap; }
};
