#pragma once

#include "poker_card.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// How card backs look; the choice lives in app storage under "club.deckBack".
enum class PokerCardBackStyle {
    burgundy,
    evergreen,
    sapphire,
    violet,
    ivory,
    copper,
    charcoal,
    ocean,
    rosewood,
    cobalt
};

inline constexpr std::array<PokerCardBackStyle, 10> allPokerCardBackStyles{
    PokerCardBackStyle::burgundy, PokerCardBackStyle::evergreen, PokerCardBackStyle::sapphire,
    PokerCardBackStyle::violet,   PokerCardBackStyle::ivory,     PokerCardBackStyle::copper,
    PokerCardBackStyle::charcoal, PokerCardBackStyle::ocean,     PokerCardBackStyle::rosewood,
    PokerCardBackStyle::cobalt};

inline constexpr PokerCardBackStyle defaultPokerCardBackStyle = PokerCardBackStyle::burgundy;

std::string_view rawValue(PokerCardBackStyle style);

template <>
std::optional<PokerCardBackStyle> fromRawValue<PokerCardBackStyle>(std::string_view text);

QString title(PokerCardBackStyle style);

// The one character drawn in the middle of the back.
char32_t emblemGlyph(PokerCardBackStyle style);

// Line and field colours of the drawn back, as 0xRRGGBB.
std::uint32_t accentRGB(PokerCardBackStyle style);
std::uint32_t groundRGB(PokerCardBackStyle style);

// A 24-bit 0xRRGGBB value as an opaque colour, each component divided by 255.
QColor colorFromRGB(std::uint32_t rgb);

// The stored text as a style; missing or unknown texts read as the default.
PokerCardBackStyle storedPokerCardBackStyle(const QString& stored);
