/*
 * Grades poker hands the slow and obvious way, as a yardstick for the real evaluator.
 * referenceEvaluate sorts five cards, groups equal ranks and tests the categories from the
 * strongest down. referenceBest refuses unsuitable input, lists every choice of five positions in
 * lexicographic order and passes each to referenceEvaluate, keeping the first of the greatest.
 * Nothing is kept between calls.
 */
#include "poker_rank_reference.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <set>

namespace {

using Category = PokerRank::Category;

PokerRank::Kickers kickersOf(const std::vector<std::int64_t>& ranks) {
    PokerRank::Kickers kickers;
    for (std::int64_t rank : ranks) {
        kickers.push_back(rank);
    }
    return kickers;
}

// Needs the five ranks sorted from high to low, since it reads the ends as highest and lowest.
// Five different ranks spanning exactly four must be consecutive: 9 8 7 6 5 has lowest 5, and 5 +
// 4 = 9. The ace-low run spans twelve, hence its own test.
bool isStraight(const std::vector<std::int64_t>& descending) {
    if (descending == std::vector<std::int64_t>{14, 5, 4, 3, 2}) {
        return true;
    }
    const std::set<std::int64_t> distinct(descending.begin(), descending.end());
    const std::int64_t lowest = descending.back();
    // The limit is tested before the addition because lowest + 4 would overflow for a rank near
    // the top of the 64-bit range.
    return distinct.size() == 5 && lowest <= std::numeric_limits<std::int64_t>::max() - 4 &&
           lowest + 4 == descending.front();
}

} // namespace

// Expects at most four cards of one rank, because the grouping below starts at size four;
// referenceBest ensures this by refusing repeated cards.
PokerRank referenceEvaluate(std::span<const PokerCard, 5> cards) {
    std::vector<std::int64_t> descending;
    std::map<std::int64_t, int> counts;
    std::set<PokerSuit> suits;
    for (const PokerCard& card : cards) {
        descending.push_back(card.rank);
        ++counts[card.rank];
        suits.insert(card.suit);
    }
    std::ranges::sort(descending, std::ranges::greater{});

    // Group ranks: largest groups first, higher ranks first within a size.
    std::vector<std::int64_t> grouped;
    std::vector<int> sizes;
    // For 5 9 9 5 9 the counts are 9: 3 and 5: 2, so grouped becomes {9, 5} and sizes {3, 2}. That
    // is already the kicker order of a full house, whatever the order of the cards.
    for (int size = 4; size >= 1; --size) {
        for (auto entry = counts.rbegin(); entry != counts.rend(); ++entry) {
            if (entry->second == size) {
                grouped.push_back(entry->first);
                sizes.push_back(size);
            }
        }
    }
    const bool flush = suits.size() == 1;
    const bool straight = isStraight(descending);
    // In the ace-low straight the ace counts as one, so the five is the high card and the hand
    // loses to a six-high straight.
    const std::int64_t straightHigh =
        descending == std::vector<std::int64_t>{14, 5, 4, 3, 2} ? 5 : descending[0];

    if (straight && flush) {
        return {Category::straightFlush, {straightHigh}};
    }
    if (sizes[0] == 4) {
        return {Category::fourOfAKind, kickersOf(grouped)};
    }
    // Reading sizes[1] is within bounds: with three cards in the first group, two more cards
    // remain to form at least one other group.
    if (sizes[0] == 3 && sizes[1] == 2) {
        return {Category::fullHouse, kickersOf(grouped)};
    }
    if (flush) {
        return {Category::flush, kickersOf(descending)};
    }
    if (straight) {
        return {Category::straight, {straightHigh}};
    }
    if (sizes[0] == 3) {
        return {Category::threeOfAKind, kickersOf(grouped)};
    }
    if (sizes[0] == 2 && sizes[1] == 2) {
        return {Category::twoPair, kickersOf(grouped)};
    }
    if (sizes[0] == 2) {
        return {Category::pair, kickersOf(grouped)};
    }
    return {Category::highCard, kickersOf(descending)};
}

std::optional<PokerRank::Best> referenceBest(std::span<const PokerCard> cards) {
    const std::set<std::pair<std::int64_t, PokerSuit>> distinct = [&] {
        std::set<std::pair<std::int64_t, PokerSuit>> set;
        for (const PokerCard& card : cards) {
            set.insert({card.rank, card.suit});
        }
        return set;
    }();
    if (cards.size() < 5 || cards.size() > 7 || distinct.size() != cards.size()) {
        return std::nullopt;
    }
    // Choose positions by a bit mask of five set bits; visiting the masks in the order of their position
    // tuples gives the lexicographic order.
    std::vector<std::vector<std::size_t>> selections;
    // Seven cards give 128 masks, of which 21 have five bits set; six cards give 6 and five cards
    // give 1.
    for (unsigned mask = 0; mask < (1u << cards.size()); ++mask) {
        if (std::popcount(mask) != 5) {
            continue;
        }
        std::vector<std::size_t> positions;
        for (std::size_t position = 0; position < cards.size(); ++position) {
            if ((mask >> position) & 1u) {
                positions.push_back(position);
            }
        }
        selections.push_back(positions);
    }
    // Rising masks are not in tuple order: positions 0 1 2 4 5 (mask 55) come before 0 1 2 3 6
    // (mask 79), although the second tuple is smaller. Without the sort, ties would be settled in
    // favour of another selection.
    std::ranges::sort(selections);

    std::optional<PokerRank::Best> kept;
    for (const auto& positions : selections) {
        std::array<PokerCard, 5> five{};
        std::ranges::transform(positions, five.begin(),
                               [&](std::size_t position) { return cards[position]; });
        const PokerRank rank = referenceEvaluate(five);
        // A strict comparison, so a later selection of equal rank does not replace the earlier
        // one.
        if (!kept || kept->first < rank) {
            kept = PokerRank::Best{rank, five};
        }
    }
    return kept;
}
