#include "poker_rank.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace {

using Category = PokerRank::Category;

constexpr int kickerBits = 4;
constexpr int categoryShift = 5 * kickerBits;

struct RankGroup {
    std::int64_t rank = 0;
    int count = 0;
};

std::array<std::int64_t, 5> sortedRanks(std::span<const PokerCard, 5> cards) {
    std::array<std::int64_t, 5> ranks{};
    std::ranges::transform(cards, ranks.begin(), &PokerCard::rank);
    std::ranges::sort(ranks, std::greater<>{});
    return ranks;
}

// Groups of equal ranks, by count descending and then by rank descending.
std::vector<RankGroup> sortedGroups(const std::array<std::int64_t, 5>& ranks) {
    std::vector<RankGroup> groups;
    for (std::int64_t rank : ranks) {
        if (!groups.empty() && groups.back().rank == rank) {
            ++groups.back().count;
        } else {
            groups.push_back({rank, 1});
        }
    }
    std::ranges::stable_sort(groups, std::greater<>{}, &RankGroup::count);
    return groups;
}

// The high card of a straight, when the ranks (descending) make one.
std::optional<std::int64_t> straightHigh(const std::array<std::int64_t, 5>& ranks,
                                         std::size_t distinctRanks) {
    if (ranks == std::array<std::int64_t, 5>{14, 5, 4, 3, 2}) {
        return 5;
    }
    // Unsigned difference: ranks may be any integer and the signed one could overflow.
    const auto spread = static_cast<std::uint64_t>(ranks[0]) - static_cast<std::uint64_t>(ranks[4]);
    if (distinctRanks == 5 && spread == 4) {
        return ranks[0];
    }
    return std::nullopt;
}

std::vector<std::int64_t> groupRanks(const std::vector<RankGroup>& groups) {
    std::vector<std::int64_t> ranks;
    ranks.reserve(groups.size());
    for (const RankGroup& group : groups) {
        ranks.push_back(group.rank);
    }
    return ranks;
}

bool distinctCards(std::span<const PokerCard> cards) {
    const std::unordered_set<PokerCard> set(cards.begin(), cards.end());
    return set.size() == cards.size();
}

int kickerCount(Category category) {
    switch (category) {
    case Category::straightFlush:
    case Category::straight:
        return 1;
    case Category::fourOfAKind:
    case Category::fullHouse:
        return 2;
    case Category::threeOfAKind:
    case Category::twoPair:
        return 3;
    case Category::pair:
        return 4;
    case Category::flush:
    case Category::highCard:
        return 5;
    }
    return 0;
}

} // namespace

PokerRank PokerRank::evaluate(std::span<const PokerCard, 5> cards) {
    const auto ranks = sortedRanks(cards);
    const auto groups = sortedGroups(ranks);
    const bool flush =
        std::ranges::all_of(cards, [&](const PokerCard& card) { return card.suit == cards[0].suit; });
    const auto straight = straightHigh(ranks, groups.size());
    const std::vector<std::int64_t> sorted(ranks.begin(), ranks.end());

    if (straight && flush) {
        return {Category::straightFlush, {*straight}};
    }
    if (groups[0].count == 4) {
        return {Category::fourOfAKind, groupRanks(groups)};
    }
    if (groups[0].count == 3 && groups[1].count == 2) {
        return {Category::fullHouse, groupRanks(groups)};
    }
    if (flush) {
        return {Category::flush, sorted};
    }
    if (straight) {
        return {Category::straight, {*straight}};
    }
    if (groups[0].count == 3) {
        return {Category::threeOfAKind, groupRanks(groups)};
    }
    if (groups[0].count == 2) {
        return {groups[1].count == 2 ? Category::twoPair : Category::pair, groupRanks(groups)};
    }
    return {Category::highCard, sorted};
}

std::optional<PokerRank::Best> PokerRank::best(std::span<const PokerCard> cards) {
    const std::size_t count = cards.size();
    if (count < 5 || count > 7 || !distinctCards(cards)) {
        return std::nullopt;
    }
    std::optional<Best> kept;
    // Position tuples i < j < k < l < m in lexicographic order.
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            for (std::size_t k = j + 1; k < count; ++k) {
                for (std::size_t l = k + 1; l < count; ++l) {
                    for (std::size_t m = l + 1; m < count; ++m) {
                        const std::array<PokerCard, 5> selection{cards[i], cards[j], cards[k], cards[l],
                                                                 cards[m]};
                        PokerRank rank = evaluate(selection);
                        if (!kept || rank > kept->first) {
                            kept = Best{std::move(rank), selection};
                        }
                    }
                }
            }
        }
    }
    return kept;
}

std::optional<PokerRank::Strength> PokerRank::bestStrength(std::span<const PokerCard> cards) {
    const bool fromFullDeck = std::ranges::all_of(cards, [](const PokerCard& card) {
        return card.rank >= 2 && card.rank <= 14 &&
               static_cast<std::size_t>(card.suit) < allPokerSuits.size();
    });
    if (!fromFullDeck) {
        return std::nullopt;
    }
    const auto result = best(cards);
    if (!result) {
        return std::nullopt;
    }
    return result->first.strength();
}

PokerRank::Strength PokerRank::strength() const {
    std::uint32_t value = static_cast<std::uint32_t>(rawValue(category)) << categoryShift;
    int shift = categoryShift;
    for (std::int64_t kicker : kickers) {
        shift -= kickerBits;
        value |= static_cast<std::uint32_t>(kicker) << shift;
    }
    return Strength{value};
}

PokerRank PokerRank::Strength::rank() const {
    PokerRank result{category(), {}};
    const int count = kickerCount(result.category);
    for (int index = 0; index < count; ++index) {
        const int shift = categoryShift - kickerBits * (index + 1);
        result.kickers.push_back(static_cast<std::int64_t>((value >> shift) & 0xF));
    }
    return result;
}

std::int64_t rawValue(PokerRank::Category category) {
    return static_cast<std::int64_t>(category);
}

std::string_view title(PokerRank::Category category) {
    switch (category) {
    case Category::highCard:
        return "Старшая карта";
    case Category::pair:
        return "Пара";
    case Category::twoPair:
        return "Две пары";
    case Category::threeOfAKind:
        return "Тройка";
    case Category::straight:
        return "Стрит";
    case Category::flush:
        return "Флеш";
    case Category::fullHouse:
        return "Фулл-хаус";
    case Category::fourOfAKind:
        return "Каре";
    case Category::straightFlush:
        return "Стрит-флеш";
    }
    return {};
}

template <>
std::optional<PokerRank::Category> fromRawValue<PokerRank::Category>(std::int64_t rawValue) {
    if (rawValue < 0 || rawValue > 8) {
        return std::nullopt;
    }
    return static_cast<PokerRank::Category>(rawValue);
}
