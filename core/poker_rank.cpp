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

// One pass without branches, unrolled for each of the three sizes. A rank or suit outside the deck leaves
// bits above bit 3 in `checked` (rank index 13 and above directly or after adding 3, and an index below 0
// wraps to a huge one); a repeated card leaves fewer bits than cards.
template <std::size_t size>
HandMasks readFixed(const PokerCard* cards) {
    HandMasks masks;
    std::uint64_t checked = 0;
    for (std::size_t index = 0; index < size; ++index) {
        const std::uint64_t rankIndex = static_cast<std::uint64_t>(cards[index].rank) - 2;
        const auto suitIndex = static_cast<std::uint64_t>(static_cast<std::uint32_t>(cards[index].suit));
        checked |= rankIndex | (rankIndex + 3) | (suitIndex << 2);
        masks.cards |= cardBits[(16 * suitIndex + rankIndex) & 63];
    }
    masks.suitCounts = laneCounts(masks.cards);
    masks.count = static_cast<int>(size);
    const auto distinct = (masks.suitCounts * 0x0001000100010001u) >> 48;
    masks.reading = (checked >> 4) != 0 ? Reading::outsideDeck
                    : distinct != size  ? Reading::refused
                                        : Reading::deckCards;
    return masks;
}

HandMasks readMasks(std::span<const PokerCard> cards) {
    switch (cards.size()) {
    case 5:
        return readFixed<5>(cards.data());
    case 6:
        return readFixed<6>(cards.data());
    case 7:
        return readFixed<7>(cards.data());
    default:
        return {};
    }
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
    const std::uint32_t runs =
        withLowAce & (withLowAce >> 1) & (withLowAce >> 2) & (withLowAce >> 3) & (withLowAce >> 4);
    return std::bit_floor(runs) << 3;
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
PokerRank::Strength strengthOf(const HandMasks& masks) {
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

// How many cards of each rank a selection of this strength holds, four bits per rank (rank 2 lowest).
std::uint64_t cardsPerRank(PokerRank::Strength strength) {
    struct Copies {
        std::uint64_t primary;
        std::uint64_t secondary;
    };
    static constexpr std::array<Copies, 9> copiesPerCategory{{
        {0, 1}, // highCard
        {2, 1}, // pair
        {2, 1}, // twoPair
        {3, 1}, // threeOfAKind
        {1, 0}, // straight: its five ranks stand in for the high card below
        {0, 1}, // flush
        {3, 2}, // fullHouse
        {4, 1}, // fourOfAKind
        {1, 0}, // straightFlush: likewise
    }};
    const Category category = strength.category();
    std::uint32_t primary = primaryRanks(strength);
    if (category == Category::straight || category == Category::straightFlush) {
        // The five ranks up to the high card; for the five-high straight the ace below the two.
        primary = primary == (1u << 3) ? 0x100Fu : primary * 0x1Fu >> 4;
    }
    const Copies copies = copiesPerCategory[static_cast<std::size_t>(category)];
    std::uint64_t wanted = 0;
    const auto want = [&](std::uint32_t ranks, std::uint64_t copiesOfEach) {
        for (; ranks != 0; ranks &= ranks - 1) {
            wanted += copiesOfEach << (4 * std::countr_zero(ranks));
        }
    };
    want(primary, copies.primary);
    want(secondaryRanks(strength), copies.secondary);
    return wanted;
}

// The five cards of the earliest selection with the best strength. Every selection of that strength takes
// the same number of cards of each rank (from the flush suit for a flush), and nothing else. Among them the
// earliest in lexicographic order of positions takes, for every rank, the cards that stand first: any other
// one swaps some of those for later cards of the same rank, and the first position where the two differ
// holds the earlier card.
std::array<PokerCard, 5> madeBy(std::span<const PokerCard> cards, const HandMasks& masks,
                                PokerRank::Strength strength) {
    const Category category = strength.category();
    const bool suited = category == Category::flush || category == Category::straightFlush;
    const int suit = suited ? flushSuit(masks.suitCounts) : -1;
    std::uint64_t wanted = cardsPerRank(strength);
    std::array<PokerCard, 5> five{};
    std::size_t taken = 0;
    for (const PokerCard& card : cards) {
        if (suit >= 0 && static_cast<int>(card.suit) != suit) {
            continue;
        }
        const auto shift = static_cast<std::uint64_t>(4 * (card.rank - 2));
        if (((wanted >> shift) & 0xF) != 0) {
            wanted -= std::uint64_t{1} << shift;
            five[taken] = card;
            if (++taken == five.size()) {
                break;
            }
        }
    }
    return five;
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

void appendDescending(std::vector<std::int64_t>& kickers, std::uint32_t ranks) {
    for (; ranks != 0; ranks ^= std::bit_floor(ranks)) {
        kickers.push_back(std::bit_width(ranks) + 1);
    }
}

} // namespace

std::optional<PokerRank::Best> PokerRank::best(std::span<const PokerCard> cards) {
    const HandMasks masks = readMasks(cards);
    if (masks.reading == Reading::outsideDeck) {
        return bestBySelections(cards);
    }
    if (masks.reading == Reading::refused) {
        return std::nullopt;
    }
    const Strength strength = strengthOf(masks);
    return Best{strength.rank(), madeBy(cards, masks, strength)};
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
    PokerRank result{category(), {}};
    result.kickers.reserve(5);
    appendDescending(result.kickers, primaryRanks(*this));
    appendDescending(result.kickers, secondaryRanks(*this));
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
