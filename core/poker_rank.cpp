#include "poker_rank.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <unordered_set>

namespace {

using Category = PokerRank::Category;

// The layout of PokerRank::Strength.
constexpr int primaryShift = 13;
constexpr int categoryShift = 26;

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

PokerRank::Kickers groupedKickers(const std::vector<RankGroup>& groups) {
    PokerRank::Kickers ranks;
    for (const RankGroup& group : groups) {
        ranks.push_back(group.rank);
    }
    return ranks;
}

bool distinctCards(std::span<const PokerCard> cards) {
    const std::unordered_set<PokerCard> set(cards.begin(), cards.end());
    return set.size() == cards.size();
}

} // namespace

PokerRank PokerRank::evaluate(std::span<const PokerCard, 5> cards) {
    const auto ranks = sortedRanks(cards);
    const auto groups = sortedGroups(ranks);
    const bool flush =
        std::ranges::all_of(cards, [&](const PokerCard& card) { return card.suit == cards[0].suit; });
    const auto straight = straightHigh(ranks, groups.size());
    const PokerRank::Kickers sorted{ranks[0], ranks[1], ranks[2], ranks[3], ranks[4]};

    if (straight && flush) {
        return {Category::straightFlush, {*straight}};
    }
    if (groups[0].count == 4) {
        return {Category::fourOfAKind, groupedKickers(groups)};
    }
    if (groups[0].count == 3 && groups[1].count == 2) {
        return {Category::fullHouse, groupedKickers(groups)};
    }
    if (flush) {
        return {Category::flush, sorted};
    }
    if (straight) {
        return {Category::straight, {*straight}};
    }
    if (groups[0].count == 3) {
        return {Category::threeOfAKind, groupedKickers(groups)};
    }
    if (groups[0].count == 2) {
        return {groups[1].count == 2 ? Category::twoPair : Category::pair, groupedKickers(groups)};
    }
    return {Category::highCard, sorted};
}

namespace {

// The plain search: every five-card selection in lexicographic order of positions, keeping the first of
// the greatest. Serves cards that are not of the deck, whose ranks the bit masks cannot hold.
std::optional<PokerRank::Best> bestBySelections(std::span<const PokerCard> cards) {
    const std::size_t count = cards.size();
    if (count < 5 || count > 7 || !distinctCards(cards)) {
        return std::nullopt;
    }
    std::optional<PokerRank::Best> kept;
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            for (std::size_t k = j + 1; k < count; ++k) {
                for (std::size_t l = k + 1; l < count; ++l) {
                    for (std::size_t m = l + 1; m < count; ++m) {
                        const std::array<PokerCard, 5> selection{cards[i], cards[j], cards[k], cards[l],
                                                                 cards[m]};
                        PokerRank rank = PokerRank::evaluate(selection);
                        if (!kept || rank > kept->first) {
                            kept = PokerRank::Best{std::move(rank), selection};
                        }
                    }
                }
            }
        }
    }
    return kept;
}

// Deck cards as bits: the card of suit s and rank r is bit 16 * s + (r - 2), so each suit's ranks form
// one 13-bit lane, rank 2 lowest. Rank sets are such lanes throughout.
enum class Reading { deckCards, refused, outsideDeck };

struct HandMasks {
    Reading reading = Reading::refused;
    std::uint64_t cards = 0;
    std::uint64_t suitCounts = 0; // the number of cards of each suit, in the low byte of its lane
    int count = 0;
};

// For each rank index, the set of positions holding that rank.
struct CardPlaces {
    std::array<std::uint8_t, 16> byRank{};
};

constexpr std::uint32_t laneBits = 0x1FFF;

// The number of set bits of every 16-bit lane, in its low byte.
std::uint64_t laneCounts(std::uint64_t bits) {
    bits -= (bits >> 1) & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return (bits + (bits >> 8)) & 0x00FF00FF00FF00FFu;
}

// Single bits by index: a table lookup is cheaper here than a shift by a variable count.
constexpr std::array<std::uint64_t, 64> cardBits = [] {
    std::array<std::uint64_t, 64> bits{};
    for (std::size_t index = 0; index < bits.size(); ++index) {
        bits[index] = std::uint64_t{1} << index;
    }
    return bits;
}();

