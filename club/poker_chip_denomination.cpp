/*
 * Describes the chip denominations and splits amounts of money into chips. chipCounts does the
 * arithmetic, largestChips turns its counts into a list up to a limit, and chipsFor and drawnChips
 * differ only in the limit they pass. The loops walk the denominations from the last to the first,
 * so the list must stay sorted by rising value.
 */
#include "poker_chip_denomination.h"

#include "club_text.h"

#include <algorithm>
#include <limits>

std::int64_t rawValue(PokerChipDenomination denomination) {
    switch (denomination) {
    case PokerChipDenomination::ivory:
        return 1;
    case PokerChipDenomination::red:
        return 5;
    case PokerChipDenomination::green:
        return 25;
    case PokerChipDenomination::black:
        return 100;
    case PokerChipDenomination::gold:
        return 500;
    }
    // chipCounts divides by this function's result, so each listed denomination needs a case with
    // a value above 0.
    return 0;
}

template <>
std::optional<PokerChipDenomination> fromRawValue<PokerChipDenomination>(std::int64_t value) {
    for (PokerChipDenomination denomination : allPokerChipDenominations) {
        // Only exact chip values match: 25 gives green, 30 gives nothing.
        if (rawValue(denomination) == value) {
            return denomination;
        }
    }
    return std::nullopt;
}

int chipIndex(PokerChipDenomination denomination) {
    // Holds as long as the enum and allPokerChipDenominations keep the same order.
    return static_cast<int>(denomination);
}

QString title(PokerChipDenomination denomination) {
    switch (denomination) {
    case PokerChipDenomination::ivory:
        return clubText(QStringLiteral("Белая"));
    case PokerChipDenomination::red:
        return clubText(QStringLiteral("Красная"));
    case PokerChipDenomination::green:
        return clubText(QStringLiteral("Зелёная"));
    case PokerChipDenomination::black:
        return clubText(QStringLiteral("Чёрная"));
    case PokerChipDenomination::gold:
        return clubText(QStringLiteral("Золотая"));
    }
    return {};
}

QColor chipColor(PokerChipDenomination denomination) {
    switch (denomination) {
    case PokerChipDenomination::ivory:
        return QColor::fromRgbF(0.85f, 0.80f, 0.68f);
    case PokerChipDenomination::red:
        return QColor::fromRgbF(0.62f, 0.10f, 0.15f);
    case PokerChipDenomination::green:
        return QColor::fromRgbF(0.08f, 0.43f, 0.29f);
    case PokerChipDenomination::black:
        return QColor::fromRgbF(0.09f, 0.11f, 0.16f);
    case PokerChipDenomination::gold:
        return QColor::fromRgbF(0.88f, 0.53f, 0.16f);
    }
    return {};
}

std::array<std::int64_t, 5> chipCounts(std::int64_t amount) {
    std::array<std::int64_t, 5> counts{};
    std::int64_t rest = std::max<std::int64_t>(amount, 0);
    // The index is unsigned, so it is tested before it is lowered: the body sees 4 down to 0. For
    // 637 the rests are 137, 37, 12, 2 and 0, which gives 1 gold, 1 black, 1 green, 2 red and 2
    // ivory. The ivory value of 1 is what makes the last rest 0.
    for (auto index = allPokerChipDenominations.size(); index-- > 0;) {
        const std::int64_t value = rawValue(allPokerChipDenominations[index]);
        counts[index] = rest / value;
        rest %= value;
    }
    return counts;
}

namespace {

std::vector<PokerChipDenomination> largestChips(std::int64_t amount, std::size_t limit) {
    const auto counts = chipCounts(amount);
    std::vector<PokerChipDenomination> chips;
    for (auto index = allPokerChipDenominations.size(); index-- > 0 && chips.size() < limit;) {
        const std::size_t room = limit - chips.size();
        const auto count = static_cast<std::uint64_t>(counts[index]);
        // The count is compared in 64 bits before it is narrowed, so a huge one can't be cut short
        // where size_t is smaller. With a limit of 150, the amount 74,900 adds 149 gold chips and
        // then just 1 of its 4 black ones.
        chips.insert(chips.end(), count < room ? static_cast<std::size_t>(count) : room,
                     allPokerChipDenominations[index]);
    }
    return chips;
}

} // namespace

std::vector<PokerChipDenomination> chipsFor(std::int64_t amount) {
    return largestChips(amount, std::numeric_limits<std::size_t>::max());
}

std::vector<PokerChipDenomination> drawnChips(std::int64_t amount) {
    return largestChips(amount, maximumDrawnChips);
}
