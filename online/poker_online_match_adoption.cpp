// Every peer, the host included: adopting the host's snapshots and recording the local ranked results.
#include "online_hand_chips.h"
#include "poker_online_match.h"

#include <chrono>

// The host hands itself its own redacted view from sendSnapshots, while a guest's state comes
// through receiveState after its checks. A snapshot that does not seat the local player changes
// nothing.
void PokerOnlineMatch::applySnapshot(const Snapshot& state) {
    std::optional<int> localSeat;
    for (std::size_t index = 0; index < state.seats.size(); ++index) {
        if (state.seats[index].id == localPlayer().id) {
            localSeat = static_cast<int>(index);
            break;
        }
    }
    if (!localSeat) {
        return;
    }
    // Compares with the snapshot still held, so it must run before setSnapshot replaces it. A
    // second complete snapshot of round 3 asks for no new result, while the first complete one of
    // round 4 does.
    if (state.hand.street == PokerStreet::complete &&
        (!snapshot_ || snapshot_->round != state.round || snapshot_->hand.street != PokerStreet::complete)) {
        submitRankedResult(state, *localSeat);
    }
    allowsLobbyReinvite_.store(false);
    Snapshot shown = state;
    shown.hand = redacted(state.hand, *localSeat);
    setSnapshot(std::move(shown));
    // The snapshot carries a length in seconds, not a moment, so each peer counts the deadline
    // from its own clock and the clocks need not agree.
    if (state.turnSeconds) {
        const auto deadline =
            environment.wallClock.now() +
            std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(*state.turnSeconds));
        setTurnDeadline(QDateTime::fromMSecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline.time_since_epoch()).count(),
            Qt::UTC));
    } else {
        setTurnDeadline(std::nullopt);
    }
}

void PokerOnlineMatch::submitRankedResult(const Snapshot& state, int localSeat) const {
    const bool tournamentTable = table_.kind == PokerOnlineTableKind::tournament;
    // A tournament gives a result only once its standings exist, so it is numbered 1 and measured
    // from the table's starting stack; a game table gives one per hand, numbered by round.
    if ((tournamentTable && !state.standings) || !environment.recordRankedResult) {
        return;
    }
    PokerRankedPlay::Result result;
    result.sessionID = state.session;
    result.number = tournamentTable ? 1 : state.round;
    result.kind =
        tournamentTable ? PokerRankedPlay::Result::Kind::tournament : PokerRankedPlay::Result::Kind::hand;
    result.finishedAt = environment.wallClock.now();
    result.tableNumber = table_.number;
    for (std::size_t index = 0; index < state.hand.seats.size(); ++index) {
        const PokerSeat& seat = state.hand.seats[index];
        const int seatIndex = static_cast<int>(index);
        PokerRankedPlay::Result::Seat entrySeat;
        // Only the local player keeps a name here. Seat index 2 is written as bot:seat-2 and Seat
        // 3 even when a person sits there.
        if (seatIndex == localSeat) {
            entrySeat.id = "local";
            entrySeat.name = state.seats[index].name.toStdString();
        } else {
            entrySeat.id = "bot:seat-" + std::to_string(index);
            entrySeat.name = "Seat " + std::to_string(index + 1);
        }
        entrySeat.startStack =
            tournamentTable ? table_.startingStack : OnlineHandChips::startStack(state.hand, index);
        entrySeat.endStack = seat.stack;
        result.seats.push_back(std::move(entrySeat));
    }
    environment.recordRankedResult(result);
}
