#pragma once

#include "club_reaction.h"
#include "poker_hand.h"
#include "poker_rank.h"

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The words and numbers of an opponent's seat plate and of the player's own header.
struct SeatPlateModel {
    // The stack a plate shows: the held pre-payout stack while payout chips fly, else the live one.
    static std::int64_t displayStack(const PokerSeat& seat,
                                     const std::optional<std::vector<std::int64_t>>& held);
    // The stacks the 3D club piles in front of the seats: while the hand is complete, what a seat won or got
    // back stays on the felt as awarded chips, so it is not counted a second time.
    static std::vector<std::int64_t> displayedStacks(const PokerHand& hand);

    static bool won(const PokerHand& hand, int seat, bool payingOut);
    static bool toAct(const PokerHand& hand, int seat) { return hand.actor == seat; }
    // "+N" in plain digits.
    static QString payoutText(const PokerHand& hand, int seat);
    static QString seatStatus(const PokerHand& hand, const PokerSeat& seat,
                              const std::map<int, QString>& lastActions);
    static QString roleLabel(const PokerHand& hand, const PokerSeat& seat);
    // Present only at a showdown for a seat that did not fold and has a hand of five cards.
    static std::optional<QString> handRankName(const PokerHand& hand, const PokerSeat& seat);
    // The hand's name, with the ace-high straight flush named apart.
    static QString rankTitle(const PokerRank& rank);
    // The status line a plate shows: the payout once won, else the seat's status.
    static QString statusText(const PokerHand& hand, const PokerSeat& seat,
                              const std::map<int, QString>& lastActions, bool payingOut);

    // The symbol beside the name; empty for none.
    static QString icon(const PokerHand& hand, int seat, bool payingOut,
                        std::optional<ClubReaction> reaction);

    // Which second line a plate has.
    enum class SecondRow { none, cards, highlighted, lastAction };
    static SecondRow secondRow(const PokerHand& hand, const PokerSeat& seat,
                               const std::map<int, QString>& lastActions, bool payingOut);

    static double fontSize(double feltWidth);
    static double cardWidth(double feltWidth, double feltHeight);
    static double opacity(const PokerSeat& seat) { return seat.folded ? 0.67 : 1.0; }

    // The player's payout in the header counts only once the chips have landed.
    static std::int64_t playerPayout(const PokerHand& hand, bool payingOut);
    enum class PlayerMarker { none, trophy, dot };
    static PlayerMarker playerMarker(std::int64_t payout, bool toAct);
};
