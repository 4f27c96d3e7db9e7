#pragma once

#include "json_read.h"
#include "match_transport.h"
#include "poker_action.h"
#include "poker_card.h"
#include "poker_hand.h"
#include "poker_live_table.h"
#include "poker_online_table.h"
#include "poker_ranked_play.h"
#include "poker_tournament.h"
#include "poker_tournament_result.h"
#include "random_source.h"
#include "scheduler.h"
#include "table_live_broadcast.h"
#include "uuid.h"
#include "wall_clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <variant>
#include <vector>

// One online table over one match of the platform's match service. Every peer holds one: in the lobby the
// peers exchange lobby packets and agree on the seats and on the host without naming it; the host then deals
// and runs every hand, applies all moves and sends each person its own view of the table; guests only send
// their own moves and adopt the host's states. Main thread only, except the reinvitation question.
class PokerOnlineMatch : public QObject, private MatchListener {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An online match comes from the Game Center facade.")

    Q_PROPERTY(QVariantMap snapshot READ snapshotValue NOTIFY snapshotChanged FINAL)
    Q_PROPERTY(QVariantList members READ membersValue NOTIFY membersChanged FINAL)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged FINAL)
    Q_PROPERTY(QDateTime turnDeadline READ turnDeadlineValue NOTIFY turnDeadlineChanged FINAL)
    Q_PROPERTY(bool isClosed READ isClosed NOTIFY isClosedChanged FINAL)
    Q_PROPERTY(bool canStart READ canStart NOTIFY lobbyChanged FINAL)
    Q_PROPERTY(bool isHost READ isHost NOTIFY lobbyChanged FINAL)
    Q_PROPERTY(bool isLocalReady READ isLocalReady NOTIFY lobbyChanged FINAL)
    // -1 while no adopted snapshot seats the local player.
    Q_PROPERTY(int localSeatIndex READ localSeatIndexValue NOTIFY snapshotChanged FINAL)

