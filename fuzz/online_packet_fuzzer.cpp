// Feeds bytes to a guest's online match as messages from its host, so that decoding, the checks of a
// received state, adoption and the online table screen's reading of the adopted snapshot all run.
// The first byte picks the table, how many other people are connected and whether the match is the guest's
// or (fed what a guest sends) the host's; the rest is the messages, separated by zero bytes (which no
// packet contains).
//
// With KORVANE_ONLINE_SEEDS=<folder> set, it first writes a seed corpus there: what a real host sends a
// guest while they play, in inputs of the same form.
#include "key_value_store.h"
#include "manual_scheduler.h"
#include "online_hand_chips.h"
#include "online_table_view_model.h"
#include "poker_online_match.h"
#include "random_source.h"
#include "split_mix_source.h"
#include "storage_folder.h"
#include "wall_clock.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Lives inside one Peer, so values stored during one input are gone before the next.
class MemoryStore final : public KeyValueStore {
public:
    std::optional<std::string> text(std::string_view key) const override {
        const auto found = values.find(std::string(key));
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void setText(std::string_view key, std::string_view value) override {
        values[std::string(key)] = std::string(value);
    }

private:
    std::map<std::string, std::string> values;
};

// Stands for a folder that is there from the start and takes each write, replacing the whole file.
// Names come out in the map's sorted order, the same on every run.
class MemoryFolder final : public StorageFolder {
public:
    bool exists() const override { return true; }
    std::optional<std::vector<std::string>> entryNames() const override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files) {
            names.push_back(name);
        }
        return names;
    }
    std::optional<std::string> read(const std::string& name, std::size_t maximumBytes) const override {
        const auto found = files.find(name);
        // A file over the limit reads as if it were missing, not cut short; one of exactly
        // maximumBytes is still returned.
        if (found == files.end() || found->second.size() > maximumBytes) {
            return std::nullopt;
        }
        return found->second;
    }
    bool contains(const std::string& name) const override { return files.contains(name); }
    std::error_code create() override { return {}; }
    std::error_code write(const std::string& name, std::string_view bytes) override {
        files[name] = std::string(bytes);
        return {};
    }

private:
    std::map<std::string, std::string> files;
};

// Sent messages: sender, recipients, data.
struct Message {
    QString from;
    QList<MatchPlayer> to;
    QByteArray data;
};

// One peer's side of the match: fixed remote players, and whatever it sends queued for the caller.
class FuzzTransport final : public MatchTransport {
public:
    // The outbox is borrowed, so it must outlive the transport. All peers of one match share it,
    // which keeps their messages in the order they were sent.
    FuzzTransport(QString localID, QList<MatchPlayer> remote, std::deque<Message>& outbox)
        : localID_(std::move(localID))
        , remote_(std::move(remote))
        , outbox_(outbox) {}

    QList<MatchPlayer> players() const override { return remote_; }
    int expectedPlayerCount() const override { return 0; }
    std::optional<QString> sendReliable(const QByteArray& data, const QList<MatchPlayer>& to) override {
        // Only queues the message. Nobody receives it until the caller works through the outbox,
        // so a send made while handling a message never runs another peer's handler inside the
        // first.
        outbox_.push_back({localID_, to, data});
        return std::nullopt;
    }
    void setListener(MatchListener* listener) override { listener_ = listener; }
    // Later calls of listener() give null, so callers ask for it again before each delivery.
    void disconnect() override { listener_ = nullptr; }

    MatchListener* listener() const { return listener_; }

private:
    QString localID_;
    QList<MatchPlayer> remote_;
    std::deque<Message>& outbox_;
    MatchListener* listener_ = nullptr;
};

