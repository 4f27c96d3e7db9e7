// What the match service reports: messages from other peers, connection changes and failures. Nothing a
// peer sends is trusted: every packet is compared with what this peer knows and dropped silently when it
// does not fit.
#include "club_text.h"
#include "online_hand_chips.h"
#include "poker_online_match.h"
#include "text_prefix.h"

#include <QMetaObject>
#include <QThread>
#include <algorithm>
#include <string>

namespace {

constexpr qsizetype guestAvatarLength = 32;

bool isComputerSeatID(const QString& id) {
    return id.startsWith(QStringLiteral("bot:"));
}

std::string cutAsSeatName(const std::string& name) {
    return PokerOnlineMatch::seatNameFrom(QString::fromStdString(name)).toStdString();
}

// Every name the state carries, cut as a seat's name is, before anything shows or stores it.
PokerOnlineMatch::Snapshot withNamesCut(PokerOnlineMatch::Snapshot state) {
    for (PokerOnlineMatch::Seat& seat : state.seats) {
        seat.name = PokerOnlineMatch::seatNameFrom(seat.name);
    }
    for (PokerSeat& seat : state.hand.seats) {
        seat.name = cutAsSeatName(seat.name);
    }
    if (state.standings) {
        for (PokerTournamentResult::Standing& standing : state.standings->standings) {
            standing.name = cutAsSeatName(standing.name);
        }
    }
    return state;
}

bool sameSeatOrder(const std::vector<PokerOnlineMatch::Seat>& left,
                   const std::vector<PokerOnlineMatch::Seat>& right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](const auto& one, const auto& other) { return one.id == other.id; });
}

} // namespace

// MatchListener: every report is handled on the main thread; one from elsewhere hops there first.

void PokerOnlineMatch::matchReceivedData(const QByteArray& data, const MatchPlayer& from) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, data, from] { receive(data, from); }, Qt::QueuedConnection);
        return;
    }
    receive(data, from);
}

void PokerOnlineMatch::matchConnectionChanged(const MatchPlayer& player, MatchConnectionState state) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, player, state] { handleConnectionChange(player, state); }, Qt::QueuedConnection);
        return;
    }
    handleConnectionChange(player, state);
}

void PokerOnlineMatch::matchFailed(const QString&) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this] { handleFailure(); }, Qt::QueuedConnection);
        return;
    }
    handleFailure();
}

bool PokerOnlineMatch::matchShouldReinvite(const MatchPlayer&) {
    return allowsLobbyReinvite_.load();
}

void PokerOnlineMatch::receive(const QByteArray& data, const MatchPlayer& from) {
    if (isClosed_ || data.size() > maximumMessageBytes || !connectedPlayers().contains(from)) {
        return;
    }
    const std::optional<Packet> packet = Packet::decoded(data);
    if (!packet) {
        return;
    }
    std::visit(
        [this, &from](const auto& kind) {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, Packet::Lobby>) {
                receiveLobby(kind, from);
            } else if constexpr (std::is_same_v<Kind, Packet::Action>) {
                receiveAction(kind, from);
            } else {
                receiveState(kind.snapshot, from);
            }
        },
        packet->value);
}

void PokerOnlineMatch::receiveAction(const Packet::Action& action, const MatchPlayer& from) {
    if (action.session == session_) {
        applyAction(action.action, from.id, action.sequence);
    }
}

void PokerOnlineMatch::receiveLobby(const Packet::Lobby& lobby, const MatchPlayer& from) {
    if (lobby.group != table_.id() || snapshot_ || hand_) {
        return;
    }
    const bool firstPacket = !guests.contains(from.id);
    guests[from.id] = Guest{.avatar = prefixCharacters(lobby.avatar, guestAvatarLength),
                            .ready = lobby.ready,
                            .liveDisplayName = PokerLiveTable::sanitizedDisplayName(lobby.liveDisplayName)};
    rebuildMembers();
    if (firstPacket) {
        sendLobby({from});
    }
}

void PokerOnlineMatch::receiveState(const Snapshot& state, const MatchPlayer& from) {
    if (!acceptsState(state, from)) {
        return;
    }
    Snapshot accepted = withNamesCut(state);
    hostID = from.id;
    setMembers(accepted.seats);
    applySnapshot(accepted);
}

