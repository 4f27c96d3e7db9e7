#pragma once

#include "poker_card.h"

#include <stdexcept>
#include <string_view>
#include <vector>

// Cards written as rank and suit letters separated by spaces: "As Td 2c" (T for ten).
inline std::vector<PokerCard> cards(std::string_view text) {
    constexpr std::string_view rankLetters = "23456789TJQKA";
    constexpr std::string_view suitLetters = "cdhs";
    std::vector<PokerCard> result;
    for (std::size_t index = 0; index < text.size(); index += 3) {
        const auto rank = rankLetters.find(text[index]);
        const auto suit = suitLetters.find(text.at(index + 1));
        if (rank == std::string_view::npos || suit == std::string_view::npos) {
            throw std::invalid_argument("unreadable card text");
        }
        result.push_back(PokerCard{static_cast<std::int64_t>(rank) + 2, allPokerSuits[suit]});
    }
    return result;
}