// Tables of people only and mixed ones, games and tournaments.
const std::array<std::int64_t, 4> tableNumbers{101, 102, 211, 212};
const std::array<QString, 4> playerIDs{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                       QStringLiteral("d")};
// Copied from playerIDs during start-up, which runs through the globals in order, so both names
// must stay below that array.
const QString hostID = playerIDs[0];
const QString guestID = playerIDs[1];
constexpr std::size_t largestInput = 256000;
constexpr std::size_t mostMessages = 16;
// Four tables times three head counts. The selector steps through tables fastest, then people,
// then the role: 18 gives table 211 (18 % 4 = 2), three people (18 / 4 % 3 = 1) and the host's
// side (18 / 12 = 1). Adding 12 to a small selector keeps table and people and switches the role.
constexpr std::uint8_t tableAndPeopleChoices = 12;

MatchPlayer player(const QString& id) {
    return MatchPlayer{id, QStringLiteral("Player ") + id};
}

// The remainder keeps any byte within the list. The result is unwrapped with no fallback, so
// withNumber has to know each listed number.
PokerOnlineTable tableFor(std::uint8_t selector) {
    return PokerOnlineTable::withNumber(tableNumbers[selector % tableNumbers.size()]).value();
}

// The guest "b" and the host "a", and one or two more people.
QList<MatchPlayer> remotePlayersFor(std::uint8_t selector, const QString& localID) {
    // Counts the local player too: 2, 3 or 4 people, of whom 1 to 3 are remote. The host and the
    // guest come first in playerIDs and so are at every table. With selector 4 the host "a" gets
    // "b" and "c".
    const std::size_t people = 2 + (selector / tableNumbers.size()) % 3;
    QList<MatchPlayer> remote;
    for (std::size_t index = 0; index < people; ++index) {
        if (playerIDs[index] != localID) {
            remote.append(player(playerIDs[index]));
        }
    }
    return remote;
}

// One peer with everything its match needs.
struct Peer {
    // Every peer draws from the same fixed seed, so a run depends on its input alone. The match
    // and the view are given addresses of other members, so a Peer must stay where it was built.
    Peer(const QString& id, std::uint8_t selector, std::deque<Message>& outbox, ManualScheduler& scheduler,
         const WallClock& clock)
        : transport(std::make_shared<FuzzTransport>(id, remotePlayersFor(selector, id), outbox))
        , random(0x5EED)
        , match(transport, tableFor(selector), QStringLiteral("bear"),
                PokerOnlineMatch::Environment{
                    .localPlayer = player(id),
                    .scheduler = scheduler,
                    .wallClock = clock,
                    .liveBroadcast = std::make_shared<SilentBroadcast>(),
                    .recordRankedResult = [](const PokerRankedPlay::Result&) {},
                    .localDisplayName = nullptr,
                    .finishMatchmaking = nullptr,
                    .random = &random,
                    .deckSource = nullptr,
                })
        , history(store, folder)
        , view(&match, &history, [] {}) {}

    class SilentBroadcast final : public PokerOnlineMatch::LiveBroadcast {
    public:
        void update(std::int64_t, bool, std::int64_t, const PokerHand&,
                    const std::vector<PokerLiveTable::Identity>&, bool) override {}
        void stop() override {}
    };

    // The order matters: members are built from the top down and destroyed from the bottom up. The
    // match takes the transport and the random source, the history takes the store and folder, and
    // the view takes the match and history, so each stands below what it uses.
    std::shared_ptr<FuzzTransport> transport;
    SplitMixSource random;
    PokerOnlineMatch match;
    MemoryStore store;
    MemoryFolder folder;
    ObservableTournamentHistory history;
    OnlineTableViewModel view;
};

