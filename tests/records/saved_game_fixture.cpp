/*
 * Builds one fixed deal for three seats and turns it into a hand in play, a finished hand and two
 * saved games. dealtHand lays out what both hands share, practiceGame combines them, and
 * tournamentGame extends the practice game. Nothing here shuffles the deck. Stacks, bets, pots and
 * payouts are typed in as plain numbers and must be changed together: either hand accounts for
 * 1500 chips, 500 a seat.
 */
#include "saved_game_fixture.h"

namespace savedGameFixture {

namespace {

std::vector<PokerCard> deckFromFull() {
    const auto& full = PokerCard::fullDeck();
    return {full.begin(), full.end()};
}

// Deals from the back; the deck must not be empty.
PokerCard takeLast(std::vector<PokerCard>& deck) {
    const PokerCard card = deck.back();
    deck.pop_back();
    return card;
}

PokerHand dealtHand() {
    PokerHand hand;
    hand.deck = deckFromFull();
    const char* names[] = {"Мира", "Олег", "Буран"};
    for (int index = 0; index < 3; ++index) {
        PokerSeat seat;
        seat.id = index;
        seat.name = names[index];
        seat.stack = 500;
        hand.seats.push_back(seat);
    }
    // One card a seat in each round, so seat 0 gets the last and the fourth card from the end, and
    // six cards are gone afterwards.
    for (int round = 0; round < 2; ++round) {
        for (PokerSeat& seat : hand.seats) {
            seat.holeCards.push_back(takeLast(hand.deck));
        }
    }
    hand.dealer = 0;
    hand.smallBlindSeat = 1;
    hand.bigBlindSeat = 2;
    hand.smallBlind = 5;
    hand.bigBlind = 10;
    hand.lastActedAgainst = {std::nullopt, std::nullopt, std::nullopt};
    return hand;
}

} // namespace

PokerHand handBeforeTheFlop() {
    PokerHand hand = dealtHand();
    hand.seats[1].stack = 495;
    // The blind moves out of the stack and counts both for the street and for the hand: 495 + 5 =
    // 500.
    hand.seats[1].streetBet = hand.seats[1].contribution = 5;
    hand.seats[2].stack = 490;
    hand.seats[2].streetBet = hand.seats[2].contribution = 10;
    hand.street = PokerStreet::preflop;
    hand.actor = 0;
    hand.betToMatch = 10;
    hand.lastFullRaise = 10;
    return hand;
}

PokerHand finishedHand(bool showdown) {
    PokerHand hand = dealtHand();
    // The seventh card from the end is dropped, so the board gets the eighth to the twelfth.
    takeLast(hand.deck);
    for (int card = 0; card < 5; ++card) {
        hand.board.push_back(takeLast(hand.deck));
    }
    hand.street = PokerStreet::complete;
    hand.seats[1].folded = true;
    hand.seats[1].stack = 495;
    hand.seats[1].contribution = 5;
    hand.seats[0].contribution = 10;
    hand.seats[2].contribution = 10;
    // 500 - 10 paid in + 25 won = 515, where 25 is the 10 + 5 + 10 of all three seats.
    hand.seats[0].stack = 515;
    hand.seats[2].stack = 490;
    hand.showdown = showdown;
    // Without a showdown seat 2 folds as well and drops out of the pot's first seat list below;
    // the chips and the five board cards stay the same.
    if (!showdown) {
        hand.seats[2].folded = true;
    }
    hand.settledPots = {{25, showdown ? std::vector<int>{0, 2} : std::vector<int>{0}, {0}}};
    hand.payouts = {{0, 25}};
    hand.lastFullRaise = 10;
    return hand;
}

PokerSavedGame practiceGame() {
    PokerSavedGame game;
    game.mode = PlayMode::practice;
    game.avatarID = "mira";
    game.playerName = "Мира";
    game.hand = handBeforeTheFlop();
    // The whole deck as it was before the deal, while hand.deck already lacks six cards.
    game.initialDeck = deckFromFull();
    game.initialStacks = {500, 500, 500};
    game.opponentIDs = {"oleg", "buran"};
    game.ratingSession = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    game.reviews = {PokerHandReview(1, finishedHand(false), 500),
                    PokerHandReview(2, finishedHand(true), 500)};
    // The reviews cover hands 1 and 2, so the hand in play is the third.
    game.handNumber = 3;
    return game;
}

PokerSavedGame tournamentGame() {
    PokerSavedGame game = practiceGame();
    game.mode = PlayMode::tournament;
    game.tableNumber = 101;
    PokerTournament tournament;
    tournament.id = *Uuid::parse("0F0E0D0C-0B0A-4908-8706-050403020100");
    tournament.tableNumber = 101;
    const char* ids[] = {"local-player", "bot:oleg", "bot:buran"};
    for (int index = 0; index < 3; ++index) {
        PokerTournament::Player player;
        player.id = ids[index];
        player.name = game.hand.seats[static_cast<std::size_t>(index)].name;
        player.isComputer = index != 0;
        // Matches initialStacks, not the 495 and 490 that seats 1 and 2 hold after the blinds.
        player.stack = 500;
        tournament.players.push_back(player);
    }
    // One less than handNumber, since the third hand is still being played.
    tournament.hands = 2;
    game.tournament = tournament;
    return game;
}

} // namespace savedGameFixture