// A repeated card shows as fewer bits than cards; the bit counts of the lanes are needed for flushes anyway.
// `visit` sees each deck card's position, rank index and suit index.
template <typename Visit>
[[gnu::always_inline]] inline HandMasks readCards(std::span<const PokerCard> cards, Visit visit) {
    HandMasks masks;
    const std::size_t count = cards.size();
    if (count < 5 || count > 7) {
        return masks;
    }
    std::uint64_t all = 0;
    for (std::size_t position = 0; position < count; ++position) {
        const std::uint64_t rankIndex = static_cast<std::uint64_t>(cards[position].rank) - 2;
        const auto suitIndex = static_cast<std::uint32_t>(cards[position].suit);
        if (rankIndex > 12 || suitIndex > 3) {
            masks.reading = Reading::outsideDeck;
            return masks;
        }
        all |= cardBits[suitIndex * 16 + rankIndex];
        visit(position, rankIndex, suitIndex);
    }
    masks.cards = all;
    masks.suitCounts = laneCounts(all);
    masks.count = static_cast<int>(count);
    const auto distinct = (masks.suitCounts * 0x0001000100010001u) >> 48;
    masks.reading = distinct == count ? Reading::deckCards : Reading::refused;
    return masks;
}

HandMasks readMasks(std::span<const PokerCard> cards) {
    return readCards(cards, [](std::size_t, std::uint64_t, std::uint32_t) {});
}

HandMasks readMasks(std::span<const PokerCard> cards, CardPlaces& places) {
    return readCards(cards, [&](std::size_t position, std::uint64_t rankIndex, std::uint32_t) {
        places.byRank[rankIndex] = static_cast<std::uint8_t>(places.byRank[rankIndex] | (1u << position));
    });
}

std::uint32_t lane(std::uint64_t cards, int suit) {
    return static_cast<std::uint32_t>(cards >> (16 * suit)) & laneBits;
}

// The suit holding five or more of the cards, or -1; seven cards hold at most one such suit. Adding 123 to
// a count sets bit 7 of its byte exactly when the count is at least 5.
int flushSuit(std::uint64_t suitCounts) {
    const std::uint64_t fiveOrMore = (suitCounts + 0x007B007B007B007Bu) & 0x0080008000800080u;
    return fiveOrMore == 0 ? -1 : std::countr_zero(fiveOrMore) / 16;
}

int suitCount(std::uint64_t suitCounts, int suit) {
    return static_cast<int>((suitCounts >> (16 * suit)) & 0xFF);
}

// The rank set without its `excess` lowest ranks.
std::uint32_t withoutLowest(std::uint32_t ranks, int excess) {
    for (; excess > 0; --excess) {
        ranks &= ranks - 1;
    }
    return ranks;
}

// The high card of the best straight in a rank set, as a rank set of one, or 0. The set is shifted up by
// one with the ace copied below the two, so that five adjacent bits are a straight in either case.
std::uint32_t straightHigh(std::uint32_t ranks) {
    const std::uint32_t withLowAce = (ranks << 1) | (ranks >> 12);
    const std::uint32_t pairs = withLowAce & (withLowAce >> 1);
    const std::uint32_t runs = pairs & (pairs >> 2) & (withLowAce >> 4);
    return std::bit_floor(runs) << 3;
}

// The five ranks of the straight with the given high card; below the two comes the ace.
std::uint32_t straightRanks(std::uint32_t high) {
    const std::uint32_t wheel = high & 0x8u;
    return ((high << 1) - ((high >> 4) | (wheel >> 3))) | (wheel << 9);
}

PokerRank::Strength packed(Category category, std::uint32_t primary, std::uint32_t secondary = 0) {
    return {(static_cast<std::uint32_t>(category) << categoryShift) | (primary << primaryShift) | secondary};
}

PokerRank::Strength flushStrength(std::uint32_t suited, int suitedCount) {
    if (const std::uint32_t high = straightHigh(suited)) {
        return packed(Category::straightFlush, high);
    }
    return packed(Category::flush, 0, withoutLowest(suited, suitedCount - 5));
}