// Traps rather than asserts, so the check also holds in builds that define NDEBUG and the fuzzer
// sees a crash for the input at hand.
void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// What the guest shows passed the checks: a valid hand that seats the guest, with nobody else's cards and
// with the table's chips.
void requireSoundSnapshot(const PokerOnlineMatch& match) {
    // Until a state has been adopted there is nothing to check, so an input whose messages are all
    // refused passes.
    if (!match.snapshot()) {
        return;
    }
    const PokerOnlineMatch::Snapshot& shown = *match.snapshot();
    // A deck left in the snapshot would give away the cards still to come. The same is asked of a
    // host's match, whose snapshot is checked here too.
    require(shown.hand.isValid() && shown.hand.deck.empty());
    require(shown.seats.size() == shown.hand.seats.size());
    // The total alone is not enough: two seats that began with -50 and 250 also make 200. addUp
    // refuses the negative start, and the total then ties the hand to this table's starting
    // stacks.
    require(OnlineHandChips::addUp(shown.hand) &&
            OnlineHandChips::tableTotal(shown.hand) ==
                match.table().startingStack * static_cast<std::int64_t>(shown.seats.size()));
    const std::optional<int> localSeat = match.localSeatIndex();
    require(localSeat.has_value());
    // Hiding once more what the local seat may not see must change nothing; a difference means
    // that something hidden was still in the snapshot.
    require(PokerOnlineMatch::redacted(shown.hand, *localSeat) == shown.hand);
}

// Everything the online table screen reads, as QML would after a change.
void readView(OnlineTableViewModel& view) {
    (void)view.phase();
    (void)view.title();
    (void)view.kindTitle();
    (void)view.roundText();
    (void)view.seats();
    (void)view.freePlaces();
    (void)view.error();
    (void)view.readyButton();
    (void)view.startButton();
    (void)view.potText();
    (void)view.blindsText();
    (void)view.board();
    (void)view.hasLocalSeat();
    (void)view.ownCards();
    (void)view.potLines();
    (void)view.raisePanel();
    (void)view.match()->property("snapshot");
    (void)view.match()->property("members");
    // Pressing the last button offered runs the view's handling of a command as well as its
    // reading. The panel is then read again, since the press may have changed it.
    const QVariantList buttons = view.actionButtons();
    if (!buttons.isEmpty()) {
        view.press(buttons.back().toMap().value(QStringLiteral("command")).toInt());
        (void)view.raisePanel();
    }
}

// Splits at zero bytes and keeps empty pieces: "ab", two zeros and "c" give "ab", an empty message
// and "c". Empty data gives one empty message, and so does the end of data that closes with a
// zero.
std::vector<QByteArray> messagesOf(const std::uint8_t* data, std::size_t size) {
    std::vector<QByteArray> messages;
    const char* begin = reinterpret_cast<const char*>(data);
    const char* end = begin + size;
    // Bounds the work for one input: whatever follows the sixteenth message is dropped.
    while (messages.size() < mostMessages) {
        const char* separator = std::find(begin, end, '\0');
        messages.emplace_back(begin, static_cast<qsizetype>(separator - begin));
        if (separator == end) {
            break;
        }
        begin = separator + 1;
    }
    return messages;
}

// One constant time for all peers and inputs, so nothing depends on when the fuzzer runs.
const ManualWallClock& fixedClock() {
    static const ManualWallClock clock{
        std::chrono::system_clock::time_point(std::chrono::seconds(1800000000))};
    return clock;
}

// A selector that makes the match the host's.
bool hostsFor(std::uint8_t selector) {
    return (selector / tableAndPeopleChoices) % 2 == 1;
}

// The host's own moves, whenever it is its turn.
void playHostTurns(PokerOnlineMatch& host, RandomSource& moves) {
    // The hand, its actor and the snapshot are looked up again on each pass, because a move can
    // end the hand or replace them. The limit of four ends the loop if the turn stays with the
    // host.
    for (int turn = 0; turn < 4 && host.hand() && host.hand()->actor && host.snapshot(); ++turn) {
        const std::size_t actor = static_cast<std::size_t>(*host.hand()->actor);
        // The index comes from the hand but is used on the snapshot's seats, so it is checked
        // against their number first. Anyone else's turn ends the host's run of moves.
        if (actor >= host.snapshot()->seats.size() || host.snapshot()->seats[actor].id != hostID) {
            return;
        }
        host.sendAction(host.hand()->botAction(moves));
    }
}

// The lists can overlap: a guest's move sent to the host is kept in both, so it can be replayed to
// either side.
struct PlayedMessages {
    // What the host sent the guest, and the guest's own moves.
    std::vector<QByteArray> toGuest;
    // What the guest sent the host.
    std::vector<QByteArray> fromGuest;
};

