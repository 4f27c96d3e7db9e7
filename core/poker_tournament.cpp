/*
 * Applies finished hands to a tournament and turns it, like its players, into JSON and back.
 * recordHand is the centre: accepts checks the hand, placeBusted ranks the players who ran out of
 * chips, addUp carries the new stacks over, and standingsOf builds the final table once one player
 * is left. A player's place doubles as the sign of being out, so these steps share it and their
 * order matters. Decoding throws JsonDecodeError when the tournament id is not a UUID.
 */
#include "poker_tournament.h"

#include "poker_hand.h"
#include "saturating_arithmetic.h"

#include <algorithm>

namespace {

using Player = PokerTournament::Player;

bool isStillPlaying(const Player& player) {
    return !player.place.has_value();
}

// The check against the largest 64-bit value comes before hands + 1, so that the addition cannot
// overflow. After the end the winner has a place too, so nobody is still playing and further hands
// are refused.
bool accepts(const PokerTournament& tournament, const PokerHand& hand, std::int64_t handNumber) {
    return hand.street == PokerStreet::complete &&
           tournament.hands < std::numeric_limits<std::int64_t>::max() &&
           handNumber == tournament.hands + 1 && !tournament.players.empty() &&
           hand.seats.size() == tournament.players.size() &&
           std::any_of(tournament.players.begin(), tournament.players.end(), isStillPlaying);
}

// Players out in the same hand are placed by their stacks before it, more chips placing better; equal
// stacks share a place and the next place number skips the shared ones (2, 3, 3, 5).
void placeBusted(std::vector<Player*> busted, std::int64_t remaining) {
    // Sorting the pointers leaves the players in their seats, which recordHand relies on to match
    // them with the hand.
    std::stable_sort(busted.begin(), busted.end(),
                     [](const Player* left, const Player* right) { return left->stack > right->stack; });
    for (std::size_t position = 0; position < busted.size(); ++position) {
        if (position > 0 && busted[position]->stack == busted[position - 1]->stack) {
            busted[position]->place = busted[position - 1]->place;
        } else {
            // With 2 players remaining and busted stacks of 500, 300 and 300, the places are 3, 4
            // and 4; a fourth, smaller stack would get 2 + 3 + 1 = 6.
            busted[position]->place = remaining + static_cast<std::int64_t>(position) + 1;
        }
    }
}

void addUp(Player& player, std::int64_t stackAfter) {
    const std::int64_t difference = saturatingSubtract(stackAfter, player.stack);
    player.stack = stackAfter;
    if (difference > 0) {
        player.chipsWon = saturatingAdd(player.chipsWon, difference);
    } else if (difference < 0) {
        // The difference is negative here, so subtracting it raises the total: going from 1000 to
        // 700 chips gives -300 and adds 300 to chipsLost.
        player.chipsLost = saturatingSubtract(player.chipsLost, difference);
    }
}

// Players without a place are left out, so the winner must have been given one before the call.
// Shared places are ordered by id.
std::vector<PokerTournamentResult::Standing> standingsOf(const std::vector<Player>& players) {
    std::vector<PokerTournamentResult::Standing> standings;
    for (const Player& player : players) {
        if (player.place) {
            standings.push_back({player.id, player.name, player.isComputer, *player.place, player.stack,
                                 player.chipsWon, player.chipsLost});
        }
    }
    std::stable_sort(standings.begin(), standings.end(), [](const auto& left, const auto& right) {
        if (left.place != right.place) {
            return left.place < right.place;
        }
        return left.id < right.id;
    });
    return standings;
}

} // namespace