// The people seated are exactly the local and the connected players, each once; the computer seats are
// named as such and no id is seated twice.
bool PokerOnlineMatch::seatsMatchPlayers(const Snapshot& state) const {
    std::set<QString> expected{localPlayer().id};
    for (const MatchPlayer& player : connectedPlayers()) {
        expected.insert(player.id);
    }
    std::set<QString> seatedPeople;
    std::set<QString> allIDs;
    std::size_t people = 0;
    std::size_t computers = 0;
    for (const Seat& seat : state.seats) {
        allIDs.insert(seat.id);
        if (seat.isBot) {
            if (!isComputerSeatID(seat.id)) {
                return false;
            }
            ++computers;
        } else {
            seatedPeople.insert(seat.id);
            ++people;
        }
    }
    if (seatedPeople != expected || people != expected.size() || allIDs.size() != state.seats.size()) {
        return false;
    }
    const std::size_t expectedComputers = table_.mode == PokerOnlineSeatMode::mixed ? 2 : 0;
    return computers == expectedComputers && people >= 2 && people <= static_cast<std::size_t>(peopleLimit());
}

bool PokerOnlineMatch::acceptsState(const Snapshot& state, const MatchPlayer& from) const {
    const std::optional<QString> host = currentHostID();
    if (!host || *host != from.id || isHost() || state.group != table_.id()) {
        return false;
    }
    const std::size_t seatCount = state.seats.size();
    if (seatCount != state.hand.seats.size() || seatCount < 2 || seatCount > 4) {
        return false;
    }
    if (state.round < 1 || state.sequence < 1) {
        return false;
    }
    if (state.turnSeconds && *state.turnSeconds != botTurnSeconds &&
        *state.turnSeconds != personTurnSeconds) {
        return false;
    }
    if (!seatsMatchPlayers(state)) {
        return false;
    }
    const auto local = std::find_if(state.seats.begin(), state.seats.end(),
                                    [this](const Seat& seat) { return seat.id == localPlayer().id; });
    if (local == state.seats.end()) {
        return false;
    }
    const int localSeat = static_cast<int>(local - state.seats.begin());
    for (std::size_t index = 0; index < seatCount; ++index) {
        if (state.hand.seats[index].id != static_cast<int>(index)) {
            return false;
        }
    }
    // Amounts, pots, cards and blind seats must make a hand that can be shown without reading out of range
    // or overflowing a sum.
    if (!state.hand.isValid()) {
        return false;
    }
    if (state.hand.actor && (*state.hand.actor < 0 || *state.hand.actor >= static_cast<int>(seatCount))) {
        return false;
    }
    if (!(redacted(state.hand, localSeat).seats == state.hand.seats)) {
        return false;
    }
    // Every seat sits down with the table's starting stack, and chips only ever move between the seats.
    if (!OnlineHandChips::addUp(state.hand) ||
        OnlineHandChips::tableTotal(state.hand) !=
            table_.startingStack * static_cast<std::int64_t>(seatCount)) {
        return false;
    }
    return !snapshot_ || followsHeldState(state);
}

// One match is one hosted game: newer states of its session, the same seats in the same order throughout
// (every adopted state passed this, so the held state's seats are the first's), and nothing after the
// standings.
bool PokerOnlineMatch::followsHeldState(const Snapshot& state) const {
    return state.session == snapshot_->session && state.sequence > snapshot_->sequence &&
           !snapshot_->standings && sameSeatOrder(state.seats, snapshot_->seats);
}

void PokerOnlineMatch::handleConnectionChange(const MatchPlayer& player, MatchConnectionState state) {
    if (isClosed_) {
        return;
    }
    switch (state) {
    case MatchConnectionState::connected:
        disconnectedGuests.erase(player.id);
        publishLobby();
        emit lobbyChanged();
        return;
    case MatchConnectionState::disconnected:
        disconnectedGuests.insert(player.id);
        guests.erase(player.id);
        if (!snapshot_) {
            publishLobby();
            emit lobbyChanged();
        } else if (!snapshot_->standings) {
            setError(clubText(table_.kind == PokerOnlineTableKind::game
                                  ? QStringLiteral("Игрок отключился. Игра прервана.")
                                  : QStringLiteral("Игрок отключился. Турнир прерван.")));
            close();
        }
        return;
    case MatchConnectionState::unknown:
        return;
    }
}

void PokerOnlineMatch::handleFailure() {
    setError(clubText(QStringLiteral("Связь со столом потеряна.")));
    close();
}
