// The host's game: starting from the lobby, dealing, applying every seat's move, publishing one view per
// person, and the one timer. Also the move sender every peer uses.
#include "club_text.h"
#include "poker_online_match.h"

#include <algorithm>
#include <chrono>

namespace {

Scheduler::Duration durationOf(double seconds) {
    return std::chrono::round<Scheduler::Duration>(std::chrono::duration<double>(seconds));
}

} // namespace

// Only a tournament's blinds depend on the round; a game table keeps its base small blind for
// every hand.
std::int64_t PokerOnlineMatch::smallBlind(const PokerOnlineTable& table, std::int64_t round) {
    if (table.kind != PokerOnlineTableKind::tournament) {
        return table.baseSmallBlind();
    }
    return PokerTournament::smallBlind(table.baseSmallBlind(), round);
}

// Makes one viewer's copy of the hand: the deck is dropped, and hole cards stay only for the
// viewer and, at showdown, for seats that have not folded. With viewer 0, seat 1 still in and seat
// 2 folded at showdown, the cards of 0 and 1 remain. acceptsState runs the same function on what
// arrives and refuses seats that it would change, so host and guests must share this rule.
PokerHand PokerOnlineMatch::redacted(const PokerHand& hand, int viewerSeat) {
    PokerHand copy = hand;
    copy.deck.clear();
    for (PokerSeat& seat : copy.seats) {
        const bool shown = hand.showdown && !seat.folded;
        if (seat.id != viewerSeat && !shown) {
            seat.holeCards.clear();
        }
    }
    return copy;
}

// Starts only when no hand exists yet and at least two people, no more than peopleLimit, are
// seated and ready. The size test also matters because all_of is true for an empty list.
void PokerOnlineMatch::startGame() {
    const std::vector<Seat> people = humanSeats();
    const bool peopleFit = people.size() >= 2 && people.size() <= static_cast<std::size_t>(peopleLimit());
    const bool allReady =
        std::all_of(people.begin(), people.end(), [](const Seat& seat) { return seat.isReady; });
    if (!canStart() || hand_ || !peopleFit || !allReady) {
        return;
    }
    hostID = localPlayer().id;
    allowsLobbyReinvite_.store(false);
    if (environment.finishMatchmaking) {
        environment.finishMatchmaking(*match);
    }
    // Must run before the tournament is filled, since its players are copied from members_ in seat
    // order.
    rebuildMembers();
    PokerTournament newTournament;
    newTournament.id = Uuid::random(random());
    newTournament.tableNumber = table_.number;
    for (const Seat& seat : members_) {
        newTournament.players.push_back(PokerTournament::Player{.id = seat.id.toStdString(),
                                                                .name = seat.name.toStdString(),
                                                                .isComputer = seat.isBot,
                                                                .stack = table_.startingStack,
                                                                .place = std::nullopt,
                                                                .chipsWon = 0,
                                                                .chipsLost = 0});
    }
    tournament = std::move(newTournament);
    startNextHand();
}

void PokerOnlineMatch::startNextHand() {
    ++round_;
    const std::int64_t small = smallBlind(table_, round_);
    std::vector<std::string> names;
    for (const Seat& seat : members_) {
        names.push_back(seat.name.toStdString());
    }
    std::vector<std::int64_t> stacks;
    int dealer = 0;
    // Stacks carry over in seat order and the dealer moves one seat on: with four members, dealer
    // 3 gives (3 + 1) % 4 = 0. The first hand has dealer 0 and equal stacks.
    if (hand_) {
        for (const PokerSeat& seat : hand_->seats) {
            stacks.push_back(seat.stack);
        }
        dealer = static_cast<int>((static_cast<std::size_t>(hand_->dealer) + 1) % members_.size());
    } else {
        stacks.assign(members_.size(), table_.startingStack);
    }
    std::optional<std::vector<PokerCard>> deck;
    if (environment.deckSource) {
        deck = environment.deckSource();
    }
    hand_ = PokerHand::init(names, stacks, dealer, small, 2 * small, deck, random());
    emit lobbyChanged();
    publishState();
}

// All moves end here: the host's own, those guests send and those turnTimer makes. A move counts
// only for the current sequence, and publishing raises it, so once a move for sequence 7 is
// applied, a second one for 7 meets 8 and is dropped.
void PokerOnlineMatch::applyAction(const PokerAction& action, const QString& senderID,
                                   std::int64_t forSequence) {
    if (!isHost() || isClosed_ || forSequence != sequence_ || !hand_ || !hand_->actor) {
        return;
    }
    const int actor = *hand_->actor;
    if (actor < 0 || static_cast<std::size_t>(actor) >= members_.size() ||
        members_[static_cast<std::size_t>(actor)].id != senderID) {
        return;
    }
    // A refused move publishes nothing, so the sequence and the running timer stay as they are and
    // the actor can still try again.
    if (hand_->apply(action)) {
        publishState();
    }
}

std::optional<QString> PokerOnlineMatch::liveDisplayName(const Seat& seat) const {
    if (seat.isBot) {
        return std::nullopt;
    }
    if (seat.id == localPlayer().id) {
        return environment.localDisplayName ? environment.localDisplayName() : std::nullopt;
    }
    const auto guest = guests.find(seat.id);
    return guest == guests.end() ? std::nullopt : guest->second.liveDisplayName;
}

std::vector<PokerLiveTable::Identity> PokerOnlineMatch::liveIdentities() const {
    std::vector<PokerLiveTable::Identity> identities;
    for (const Seat& seat : members_) {
        identities.push_back(
            {.avatar = seat.avatar, .isBot = seat.isBot, .displayName = liveDisplayName(seat)});
    }
    return identities;
}

