// The wire form of the packets between the peers of an online table.
#include "poker_online_match.h"

#include <array>
#include <string_view>

namespace {

// The keys that name a packet's kind. The writer spells the same words in toJson for Packet and
// the reader counts these, so a new kind must be added here, in the writer and in the reader's
// branches.
constexpr std::array<std::string_view, 3> packetKinds{"lobby", "action", "state"};

QString qString(const std::string& text) {
    return QString::fromStdString(text);
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A missing live name leaves its key out instead of writing an empty value, and lobbyFromJson
// reads that key as optional.
JsonValue toJson(const PokerOnlineMatch::Packet::Lobby& lobby) {
    JsonValue object = JsonValue::object();
    object["group"] = lobby.group;
    object["avatar"] = utf8(lobby.avatar);
    object["ready"] = lobby.ready;
    if (lobby.liveDisplayName) {
        object["liveDisplayName"] = utf8(*lobby.liveDisplayName);
    }
    return object;
}

JsonValue toJson(const PokerOnlineMatch::Packet::Action& action) {
    JsonValue object = JsonValue::object();
    object["session"] = action.session.text();
    object["sequence"] = action.sequence;
    object["action"] = toJson(action.action);
    return object;
}

// The snapshot sits one level deeper than the fields of the other kinds, as {"state": {"_0":
// {...}}}, and stateFromJson looks for the same key.
JsonValue toJson(const PokerOnlineMatch::Packet::State& state) {
    JsonValue object = JsonValue::object();
    object["_0"] = toJson(state.snapshot);
    return object;
}

PokerOnlineMatch::Packet::Lobby lobbyFromJson(const JsonValue& value) {
    PokerOnlineMatch::Packet::Lobby lobby;
    lobby.group = requiredInt64(value, "group");
    lobby.avatar = qString(requiredString(value, "avatar"));
    lobby.ready = requiredBool(value, "ready");
    if (const auto name = optionalString(value, "liveDisplayName")) {
        lobby.liveDisplayName = qString(*name);
    }
    return lobby;
}

// The session and sequence name the state the move answers; the host drops the move if either
// differs from its own.
PokerOnlineMatch::Packet::Action actionFromJson(const JsonValue& value) {
    PokerOnlineMatch::Packet::Action action;
    action.session = readUuid(requiredMember(value, "session"));
    action.sequence = requiredInt64(value, "sequence");
    action.action = fromJson<PokerAction>(requiredMember(value, "action"));
    return action;
}

PokerOnlineMatch::Packet::State stateFromJson(const JsonValue& value) {
    return {fromJson<PokerOnlineMatch::Snapshot>(requiredMember(value, "_0"))};
}

} // namespace

JsonValue toJson(const PokerOnlineMatch::Seat& seat) {
    JsonValue object = JsonValue::object();
    object["id"] = utf8(seat.id);
    object["name"] = utf8(seat.name);
    object["avatar"] = utf8(seat.avatar);
    object["isBot"] = seat.isBot;
    object["isReady"] = seat.isReady;
    return object;
}

// Seats are written in order, and that order carries meaning: the hand's seats and its actor refer
// to positions in it.
JsonValue toJson(const PokerOnlineMatch::Snapshot& snapshot) {
    JsonValue seats = JsonValue::array();
    for (const PokerOnlineMatch::Seat& seat : snapshot.seats) {
        seats.push_back(toJson(seat));
    }
    JsonValue object = JsonValue::object();
    object["session"] = snapshot.session.text();
    object["group"] = snapshot.group;
    object["sequence"] = snapshot.sequence;
    object["round"] = snapshot.round;
    object["seats"] = std::move(seats);
    object["hand"] = toJson(snapshot.hand);
    // The key is left out until there are standings. The date form is chosen here, so the reader
    // of PokerTournamentResult must expect seconds since 2001.
    if (snapshot.standings) {
        object["standings"] = toJson(*snapshot.standings, JsonDateForm::secondsSince2001);
    }
    if (snapshot.turnSeconds) {
        object["turnSeconds"] = *snapshot.turnSeconds;
    }
    return object;
}

JsonValue toJson(const PokerOnlineMatch::Packet& packet) {
    JsonValue object = JsonValue::object();
    std::visit(
        [&object](const auto& kind) {
            using Kind = std::decay_t<decltype(kind)>;
            // Lobby and Action are tested by type and whatever remains is written as state, so a
            // further variant type without its own branch would not get a key of its own.
            if constexpr (std::is_same_v<Kind, PokerOnlineMatch::Packet::Lobby>) {
                object["lobby"] = toJson(kind);
            } else if constexpr (std::is_same_v<Kind, PokerOnlineMatch::Packet::Action>) {
                object["action"] = toJson(kind);
            } else {
                object["state"] = toJson(kind);
            }
        },
        packet.value);
    return object;
}

template <>
PokerOnlineMatch::Seat fromJson<PokerOnlineMatch::Seat>(const JsonValue& value) {
    PokerOnlineMatch::Seat seat;
    seat.id = qString(requiredString(value, "id"));
    seat.name = qString(requiredString(value, "name"));
    seat.avatar = qString(requiredString(value, "avatar"));
    seat.isBot = requiredBool(value, "isBot");
    seat.isReady = requiredBool(value, "isReady");
    return seat;
}

// Reads the shape only. Ranges, seat ids and chip totals are left to acceptsState, which runs
// before a received snapshot is adopted.
template <>
PokerOnlineMatch::Snapshot fromJson<PokerOnlineMatch::Snapshot>(const JsonValue& value) {
    PokerOnlineMatch::Snapshot snapshot;
    snapshot.session = readUuid(requiredMember(value, "session"));
    snapshot.group = requiredInt64(value, "group");
    snapshot.sequence = requiredInt64(value, "sequence");
    snapshot.round = requiredInt64(value, "round");
    snapshot.seats = readArray<PokerOnlineMatch::Seat>(requiredMember(value, "seats"));
    snapshot.hand = fromJson<PokerHand>(requiredMember(value, "hand"));
    if (const JsonValue* standings = optionalMember(value, "standings")) {
        snapshot.standings = fromJson<PokerTournamentResult>(*standings);
    }
    if (const JsonValue* seconds = optionalMember(value, "turnSeconds")) {
        snapshot.turnSeconds = readDouble(*seconds);
    }
    return snapshot;
}

template <>
PokerOnlineMatch::Packet fromJson<PokerOnlineMatch::Packet>(const JsonValue& value) {
    const JsonValue& object = requireObject(value);
    std::string_view found;
    int kinds = 0;
    // Exactly one known kind may be present. An object with both lobby and state counts 2 and one
    // with none of the three counts 0, so both throw; an unknown extra key is not counted and
    // passes.
    for (const std::string_view kind : packetKinds) {
        if (object.contains(kind)) {
            found = kind;
            ++kinds;
        }
    }
    if (kinds != 1) {
        throw JsonDecodeError("Invalid number of keys found, expected one.");
    }
    const JsonValue& body = requireObject(object.at(found));
    if (found == "lobby") {
        return {lobbyFromJson(body)};
    }
    if (found == "action") {
        return {actionFromJson(body)};
    }
    // State is the only kind left, because the count above let through exactly one of the three.
    return {stateFromJson(body)};
}

// receive drops a message over maximumMessageBytes before decoding it, so what is written here
// must stay within that size to be read.
QByteArray PokerOnlineMatch::Packet::encoded() const {
    return QByteArray::fromStdString(jsonText(toJson(*this)));
}

// The view into data copies nothing and stays valid because data outlives the call; the parsed
// value is a temporary that lives until fromJson has returned.
std::optional<PokerOnlineMatch::Packet> PokerOnlineMatch::Packet::decoded(const QByteArray& data) {
    try {
        return fromJson<Packet>(
            parseJson(std::string_view(data.constData(), static_cast<std::size_t>(data.size()))));
    } catch (const std::exception&) {
        // Whatever another peer sends, a message that does not decode is only dropped.
        return std::nullopt;
    }
}
