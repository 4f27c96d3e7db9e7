/*
 * Plays 600 random hands to the end and checks after each move that chips, cards and validity
 * still hold. randomTable picks stacks and blinds, legalMoves and illegalMoves turn the current
 * options into moves to try, and expectInvariants is run on each new state. The illegal moves are
 * tried on copies, so the real hand advances only by a move from the bot or from the legal list.
 * Both generators have fixed seeds, so a failing round comes back on the next run.
 */
#include "poker_hand.h"
#include "poker_hand_fixtures.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

std::int64_t chipsOnTable(const PokerHand& hand) {
    std::int64_t total = 0;
    for (const PokerSeat& seat : hand.seats) {
        total += seat.stack;
        // A complete hand has its winnings and returned bets back in the stacks while the
        // contributions stay recorded, so adding them again would count those chips twice.
        if (hand.street != PokerStreet::complete) {
            total += seat.contribution;
        }
    }
    return total;
}

std::size_t cardsAccountedFor(const PokerHand& hand) {
    // Burned cards are not stored, so they are worked out from the board, one per street dealt: 3
    // board cards mean 1 burn, 4 mean 2 and 5 mean 3.
    std::size_t burns = hand.board.size() >= 3 ? hand.board.size() - 2 : 0;
    std::size_t cards = hand.deck.size() + hand.board.size() + burns;
    for (const PokerSeat& seat : hand.seats) {
        cards += seat.holeCards.size();
    }
    return cards;
}

// Besides both ends of the raise range it offers the midpoint, which integer division keeps
// between them. The same move may appear twice when the range is narrow.
std::vector<PokerAction> legalMoves(const PokerOptions& options) {
    std::vector<PokerAction> moves{PokerAction::fold()};
    if (options.canCheck) {
        moves.push_back(PokerAction::check());
    }
    if (options.callAmount >= 1) {
        moves.push_back(PokerAction::call());
    }
    if (options.canAllIn) {
        moves.push_back(PokerAction::allIn());
    }
    if (options.minimumRaiseTo) {
        moves.push_back(PokerAction::raiseTo(*options.minimumRaiseTo));
        moves.push_back(PokerAction::raiseTo(options.maximumRaiseTo));
        moves.push_back(PokerAction::raiseTo((*options.minimumRaiseTo + options.maximumRaiseTo) / 2));
    }
    return moves;
}

// The complement of legalMoves, one step outside each border. When raising is closed even
// maximumRaiseTo has to be refused; when it is open, one chip below the minimum is tried.
std::vector<PokerAction> illegalMoves(const PokerOptions& options) {
    std::vector<PokerAction> moves{PokerAction::raiseTo(options.maximumRaiseTo + 1)};
    if (!options.canCheck) {
        moves.push_back(PokerAction::check());
    }
    if (options.callAmount == 0) {
        moves.push_back(PokerAction::call());
    }
    if (!options.canAllIn) {
        moves.push_back(PokerAction::allIn());
    }
    moves.push_back(
        PokerAction::raiseTo(options.minimumRaiseTo ? *options.minimumRaiseTo - 1 : options.maximumRaiseTo));
    return moves;
}

struct Table {
    std::vector<std::int64_t> stacks;
    int dealer;
    std::int64_t smallBlind;
    std::int64_t bigBlind;
};

Table randomTable(std::mt19937_64& chooser) {
    Table table;
    const auto seats = static_cast<std::size_t>(2 + chooser() % 9);
    for (std::size_t seat = 0; seat < seats; ++seat) {
        // One stack in ten is empty and three in ten hold 1 to 300 chips, so that seats without
        // chips, short all-ins and side pots come up often.
        const auto kind = chooser() % 10;
        table.stacks.push_back(kind == 0  ? 0
                               : kind < 4 ? static_cast<std::int64_t>(1 + chooser() % 300)
                                          : static_cast<std::int64_t>(1 + chooser() % 100000));
    }
    // The range is -1 to seats, one step beyond the valid seats on either side, and the small
    // blind below can be 0. isValid refuses such values, so PokerHand::init has to bring them into
    // range. The cast comes before the subtraction because the unsigned remainder would wrap at 0.
    table.dealer = static_cast<int>(chooser() % (seats + 2)) - 1;
    table.smallBlind = static_cast<std::int64_t>(chooser() % 60);
    table.bigBlind = table.smallBlind + static_cast<std::int64_t>(chooser() % 120);
    return table;
}

