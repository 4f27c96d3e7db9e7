#pragma once

#include "json_read.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class PokerSuit { clubs, diamonds, hearts, spades };

inline constexpr std::array<PokerSuit, 4> allPokerSuits{PokerSuit::clubs, PokerSuit::diamonds,
                                                        PokerSuit::hearts, PokerSuit::spades};

std::string_view rawValue(PokerSuit suit);
bool isRed(PokerSuit suit);
// The suit's sign as UTF-8 text: ♣ ♦ ♥ ♠.
std::string_view glyph(PokerSuit suit);

template <typename Enumeration>
std::optional<Enumeration> fromRawValue(std::string_view text);

template <>
std::optional<PokerSuit> fromRawValue<PokerSuit>(std::string_view text);

struct PokerCard {
    std::int64_t rank = 2;
    PokerSuit suit = PokerSuit::clubs;

    // Suits in declared order, ranks 2 to 14 within each suit.
    static const std::array<PokerCard, 52>& fullDeck();

    std::string rankSymbol() const;

    friend bool operator==(const PokerCard&, const PokerCard&) = default;
};

template <>
struct std::hash<PokerCard> {
    std::size_t operator()(const PokerCard& card) const noexcept {
        // Unsigned, so a card of any rank hashes without overflow.
        return std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(card.rank) * 4 +
                                          static_cast<std::uint64_t>(card.suit));
    }
};

JsonValue toJson(PokerSuit suit);
JsonValue toJson(const PokerCard& card);

// {"rank": number, "suit": suit text}; both required.
template <>
PokerCard fromJson<PokerCard>(const JsonValue& value);
