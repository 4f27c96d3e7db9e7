#pragma once

#include "random_source.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A character of the club: the player's avatar and every computer opponent come from the same cast.
// nameResource and descriptionResource are string-table keys (the Russian texts); the views translate them.
struct ClubMember {
    std::string id;
    std::string nameResource;
    std::string descriptionResource;
    std::string fallbackMonogram;
    bool korvane = false;

    // The 28 characters in their fixed order, built once on first use.
    static const std::vector<ClubMember>& roster();

    // The first roster entry with this id, or none.
    static std::optional<ClubMember> withID(std::string_view id);

    // Both derived values depend on the id alone, so they hold for ids outside the roster as well.
    static bool isMale(std::string_view id);
    static double hallFigureScale(std::string_view id);

    bool isMale() const { return isMale(id); }
    double hallFigureScale() const { return hallFigureScale(id); }

    // Identity is the id: the other fields never decide equality.
    friend bool operator==(const ClubMember& left, const ClubMember& right) { return left.id == right.id; }
};

template <>
struct std::hash<ClubMember> {
    std::size_t operator()(const ClubMember& member) const noexcept {
        return std::hash<std::string>{}(member.id);
    }
};

// Uniform in-place shuffle of characters, as the table screen draws its opponents.
void shuffleClubMembers(std::vector<ClubMember>& members, RandomSource& source = systemRandomSource());
