#include "poker_hand.h"

#include <algorithm>
#include <array>
#include <iterator>

PokerRank::Strength PokerHand::seatStrength(std::size_t seat) const {
    const std::vector<PokerCard>& hole = seats[seat].holeCards;
    if (hole.size() + board.size() < 5 || hole.size() + board.size() > 7) {
        return {};
    }
    // Copied card by card: the lists are short, shorter than a call to copy memory costs.
    std::array<PokerCard, 7> cards;
    std::size_t count = 0;
    for (const PokerCard& card : hole) {
        cards[count++] = card;
    }
    for (const PokerCard& card : board) {
        cards[count++] = card;
    }
    return PokerRank::bestStrengthOrZero(std::span<const PokerCard>(cards.data(), count));
}

std::vector<std::pair<int, std::int64_t>> splitPot(std::int64_t amount, const std::vector<int>& winners) {
    std::vector<std::pair<int, std::int64_t>> shares;
    if (winners.empty()) {
        return shares;
    }
    const auto count = static_cast<std::int64_t>(winners.size());
    const std::int64_t share = amount / count;
    const std::int64_t oddChips = amount % count;
    shares.reserve(winners.size());
    for (std::size_t index = 0; index < winners.size(); ++index) {
        shares.emplace_back(winners[index], share + (static_cast<std::int64_t>(index) < oddChips ? 1 : 0));
    }
    return shares;
}

std::vector<int> PokerHand::potWinners(const std::vector<int>& eligible,
                                       const std::vector<PokerRank::Strength>& strengths,
                                       PokerRank::Strength best) const {
    std::vector<int> winners;
    if (eligible.empty()) {
        // Everyone who reached this level folded: the live seats share it.
        for (std::size_t index = 0; index < seats.size(); ++index) {
            if (!seats[index].folded) {
                winners.push_back(static_cast<int>(index));
            }
        }
        return winners;
    }
    if (best.value == 0) {
        return eligible;
    }
    int seat = dealer;
    for (std::size_t step = 0; step < seats.size(); ++step) {
        seat = nextSeat(seat);
        if (strengths[static_cast<std::size_t>(seat)] == best && std::ranges::binary_search(eligible, seat)) {
            winners.push_back(seat);
        }
    }
    return winners;
}

void PokerHand::settle() {
    actor.reset();
    street = PokerStreet::complete;
    showdown = liveSeatCount() > 1;

    // A strength of 0 stands for no rank: every hand that has one packs above it.
    std::vector<PokerRank::Strength> strengths(seats.size());
    std::vector<std::int64_t> levels;
    levels.reserve(seats.size());
    for (std::size_t index = 0; index < seats.size(); ++index) {
        if (!seats[index].folded) {
            strengths[index] = seatStrength(index);
        }
        if (seats[index].contribution > 0) {
            levels.push_back(seats[index].contribution);
        }
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    // Only the pots made here are merged and paid: whatever the hand already held is no chips of this hand.
    std::vector<PokerPot> pots;
    pots.reserve(levels.size());
    std::int64_t previousLevel = 0;
    for (const std::int64_t level : levels) {
        std::size_t contributors = 0;
        std::size_t firstContributor = 0;
        std::size_t eligibleCount = 0;
        PokerRank::Strength best;
        for (std::size_t index = 0; index < seats.size(); ++index) {
            const PokerSeat& seat = seats[index];
            if (seat.contribution >= level) {
                firstContributor = contributors++ == 0 ? index : firstContributor;
                if (!seat.folded) {
                    ++eligibleCount;
                    best = std::max(best, strengths[index]);
                }
            }
        }
        const std::int64_t amount = (level - previousLevel) * static_cast<std::int64_t>(contributors);
        previousLevel = level;
        if (contributors == 1) {
            // Nobody matched these chips: they go back uncalled.
            seats[firstContributor].stack += amount;
            returnedBets[static_cast<int>(firstContributor)] += amount;
            continue;
        }
        std::vector<int> eligible;
        eligible.reserve(eligibleCount);
        for (std::size_t index = 0; index < seats.size(); ++index) {
            if (!seats[index].folded && seats[index].contribution >= level) {
                eligible.push_back(static_cast<int>(index));
            }
        }
        // A level that only a folded seat's chips set is no side pot: the same seats contest it, so it
        // joins the pot below, and odd chips are shared once over the whole pot.
        if (!pots.empty() && pots.back().eligibleSeats == eligible) {
            pots.back().amount += amount;
            continue;
        }
        std::vector<int> winners = potWinners(eligible, strengths, best);
        pots.push_back(PokerPot{amount, std::move(eligible), std::move(winners)});
    }
    for (const PokerPot& pot : pots) {
        for (const auto& [seat, share] : splitPot(pot.amount, pot.winners)) {
            seats[static_cast<std::size_t>(seat)].stack += share;
            payouts[seat] += share;
        }
    }
    settledPots.insert(settledPots.end(), std::make_move_iterator(pots.begin()),
                       std::make_move_iterator(pots.end()));
}
