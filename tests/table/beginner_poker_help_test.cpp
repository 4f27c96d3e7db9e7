/*
 * Plays short three-seat hands through the betting rules, swaps in chosen cards, and checks the
 * advice, highlights and labels that BeginnerPokerHelp gives. Seat 1 posts the small blind and
 * seat 2 the big blind, so seat 0 acts first before the flop and seat 1 first after it. The
 * betting actions therefore decide both the amounts and which seat is advised, and changing one
 * shifts the expected numbers.
 */
#include "beginner_poker_help.h"
#include "club_text.h"
#include "poker_hand_fixtures.h"

#include <gtest/gtest.h>

namespace {

constexpr PokerSuit clubs = PokerSuit::clubs;
constexpr PokerSuit diamonds = PokerSuit::diamonds;
constexpr PokerSuit hearts = PokerSuit::hearts;
constexpr PokerSuit spades = PokerSuit::spades;

// Dealer 0 with blinds 10/20; the cards of the explained seat and the board are set afterwards, since the
// advice reads only them and the betting.
PokerHand played(const std::vector<std::int64_t>& stacks, const std::vector<PokerAction>& actions) {
    PokerHand hand = PokerHand::init(seatNames(stacks.size()), stacks, 0, 10, 20, stackedDeck({}));
    for (const PokerAction& action : actions) {
        // ASSERT_TRUE cannot be used in a function that returns a value, so a refused action marks
        // the test failed but the remaining actions still run.
        EXPECT_TRUE(hand.apply(action));
    }
    return hand;
}

// The cards go to the seat whose turn it is, so the hand must still have an actor. Nothing checks
// that the board's size fits the street the betting has reached.
PokerHand withCards(PokerHand hand, const std::vector<PokerCard>& hole, const std::vector<PokerCard>& board) {
    hand.seats[static_cast<std::size_t>(*hand.actor)].holeCards = hole;
    hand.board = board;
    return hand;
}

const PokerAction call = PokerAction::call();
const PokerAction check = PokerAction::check();

struct AdviceCase {
    const char* name;
    PokerHand hand;
    std::optional<PokerAction> action;
    QString title;
};

QString raiseTitle(std::int64_t target) {
    return clubText(QStringLiteral("Рассмотрите ставку до %1"), {QString::number(target)});
}

// The amount is what the seat must add, such as 390 for a stack of 400 with 10 already posted.
QString callTitle(std::int64_t amount) {
    return clubText(QStringLiteral("Рассмотрите колл %1"), {QString::number(amount)});
}

TEST(BeginnerPokerHelp, AdviceFollowsStrengthPotOddsAndTheBoard) {
    const std::vector<PokerCard> jacks{card(11, clubs), card(11, hearts)};
    const std::vector<PokerCard> tens{card(10, clubs), card(10, hearts)};
    const std::vector<PokerCard> flop{card(11, diamonds), card(4, spades), card(4, clubs)};
    // All five board cards are hearts, so with the 3 of clubs and 8 of diamonds the best hand is
    // the board itself, which the opponents share.
    const std::vector<PokerCard> heartFlush{card(2, hearts), card(5, hearts), card(7, hearts),
                                            card(9, hearts), card(13, hearts)};
    const std::vector<PokerCard> nothing{card(3, clubs), card(8, diamonds)};
    const std::vector<std::int64_t> deep{1000, 1000, 1000};
    // Two calls and the big blind's check end the first round; three checks each pass the flop and
    // the turn, leaving seat 1 to act on the river.
    const std::vector<PokerAction> toTheRiver{call, call, check, check, check, check, check, check, check};
    // Three bets of 200 make a pot of 600, so a later bet of 60 is cheap to call.
    const std::vector<PokerAction> bigPreflop{PokerAction::raiseTo(200), call, call};

    // In the row with the 120 stack, seat 2 has paid 20 before the flop, so the wanted raise to
    // 110 is cut to the 100 left. In the last row 390 more would go into 1030, and 390 / 1420 is
    // about 0.27: worse than the quarter at which tens call, yet aces still call.
    const AdviceCase cases[] = {
        // Call 20 with nothing in, raising allowed from 40: 0 + 20 + 2 x 20.
        {"jacks before the flop raise", withCards(played({500, 500, 500}, {}), jacks, {}),
         PokerAction::raiseTo(60), raiseTitle(60)},
        // Pot 30 and a call of 20: 20 / 50 = 0.4.
        {"tens on poor odds fold", withCards(played({500, 500, 500}, {}), tens, {}), PokerAction::fold(),
         clubText(QStringLiteral("Рассмотрите пас"))},
        // The small blind completes 10 into 30: exactly 0.25 calls.
        {"tens at exactly a quarter call",
         withCards(played({500, 500, 500}, {PokerAction::fold()}), tens, {}), call, callTitle(10)},
        // Pot 100 after a bet of 40 on the flop: 40 + max(20, 140 / 2).
        {"two pair on the flop raise",
         withCards(played(deep, {call, call, check, PokerAction::raiseTo(40)}),
                   {card(11, clubs), card(4, hearts)}, flop),
         PokerAction::raiseTo(110), raiseTitle(110)},
        {"a raise target above the stack is cut to it",
         withCards(played({1000, 1000, 120}, {call, call, check, PokerAction::raiseTo(40)}),
                   {card(11, clubs), card(4, hearts)}, flop),
         PokerAction::raiseTo(100), raiseTitle(100)},
        {"nothing to call checks", withCards(played(deep, {call, call}), nothing, {}), check,
         clubText(QStringLiteral("Чек"))},
        {"a flush on the board checks", withCards(played(deep, toTheRiver), nothing, heartFlush), check,
         clubText(QStringLiteral("Чек"))},
        {"a flush on the board folds to a bet",
         withCards(played(deep,
                          [&] {
                              auto actions = toTheRiver;
                              // Seat 1 bets, which moves the turn to seat 2 with 40 to call and
                              // the same shared flush.
                              actions.push_back(PokerAction::raiseTo(40));
                              return actions;
                          }()),
                   nothing, heartFlush),
         PokerAction::fold(), clubText(QStringLiteral("Рассмотрите пас"))},
        // Pot 660 and a bet of 60: 60 / 720 is about 0.08.
        {"high card folds even on good odds",
         withCards(played(deep,
                          [&] {
                              auto actions = bigPreflop;
                              actions.push_back(PokerAction::raiseTo(60));
                              return actions;
                          }()),
                   {card(3, clubs), card(8, diamonds)},
                   {card(13, spades), card(6, clubs), card(2, diamonds)}),
         PokerAction::fold(), clubText(QStringLiteral("Рассмотрите пас"))},
        {"a pair calls on good odds",
         withCards(played(deep,
                          [&] {
                              auto actions = bigPreflop;
                              // The bet and the odds match the high card row, so the king paired
                              // with the board is what turns the fold into a call.
                              actions.push_back(PokerAction::raiseTo(60));
                              return actions;
                          }()),
                   {card(13, clubs), card(8, diamonds)},
                   {card(13, spades), card(6, clubs), card(2, diamonds)}),
         call, callTitle(60)},
        // Facing an all-in larger than the stack there is no raise: aces call whatever the odds.
        {"strong without a raise calls",
         withCards(played({1000, 400, 1000}, {PokerAction::allIn()}), {card(14, clubs), card(14, hearts)},
                   {}),
         call, callTitle(390)},
    };
    for (const AdviceCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Guards the dereference below; a hand without an actor ends the whole test here, and
        // later rows do not run.
        ASSERT_TRUE(row.hand.actor);
        const BeginnerAdvice advice = BeginnerPokerHelp::advice(row.hand, *row.hand.actor);
        EXPECT_EQ(advice.action, row.action);
        EXPECT_EQ(advice.title, row.title);
        EXPECT_FALSE(advice.detail.isEmpty());
    }
}

TEST(BeginnerPokerHelp, SeatsThatMayNotActAreToldToWait) {
    const PokerHand running = played({500, 500, 500}, {});
    const PokerHand complete = played({500, 500, 500}, {PokerAction::fold(), PokerAction::fold()});
    const QString wait = clubText(QStringLiteral("Ожидайте своего хода"));
    // Seat 1 waits while seat 0 acts, seat 7 does not exist, and seat 2 has already won because
    // both others folded.
    for (const auto& [hand, seat] : {std::pair{running, std::int64_t{1}}, std::pair{running, std::int64_t{7}},
                                     std::pair{complete, std::int64_t{2}}}) {
        const BeginnerAdvice advice = BeginnerPokerHelp::advice(hand, seat);
        EXPECT_EQ(advice.title, wait);
        EXPECT_FALSE(advice.action);
    }
}

TEST(BeginnerPokerHelp, TheCallDetailNamesTheShareAsAPercentage) {
    const PokerHand hand =
        withCards(played({500, 500, 500}, {PokerAction::fold()}), {card(10, clubs), card(10, hearts)}, {});
    // Seat 1 owes 10 into a pot of 30, and 10 / 40 is 25 percent. Only the digits are checked, so
    // the wording can change.
    const BeginnerAdvice advice = BeginnerPokerHelp::advice(hand, 1);
    EXPECT_TRUE(advice.detail.contains(QStringLiteral("25"))) << advice.detail.toStdString();
    EXPECT_TRUE(advice.detail.contains(QStringLiteral("10"))) << advice.detail.toStdString();
}

TEST(BeginnerPokerHelp, HighlightsTheMadeHandOrThePocketPair) {
    PokerHand preflop = played({500, 500, 500}, {});
    preflop.seats[0].holeCards = {card(9, clubs), card(9, hearts)};
    preflop.seats[1].holeCards = {card(14, clubs), card(13, hearts)};
    EXPECT_EQ(BeginnerPokerHelp::highlightedCards(preflop, 0),
              (std::unordered_set<PokerCard>{card(9, clubs), card(9, hearts)}));
    EXPECT_TRUE(BeginnerPokerHelp::highlightedCards(preflop, 1).empty());
    // Seats -1 and 3 lie just outside the range 0 to 2 and must give an empty set, not an
    // out-of-range read.
    EXPECT_TRUE(BeginnerPokerHelp::highlightedCards(preflop, -1).empty());
    EXPECT_TRUE(BeginnerPokerHelp::highlightedCards(preflop, 3).empty());

    PokerHand flop = preflop;
    flop.board = {card(9, diamonds), card(2, spades), card(5, clubs)};
    // Three nines with the 2 and the 5 as side cards use all five cards, so kickers count as
    // highlighted too.
    EXPECT_EQ(BeginnerPokerHelp::highlightedCards(flop, 0).size(), 5u);
    flop.board = {card(7, diamonds), card(2, spades), card(5, clubs)};
    EXPECT_TRUE(BeginnerPokerHelp::highlightedCards(flop, 1).empty()) << "high card";
    // The nines would still make a pair here, so the empty result comes from the fold alone.
    flop.seats[0].folded = true;
    EXPECT_TRUE(BeginnerPokerHelp::highlightedCards(flop, 0).empty()) << "folded";

    const PokerHand foldedOut = played({500, 500, 500}, {PokerAction::fold(), PokerAction::fold()});
    EXPECT_TRUE(BeginnerPokerHelp::highlightedCards(foldedOut, 2).empty()) << "won without a showdown";
}

TEST(BeginnerPokerHelp, LabelsNameTheHandAndTheRoyalFlushApart) {
    PokerHand hand = played({500, 500, 500}, {});
    hand.seats[0].holeCards = {card(9, clubs), card(9, hearts)};
    hand.seats[1].holeCards = {card(14, clubs), card(13, hearts)};
    EXPECT_EQ(BeginnerPokerHelp::handLabel(hand, 0), clubText(QStringLiteral("Карманная пара")));
    EXPECT_EQ(BeginnerPokerHelp::handLabel(hand, 1), clubText(QStringLiteral("Префлоп")));

    const PokerRank royal{PokerRank::Category::straightFlush, {14}};
    // In the straight from ace to five the ace counts low, so the rank value is 5 and the hand
    // keeps the plain category title.
    const PokerRank wheel{PokerRank::Category::straightFlush, {5}};
    EXPECT_EQ(BeginnerPokerHelp::displayName(royal), clubText(QStringLiteral("Роял-флеш")));
    const std::string_view straightFlush = title(PokerRank::Category::straightFlush);
    EXPECT_EQ(
        BeginnerPokerHelp::displayName(wheel),
        clubText(QString::fromUtf8(straightFlush.data(), static_cast<qsizetype>(straightFlush.size()))));
}

} // namespace
