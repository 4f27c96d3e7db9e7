/*
 * Pins down the fixed roster of club members: its order, texts, derived traits, identity and
 * lookup, and the shuffle that deals it out. Positions and ids are written out by hand, so adding,
 * moving or renaming a character means updating several tests together. Traits such as sex and
 * figure scale are looked up from the id, and ids outside the roster get defaults. The shuffle
 * runs on a ScriptedRandomSource, which makes its result and its number of draws exact.
 */
#include "club_member.h"
#include "scripted_random_source.h"

#include <gtest/gtest.h>
#include <set>
#include <unordered_set>

TEST(ClubMember, RosterOrderAndMascots) {
    const auto& roster = ClubMember::roster();
    const std::vector<std::string> ids{
        "mira",   "georgiy", "sofia", "buran",    "timur",    "nika",   "daniel",  "alina", "roman", "leila",
        "mark",   "arsen",   "vera",  "ilya",     "nadezhda", "tamara", "oskar",   "yuna",  "samir", "kira",
        "viktor", "iney",    "taya",  "ded-sneg", "viola",    "henrik", "celeste", "sever"};
    // Stops the test on a size mismatch, because the loop below indexes ids by roster position.
    ASSERT_EQ(roster.size(), ids.size());
    std::set<std::size_t> mascots;
    for (std::size_t position = 0; position < roster.size(); ++position) {
        EXPECT_EQ(roster[position].id, ids[position]) << position;
        if (roster[position].korvane) {
            mascots.insert(position);
        }
    }
    // These are buran, iney, taya, ded-sneg and sever, counting from 0.
    EXPECT_EQ(mascots, (std::set<std::size_t>{3, 21, 22, 23, 27}));
    // Comparing addresses shows that repeated calls hand out one and the same roster, not a fresh
    // copy.
    EXPECT_EQ(&ClubMember::roster(), &roster);
}

TEST(ClubMember, NamesDescriptionsAndMonograms) {
    struct Case {
        std::size_t position;
        const char* name;
        const char* description;
        const char* monogram;
    };
    const Case cases[] = {
        {0, "Мира", "Галеристка · тонкая оправа", "М"},
        {3, "Буран", "Корвейн · бархатный смокинг", "Б"},
        {17, "Юна", "Режиссёр · светлая кашемировая толстовка", "Ю"},
        {23, "Дед Снег", "Корвейн · белая шерсть и шёлковый шарф", "Д"},
        {25, "Хенрик", "Путешественник · синий бархатный пиджак", "Х"},
        {26, "Селеста", "Владелица галереи · жемчуг и золотистый костюм", "С"},
        {27, "Север", "Корвейн · тёмная шерсть и зелёный смокинг", "С"},
    };
    const auto& roster = ClubMember::roster();
    for (const Case& expected : cases) {
        const ClubMember& member = roster[expected.position];
        EXPECT_EQ(member.nameResource, expected.name) << expected.position;
        EXPECT_EQ(member.descriptionResource, expected.description) << expected.position;
        EXPECT_EQ(member.fallbackMonogram, expected.monogram) << expected.position;
    }
    for (const ClubMember& member : roster) {
        // Separator: space, U+00B7 MIDDLE DOT, space; and the monogram is the name's first letter.
        EXPECT_NE(member.descriptionResource.find(" \xC2\xB7 "), std::string::npos) << member.id;
        // Sizes are in bytes, and a Cyrillic letter takes two in UTF-8, so the prefix is cut to
        // the monogram's own length rather than to one char.
        EXPECT_EQ(member.nameResource.substr(0, member.fallbackMonogram.size()), member.fallbackMonogram)
            << member.id;
    }
    // Four characters share this monogram, so it cannot serve to tell members apart.
    std::set<std::string> sharingS;
    for (const ClubMember& member : roster) {
        if (member.fallbackMonogram == "С") {
            sharingS.insert(member.id);
        }
    }
    EXPECT_EQ(sharingS, (std::set<std::string>{"sofia", "samir", "celeste", "sever"}));
}

// The other 15 of the 28 are male, among them four of the five mascots.
TEST(ClubMember, ThirteenFemaleCharactersWithOneMascot) {
    std::set<std::string> female;
    for (const ClubMember& member : ClubMember::roster()) {
        if (!member.isMale()) {
            female.insert(member.id);
            if (member.korvane) {
                EXPECT_EQ(member.id, "taya");
            }
        }
    }
    EXPECT_EQ(female, (std::set<std::string>{"mira", "sofia", "nika", "alina", "leila", "vera", "nadezhda",
                                             "tamara", "yuna", "kira", "taya", "viola", "celeste"}));
}

