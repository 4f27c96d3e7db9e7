/*
 * Checks the two ways of filling the four seats opposite the player. The tournament lobby choice
 * is fixed by the table number: it takes four neighbours from the rotated cast. The other choice
 * is random and takes a set of ids to avoid; it prefers characters outside that set, never seats
 * the avatar, and with an avatar also mixes the sexes. Since the random picks vary, those tests
 * repeat many draws from a seeded source and check rules that must hold for each one.
 */
#include "poker_hand_fixtures.h"
#include "poker_tournament_lobby.h"
#include "table_opponent_choice.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// Keeps the order of the members, so callers can check single seats; they turn the result into a
// set where the order is random.
std::vector<std::string> idsOf(const std::vector<ClubMember>& members) {
    std::vector<std::string> ids;
    for (const ClubMember& member : members) {
        ids.push_back(member.id);
    }
    return ids;
}

// Returns one sex in roster order, without the given id, which is how the avatar is kept out of
// the candidates.
std::vector<std::string> rosterIDs(bool male, const std::string& without) {
    std::vector<std::string> ids;
    for (const ClubMember& member : ClubMember::roster()) {
        if (member.isMale() == male && member.id != without) {
            ids.push_back(member.id);
        }
    }
    return ids;
}

// pickOpponents() is told whom to avoid, not whom to prefer. Excluding the whole roster except the
// kept ids makes exactly those the fresh ones.
std::set<std::string> allBut(const std::vector<std::string>& kept) {
    std::set<std::string> excluded;
    for (const ClubMember& member : ClubMember::roster()) {
        if (std::find(kept.begin(), kept.end(), member.id) == kept.end()) {
            excluded.insert(member.id);
        }
    }
    return excluded;
}

TEST(PokerTournamentLobby, RotatesTheCastByTheTableNumber) {
    const auto& roster = ClubMember::roster();
    // The expected positions are worked out from this size: 100 mod 28 = 16, so the window covers
    // 16 to 19. A change in the cast moves them all.
    ASSERT_EQ(roster.size(), 28u);
    const PokerOnlineTable table = *PokerOnlineTable::withNumber(100);

    const std::vector<std::string> withoutAvatar =
        idsOf(PokerTournamentLobby::botOpponents(std::nullopt, table));
    EXPECT_EQ(withoutAvatar,
              (std::vector<std::string>{roster[16].id, roster[17].id, roster[18].id, roster[19].id}));

    // With the first character as the avatar the 27 others rotate by 100 mod 27 = 19: roster positions 20 on.
    const std::vector<std::string> withAvatar =
        idsOf(PokerTournamentLobby::botOpponents(roster[0].id, table));
    EXPECT_EQ(withAvatar,
              (std::vector<std::string>{roster[20].id, roster[21].id, roster[22].id, roster[23].id}));

    // An id outside the cast removes nothing.
    EXPECT_EQ(idsOf(PokerTournamentLobby::botOpponents(std::string("nobody"), table)), withoutAvatar);
}

TEST(PokerTournamentLobby, TheWindowWrapsAroundTheEndOfTheCast) {
    const auto& roster = ClubMember::roster();
    PokerOnlineTable table;
    // 26 mod 28 leaves 26, so the four seats take positions 26 and 27 and go on at 0 and 1.
    table.number = 26;
    EXPECT_EQ(idsOf(PokerTournamentLobby::botOpponents(std::nullopt, table)),
              (std::vector<std::string>{roster[26].id, roster[27].id, roster[0].id, roster[1].id}));
}

struct ChoiceCase {
    const char* name;
    std::optional<std::string> avatar;
    std::set<std::string> drawnLast;
};