void expectInvariants(const PokerHand& hand, std::int64_t chips) {
    ASSERT_TRUE(hand.isValid());
    EXPECT_EQ(chipsOnTable(hand), chips);
    EXPECT_EQ(cardsAccountedFor(hand), 52u);
    PokerHand readOnly = hand;
    // An emptied deck is still valid, but no move may be applied to such a hand, whether it is
    // running or complete.
    readOnly.deck.clear();
    EXPECT_TRUE(readOnly.isValid());
    for (const PokerAction& move : {PokerAction::fold(), PokerAction::check(), PokerAction::call(),
                                    PokerAction::allIn(), PokerAction::raiseTo(hand.betToMatch * 2)}) {
        EXPECT_FALSE(readOnly.apply(move));
    }
}

} // namespace

TEST(PokerHandProperties, RandomlyPlayedHandsKeepEveryInvariantAndEnd) {
    SeededRandomSource source(20261221);
    std::mt19937_64 chooser(7);
    for (int round = 0; round < 600; ++round) {
        const Table table = randomTable(chooser);
        PokerHand hand = PokerHand::init(seatNames(table.stacks.size()), table.stacks, table.dealer,
                                         table.smallBlind, table.bigBlind, std::nullopt, source);
        const std::int64_t chips = std::accumulate(table.stacks.begin(), table.stacks.end(), std::int64_t{0});
        expectInvariants(hand, chips);
        // Goes through the text and not just the JSON value, so printing and parsing are covered
        // as well.
        EXPECT_EQ(fromJson<PokerHand>(parseJson(jsonText(toJson(hand)))), hand);
        for (int moves = 0; hand.actor; ++moves) {
            // Turns a hand that never ends into a failure instead of an endless loop.
            ASSERT_LT(moves, 400) << "round " << round;
            const auto options = hand.options();
            ASSERT_TRUE(options.has_value());
            for (const PokerAction& illegal : illegalMoves(*options)) {
                PokerHand copy = hand;
                EXPECT_FALSE(copy.apply(illegal)) << rawValue(illegal.kind) << " " << illegal.amount;
                // A refused move has to leave no trace, not even a partly updated field.
                EXPECT_EQ(copy, hand);
            }
            const bool byBot = chooser() % 2 == 0;
            const std::vector<PokerAction> legal = legalMoves(*options);
            const PokerAction move = byBot ? hand.botAction(source) : legal[chooser() % legal.size()];
            if (byBot) {
                // The bot expresses its decisions as fold, check, call or raiseTo, even when a
                // raise takes its whole stack.
                EXPECT_NE(move.kind, PokerAction::Kind::allIn);
            }
            ASSERT_TRUE(hand.apply(move)) << rawValue(move.kind) << " " << move.amount;
            expectInvariants(hand, chips);
            // An ASSERT inside expectInvariants returns only from that helper, so the test has to
            // stop itself here.
            if (HasFatalFailure()) {
                return;
            }
        }
        ASSERT_EQ(hand.street, PokerStreet::complete);
        EXPECT_EQ(fromJson<PokerHand>(parseJson(jsonText(toJson(hand)))), hand);
        std::int64_t paid = 0;
        for (const auto& [seat, amount] : hand.payouts) {
            paid += amount;
        }
        std::int64_t returned = 0;
        for (const auto& [seat, amount] : hand.returnedBets) {
            returned += amount;
        }
        std::int64_t putIn = 0;
        for (const PokerSeat& seat : hand.seats) {
            putIn += seat.contribution;
        }
        // Payouts have to share out the pots to the last chip, with no remainder lost when a pot
        // is split.
        EXPECT_EQ(hand.pot(), paid);
        // Contributions remain on the seats after settlement: with 300 and 100 put in, 200 is paid
        // out and 200 returned, which makes 400 again.
        EXPECT_EQ(paid + returned, putIn);
    }
}
