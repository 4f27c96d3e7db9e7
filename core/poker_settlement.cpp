#include "poker_hand.h"
#include "poker_rank.h"

#include <algorithm>
#include <array>

namespace {

// The best strength of a seat's hole cards followed by the board; absent below five cards.
std::optional<PokerRank::Strength> seatStrength(const PokerSeat& seat, const std::vector<PokerCard>& board) {
    std::array<PokerCard, 7> cards{};
    const std::size_t count = seat.holeCards.size() + board.size();
    if (count > cards.size()) {
        return std::nullopt;
    }
    std::copy(board.begin(), board.end(),
              std::copy(seat.holeCards.begin(), seat.holeCards.end(), cards.begin()));
    return PokerRank::bestStrength(std::span<const PokerCard>(cards.data(), count));
}

} // namespace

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

void PokerHand::settle() {
    actor.reset();
    street = PokerStreet::complete;
    showdown = liveSeatCount() > 1;

    std::vector<std::optional<PokerRank::Strength>> strengths(seats.size());
    std::vector<std::int64_t> levels;
    for (std::size_t index = 0; index < seats.size(); ++index) {
        if (!seats[index].folded) {
            strengths[index] = seatStrength(seats[index], board);
        }
        if (seats[index].contribution > 0) {
            levels.push_back(seats[index].contribution);
        }
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    std::vector<int> contributors;
    std::vector<int> eligible;
    std::vector<int> live;
    contributors.reserve(seats.size());
    eligible.reserve(seats.size());
    live.reserve(seats.size());
    settledPots.reserve(levels.size());
    std::int64_t previousLevel = 0;
    for (const std::int64_t level : levels) {
        contributors.clear();
        eligible.clear();
        live.clear();
        std::optional<PokerRank::Strength> best;
        for (std::size_t index = 0; index < seats.size(); ++index) {
            const PokerSeat& seat = seats[index];
            if (!seat.folded) {
                live.push_back(static_cast<int>(index));
            }
            if (seat.contribution >= level) {
                contributors.push_back(static_cast<int>(index));
                if (!seat.folded) {
                    eligible.push_back(static_cast<int>(index));
                    if (strengths[index] && (!best || *strengths[index] > *best)) {
                        best = strengths[index];
                    }
                }
            }
        }
        const std::int64_t amount = (level - previousLevel) * static_cast<std::int64_t>(contributors.size());
        previousLevel = level;
        if (contributors.size() == 1) {
            // Nobody matched these chips: they go back uncalled.
            seats[static_cast<std::size_t>(contributors.front())].stack += amount;
            returnedBets[contributors.front()] += amount;
            continue;
        }
        std::vector<int> winners;
        if (eligible.empty()) {
            // Everyone who reached this level folded: the live seats share it.
            winners = live;
        } else if (!best) {
            winners = eligible;
        } else {
            int seat = dealer;
            for (std::size_t step = 0; step < seats.size(); ++step) {
                seat = nextSeat(seat);
                if (strengths[static_cast<std::size_t>(seat)] == best &&
                    std::find(eligible.begin(), eligible.end(), seat) != eligible.end()) {
                    winners.push_back(seat);
                }
            }
        }
        for (const auto& [seat, share] : splitPot(amount, winners)) {
            seats[static_cast<std::size_t>(seat)].stack += share;
            payouts[seat] += share;
        }
        settledPots.push_back(PokerPot{amount, eligible, std::move(winners)});
    }
}