// The order matters: standings are settled first because the snapshot and armTimer both read them,
// then the sequence rises, the views go out, and the timer is set for the new state.
void PokerOnlineMatch::publishState() {
    if (!hand_) {
        return;
    }
    const PokerHand& current = *hand_;
    if (current.street == PokerStreet::complete) {
        standings = tournament ? tournament->recordHand(current, round_,
                                                        [this] { return environment.wallClock.now(); })
                               : std::nullopt;
    }
    std::optional<double> turnSeconds;
    if (current.actor && *current.actor >= 0 && static_cast<std::size_t>(*current.actor) < members_.size()) {
        turnSeconds =
            members_[static_cast<std::size_t>(*current.actor)].isBot ? botTurnSeconds : personTurnSeconds;
    }
    liveTable->update(table_.number, table_.kind == PokerOnlineTableKind::tournament, round_, current,
                      liveIdentities(), standings.has_value());
    ++sequence_;
    // The hand is left empty in this shared part; sendSnapshots puts in a redacted copy for each
    // person.
    Snapshot common{.session = session_,
                    .group = table_.id(),
                    .sequence = sequence_,
                    .round = round_,
                    .seats = members_,
                    .hand = {},
                    .standings = standings,
                    .turnSeconds = turnSeconds};
    sendSnapshots(common);
    environment.scheduler.cancel(progression);
    armTimer(turnSeconds);
}

void PokerOnlineMatch::sendSnapshots(const Snapshot& common) {
    const QList<MatchPlayer> players = match->players();
    for (std::size_t index = 0; index < members_.size(); ++index) {
        const Seat& member = members_[index];
        if (member.isBot || !hand_) {
            continue;
        }
        Snapshot snapshot = common;
        snapshot.hand = redacted(*hand_, static_cast<int>(index));
        // The host adopts its own view directly, through the same applySnapshot as a guest, with
        // the other seats' hidden cards already removed.
        if (member.id == localPlayer().id) {
            applySnapshot(snapshot);
            continue;
        }
        const auto player =
            std::find_if(players.begin(), players.end(),
                         [&member](const MatchPlayer& candidate) { return candidate.id == member.id; });
        if (player == players.end()) {
            continue;
        }
        // A true result from send means failure. The loop goes on, so the other people are still
        // sent their snapshots.
        if (send(Packet{Packet::State{std::move(snapshot)}}, {*player})) {
            setError(clubText(QStringLiteral("Связь со столом потеряна.")));
        }
    }
}

void PokerOnlineMatch::armTimer(std::optional<double> turnSeconds) {
    if (!hand_) {
        return;
    }
    const std::int64_t armedSequence = sequence_;
    // Once there are standings no timer is set, so no further hand is dealt.
    if (hand_->street == PokerStreet::complete) {
        if (!standings) {
            progression = environment.scheduler.after(
                nextHandDelay, this, [this, armedSequence] { nextHandTimer(armedSequence); });
        }
        return;
    }
    if (!hand_->actor || !turnSeconds) {
        return;
    }
    // Copied, because the callback runs later and needs the seat's id and bot flag as they were
    // when the timer was set.
    const Seat seat = members_[static_cast<std::size_t>(*hand_->actor)];
    progression = environment.scheduler.after(
        durationOf(*turnSeconds), this, [this, armedSequence, seat] { turnTimer(armedSequence, seat); });
}

void PokerOnlineMatch::nextHandTimer(std::int64_t forSequence) {
    if (forSequence != sequence_ || isClosed_) {
        return;
    }
    startNextHand();
}

// The sequence captured when the timer was set makes a late call do nothing, since a state
// published in the meantime has a higher number. A person out of time checks if the options allow
// it and folds otherwise.
void PokerOnlineMatch::turnTimer(std::int64_t forSequence, const Seat& seat) {
    if (forSequence != sequence_ || isClosed_ || !hand_) {
        return;
    }
    PokerAction move = PokerAction::fold();
    if (seat.isBot) {
        move = hand_->botAction(random());
    } else if (const std::optional<PokerOptions> options = hand_->options(); options && options->canCheck) {
        move = PokerAction::check();
    }
    applyAction(move, seat.id, forSequence);
}

// Works from the held snapshot, and only when it gives the turn to the local seat. A guest's move
// changes nothing locally; the view moves on when the host's next snapshot is adopted.
void PokerOnlineMatch::sendAction(const PokerAction& action) {
    const std::optional<int> localSeat = localSeatIndex();
    if (!snapshot_ || !snapshot_->hand.actor || !localSeat || *snapshot_->hand.actor != *localSeat ||
        isClosed_) {
        return;
    }
    if (isHost()) {
        applyAction(action, localPlayer().id, snapshot_->sequence);
        return;
    }
    const std::optional<QString> host = currentHostID();
    const QList<MatchPlayer> players = match->players();
    // With no known host the test matches nobody, and the move is dropped without an error.
    const auto hostPlayer = std::find_if(players.begin(), players.end(), [&host](const MatchPlayer& player) {
        return host && player.id == *host;
    });
    if (hostPlayer == players.end()) {
        return;
    }
    const Packet packet{
        Packet::Action{.session = snapshot_->session, .sequence = snapshot_->sequence, .action = action}};
    if (send(packet, {*hostPlayer})) {
        setError(clubText(QStringLiteral("Не удалось отправить ход. Попробуйте ещё раз.")));
    }
}
