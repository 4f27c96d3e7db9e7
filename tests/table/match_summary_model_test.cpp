/*
 * Checks the summary shown for a match: the header with result, winner and stack movement, and the
 * browser that steps through the reviewed hands. Both are computed from a list of hand reviews in
 * playing order, and the header also takes an optional tournament result and the starting stack.
 * The helpers build reviews in which just the number and the final stacks vary, with seat 0 as the
 * player. Layout thresholds are checked on their own at the end.
 */
#include "club_symbol.h"
#include "club_text.h"
#include "match_summary_model.h"
#include "table_view_model_fixtures.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Each stack becomes the seat of the same index. There are five names, so stacks must not hold
// more than five values.
PokerHandReview reviewWithStacks(std::int64_t number, const std::vector<std::int64_t>& stacks) {
    std::vector<PokerSeat> seats;
    const char* names[] = {"Вы", "Мира", "Вера", "Георгий", "Тая"};
    for (std::size_t index = 0; index < stacks.size(); ++index) {
        seats.push_back(viewSeat(static_cast<int>(index), names[index], stacks[index]));
    }
    return PokerHandReview(number, completedHand(seats, {}, false), 500);
}

PokerTournamentResult::Standing standing(std::string id, std::string name, bool computer,
                                         std::int64_t place) {
    PokerTournamentResult::Standing result;
    result.id = std::move(id);
    result.name = std::move(name);
    result.isComputer = computer;
    result.place = place;
    return result;
}

} // namespace

TEST(MatchSummaryModelTest, WonOrLostWithTheStackMovement) {
    // The player has 2500 and the others nothing, so the match is won; the movement is 2500 - 500
    // = 2000.
    const auto won = MatchSummaryModel::header({reviewWithStacks(7, {2500, 0, 0})}, std::nullopt, 500);
    ASSERT_TRUE(won);
    EXPECT_TRUE(won->won);
    EXPECT_EQ(won->title, "Партия выиграна");
    EXPECT_EQ(won->icon, "trophy.fill");
    EXPECT_EQ(won->winnerLine, "Победитель · Вы");
    EXPECT_EQ(won->placeLine, std::nullopt);
    EXPECT_EQ(won->stackLine, "Стек · 500 → " + groupedInteger(2500));
    EXPECT_EQ(won->resultLine, "За партию · " + signedInteger(2000));
    EXPECT_EQ(won->handsLine, "Сыграно раздач · 1");

    // The last review decides: the stack went from the starting 500 to 0, giving -500, although
    // the first hand ended level. The hand count is the number of reviews, not the last hand's
    // number, as the won match shows with number 7 and a count of 1.
    const auto lost = MatchSummaryModel::header(
        {reviewWithStacks(1, {500, 0}), reviewWithStacks(2, {0, 1000})}, std::nullopt, 500);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->title, "Партия проиграна");
    EXPECT_EQ(lost->icon, "flag.checkered");
    // An icon name is a plain string, so a misspelt one would otherwise go unnoticed until the
    // symbol is drawn.
    for (const QString& icon : {won->icon, lost->icon}) {
        EXPECT_TRUE(ClubSymbol::names().contains(icon)) << icon.toStdString() << " is drawn";
    }
    EXPECT_EQ(lost->resultLine, "За партию · " + signedInteger(-500));
    EXPECT_EQ(lost->handsLine, "Сыграно раздач · 2");
    // An unchanged stack has no sign.
    EXPECT_EQ(MatchSummaryModel::header({reviewWithStacks(1, {500, 0})}, std::nullopt, 500)->resultLine,
              "За партию · 0");
}

