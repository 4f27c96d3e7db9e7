/*
 * Describes one finished hand for the player in seat 0 and for the table around them. Each
 * function reads the hand afresh and returns text, card lines or blocks; an empty optional or list
 * means there is nothing to show for that part. Ratings come from PokerRank::best by way of
 * bestOf, or directly when the board alone is judged. Pot names come from HandResultModel, which
 * keeps them the same as on the result card.
 */
#include "hand_review_model.h"

#include "club_text.h"
#include "hand_result_model.h"
#include "seat_plate_model.h"

#include <algorithm>

namespace {

// Rates hole and board cards as one set, working on a copy so the hand itself is unchanged. The
// result is empty when PokerRank::best finds no hand.
std::optional<PokerRank::Best> bestOf(const std::vector<PokerCard>& hole,
                                      const std::vector<PokerCard>& board) {
    std::vector<PokerCard> cards = hole;
    cards.insert(cards.end(), board.begin(), board.end());
    return PokerRank::best(cards);
}

std::vector<PokerCard> fiveOf(const PokerRank::Best& best) {
    return {best.second.begin(), best.second.end()};
}

QString seatName(const PokerHand& hand, int seat) {
    if (seat < 0 || static_cast<std::size_t>(seat) >= hand.seats.size()) {
        return {};
    }
    return QString::fromStdString(hand.seats[static_cast<std::size_t>(seat)].name);
}

} // namespace

// The checks run in order: a seat without cards never took part, which must be settled before
// asking whether it folded. After that a payout above zero counts as a win, even a share of a
// split pot smaller than what the player put in.
QString HandReviewModel::outcome(const PokerHand& hand) {
    if (hand.seats.empty()) {
        return {};
    }
    const PokerSeat& player = hand.seats.front();
    if (player.holeCards.empty()) {
        return clubText(QStringLiteral("Вы не участвовали в раздаче"));
    }
    if (player.folded) {
        return clubText(QStringLiteral("Вы сбросили карты"));
    }
    const auto payout = hand.payouts.find(0);
    return payout != hand.payouts.end() && payout->second > 0 ? clubText(QStringLiteral("Вы выиграли"))
                                                              : clubText(QStringLiteral("Вы проиграли"));
}

// With no seats the final stack counts as 0, so a start of 1000 would show a change of -1000.
// Normally 1000 to 1350 gives a change of 350.
QString HandReviewModel::stackLine(const PokerHandReview& review) {
    const std::int64_t finalStack = review.hand().seats.empty() ? 0 : review.hand().seats.front().stack;
    return clubText(QStringLiteral("Стек · %1 → %2 · %3"),
                    {groupedInteger(review.startingStack()), groupedInteger(finalStack),
                     signedInteger(finalStack - review.startingStack())});
}

std::optional<HandReviewModel::CardLine> HandReviewModel::playerBest(const PokerHand& hand) {
    if (hand.seats.empty()) {
        return std::nullopt;
    }
    const std::vector<PokerCard>& hole = hand.seats.front().holeCards;
    if (hole.empty()) {
        return std::nullopt;
    }
    if (const auto best = bestOf(hole, hand.board)) {
        return CardLine{
            clubText(QStringLiteral("Ваша лучшая пятёрка · %1"), {SeatPlateModel::rankTitle(best->first)}),
            fiveOf(*best)};
    }
    // Reached only when no five could be rated. The size test comes first so both indexes exist;
    // two cards of unequal rank give no line at all. The pair line carries no cards, just its
    // text.
    if (hole.size() == 2 && hole[0].rank == hole[1].rank) {
        return CardLine{clubText(QStringLiteral("Карманная пара")), {}};
    }
    return std::nullopt;
}

std::optional<QString> HandReviewModel::emptyBoardText(const PokerHand& hand) {
    if (!hand.board.empty()) {
        return std::nullopt;
    }
    return clubText(QStringLiteral("Общие карты не открылись"));
}

