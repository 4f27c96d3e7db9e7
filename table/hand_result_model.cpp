/*
 * Turns a settled hand into the strings and cards of its result. The title, pot rows, returned
 * bets and rank line are each computed afresh from the PokerHand passed in, so the functions hold
 * no state and can be called in any order. Seat numbers index hand.seats, and seat 0 is the player
 * being addressed. Amounts go through groupedInteger and wording through clubText.
 */
#include "hand_result_model.h"

#include "club_text.h"
#include "seat_plate_model.h"

#include <QStringList>
#include <algorithm>
#include <span>

namespace {

// A seat number outside the table yields an empty name, so callers still get a usable string with
// the name missing.
QString seatName(const PokerHand& hand, int seat) {
    if (seat < 0 || static_cast<std::size_t>(seat) >= hand.seats.size()) {
        return {};
    }
    return QString::fromStdString(hand.seats[static_cast<std::size_t>(seat)].name);
}

// The plus sign is fixed text, not derived from the amount, so this suits money coming to a seat.
QString share(const PokerHand& hand, int seat, std::int64_t amount) {
    return seatName(hand, seat) + QStringLiteral(" +") + groupedInteger(amount);
}

// Entries of zero are passed over: payouts of 300, 0 and 100 count as two paid seats.
std::size_t paidSeatCount(const PokerHand& hand) {
    return static_cast<std::size_t>(std::count_if(hand.payouts.begin(), hand.payouts.end(),
                                                  [](const auto& entry) { return entry.second > 0; }));
}

} // namespace

// Breaking ties by seat keeps the order fixed when payouts match: (3, 500), (1, 500), (2, 800)
// sort to seats 2, 1, 3.
bool HandResultModel::winnerOrder(const Payout& first, const Payout& second) {
    if (first.second != second.second) {
        return first.second > second.second;
    }
    return first.first < second.first;
}

std::vector<HandResultModel::Payout> HandResultModel::winners(const PokerHand& hand, std::size_t limit) {
    std::vector<Payout> ordered(hand.payouts.begin(), hand.payouts.end());
    std::sort(ordered.begin(), ordered.end(), winnerOrder);
    // Cutting after the sort keeps the largest payouts; a limit of 0 leaves the list empty.
    if (ordered.size() > limit) {
        ordered.resize(limit);
    }
    return ordered;
}

QString HandResultModel::resultTitle(const PokerHand& hand) {
    if (hand.settledPots.empty()) {
        return clubText(QStringLiteral("Раздача завершена"));
    }
    // Several pots paid to different seats have no single winner to name. If one seat took them
    // all, the count is 1 and the first pot's winner gives the title.
    if (hand.settledPots.size() >= 2 && paidSeatCount(hand) >= 2) {
        return clubText(QStringLiteral("Итог раздачи"));
    }
    const std::vector<int>& firstWinners = hand.settledPots.front().winners;
    if (firstWinners.size() >= 2) {
        return clubText(QStringLiteral("Банк разделён"));
    }
    if (firstWinners.empty()) {
        return clubText(QStringLiteral("Раздача завершена"));
    }
    const int winner = firstWinners.front();
    QString title = winner == 0 ? clubText(QStringLiteral("Вы выиграли"))
                                : clubText(QStringLiteral("Победа · %1"), {seatName(hand, winner)});
    // The range is checked again because this indexes hand.seats directly, without seatName's
    // fallback. When handRankName has nothing to give, the title ends at the winner.
    if (winner >= 0 && static_cast<std::size_t>(winner) < hand.seats.size()) {
        if (const auto rank =
                SeatPlateModel::handRankName(hand, hand.seats[static_cast<std::size_t>(winner)])) {
            title += QStringLiteral(" · ") + *rank;
        }
    }
    return title;
}

// Position 0 is the main pot, so side pots number themselves from 1 without an offset.
QString HandResultModel::potName(std::size_t position) {
    if (position == 0) {
        return clubText(QStringLiteral("Основной банк"));
    }
    return clubText(QStringLiteral("Побочный банк %1"), {QString::number(position)});
}

// The parts come from splitPot, as in HandReviewModel::pots, so both views divide a pot the same
// way.
QString HandResultModel::potWinnersLine(const PokerHand& hand, std::int64_t amount,
                                        const std::vector<int>& winners) {
    QStringList shares;
    for (const auto& [seat, part] : splitPot(amount, winners)) {
        shares.append(share(hand, seat, part));
    }
    return shares.join(QStringLiteral("  ·  "));
}

QString HandResultModel::potRow(const PokerHand& hand, std::size_t position, const PokerPot& pot) {
    return clubText(QStringLiteral("%1 %2 · %3"), {potName(position), groupedInteger(pot.amount),
                                                   potWinnersLine(hand, pot.amount, pot.winners)});
}

QString HandResultModel::returnedBetsLine(const PokerHand& hand) {
    if (hand.returnedBets.empty()) {
        return {};
    }
    QStringList items;
    for (const auto& [seat, amount] : hand.returnedBets) {
        items.append(share(hand, seat, amount));
    }
    return clubText(QStringLiteral("Возврат ставки · %1"), {items.join(QStringLiteral(" · "))});
}

HandResultModel::RankLine HandResultModel::handRankLine(const PokerHand& hand, int seat) {
    RankLine line;
    // The no-showdown text is set first so that each early return below already carries it.
    line.text = clubText(QStringLiteral("%1 · Без вскрытия"), {seatName(hand, seat)});
    // Seat 0 is rated even without a showdown; for other seats the cards stay empty unless the
    // hand reached one.
    if (seat < 0 || static_cast<std::size_t>(seat) >= hand.seats.size() || (seat != 0 && !hand.showdown)) {
        return line;
    }
    const PokerSeat& winner = hand.seats[static_cast<std::size_t>(seat)];
    std::vector<PokerCard> cards = winner.holeCards;
    cards.insert(cards.end(), hand.board.begin(), hand.board.end());
    const auto best = PokerRank::best(cards);
    // Without a best five the text stays as it was, but the seat's own hole cards are still handed
    // over for display.
    if (!best) {
        line.cards = winner.holeCards;
        return line;
    }
    line.text = seatName(hand, seat) + QStringLiteral(" · ") + SeatPlateModel::rankTitle(best->first);
    line.cards.assign(best->second.begin(), best->second.end());
    return line;
}