public:
    // One seat of the table: a person by the service's player id, or a computer seat "bot:<character id>".
    struct Seat {
        QString id;
        QString name;
        QString avatar;
        bool isBot = false;
        bool isReady = false;

        friend bool operator==(const Seat&, const Seat&) = default;
    };

    // The table as one recipient may see it: no undealt cards, and no other seat's hole cards except those
    // of the seats that reached a showdown without folding.
    struct Snapshot {
        Uuid session;
        std::int64_t group = 0;
        std::int64_t sequence = 0;
        std::int64_t round = 0;
        std::vector<Seat> seats;
        PokerHand hand;
        std::optional<PokerTournamentResult> standings;
        std::optional<double> turnSeconds;

        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    // One message between peers: exactly one of the three kinds.
    struct Packet {
        struct Lobby {
            std::int64_t group = 0;
            QString avatar;
            bool ready = false;
            std::optional<QString> liveDisplayName;

            friend bool operator==(const Lobby&, const Lobby&) = default;
        };
        struct Action {
            Uuid session;
            std::int64_t sequence = 0;
            PokerAction action;

            friend bool operator==(const Action&, const Action&) = default;
        };
        struct State {
            Snapshot snapshot;

            friend bool operator==(const State&, const State&) = default;
        };

        std::variant<Lobby, Action, State> value;

        // Compact UTF-8 JSON.
        QByteArray encoded() const;
        // None for data that does not decode; the size limit is the receiver's.
        static std::optional<Packet> decoded(const QByteArray& data);

        friend bool operator==(const Packet&, const Packet&) = default;
    };

    // Where the host's table goes for viewers, as for an offline table; tests hand the match a recorder.
    using LiveBroadcast = TableLiveBroadcast;

    using RankedRecorder = std::function<void(const PokerRankedPlay::Result&)>;
    using DeckSource = std::function<std::optional<std::vector<PokerCard>>()>;

    // What the match takes from the program around it.
    struct Environment {
        MatchPlayer localPlayer;
        Scheduler& scheduler;
        const WallClock& wallClock = WallClock::system();
        // None: a live table of the match's own on the default endpoint.
        std::shared_ptr<LiveBroadcast> liveBroadcast;
        // None: nothing is recorded.
        RankedRecorder recordRankedResult;
        // The local player's name for viewers; none or an absent result: the name is not shared.
        std::function<std::optional<QString>()> localDisplayName;
        // Tells the matchmaker that the match needs no more players.
        std::function<void(MatchTransport&)> finishMatchmaking;
        // The chance of computer moves and shuffles; none: the system's.
        RandomSource* random = nullptr;
        // Tests only: the deck of each new hand in dealing order; none or an absent result shuffles.
        DeckSource deckSource;

        // The program's services: the shared scheduler, the system wall clock, PokerRankedPlay::shared(),
        // PokerLiveTable::localDisplayName. The matchmaker's finish is the caller's to add.
        static Environment shared(MatchPlayer localPlayer);
    };

    static constexpr std::int64_t maximumMessageBytes = 64000;
    static constexpr double personTurnSeconds = 25.0;
    static constexpr double botTurnSeconds = 0.85;
    static constexpr Scheduler::Duration nextHandDelay{6000};

    PokerOnlineMatch(std::shared_ptr<MatchTransport> match, const PokerOnlineTable& table, QString avatar,
                     PokerOnlineMatch::Environment environment, QObject* parent = nullptr);
    ~PokerOnlineMatch() override;

    // Published state.
    const std::optional<Snapshot>& snapshot() const { return snapshot_; }
    const std::vector<Seat>& members() const { return members_; }
    const std::optional<QString>& error() const { return error_; }
    const std::optional<QDateTime>& turnDeadline() const { return turnDeadline_; }
    bool isClosed() const { return isClosed_; }

    const PokerOnlineTable& table() const { return table_; }
    const Uuid& session() const { return session_; }
    const QString& avatar() const { return avatar_; }
    const MatchPlayer& localPlayer() const { return environment.localPlayer; }
    bool allowsLobbyReinvite() const { return allowsLobbyReinvite_.load(); }

    // Queries of the screen.
    bool isLocalReady() const;
    bool isHost() const;
    bool canStart() const;
    std::optional<int> localSeatIndex() const;
    QString seatName(const Seat& seat) const;
    Q_INVOKABLE QString seatName(const QVariantMap& seat) const;
    std::optional<QString> currentHostID() const;
    QList<MatchPlayer> connectedPlayers() const;
    std::vector<Seat> humanSeats() const;

    // The host's own state, for the table's own checks.
    const std::optional<PokerHand>& hand() const { return hand_; }
    std::int64_t sequence() const { return sequence_; }
    std::int64_t round() const { return round_; }

    // Operations of the screen.
    Q_INVOKABLE void toggleReady();
    Q_INVOKABLE void startGame();
    void sendAction(const PokerAction& action);
    Q_INVOKABLE void fold() { sendAction(PokerAction::fold()); }
    Q_INVOKABLE void check() { sendAction(PokerAction::check()); }
    Q_INVOKABLE void call() { sendAction(PokerAction::call()); }
    Q_INVOKABLE void raiseTo(qint64 total) { sendAction(PokerAction::raiseTo(total)); }
    Q_INVOKABLE void allIn() { sendAction(PokerAction::allIn()); }
    // Ends the table for good: broadcast stopped, timer cancelled, listener detached, match disconnected.
    Q_INVOKABLE void close();

    // The blinds of a round at a table: the base doubled every four hands on tournament tables, up to 128
    // times the base.
    static std::int64_t smallBlind(const PokerOnlineTable& table, std::int64_t round);
    // The lowest id by Unicode code points, the first of equal ones; none for an empty list.
    static std::optional<QString> lowestPlayerID(const QList<QString>& ids);
    // A person's name as a seat carries it: the first 40 characters.
    static QString seatNameFrom(const QString& name);
    // The hand with its deck removed and every hole card hidden that the given seat may not see.
    static PokerHand redacted(const PokerHand& hand, int viewerSeat);

signals:
    void snapshotChanged();
    void membersChanged();
    void errorChanged();
    void turnDeadlineChanged();
    void isClosedChanged();
    // Anything that the lobby's queries (canStart, isHost, isLocalReady) read may have changed.
    void lobbyChanged();

private:
    struct Guest {
        QString avatar;
        bool ready = false;
        std::optional<QString> liveDisplayName;
    };

    // MatchListener
    void matchReceivedData(const QByteArray& data, const MatchPlayer& from) override;
    void matchConnectionChanged(const MatchPlayer& player, MatchConnectionState state) override;
    void matchFailed(const QString& description) override;
    bool matchShouldReinvite(const MatchPlayer& player) override;

    // Sending.
    std::optional<QString> send(const Packet& packet, const QList<MatchPlayer>& recipients);

    // Lobby.
    void publishLobby();
    void rebuildMembers();
    void sendLobby(const QList<MatchPlayer>& recipients);
    Seat seatForPlayer(const MatchPlayer& player) const;
    std::vector<Seat> computerSeats(const std::vector<Seat>& people) const;
    int peopleLimit() const;
    bool isLobbyOpen() const;

    // Receiving.
    void receive(const QByteArray& data, const MatchPlayer& from);
    void receiveLobby(const Packet::Lobby& lobby, const MatchPlayer& from);
    void receiveAction(const Packet::Action& action, const MatchPlayer& from);
    void receiveState(const Snapshot& state, const MatchPlayer& from);
    bool acceptsState(const Snapshot& state, const MatchPlayer& from) const;
    bool seatsMatchPlayers(const Snapshot& state) const;
    bool followsHeldState(const Snapshot& state) const;
    void handleConnectionChange(const MatchPlayer& player, MatchConnectionState state);
    void handleFailure();

    // Hosting.
    void startNextHand();
    void applyAction(const PokerAction& action, const QString& senderID, std::int64_t forSequence);
    void publishState();
    std::optional<QString> liveDisplayName(const Seat& seat) const;
    std::vector<PokerLiveTable::Identity> liveIdentities() const;
    void sendSnapshots(const Snapshot& common);
    void armTimer(std::optional<double> turnSeconds);
    void nextHandTimer(std::int64_t forSequence);
    void turnTimer(std::int64_t forSequence, const Seat& seat);

    // Every peer.
    void applySnapshot(const Snapshot& state);
    void submitRankedResult(const Snapshot& state, int localSeat) const;

    // Publishing.
    void setSnapshot(std::optional<Snapshot> value);
    void setMembers(std::vector<Seat> value);
    void setError(std::optional<QString> value);
    void setTurnDeadline(std::optional<QDateTime> value);

    // What QML binds to.
    QVariantMap snapshotValue() const;
    QVariantList membersValue() const;
    QString errorText() const { return error_.value_or(QString()); }
    QDateTime turnDeadlineValue() const { return turnDeadline_.value_or(QDateTime()); }
    int localSeatIndexValue() const { return localSeatIndex().value_or(-1); }

    RandomSource& random() const;

    std::shared_ptr<MatchTransport> match;
    PokerOnlineTable table_;
    QString avatar_;
    Environment environment;
    std::unique_ptr<LiveBroadcast> ownBroadcast;
    LiveBroadcast* liveTable = nullptr;
    Uuid session_;
    // The service asks for it on threads of its own.
    std::atomic<bool> allowsLobbyReinvite_{true};

    std::optional<Snapshot> snapshot_;
    std::vector<Seat> members_;
    std::optional<QString> error_;
    std::optional<QDateTime> turnDeadline_;
    bool isClosed_ = false;

    std::optional<QString> hostID;
    std::map<QString, Guest> guests;
    std::set<QString> disconnectedGuests;
    std::optional<PokerHand> hand_;
    std::optional<PokerTournament> tournament;
    std::optional<PokerTournamentResult> standings;
    std::int64_t sequence_ = 0;
    std::int64_t round_ = 0;
    Scheduler::Wait progression;
};

JsonValue toJson(const PokerOnlineMatch::Seat& seat);
JsonValue toJson(const PokerOnlineMatch::Snapshot& snapshot);
JsonValue toJson(const PokerOnlineMatch::Packet& packet);

template <>
PokerOnlineMatch::Seat fromJson<PokerOnlineMatch::Seat>(const JsonValue& value);
template <>
PokerOnlineMatch::Snapshot fromJson<PokerOnlineMatch::Snapshot>(const JsonValue& value);
// Of the top-level members only "lobby", "action" and "state" count; exactly one must be present, otherwise
// it fails with "Invalid number of keys found, expected one.".
template <>
PokerOnlineMatch::Packet fromJson<PokerOnlineMatch::Packet>(const JsonValue& value);
