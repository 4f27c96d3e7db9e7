/*
 * Ties each reaction to its raw text and back. Parsing walks allClubReactions and compares with
 * rawValue, so each text is written once, and a reaction left out of that array could not be
 * parsed.
 */
#include "club_reaction.h"

std::string_view rawValue(ClubReaction reaction) {
    switch (reaction) {
    case ClubReaction::calm:
        return "Спокойствие";
    case ClubReaction::joy:
        return "Радость";
    case ClubReaction::sadness:
        return "Грусть";
    case ClubReaction::irritation:
        return "Досада";
    case ClubReaction::bluff:
        return "Блеф";
    case ClubReaction::attention:
        return "Внимание";
    }
    return {};
}

template <>
std::optional<ClubReaction> fromRawValue<ClubReaction>(std::string_view text) {
    for (ClubReaction reaction : allClubReactions) {
        if (rawValue(reaction) == text) {
            return reaction;
        }
    }
    return std::nullopt;
}
