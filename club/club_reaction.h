#pragma once

#include "poker_card.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

// A club character's momentary mood; calm is the neutral state.
enum class ClubReaction { calm, joy, sadness, irritation, bluff, attention };

inline constexpr std::array<ClubReaction, 6> allClubReactions{ClubReaction::calm,    ClubReaction::joy,
                                                              ClubReaction::sadness, ClubReaction::irritation,
                                                              ClubReaction::bluff,   ClubReaction::attention};

std::string_view rawValue(ClubReaction reaction);

template <>
std::optional<ClubReaction> fromRawValue<ClubReaction>(std::string_view text);

// Hashes like its raw value text, so a reaction and its text hash alike.
template <>
struct std::hash<ClubReaction> {
    std::size_t operator()(ClubReaction reaction) const noexcept {
        return std::hash<std::string_view>{}(rawValue(reaction));
    }
};
