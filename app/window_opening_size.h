#pragma once

#include <QSize>

// The size the window opens at: its designed size where the screen's available area holds it, otherwise
// the largest size the area holds, and never below the window's minimum size.
class WindowOpeningSize {
public:
    static constexpr QSize designed{1488, 990};

    static QSize within(QSize available, QSize minimum);
};