TEST(MatchSummaryModelTest, WinnerLineFromTournamentSurvivorOrLeaders) {
    // Seats 1 and 2 share the top stack of 700, so both are named in seat order. The list is
    // joined by QLocale, which keeps the expected text right in whatever locale the test runs.
    const auto tied = MatchSummaryModel::header({reviewWithStacks(3, {0, 700, 700, 100})}, std::nullopt, 500);
    EXPECT_EQ(tied->winnerLine, "Лидеры стола · " + QLocale().createSeparatedList({"Мира", "Вера"}));
    const auto leader =
        MatchSummaryModel::header({reviewWithStacks(3, {0, 900, 700, 100})}, std::nullopt, 500);
    EXPECT_EQ(leader->winnerLine, "Лидер стола · Мира");
    // With every stack at 0 nobody leads, so there is no line rather than a tie of all seats.
    EXPECT_EQ(MatchSummaryModel::header({reviewWithStacks(3, {0, 0})}, std::nullopt, 500)->winnerLine,
              std::nullopt);

    PokerTournamentResult result;
    result.standings = {standing("bot:mira", "Мира", true, 1), standing("local", "Вы", false, 3)};
    // The stacks are tied at 700, which would give two leaders without a tournament; the result's
    // standings take precedence over them.
    const auto tournament = MatchSummaryModel::header({reviewWithStacks(9, {0, 700, 700})}, result, 500);
    EXPECT_TRUE(tournament->winnerLine->startsWith("Победитель турнира · "));
    EXPECT_EQ(tournament->placeLine, "Ваше место · 3");
    // Without a standing for the player there is no place to report, and the line is left out.
    result.standings = {standing("bot:mira", "Мира", true, 1)};
    EXPECT_EQ(MatchSummaryModel::header({reviewWithStacks(9, {0, 700})}, result, 500)->placeLine,
              std::nullopt);
}

TEST(MatchSummaryModelTest, NothingToShowWithoutReviews) {
    EXPECT_EQ(MatchSummaryModel::header({}, std::nullopt, 500), std::nullopt);
    EXPECT_TRUE(MatchSummaryModel::browser({}, std::nullopt).entries.empty());
}

TEST(MatchSummaryModelTest, BrowserDefaultsToTheLastHandAndStopsAtTheEnds) {
    const std::vector<PokerHandReview> hands{reviewWithStacks(1, {500, 500}), reviewWithStacks(2, {400, 600}),
                                             reviewWithStacks(3, {0, 1000})};
    // With no hand chosen the last one is selected, and it has no next hand. The entries run from
    // newest to oldest, the reverse of the list passed in.
    const auto last = MatchSummaryModel::browser(hands, std::nullopt);
    EXPECT_EQ(last.label, "Раздача 3");
    EXPECT_EQ(last.previousHand, 2);
    EXPECT_EQ(last.nextHand, std::nullopt);
    ASSERT_EQ(last.entries.size(), 3u);
    EXPECT_EQ(last.entries.front().first, 3);
    EXPECT_EQ(last.entries.back().second, "Раздача 1");
    // The choice is a hand number, not an index: 1 selects the first review.
    const auto first = MatchSummaryModel::browser(hands, 1);
    EXPECT_EQ(first.previousHand, std::nullopt);
    EXPECT_EQ(first.nextHand, 2);
    // A number that names no review shows the last one.
    EXPECT_EQ(MatchSummaryModel::selectedIndex(hands, 42), 2u);
    const auto single = MatchSummaryModel::browser({reviewWithStacks(1, {500, 500})}, std::nullopt);
    EXPECT_FALSE(single.previousHand || single.nextHand);
    EXPECT_EQ(single.entries.size(), 1u);
}

TEST(MatchSummaryModelTest, LayoutSwitchesAt550) {
    EXPECT_FALSE(MatchSummaryModel::wide(549));
    EXPECT_TRUE(MatchSummaryModel::wide(550));
    // 192 is 0.32 of 600. The same share of 1400 would be 448, so the column is held at 290.
    EXPECT_DOUBLE_EQ(MatchSummaryModel::headerColumnWidth(600), 192);
    EXPECT_DOUBLE_EQ(MatchSummaryModel::headerColumnWidth(1400), 290);
}