// What a real host and guest send while they play three hands, in order.
PlayedMessages playedMessages(std::uint8_t selector) {
    ManualScheduler scheduler;
    std::deque<Message> outbox;
    Peer host(playerIDs[0], selector, outbox, scheduler, fixedClock());
    // Held by pointer because a Peer may not move, and the map below keeps plain addresses that
    // must survive the vector's growth.
    std::vector<std::unique_ptr<Peer>> others;
    std::map<QString, Peer*> peers{{playerIDs[0], &host}};
    for (const MatchPlayer& remote : host.transport->players()) {
        others.push_back(std::make_unique<Peer>(remote.id, selector, outbox, scheduler, fixedClock()));
        peers[remote.id] = others.back().get();
    }
    PlayedMessages played;
    SplitMixSource moves(1);
    const auto deliver = [&] {
        while (!outbox.empty()) {
            // Copied and removed before the listeners run, since they may queue replies in the
            // same outbox. Those replies are handled by later passes, so the loop ends once nobody
            // has more to say.
            const Message message = outbox.front();
            outbox.pop_front();
            for (const MatchPlayer& to : message.to) {
                if (MatchListener* listener = peers.at(to.id)->transport->listener()) {
                    listener->matchReceivedData(message.data, player(message.from));
                }
            }
            const bool toGuest = message.from == hostID && message.to.contains(player(guestID));
            if (toGuest || (message.from == guestID && message.data.contains("\"action\""))) {
                played.toGuest.push_back(message.data);
            }
            if (message.from == guestID && message.to.contains(player(hostID))) {
                played.fromGuest.push_back(message.data);
            }
        }
    };
    // Passes on whatever the peers sent while they were being built, before anyone reports ready.
    // The next delivery brings the ready marks to the host, which needs them before it starts the
    // game.
    deliver();
    for (auto& [id, peer] : peers) {
        peer->match.toggleReady();
    }
    deliver();
    host.match.startGame();
    deliver();
    int handsPlayed = 0;
    // The step limit ends the recording even if a hand gets stuck. The hand is fetched anew on
    // each step, because a move or a timer may replace the one referred to.
    for (int step = 0; step < 500 && handsPlayed < 3 && host.match.hand(); ++step) {
        const PokerHand& hand = *host.match.hand();
        if (!hand.actor) {
            ++handsPlayed;
            // With no actor the hand is over, and moving the shared clock by this delay lets the
            // host deal the next one.
            scheduler.advance(PokerOnlineMatch::nextHandDelay);
        } else if (const QString actor =
                       host.match.snapshot()->seats[static_cast<std::size_t>(*hand.actor)].id;
                   peers.contains(actor)) {
            // The move is chosen from the host's hand but sent by the actor's own peer, so a
            // guest's move travels as a real packet.
            peers.at(actor)->match.sendAction(hand.botAction(moves));
        } else {
            // The seat belongs to no peer, so a computer player is to act; its move comes from the
            // host's timer.
            scheduler.advance(std::chrono::milliseconds(1000));
        }
        deliver();
    }
    return played;
}