// Without a flush. The four lanes are added up rank by rank in bit slices: afterwards a rank held once has
// only its ones bit, twice only its twos bit, three times both, four times only its fours bit. Without a
// pair the hand holds `count` distinct ranks, and each grouped category below leaves count - 5 single
// ranks over, the lowest ones.
PokerRank::Strength groupedStrength(std::uint64_t cards, int count) {
    const std::uint32_t clubs = lane(cards, 0);
    const std::uint32_t diamonds = lane(cards, 1);
    const std::uint32_t hearts = lane(cards, 2);
    const std::uint32_t spades = lane(cards, 3);
    const std::uint32_t any = clubs | diamonds | hearts | spades;

    std::uint32_t ones = clubs ^ diamonds;
    std::uint32_t twos = clubs & diamonds;
    twos |= ones & hearts;
    ones ^= hearts;
    const std::uint32_t carry = ones & spades;
    ones ^= spades;
    const std::uint32_t fours = twos & carry;
    twos ^= carry;

    const std::uint32_t triples = ones & twos;
    const std::uint32_t pairs = twos & ~ones;
    const int excess = count - 5;

    if (pairs == 0 && triples == 0 && fours == 0) {
        if (const std::uint32_t high = straightHigh(any)) {
            return packed(Category::straight, high);
        }
        return packed(Category::highCard, 0, withoutLowest(any, excess));
    }
    if (fours != 0) {
        return packed(Category::fourOfAKind, fours, std::bit_floor(any ^ fours));
    }
    const std::uint32_t triple = std::bit_floor(triples);
    const std::uint32_t pairedBelow = (triples ^ triple) | pairs;
    if (triple != 0 && pairedBelow != 0) {
        return packed(Category::fullHouse, triple, std::bit_floor(pairedBelow));
    }
    if (const std::uint32_t high = straightHigh(any)) {
        return packed(Category::straight, high);
    }
    if (triple != 0) {
        return packed(Category::threeOfAKind, triple, withoutLowest(any ^ triple, excess));
    }
    if ((pairs & (pairs - 1)) == 0) {
        return packed(Category::pair, pairs, withoutLowest(any ^ pairs, excess));
    }
    // Of three pairs the lowest only competes for the fifth card.
    const std::uint32_t lowerDropped = pairs & (pairs - 1);
    const std::uint32_t topPairs = (lowerDropped & (lowerDropped - 1)) != 0 ? lowerDropped : pairs;
    return packed(Category::twoPair, topPairs, std::bit_floor(any ^ topPairs));
}

// A flush rules out four of a kind and a full house: both need cards of three or four suits, and the two
// cards outside a five-card suit cannot supply them.
[[gnu::always_inline]] inline PokerRank::Strength strengthOf(const HandMasks& masks) {
    const int suit = flushSuit(masks.suitCounts);
    if (suit >= 0) {
        return flushStrength(lane(masks.cards, suit), suitCount(masks.suitCounts, suit));
    }
    return groupedStrength(masks.cards, masks.count);
}

std::uint32_t primaryRanks(PokerRank::Strength strength) {
    return (strength.value >> primaryShift) & laneBits;
}

std::uint32_t secondaryRanks(PokerRank::Strength strength) {
    return strength.value & laneBits;
}

// The length of each category's kicker list.
std::size_t kickerCount(Category category) {
    static constexpr std::array<std::uint8_t, 16> counts{5, 4, 3, 3, 1, 5, 2, 2, 1};
    return counts[static_cast<std::size_t>(category) & 15];
}

// For every set of seven ranks from rank index `offset` up, its ranks from the highest down as rank indices
// in four bits each, the first lowest, and the number of ranks in bits 28 to 31. One table for the lower
// seven ranks of a set and one for the upper six give the list of a set of 13.
constexpr std::array<std::uint32_t, 128> descendingRanks(std::uint32_t offset) {
    std::array<std::uint32_t, 128> table{};
    for (std::uint32_t ranks = 0; ranks < table.size(); ++ranks) {
        std::uint32_t count = 0;
        for (std::uint32_t index = 7; index-- > 0;) {
            if (((ranks >> index) & 1u) != 0) {
                table[ranks] |= (index + offset) << (4 * count);
                ++count;
            }
        }
        table[ranks] |= count << 28;
    }
    return table;
}