std::int64_t PokerTournament::smallBlind(std::int64_t baseSmallBlind, std::int64_t handNumber) {
    constexpr std::int64_t handsPerLevel = 4;
    constexpr std::int64_t highestDoubling = 7;
    // Hands 1 to 4 give 0 doublings, hand 5 gives 4 / 4 = 1, and from hand 29 on the result stays
    // at 7. A base of 10 thus ends at 10 << 7 = 1280. The clamp also keeps the shift from being
    // negative for hand numbers below 1.
    const std::int64_t doublings =
        std::clamp<std::int64_t>((handNumber - 1) / handsPerLevel, 0, highestDoubling);
    return baseSmallBlind << doublings;
}

std::optional<PokerTournamentResult>
PokerTournament::recordHand(const PokerHand& hand, std::int64_t handNumber, const CurrentTime& now) {
    if (!accepts(*this, hand, handNumber)) {
        return std::nullopt;
    }
    // From here on the hand counts as recorded, and passing the same number again is refused.
    hands = handNumber;
    std::vector<std::size_t> active;
    std::vector<Player*> busted;
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        if (isStillPlaying(players[seat])) {
            active.push_back(seat);
            if (hand.seats[seat].stack == 0) {
                // The pointers stay valid because players is not resized while the hand is being
                // recorded.
                busted.push_back(&players[seat]);
            }
        }
    }
    const auto remaining = static_cast<std::int64_t>(active.size() - busted.size());
    // This has to run before addUp, which overwrites the stacks from before the hand that the
    // places are decided by.
    placeBusted(busted, remaining);
    for (std::size_t seat : active) {
        addUp(players[seat], hand.seats[seat].stack);
    }
    // None at this point does not mean a refusal: places, stacks and hands have already been
    // updated.
    if (remaining != 1) {
        return std::nullopt;
    }
    const auto survivor = std::find_if(active.begin(), active.end(),
                                       [this](std::size_t seat) { return players[seat].stack >= 1; });
    if (survivor == active.end()) {
        return std::nullopt;
    }
    // Set before standingsOf is called, which would otherwise skip the winner.
    players[*survivor].place = 1;
    return PokerTournamentResult{id, now(), handNumber, standingsOf(players), tableNumber};
}

JsonValue toJson(const PokerTournament::Player& player) {
    JsonValue object = JsonValue::object();
    object["id"] = player.id;
    object["name"] = player.name;
    object["isComputer"] = player.isComputer;
    object["stack"] = player.stack;
    // The key is written only for players who are out, so a missing place stands for one still
    // playing.
    if (player.place) {
        object["place"] = *player.place;
    }
    object["chipsWon"] = player.chipsWon;
    object["chipsLost"] = player.chipsLost;
    return object;
}

JsonValue toJson(const PokerTournament& tournament) {
    JsonValue players = JsonValue::array();
    for (const auto& player : tournament.players) {
        players.push_back(toJson(player));
    }
    JsonValue object = JsonValue::object();
    object["id"] = tournament.id.text();
    if (tournament.tableNumber) {
        object["tableNumber"] = *tournament.tableNumber;
    }
    object["players"] = std::move(players);
    object["hands"] = tournament.hands;
    return object;
}

template <>
PokerTournament::Player fromJson<PokerTournament::Player>(const JsonValue& value) {
    return {
        .id = requiredString(value, "id"),
        .name = requiredString(value, "name"),
        .isComputer = requiredBool(value, "isComputer"),
        .stack = requiredInt64(value, "stack"),
        .place = optionalInt64(value, "place"),
        .chipsWon = requiredInt64(value, "chipsWon"),
        .chipsLost = requiredInt64(value, "chipsLost"),
    };
}

template <>
PokerTournament fromJson<PokerTournament>(const JsonValue& value) {
    const auto id = Uuid::parse(requiredString(value, "id"));
    if (!id) {
        throw JsonDecodeError("Attempted to decode UUID from invalid UUID string.");
    }
    return {
        .id = *id,
        .tableNumber = optionalInt64(value, "tableNumber"),
        .players = readArray<PokerTournament::Player>(requiredMember(value, "players")),
        .hands = requiredInt64(value, "hands"),
    };
}
