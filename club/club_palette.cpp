/*
 * Builds each club colour on first use and hands out a reference to that one static object, so
 * callers may keep the reference.
 */
#include "club_palette.h"

QColor clubColor(double red, double green, double blue) {
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
                            1.0f);
}

const QColor& Color::clubGold() {
    static const QColor color = clubColor(0.89, 0.74, 0.50);
    return color;
}

const QColor& Color::clubIvory() {
    static const QColor color = clubColor(0.96, 0.91, 0.82);
    return color;
}

const QColor& Color::clubInk() {
    static const QColor color = clubColor(0.04, 0.08, 0.075);
    return color;
}
