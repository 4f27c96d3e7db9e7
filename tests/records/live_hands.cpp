/*
 * Builds a heads-up hand with only the blinds posted, derives its folded ending by editing that
 * same hand, and supplies the two identities in seat order.
 */
#include "live_hands.h"

using namespace Qt::StringLiterals;

PokerHand runningHand() {
    PokerHand hand;
    hand.seats = {
        PokerSeat{0, "Игрок", 990, {{14, PokerSuit::spades}, {13, PokerSuit::spades}}, 10, 10, false},
        PokerSeat{1, "Тимур", 980, {{2, PokerSuit::clubs}, {7, PokerSuit::hearts}}, 20, 20, false}};
    hand.actor = 0;
    hand.smallBlind = 10;
    hand.bigBlind = 20;
    hand.betToMatch = 20;
    return hand;
}

PokerHand finishedHand() {
    auto hand = runningHand();
    hand.seats[0].folded = true;
    // The 980 left after the big blind plus the pot of 10 + 20 makes 1010.
    hand.seats[1].stack = 1010;
    hand.street = PokerStreet::complete;
    hand.actor.reset();
    hand.payouts = {{1, 30}};
    hand.settledPots = {PokerPot{30, {1}, {1}}};
    return hand;
}

std::vector<PokerLiveTable::Identity> twoIdentities() {
    return {{u"vera"_s, false, u"Вера"_s}, {u"timur"_s, true, std::nullopt}};
}
