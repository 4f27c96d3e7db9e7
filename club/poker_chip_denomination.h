#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The five chip colours of the club, in index order (the order of the chip materials).
enum class PokerChipDenomination { ivory, red, green, black, gold };

inline constexpr std::array<PokerChipDenomination, 5> allPokerChipDenominations{
    PokerChipDenomination::ivory, PokerChipDenomination::red, PokerChipDenomination::green,
    PokerChipDenomination::black, PokerChipDenomination::gold};

// The chip's value: 1, 5, 25, 100, 500.
std::int64_t rawValue(PokerChipDenomination denomination);

template <typename Enumeration>
std::optional<Enumeration> fromRawValue(std::int64_t value);

template <>
std::optional<PokerChipDenomination> fromRawValue<PokerChipDenomination>(std::int64_t value);

// Position in allPokerChipDenominations, also the chip material's index.
int chipIndex(PokerChipDenomination denomination);

// The colour's name, through the string table.
QString title(PokerChipDenomination denomination);

// The chip body's diffuse colour.
QColor chipColor(PokerChipDenomination denomination);

// How many chips of each denomination an amount splits into (greedy, largest first), by index.
// Exact for every amount; 0 and negative amounts give no chips.
std::array<std::int64_t, 5> chipCounts(std::int64_t amount);

// The whole split, largest chips first: 1,234 gives 2 gold, 2 black, 1 green, 1 red, 4 ivory.
// Only for amounts whose split is known to be small; the scene draws through drawnChips.
std::vector<PokerChipDenomination> chipsFor(std::int64_t amount);

// A stack, pot or flight draws at most this many chips; normal play stays far below it, but a restored
// game may hold a stack of a billion chips (two million gold chips).
inline constexpr std::size_t maximumDrawnChips = 150;

// The first maximumDrawnChips chips of the split (the largest ones), without building the whole split.
std::vector<PokerChipDenomination> drawnChips(std::int64_t amount);