TEST(ClubMember, HallFigureScalesIncludingIdsOutsideTheRoster) {
    // The last three ids are not in the roster: an unknown id, an empty one and one in the wrong
    // case all fall back to 0.89, as ids are matched case-sensitively. Being a mascot does not
    // settle the scale: taya has 0.83 where buran has 1.0.
    const std::pair<const char*, double> cases[] = {
        {"mira", 0.81},    {"kira", 0.81},   {"sofia", 0.83},    {"taya", 0.83},    {"celeste", 0.83},
        {"georgiy", 0.91}, {"henrik", 0.91}, {"buran", 1.0},     {"ded-sneg", 1.0}, {"sever", 1.0},
        {"roman", 0.89},   {"viktor", 0.89}, {"stranger", 0.89}, {"", 0.89},        {"Mira", 0.89},
    };
    for (const auto& [id, scale] : cases) {
        EXPECT_EQ(ClubMember::hallFigureScale(id), scale) << id;
    }
    EXPECT_TRUE(ClubMember::isMale("stranger"));
    // The member form agrees with the static one even for a member built by hand that the roster
    // does not hold.
    EXPECT_TRUE((ClubMember{"stranger", "", "", "", false}).isMale());
    EXPECT_EQ((ClubMember{"stranger", "", "", "", false}).hallFigureScale(), 0.89);

    // Collecting the scales of the whole roster catches a character with a sixth value that the
    // table above does not list.
    std::set<double> scales;
    for (const ClubMember& member : ClubMember::roster()) {
        scales.insert(member.hallFigureScale());
    }
    EXPECT_EQ(scales, (std::set<double>{0.81, 0.83, 0.89, 0.91, 1.0}));
}

TEST(ClubMember, IdentityIsTheIdAlone) {
    // The second member shares only the id with the first, and the third shares everything but the
    // id, so equality based on any other field would fail one of the two checks.
    const ClubMember first{"mira", "Мира", "one", "М", false};
    const ClubMember renamed{"mira", "Другая", "two", "Д", true};
    const ClubMember namesake{"vera", "Мира", "one", "М", false};
    EXPECT_EQ(first, renamed);
    // Equal members must hash alike, or unordered containers could hold the same character twice.
    EXPECT_EQ(std::hash<ClubMember>{}(first), std::hash<ClubMember>{}(renamed));
    EXPECT_EQ(std::hash<ClubMember>{}(first), std::hash<std::string>{}("mira"));
    EXPECT_NE(first, namesake);

    const auto& roster = ClubMember::roster();
    // The set drops members it finds equal, so keeping all 28 proves that no id occurs twice.
    const std::unordered_set<ClubMember> distinct(roster.begin(), roster.end());
    EXPECT_EQ(distinct.size(), 28u);
}

TEST(ClubMember, LookUpById) {
    EXPECT_EQ(ClubMember::withID("ded-sneg")->nameResource, "Дед Снег");
    // The id must match in full: a prefix is not stripped and case is not folded.
    EXPECT_FALSE(ClubMember::withID("bot:mira").has_value());
    EXPECT_FALSE(ClubMember::withID("").has_value());
    EXPECT_FALSE(ClubMember::withID("MIRA").has_value());
}

TEST(ClubMember, ShuffleDrawsOncePerPositionButTheLast) {
    std::vector<ClubMember> members = ClubMember::roster();
    ScriptedRandomSource source;
    // Each scripted entry is a result and the bound it is drawn below. Result 27 below 28 swaps
    // positions 0 and 27, which puts sever first and mira last.
    source.scriptBelow(27, 28); // the first position takes the last character
    // Bounds 27 down to 2 give 26 more draws, 27 in all. A result of 0 leaves the position as it
    // is, so georgiy stays second.
    for (std::int64_t count = 27; count > 1; --count) {
        source.scriptBelow(0, count);
    }
    shuffleClubMembers(members, source);
    EXPECT_EQ(source.draws(), 27u);
    EXPECT_EQ(members.front().id, "sever");
    EXPECT_EQ(members.back().id, "mira");
    EXPECT_EQ(members[1].id, "georgiy");

    std::vector<ClubMember> single{ClubMember::roster().front()};
    // Nothing is scripted here, as a list of one has no choice to make and must not use up a
    // random number.
    ScriptedRandomSource untouched;
    shuffleClubMembers(single, untouched);
    EXPECT_EQ(untouched.draws(), 0u);
}
