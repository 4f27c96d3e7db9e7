/*
 * Works out what a seat's plate shows: amount, status text, icon, second row and sizes. The
 * functions keep no state and judge everything from the hand and the flags passed in. Text, icon
 * and row each test for a win before a turn, and won() stays false during the payout phase, so the
 * plate's parts change together.
 */
#include "seat_plate_model.h"

#include "club_text.h"

#include <algorithm>
#include <cstddef>

namespace {

// A seat missing from the map counts as 0, so callers need no separate check for seats that won or
// got back nothing.
std::int64_t entryOf(const std::map<int, std::int64_t>& chips, int seat) {
    const auto found = chips.find(seat);
    return found == chips.end() ? 0 : found->second;
}

} // namespace

// Held amounts take precedence over the real stack, which lets the plate keep an earlier figure. A
// seat id outside the held list falls back to the seat's own stack.
std::int64_t SeatPlateModel::displayStack(const PokerSeat& seat,
                                          const std::optional<std::vector<std::int64_t>>& held) {
    if (held && seat.id >= 0 && static_cast<std::size_t>(seat.id) < held->size()) {
        return (*held)[static_cast<std::size_t>(seat.id)];
    }
    return seat.stack;
}

// In a finished hand the stacks already include winnings and returned bets, so both are taken off
// again: 700 with a payout of 200 and 50 returned gives 450.
std::vector<std::int64_t> SeatPlateModel::displayedStacks(const PokerHand& hand) {
    std::vector<std::int64_t> stacks;
    stacks.reserve(hand.seats.size());
    const bool complete = hand.street == PokerStreet::complete;
    for (const PokerSeat& seat : hand.seats) {
        stacks.push_back(complete ? seat.stack - entryOf(hand.payouts, seat.id) -
                                        entryOf(hand.returnedBets, seat.id)
                                  : seat.stack);
    }
    return stacks;
}

bool SeatPlateModel::won(const PokerHand& hand, int seat, bool payingOut) {
    return !payingOut && entryOf(hand.payouts, seat) > 0;
}

QString SeatPlateModel::payoutText(const PokerHand& hand, int seat) {
    return QStringLiteral("+") + QString::number(entryOf(hand.payouts, seat));
}

QString SeatPlateModel::seatStatus(const PokerHand& hand, const PokerSeat& seat,
                                   const std::map<int, QString>& lastActions) {
    // The last action comes first, so it hides the fold, turn and role texts for as long as the
    // map has an entry for the seat.
    const auto lastAction = lastActions.find(seat.id);
    if (lastAction != lastActions.end()) {
        return lastAction->second;
    }
    if (seat.folded) {
        return clubText(QStringLiteral("Пас"));
    }
    if (toAct(hand, seat.id)) {
        return clubText(QStringLiteral("Ходит"));
    }
    return roleLabel(hand, seat);
}

// The dealer test comes first, so a dealer who also posts a blind is labelled as the dealer.
QString SeatPlateModel::roleLabel(const PokerHand& hand, const PokerSeat& seat) {
    if (seat.id == hand.dealer) {
        return clubText(QStringLiteral("Баттон"));
    }
    if (hand.smallBlindSeat == seat.id) {
        return clubText(QStringLiteral("Малый блайнд"));
    }
    if (hand.bigBlindSeat == seat.id) {
        return clubText(QStringLiteral("Большой блайнд"));
    }
    return clubText(QStringLiteral("В раздаче"));
}

// Gives a name only for a seat that reached the showdown of a finished hand. secondRow() and the
// table's seat list use its presence as the signal to show cards.
std::optional<QString> SeatPlateModel::handRankName(const PokerHand& hand, const PokerSeat& seat) {
    if (hand.street != PokerStreet::complete || !hand.showdown || seat.folded) {
        return std::nullopt;
    }
    std::vector<PokerCard> cards = hand.board;
    cards.insert(cards.end(), seat.holeCards.begin(), seat.holeCards.end());
    const auto best = PokerRank::best(cards);
    if (!best) {
        return std::nullopt;
    }
    return rankTitle(best->first);
}

// A royal flush has no category of its own: it is a straight flush whose single kicker is 14, the
// ace.
QString SeatPlateModel::rankTitle(const PokerRank& rank) {
    const bool royal = rank.category == PokerRank::Category::straightFlush && rank.kickers.size() == 1 &&
                       *rank.kickers.begin() == 14;
    return royal ? clubText(QStringLiteral("Роял-флеш")) : clubText(QString::fromUtf8(title(rank.category)));
}

QString SeatPlateModel::statusText(const PokerHand& hand, const PokerSeat& seat,
                                   const std::map<int, QString>& lastActions, bool payingOut) {
    return won(hand, seat.id, payingOut) ? payoutText(hand, seat.id) : seatStatus(hand, seat, lastActions);
}

QString SeatPlateModel::icon(const PokerHand& hand, int seat, bool payingOut,
                             std::optional<ClubReaction> reaction) {
    if (won(hand, seat, payingOut)) {
        return QStringLiteral("trophy.fill");
    }
    if (toAct(hand, seat)) {
        return QStringLiteral("circle.fill");
    }
    // Reactions matter only for a seat that has neither won nor is to act; calm, also used when
    // none is given, yields no icon.
    switch (reaction.value_or(ClubReaction::calm)) {
    case ClubReaction::joy:
        return QStringLiteral("sparkle");
    case ClubReaction::sadness:
        return QStringLiteral("arrow.down");
    case ClubReaction::irritation:
        return QStringLiteral("waveform.path");
    case ClubReaction::bluff:
        return QStringLiteral("theatermasks");
    case ClubReaction::attention:
        return QStringLiteral("sparkles");
    case ClubReaction::calm:
        break;
    }
    return {};
}

SeatPlateModel::SecondRow SeatPlateModel::secondRow(const PokerHand& hand, const PokerSeat& seat,
                                                    const std::map<int, QString>& lastActions,
                                                    bool payingOut) {
    if (handRankName(hand, seat)) {
        return SecondRow::cards;
    }
    if (won(hand, seat.id, payingOut) || toAct(hand, seat.id)) {
        return SecondRow::highlighted;
    }
    if (lastActions.contains(seat.id)) {
        return SecondRow::lastAction;
    }
    return SecondRow::none;
}

// At a width of 800 this gives 20.8; widths up to 500 stay at 13 and those from 1000 at 26.
double SeatPlateModel::fontSize(double feltWidth) {
    return std::clamp(0.026 * feltWidth, 13.0, 26.0);
}

// The tighter dimension decides: a 1000 by 600 felt gives min(46.2, 43) = 43. A felt of size zero
// still gets 21.
double SeatPlateModel::cardWidth(double feltWidth, double feltHeight) {
    return std::clamp(std::min(0.077 * feltHeight, 0.043 * feltWidth), 21.0, 54.0);
}

std::int64_t SeatPlateModel::playerPayout(const PokerHand& hand, bool payingOut) {
    return payingOut ? 0 : entryOf(hand.payouts, 0);
}

// A win outranks the turn, so the two markers never compete.
SeatPlateModel::PlayerMarker SeatPlateModel::playerMarker(std::int64_t payout, bool toActNow) {
    if (payout >= 1) {
        return PlayerMarker::trophy;
    }
    return toActNow ? PlayerMarker::dot : PlayerMarker::none;
}
