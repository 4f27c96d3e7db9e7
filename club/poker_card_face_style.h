#pragma once

#include "club_fonts.h"
#include "poker_card.h"

#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

// How card fronts look; the choice lives in app storage under "club.deckFace".
enum class PokerCardFaceStyle { classic, porcelain, emerald, midnight };

inline constexpr std::array<PokerCardFaceStyle, 4> allPokerCardFaceStyles{
    PokerCardFaceStyle::classic, PokerCardFaceStyle::porcelain, PokerCardFaceStyle::emerald,
    PokerCardFaceStyle::midnight};

inline constexpr PokerCardFaceStyle defaultPokerCardFaceStyle = PokerCardFaceStyle::classic;

std::string_view rawValue(PokerCardFaceStyle style);

template <>
std::optional<PokerCardFaceStyle> fromRawValue<PokerCardFaceStyle>(std::string_view text);

QString title(PokerCardFaceStyle style);
ClubFontDesign fontDesign(PokerCardFaceStyle style);
QColor paperColor(PokerCardFaceStyle style);
QColor inkColor(PokerCardFaceStyle style);
QColor redSuitColor(PokerCardFaceStyle style);
double cornerRadiusRatio(PokerCardFaceStyle style);

// The colour of a card's rank and suit glyph: red suits take redSuitColor, black ones inkColor.
QColor suitColor(PokerCardFaceStyle style, PokerSuit suit);

// The stored text as a style; missing or unknown texts read as the default.
PokerCardFaceStyle storedPokerCardFaceStyle(const QString& stored);