constexpr std::array<std::uint32_t, 128> lowerDescending = descendingRanks(0);
constexpr std::array<std::uint32_t, 128> upperDescending = descendingRanks(7);

// Rank indices in four bits each, the first lowest.
struct RankList {
    std::uint64_t indices = 0;
    unsigned count = 0;

    unsigned at(unsigned step) const { return static_cast<unsigned>(indices >> (4 * step)) & 15; }
};

RankList descending(std::uint32_t ranks) {
    const std::uint32_t upper = upperDescending[(ranks >> 7) & 63];
    const std::uint32_t lower = lowerDescending[ranks & 127];
    const unsigned upperCount = upper >> 28;
    return {(upper & 0x0FFFFFFFu) | (std::uint64_t{lower & 0x0FFFFFFFu} << (4 * upperCount)),
            upperCount + (lower >> 28)};
}

// The kickers of a strength as rank indices, most significant first: the group ranks, then the single ones,
// each from the highest down; as many as its category has, unless the strength holds fewer ranks.
RankList kickerIndices(PokerRank::Strength strength) {
    const RankList groups = descending(primaryRanks(strength));
    const RankList singles = descending(secondaryRanks(strength));
    const auto count = static_cast<unsigned>(
        std::min<std::size_t>(kickerCount(strength.category()), groups.count + singles.count));
    return {groups.indices | (singles.indices << (4 * groups.count)), count};
}

PokerRank rankOf(Category category, const RankList& kickers) {
    const auto rank = [&](unsigned step) { return static_cast<std::int64_t>(kickers.at(step)) + 2; };
    return {category,
            PokerRank::Kickers::firstOf({rank(0), rank(1), rank(2), rank(3), rank(4)}, kickers.count)};
}

// How many cards a selection of a category holds of each of its kickers' ranks, four bits per kicker, the
// first kicker lowest. A straight takes one card of each of its five ranks.
std::uint32_t copiesPerKicker(Category category) {
    static constexpr std::array<std::uint32_t, 16> copiesPerCategory{{
        0x11111, // highCard
        0x01112, // pair
        0x00122, // twoPair
        0x00113, // threeOfAKind
        0x11111, // straight
        0x11111, // flush
        0x00023, // fullHouse
        0x00014, // fourOfAKind
        0x11111, // straightFlush
    }};
    return copiesPerCategory[static_cast<std::size_t>(category) & 15];
}

// The first `copies` (0 to 4) of every set of seven positions, at 128 * copies + positions.
constexpr std::array<std::uint8_t, 5 * 128> firstPositions = [] {
    std::array<std::uint8_t, 5 * 128> table{};
    for (std::uint32_t copies = 0; copies < 5; ++copies) {
        for (std::uint32_t positions = 0; positions < 128; ++positions) {
            std::uint32_t taken = 0;
            std::uint32_t rest = positions;
            for (std::uint32_t copy = 0; copy < copies && rest != 0; ++copy) {
                taken |= rest & (0u - rest);
                rest &= rest - 1;
            }
            table[128 * copies + positions] = static_cast<std::uint8_t>(taken);
        }
    }
    return table;
}();

// Positions as a bit set: a flush takes the cards of its ranks in its suit, where each rank has one card.
std::uint32_t suitedPositions(std::span<const PokerCard> cards, std::uint32_t ranks, int suit) {
    std::uint32_t chosen = 0;
    for (std::size_t position = 0; position < cards.size(); ++position) {
        const PokerCard& card = cards[position];
        const bool taken = static_cast<int>(card.suit) == suit && ((ranks >> (card.rank - 2)) & 1) != 0;
        chosen |= static_cast<std::uint32_t>(taken) << position;
    }
    return chosen;
}

