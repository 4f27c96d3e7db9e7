#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class PokerOnlineTableKind { tournament, game };
enum class PokerOnlineSeatMode { bots, humans, mixed };

inline constexpr std::array<PokerOnlineTableKind, 2> allPokerOnlineTableKinds{
    PokerOnlineTableKind::tournament, PokerOnlineTableKind::game};
inline constexpr std::array<PokerOnlineSeatMode, 3> allPokerOnlineSeatModes{
    PokerOnlineSeatMode::bots, PokerOnlineSeatMode::humans, PokerOnlineSeatMode::mixed};

std::int64_t rawValue(PokerOnlineTableKind kind);
std::int64_t rawValue(PokerOnlineSeatMode mode);

// String-table keys; the views translate them.
std::string_view title(PokerOnlineTableKind kind);
std::string_view title(PokerOnlineSeatMode mode);

template <typename Enumeration>
std::optional<Enumeration> fromRawValue(std::int64_t value);

template <>
std::optional<PokerOnlineTableKind> fromRawValue<PokerOnlineTableKind>(std::int64_t value);

template <>
std::optional<PokerOnlineSeatMode> fromRawValue<PokerOnlineSeatMode>(std::int64_t value);

// One entry of the fixed catalogue of numbered tables.
struct PokerOnlineTable {
    // A table's id is its number plus this offset; it is also the table's player group for matchmaking.
    static constexpr std::int64_t idOffset = 202600000;

    std::int64_t number = 0;
    PokerOnlineSeatMode mode = PokerOnlineSeatMode::bots;
    PokerOnlineTableKind kind = PokerOnlineTableKind::tournament;
    std::int64_t startingStack = 0;

    std::int64_t id() const;
    // The small blind its hands start at, offline and online: 1 below a starting stack of 50, otherwise a
    // fiftieth of the stack; the big blind is twice that.
    std::int64_t baseSmallBlind() const;

    // The 24 tables in catalogue order, built once on first use.
    static const std::vector<PokerOnlineTable>& all();

    // The first table with this number, or none.
    static std::optional<PokerOnlineTable> withNumber(std::int64_t number);

    // The table a player group stands for; none for a table of computer players only, which is never matched.
    static std::optional<PokerOnlineTable> forPlayerGroup(std::int64_t group);

    friend bool operator==(const PokerOnlineTable&, const PokerOnlineTable&) = default;
};
