/*
 * Converts suits and cards to and from text and JSON and builds the ordered deck. The suit names
 * from rawValue are the single source for both directions: fromRawValue searches them, so writing
 * and reading cannot drift apart.
 */
#include "poker_card.h"

std::string_view rawValue(PokerSuit suit) {
    switch (suit) {
    case PokerSuit::clubs:
        return "clubs";
    case PokerSuit::diamonds:
        return "diamonds";
    case PokerSuit::hearts:
        return "hearts";
    case PokerSuit::spades:
        return "spades";
    }
    // Reached only by a value outside the four enumerators, which yields empty text.
    return {};
}

std::string_view glyph(PokerSuit suit) {
    switch (suit) {
    case PokerSuit::clubs:
        return "\u2663";
    case PokerSuit::diamonds:
        return "\u2666";
    case PokerSuit::hearts:
        return "\u2665";
    case PokerSuit::spades:
        return "\u2660";
    }
    return {};
}

bool isRed(PokerSuit suit) {
    return suit == PokerSuit::diamonds || suit == PokerSuit::hearts;
}

// The match is exact, so "Hearts" finds nothing.
template <>
std::optional<PokerSuit> fromRawValue<PokerSuit>(std::string_view text) {
    for (PokerSuit suit : allPokerSuits) {
        if (rawValue(suit) == text) {
            return suit;
        }
    }
    return std::nullopt;
}

// Built once, on first use. A card stands at 13 * suit + rank - 2: the ace of clubs at 12, the two
// of diamonds at 13.
const std::array<PokerCard, 52>& PokerCard::fullDeck() {
    static const std::array<PokerCard, 52> deck = [] {
        std::array<PokerCard, 52> cards{};
        std::size_t index = 0;
        for (PokerSuit cardSuit : allPokerSuits) {
            for (std::int64_t cardRank = 2; cardRank <= 14; ++cardRank) {
                cards[index++] = PokerCard{cardRank, cardSuit};
            }
        }
        return cards;
    }();
    return deck;
}

std::string PokerCard::rankSymbol() const {
    switch (rank) {
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    case 14:
        return "A";
    default:
        return std::to_string(rank);
    }
}

JsonValue toJson(PokerSuit suit) {
    return std::string(rawValue(suit));
}

JsonValue toJson(const PokerCard& card) {
    JsonValue object = JsonValue::object();
    object["rank"] = card.rank;
    object["suit"] = toJson(card.suit);
    return object;
}

template <>
PokerCard fromJson<PokerCard>(const JsonValue& value) {
    // The rank may be any integer here; PokerHand::isValid is what holds it to 2 to 14.
    return PokerCard{requiredInt64(value, "rank"), readEnumeration<PokerSuit>(requiredMember(value, "suit"))};
}