TEST(TableOpponentChoice, FourDistinctCharactersFreshOnesFirstNeverTheAvatar) {
    const auto& roster = ClubMember::roster();
    const std::set<std::string> lastTable{roster[1].id, roster[2].id, roster[3].id, roster[4].id};
    const ChoiceCase cases[] = {
        {"no avatar, nothing to avoid", std::nullopt, {}},
        {"no avatar, last table avoided", std::nullopt, lastTable},
        {"avatar, last table avoided", roster[0].id, lastTable},
        {"avatar's own id in the set", roster[0].id, {roster[0].id}},
        {"ids outside the cast", roster[5].id, {"nobody", "nemo"}},
    };
    // One source serves all the rows and keeps its state between them, so adding or moving a row
    // can change the draws of later rows.
    SeededRandomSource source(7);
    for (const ChoiceCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::optional<ClubMember> avatar = row.avatar ? ClubMember::withID(*row.avatar) : std::nullopt;
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<std::string> ids = idsOf(pickOpponents(avatar, row.drawnLast, source));
            ASSERT_EQ(ids.size(), 4u);
            // A set drops duplicates, so a size of four proves that the characters differ.
            EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 4u);
            for (const std::string& id : ids) {
                EXPECT_TRUE(ClubMember::withID(id));
                // This strict check suits these rows because plenty of fresh characters remain:
                // avoiding four and the avatar still leaves 23 of 28. With fewer than four, stale
                // ones would be seated too.
                EXPECT_FALSE(row.drawnLast.contains(id)) << id;
                if (avatar) {
                    EXPECT_NE(id, avatar->id);
                }
            }
        }
    }
}

TEST(TableOpponentChoice, StaleCharactersFillTheSeatsOnlyWhenTooFewFreshOnesRemain) {
    const auto& roster = ClubMember::roster();
    const std::vector<std::string> fresh{roster[0].id, roster[1].id};
    SeededRandomSource source(11);
    for (int draw = 0; draw < 100; ++draw) {
        const std::vector<std::string> ids = idsOf(pickOpponents(std::nullopt, allBut(fresh), source));
        ASSERT_EQ(ids.size(), 4u);
        // Both fresh characters must hold the first two seats, in either order. Seats 2 and 3 are
        // then filled from the 26 stale ones.
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.begin() + 2),
                  std::set<std::string>(fresh.begin(), fresh.end()));
    }
}

TEST(TableOpponentChoice, FourOfTheAvatarsSexMakeRoomForOneOfTheOtherInTheLastSeat) {
    const ClubMember avatar = *ClubMember::withID("georgiy");
    ASSERT_TRUE(avatar.isMale());
    const std::vector<std::string> men = rosterIDs(true, avatar.id);
    const std::vector<std::string> women = rosterIDs(false, avatar.id);
    // The iterator range below takes four men and would run past the end of a shorter list.
    ASSERT_GE(men.size(), 4u);
    SeededRandomSource source(3);

    // Only four men are fresh: they are drawn, and the last seat goes to a stale woman.
    const std::vector<std::string> fourMen(men.begin(), men.begin() + 4);
    for (int draw = 0; draw < 100; ++draw) {
        const std::vector<std::string> ids = idsOf(pickOpponents(avatar, allBut(fourMen), source));
        ASSERT_EQ(ids.size(), 4u);
        for (int seat = 0; seat < 3; ++seat) {
            EXPECT_NE(std::find(fourMen.begin(), fourMen.end(), ids[static_cast<std::size_t>(seat)]),
                      fourMen.end());
        }
        // Only the sex is checked, as any of the stale women may be drawn.
        EXPECT_FALSE(ClubMember::isMale(ids[3])) << ids[3];
    }

    // Four fresh men and one fresh woman: the woman always sits, and every seat is fresh.
    std::vector<std::string> fiveFresh = fourMen;
    fiveFresh.push_back(women.front());
    for (int draw = 0; draw < 100; ++draw) {
        const std::vector<std::string> ids = idsOf(pickOpponents(avatar, allBut(fiveFresh), source));
        // She is searched for in all the seats, because the draw can place her in any of them. If
        // the four men come up first, the last one has to give way to her and not to a stale
        // woman, or the freshness check below fails.
        EXPECT_NE(std::find(ids.begin(), ids.end(), women.front()), ids.end());
        for (const std::string& id : ids) {
            EXPECT_NE(std::find(fiveFresh.begin(), fiveFresh.end(), id), fiveFresh.end());
        }
    }
}

TEST(TableOpponentChoice, WithoutAnAvatarNoSexRuleApplies) {
    const std::vector<std::string> men = rosterIDs(true, "");
    const std::vector<std::string> fourMen(men.begin(), men.begin() + 4);
    SeededRandomSource source(5);
    for (int draw = 0; draw < 50; ++draw) {
        const std::vector<std::string> ids = idsOf(pickOpponents(std::nullopt, allBut(fourMen), source));
        // The same all-male set that forces a swap for an avatar is seated whole here. Sets are
        // compared because the seat order is random.
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()),
                  std::set<std::string>(fourMen.begin(), fourMen.end()));
    }
}

} // namespace