std::vector<HandReviewModel::CardLine> HandReviewModel::streetGroups(const PokerHand& hand) {
    const std::vector<PokerCard>& board = hand.board;
    std::vector<CardLine> groups;
    if (board.empty()) {
        return groups;
    }
    // Capping at the board's size keeps the iterator in range on a short board: two cards give a
    // flop group of two. With four cards the groups are cards 0 to 2 and card 3, and no river is
    // added.
    const auto flopEnd = board.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, board.size()));
    groups.push_back({clubText(QStringLiteral("Флоп")), {board.begin(), flopEnd}});
    if (board.size() > 3) {
        groups.push_back({clubText(QStringLiteral("Тёрн")), {board[3]}});
    }
    if (board.size() > 4) {
        groups.push_back({clubText(QStringLiteral("Ривер")), {board[4]}});
    }
    return groups;
}

// Rates the shared cards alone, so this can name a weaker hand than playerBest does for the same
// board.
std::optional<QString> HandReviewModel::boardCombination(const PokerHand& hand) {
    const auto best = PokerRank::best(hand.board);
    if (!best) {
        return std::nullopt;
    }
    return clubText(QStringLiteral("Комбинация на столе · %1"), {SeatPlateModel::rankTitle(best->first)});
}

// Blocks follow the order of settledPots, because potName derives main or side from the position.
// A pot whose split is empty still gets a block, with a title and no shares.
std::vector<HandReviewModel::PotBlock> HandReviewModel::pots(const PokerHand& hand) {
    std::vector<PotBlock> blocks;
    for (std::size_t position = 0; position < hand.settledPots.size(); ++position) {
        const PokerPot& pot = hand.settledPots[position];
        PotBlock block{clubText(QStringLiteral("%1 · %2"),
                                {HandResultModel::potName(position), groupedInteger(pot.amount)}),
                       {}};
        for (const auto& [seat, share] : splitPot(pot.amount, pot.winners)) {
            block.shares.append(
                clubText(QStringLiteral("%1 · +%2"), {seatName(hand, seat), groupedInteger(share)}));
        }
        blocks.push_back(block);
    }
    return blocks;
}

std::optional<QString> HandReviewModel::potNote(const PokerHand& hand) {
    // Tested before the showdown flag, since a hand without settled pots would otherwise be
    // described as a win without showdown. No note is returned when pots were paid after a
    // showdown.
    if (hand.settledPots.empty()) {
        return clubText(QStringLiteral("В этой раздаче не было выплат из банка"));
    }
    if (!hand.showdown) {
        return clubText(QStringLiteral("Победа без вскрытия"));
    }
    return std::nullopt;
}

// Makes a separate line for each returned bet, unlike HandResultModel::returnedBetsLine, which
// joins them into one.
QStringList HandReviewModel::returnedBets(const PokerHand& hand) {
    QStringList lines;
    for (const auto& [seat, amount] : hand.returnedBets) {
        lines.append(clubText(QStringLiteral("Возврат ставки · %1 · %2"),
                              {seatName(hand, seat), groupedInteger(amount)}));
    }
    return lines;
}

std::vector<HandReviewModel::ShowdownSeat> HandReviewModel::showdown(const PokerHand& hand) {
    std::vector<ShowdownSeat> seats;
    if (!hand.showdown) {
        return seats;
    }
    // Starts at 1 because seat 0 is the player, whose hand playerBest covers.
    for (std::size_t index = 1; index < hand.seats.size(); ++index) {
        const PokerSeat& seat = hand.seats[index];
        if (seat.holeCards.empty()) {
            continue;
        }
        ShowdownSeat shown{QString::fromStdString(seat.name), seat.holeCards, std::nullopt};
        // A seat with cards but no rated five is still listed, with best left empty.
        if (const auto best = bestOf(seat.holeCards, hand.board)) {
            shown.best = CardLine{SeatPlateModel::rankTitle(best->first), fiveOf(*best)};
        }
        seats.push_back(shown);
    }
    return seats;
}