// For every set of five of the seven positions, the positions from the first, three bits each.
constexpr std::array<std::uint16_t, 128> fivePositions = [] {
    std::array<std::uint16_t, 128> table{};
    for (std::uint32_t positions = 0; positions < table.size(); ++positions) {
        std::uint32_t entry = 0;
        std::uint32_t count = 0;
        for (std::uint32_t position = 0; position < 7; ++position) {
            if (((positions >> position) & 1u) != 0 && count < 5) {
                entry |= position << (3 * count++);
            }
        }
        table[positions] = static_cast<std::uint16_t>(entry);
    }
    return table;
}();

// The five cards of the earliest selection with the best strength. Every selection of that strength takes
// the same number of cards of each rank (from the flush suit for a flush), and nothing else. Among them the
// earliest in lexicographic order of positions takes, for every rank, the cards that stand first: any other
// one swaps some of those for later cards of the same rank, and the first position where the two differ
// holds the earlier card. Apart from the rare flush, nothing branches on the input.
std::array<PokerCard, 5> madeBy(std::span<const PokerCard> cards, const HandMasks& masks,
                                const CardPlaces& places, PokerRank::Strength strength,
                                const RankList& kickers) {
    const Category category = strength.category();
    std::uint32_t chosen = 0;
    if (category == Category::flush || category == Category::straightFlush) {
        const std::uint32_t ranks =
            category == Category::flush ? secondaryRanks(strength) : straightRanks(primaryRanks(strength));
        chosen = suitedPositions(cards, ranks, flushSuit(masks.suitCounts));
    } else {
        // A straight's five ranks run down from its high card; below the two comes the ace.
        const bool straight = category == Category::straight;
        const unsigned high = kickers.at(0);
        const std::uint32_t copies = copiesPerKicker(category);
        for (unsigned step = 0; step < 5; ++step) {
            const unsigned below = high + 13 - step;
            const unsigned rankIndex = straight ? (below >= 13 ? below - 13 : below) : kickers.at(step);
            chosen |= firstPositions[(((copies >> (4 * step)) & 7) << 7) | places.byRank[rankIndex]];
        }
    }

    // Every entry of the table is a position below five cards, so each index is in range.
    const std::uint32_t positions = fivePositions[chosen & 127];
    return {cards[positions & 7], cards[(positions >> 3) & 7], cards[(positions >> 6) & 7],
            cards[(positions >> 9) & 7], cards[(positions >> 12) & 7]};
}

// How many of a category's kickers are group ranks (or the straight's high card); the rest are single cards.
std::size_t primaryKickerCount(Category category) {
    switch (category) {
    case Category::highCard:
    case Category::flush:
        return 0;
    case Category::twoPair:
        return 2;
    default:
        return 1;
    }
}

} // namespace

std::optional<PokerRank::Best> PokerRank::best(std::span<const PokerCard> cards) {
    CardPlaces places;
    const HandMasks masks = readMasks(cards, places);
    if (masks.reading == Reading::outsideDeck) {
        return bestBySelections(cards);
    }
    if (masks.reading == Reading::refused) {
        return std::nullopt;
    }
    const Strength strength = strengthOf(masks);
    const RankList kickers = kickerIndices(strength);
    return Best{rankOf(strength.category(), kickers), madeBy(cards, masks, places, strength, kickers)};
}

PokerRank::Strength PokerRank::bestStrengthOrZero(std::span<const PokerCard> cards) {
    const HandMasks masks = readMasks(cards);
    return masks.reading == Reading::deckCards ? strengthOf(masks) : Strength{};
}

PokerRank::Strength PokerRank::strength() const {
    const std::size_t primaryCount = std::min(primaryKickerCount(category), kickers.size());
    std::uint32_t primary = 0;
    std::uint32_t secondary = 0;
    for (std::size_t index = 0; index < kickers.size(); ++index) {
        (index < primaryCount ? primary : secondary) |= 1u << (kickers[index] - 2);
    }
    return packed(category, primary, secondary);
}

PokerRank PokerRank::Strength::rank() const {
    return rankOf(category(), kickerIndices(*this));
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
