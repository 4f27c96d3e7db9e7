#include "table_opponent_choice.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t opponentCount = 4;

} // namespace

std::vector<ClubMember> pickOpponents(const std::optional<ClubMember>& avatar,
                                      const std::set<std::string>& drawnLast, RandomSource& source) {
    std::vector<ClubMember> fresh;
    std::vector<ClubMember> stale;
    for (const ClubMember& member : ClubMember::roster()) {
        if (avatar && member.id == avatar->id) {
            continue;
        }
        (drawnLast.contains(member.id) ? stale : fresh).push_back(member);
    }
    shuffleClubMembers(fresh, source);
    shuffleClubMembers(stale, source);
    std::vector<ClubMember> joined = std::move(fresh);
    joined.insert(joined.end(), stale.begin(), stale.end());

    const std::size_t chosenCount = std::min(opponentCount, joined.size());
    std::vector<ClubMember> chosen(joined.begin(), joined.begin() + static_cast<std::ptrdiff_t>(chosenCount));
    if (!avatar || chosen.empty()) {
        return chosen;
    }
    const bool male = avatar->isMale();
    const auto otherSex = [male](const ClubMember& member) { return member.isMale() != male; };
    if (std::any_of(chosen.begin(), chosen.end(), otherSex) || joined.size() <= opponentCount) {
        return chosen;
    }
    const auto substitute =
        std::find_if(joined.begin() + static_cast<std::ptrdiff_t>(opponentCount), joined.end(), otherSex);
    if (substitute != joined.end()) {
        chosen.back() = *substitute;
    }
    return chosen;
}
