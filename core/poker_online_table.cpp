/*
 * Builds the fixed catalogue of tables and finds entries by number or player group. Numbers are
 * computed from kind, starting stack and seat mode, and a group is a number plus idOffset, so
 * lookups undo the offset and search the one shared list.
 */
#include "poker_online_table.h"

#include <algorithm>
#include <cstdlib>

// These values follow the declared order and go into table numbers, so reordering the enumerators
// would renumber tables.
std::int64_t rawValue(PokerOnlineTableKind kind) {
    return static_cast<std::int64_t>(kind);
}

std::int64_t rawValue(PokerOnlineSeatMode mode) {
    return static_cast<std::int64_t>(mode);
}

std::string_view title(PokerOnlineTableKind kind) {
    switch (kind) {
    case PokerOnlineTableKind::tournament:
        return "Турниры";
    case PokerOnlineTableKind::game:
        return "Игры";
    }
    return {};
}

std::string_view title(PokerOnlineSeatMode mode) {
    switch (mode) {
    case PokerOnlineSeatMode::bots:
        return "Только боты";
    case PokerOnlineSeatMode::humans:
        return "Только игроки";
    case PokerOnlineSeatMode::mixed:
        return "Смешанный стол";
    }
    return {};
}

template <>
std::optional<PokerOnlineTableKind> fromRawValue<PokerOnlineTableKind>(std::int64_t value) {
    // Searching instead of casting turns an unknown value, such as 2 for a kind, into none.
    for (PokerOnlineTableKind kind : allPokerOnlineTableKinds) {
        if (rawValue(kind) == value) {
            return kind;
        }
    }
    return std::nullopt;
}

template <>
std::optional<PokerOnlineSeatMode> fromRawValue<PokerOnlineSeatMode>(std::int64_t value) {
    for (PokerOnlineSeatMode mode : allPokerOnlineSeatModes) {
        if (rawValue(mode) == value) {
            return mode;
        }
    }
    return std::nullopt;
}

std::int64_t PokerOnlineTable::id() const {
    std::int64_t sum = 0;
    // Any number can be put in the field, so the sum is checked: signed overflow would be
    // undefined behaviour, and the program stops instead.
    if (__builtin_add_overflow(number, idOffset, &sum)) {
        std::abort();
    }
    return sum;
}

std::int64_t PokerOnlineTable::baseSmallBlind() const {
    // Whole division would give 0 below 50, hence the floor of 1. A stack of 100 gives 2 and 5000
    // gives 100.
    return startingStack < 50 ? 1 : startingStack / 50;
}

const std::vector<PokerOnlineTable>& PokerOnlineTable::all() {
    static const std::vector<PokerOnlineTable> tables = [] {
        constexpr std::array<std::int64_t, 4> startingStacks{50, 100, 1000, 5000};
        std::vector<PokerOnlineTable> catalogue;
        for (PokerOnlineTableKind tableKind : allPokerOnlineTableKinds) {
            for (std::size_t stackIndex = 0; stackIndex < startingStacks.size(); ++stackIndex) {
                for (PokerOnlineSeatMode seatMode : allPokerOnlineSeatModes) {
                    // Hundreds tell the kind, tens the stack and units the mode: a game with stack
                    // 1000 and mixed seats is 100 + 100 + 20 + 2 = 222. The numbers stay unique
                    // while there are at most ten stacks and ten modes.
                    const std::int64_t tableNumber = 100 + 100 * rawValue(tableKind) +
                                                     10 * static_cast<std::int64_t>(stackIndex) +
                                                     rawValue(seatMode);
                    catalogue.push_back({tableNumber, seatMode, tableKind, startingStacks[stackIndex]});
                }
            }
        }
        return catalogue;
    }();
    return tables;
}

std::optional<PokerOnlineTable> PokerOnlineTable::withNumber(std::int64_t number) {
    const auto& tables = all();
    const auto found = std::find_if(tables.begin(), tables.end(), [number](const PokerOnlineTable& table) {
        return table.number == number;
    });
    if (found == tables.end()) {
        return std::nullopt;
    }
    return *found;
}

std::optional<PokerOnlineTable> PokerOnlineTable::forPlayerGroup(std::int64_t group) {
    // Tested before the subtraction, which could overflow for a very negative group.
    if (group < idOffset) {
        return std::nullopt;
    }
    const auto table = withNumber(group - idOffset);
    // Group 202600122 leads to table 122, which has mixed seats and is returned; 202600120 leads
    // to a bots table and gives none.
    if (!table || table->mode == PokerOnlineSeatMode::bots) {
        return std::nullopt;
    }
    return table;
}
