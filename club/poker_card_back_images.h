#pragma once

#include "poker_card_back_style.h"

#include <QColor>
#include <QImage>
#include <map>
#include <optional>

class QPainter;

// The drawn backs: 160 x 224 opaque bitmaps, one drawing unit per pixel.
struct PokerCardBackImages {
    static constexpr int width = 160;
    static constexpr int height = 224;

    // All ten backs, drawn once on first use; a style whose drawing failed is missing.
    static const std::map<PokerCardBackStyle, QImage>& images();

    // The back of one style, or nothing when no bitmap could be made.
    static std::optional<QImage> renderImage(PokerCardBackStyle style);

    // The style's fine pattern, drawn with the pen and clip already set, in y-up coordinates.
    static void drawPattern(QPainter& painter, PokerCardBackStyle style);

    // The glyph with its ink centred on the card's centre; invalid code points draw nothing.
    static void drawEmblem(QPainter& painter, char32_t codePoint, const QColor& color);
};
