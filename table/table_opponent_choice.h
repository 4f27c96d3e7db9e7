#pragma once

#include "club_member.h"
#include "random_source.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

// The computer players of a plain table or a new match: at most four characters, never the player's own,
// characters not in drawnLast first, and one of the other sex than the player's character whenever the
// cast has one to offer.
std::vector<ClubMember> pickOpponents(const std::optional<ClubMember>& avatar,
                                      const std::set<std::string>& drawnLast,
                                      RandomSource& source = systemRandomSource());