// Per table and number of people: the lobby packets alone, then windows of consecutive messages, each
// starting with a state the guest adopts as its first.
void writeSeeds(const std::string& folder) {
    constexpr std::size_t windowLength = 6;
    constexpr std::size_t windowsPerTable = 3;
    std::size_t written = 0;
    // The first four give each table with two people; 4 and 6 give tables 101 and 211 with three.
    // All are below 12, so these inputs play the guest.
    constexpr std::array<std::uint8_t, 6> selectors{0, 1, 2, 3, 4, 6};
    for (const std::uint8_t selector : selectors) {
        const PlayedMessages played = playedMessages(selector);
        const std::vector<QByteArray>& messages = played.toGuest;
        const auto firstState = std::find_if(messages.begin(), messages.end(), [](const QByteArray& data) {
            return data.startsWith("{\"state\"");
        });
        // Everything before the first state. If no state was sent, this seed takes all the
        // messages and no window follows.
        std::vector<std::vector<QByteArray>> seeds{{messages.begin(), firstState}};
        std::vector<std::uint8_t> seedSelectors{selector};
        // The lobby seed is already in the list, so "at most 3" here leaves room for three
        // windows.
        for (auto window = firstState; window != messages.end() && seeds.size() <= windowsPerTable;) {
            const auto stop = window + std::min<std::ptrdiff_t>(windowLength, messages.end() - window);
            seeds.emplace_back(window, stop);
            seedSelectors.push_back(selector);
            // The search starts where the last window stopped, so windows never overlap: one from
            // message 4 stops before 10, and if the next state is message 12, the next window
            // begins there.
            window = std::find_if(stop, messages.end(),
                                  [](const QByteArray& data) { return data.startsWith("{\"state\""); });
        }
        // Adds an input for the host's side, with two people only: there the fuzz target sends
        // every message as the guest "b", so a third person would never speak.
        if (!hostsFor(selector) && remotePlayersFor(selector, hostID).size() == 1) {
            // Reading the input back stops at this many messages, so more would be wasted.
            const std::size_t count = std::min(played.fromGuest.size(), mostMessages);
            seeds.emplace_back(played.fromGuest.begin(),
                               played.fromGuest.begin() + static_cast<std::ptrdiff_t>(count));
            seedSelectors.push_back(static_cast<std::uint8_t>(selector + tableAndPeopleChoices));
        }
        for (std::size_t seedIndex = 0; seedIndex < seeds.size(); ++seedIndex) {
            const std::vector<QByteArray>& seed = seeds[seedIndex];
            QByteArray input(1, static_cast<char>(seedSelectors[seedIndex]));
            input += seed.empty() ? QByteArray() : seed.front();
            // Zeros go between messages only; one at the end would read back as an extra empty
            // message.
            for (std::size_t index = 1; index < seed.size(); ++index) {
                input += '\0';
                input += seed[index];
            }
            // The counter runs on across the selectors, so no seed overwrites another.
            std::ofstream(folder + "/seed-" + std::to_string(written++), std::ios::binary)
                .write(input.constData(), input.size());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Static, because Qt's application object has to exist before the first input and stay until
    // the process ends.
    static QCoreApplication application(*argc, *argv);
    if (const char* folder = std::getenv("KORVANE_ONLINE_SEEDS")) {
        writeSeeds(folder);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The selector byte must be there before it is read. An input of that byte alone still
    // delivers one empty message.
    if (size < 1 || size > largestInput) {
        return 0;
    }
    // The peer is built on the scheduler and the outbox, so both are declared before it and
    // destroyed after it. Nobody empties the outbox here: what the local match sends goes no
    // further.
    ManualScheduler scheduler;
    std::deque<Message> outbox;
    const bool hosting = hostsFor(data[0]);
    Peer local(hosting ? hostID : guestID, data[0], outbox, scheduler, fixedClock());
    const MatchPlayer sender = player(hosting ? guestID : hostID);
    SplitMixSource moves(1);
    // Every message comes from the guest, so the host's own ready mark has to be set here.
    if (hosting) {
        local.match.toggleReady();
    }
    for (const QByteArray& message : messagesOf(data + 1, size - 1)) {
        // Asked for again for each message, because handling the one before may have disconnected
        // the match.
        if (MatchListener* listener = local.transport->listener()) {
            listener->matchReceivedData(message, sender);
        }
        if (hosting) {
            // No message can press the host's start button, so the game starts as soon as the
            // guest's messages allow it.
            if (local.match.canStart()) {
                local.match.startGame();
            }
            playHostTurns(local.match, moves);
        }
        // Checked before the view is read, since reading it also presses a button and may change
        // the match.
        requireSoundSnapshot(local.match);
        readView(local.view);
        // A host's computer seats move within a second; a guest's deadlines pass.
        scheduler.advance(std::chrono::milliseconds(hosting ? 1000 : 30000));
    }
    return 0;
}
