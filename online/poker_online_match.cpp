// The match object: its state, the lobby's seats and host choice, closing, and what QML reads.
#include "poker_online_match.h"

#include "club_member.h"
#include "club_text.h"
#include "json_variant.h"
#include "text_prefix.h"

#include <QVariant>
#include <algorithm>
#include <string>

namespace {

constexpr qsizetype seatNameLength = 40;
constexpr std::size_t mixedTableComputerSeats = 2;

QString characterName(const ClubMember& member) {
    return clubText(QString::fromStdString(member.nameResource));
}

} // namespace

PokerOnlineMatch::Environment PokerOnlineMatch::Environment::shared(MatchPlayer localPlayer) {
    return Environment{
        .localPlayer = std::move(localPlayer),
        .scheduler = Scheduler::shared(),
        .wallClock = WallClock::system(),
        .liveBroadcast = nullptr,
        .recordRankedResult =
            [](const PokerRankedPlay::Result& result) { PokerRankedPlay::shared().record(result); },
        .localDisplayName = [] { return PokerLiveTable::localDisplayName(); },
        .finishMatchmaking = nullptr,
        .random = nullptr,
        .deckSource = nullptr,
    };
}

PokerOnlineMatch::PokerOnlineMatch(std::shared_ptr<MatchTransport> transport, const PokerOnlineTable& table,
                                   QString avatar, PokerOnlineMatch::Environment services, QObject* parent)
    : QObject(parent)
    , match(std::move(transport))
    , table_(table)
    , avatar_(std::move(avatar))
    , environment(std::move(services))
    , session_(Uuid::random(random())) {
    if (environment.liveBroadcast) {
        liveTable = environment.liveBroadcast.get();
    } else {
        ownBroadcast = std::make_unique<PokerLiveTableBroadcast>(environment.scheduler);
        liveTable = ownBroadcast.get();
    }
    match->setListener(this);
    publishLobby();
}

PokerOnlineMatch::~PokerOnlineMatch() {
    // Releasing leaves the match running; only close() ends it. Nothing is reported to a gone object.
    environment.scheduler.cancel(progression);
    if (!isClosed_) {
        match->setListener(nullptr);
    }
}

RandomSource& PokerOnlineMatch::random() const {
    return environment.random ? *environment.random : systemRandomSource();
}

// Queries

bool PokerOnlineMatch::isLocalReady() const {
    const auto local = std::find_if(members_.begin(), members_.end(),
                                    [this](const Seat& seat) { return seat.id == localPlayer().id; });
    return local != members_.end() && local->isReady;
}

std::optional<QString> PokerOnlineMatch::lowestPlayerID(const QList<QString>& ids) {
    std::optional<QString> lowest;
    std::string lowestText;
    for (const QString& id : ids) {
        // UTF-8 bytes compare in code point order; UTF-16 units would not above U+FFFF.
        std::string text = id.toStdString();
        if (!lowest || text < lowestText) {
            lowest = id;
            lowestText = std::move(text);
        }
    }
    return lowest;
}

QList<MatchPlayer> PokerOnlineMatch::connectedPlayers() const {
    QList<MatchPlayer> connected;
    for (const MatchPlayer& player : match->players()) {
        // A person under a computer seat's id could act for that seat; such a player takes no part.
        if (!disconnectedGuests.contains(player.id) && !player.id.startsWith(QStringLiteral("bot:"))) {
            connected.append(player);
        }
    }
    return connected;
}

std::optional<QString> PokerOnlineMatch::currentHostID() const {
    if (hostID) {
        return hostID;
    }
    QList<QString> ids;
    for (const MatchPlayer& player : connectedPlayers()) {
        ids.append(player.id);
    }
    ids.append(localPlayer().id);
    return lowestPlayerID(ids);
}

bool PokerOnlineMatch::isHost() const {
    const std::optional<QString> host = currentHostID();
    return host && *host == localPlayer().id;
}

int PokerOnlineMatch::peopleLimit() const {
    return table_.mode == PokerOnlineSeatMode::mixed ? 2 : 4;
}

bool PokerOnlineMatch::canStart() const {
    if (!isHost() || snapshot_ || match->expectedPlayerCount() != 0 || isClosed_ ||
        table_.mode == PokerOnlineSeatMode::bots) {
        return false;
    }
    const auto people =
        std::count_if(members_.begin(), members_.end(), [](const Seat& seat) { return !seat.isBot; });
    if (people < 2 || people > peopleLimit()) {
        return false;
    }
    return std::all_of(members_.begin(), members_.end(),
                       [](const Seat& seat) { return seat.isBot || seat.isReady; });
}

std::optional<int> PokerOnlineMatch::localSeatIndex() const {
    if (!snapshot_) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < snapshot_->seats.size(); ++index) {
        if (snapshot_->seats[index].id == localPlayer().id) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

QString PokerOnlineMatch::seatName(const Seat& seat) const {
    if (seat.isBot) {
        if (const auto member = ClubMember::withID(seat.avatar.toStdString())) {
            return characterName(*member);
        }
    }
    return seat.name;
}

QString PokerOnlineMatch::seatName(const QVariantMap& seat) const {
    return seatName(Seat{.id = seat.value(QStringLiteral("id")).toString(),
                         .name = seat.value(QStringLiteral("name")).toString(),
                         .avatar = seat.value(QStringLiteral("avatar")).toString(),
                         .isBot = seat.value(QStringLiteral("isBot")).toBool(),
                         .isReady = seat.value(QStringLiteral("isReady")).toBool()});
}

// Lobby

bool PokerOnlineMatch::isLobbyOpen() const {
    return !isClosed_ && !hand_ && !snapshot_;
}

void PokerOnlineMatch::toggleReady() {
    if (!isLobbyOpen()) {
        return;
    }
    guests[localPlayer().id] =
        Guest{.avatar = avatar_, .ready = !isLocalReady(), .liveDisplayName = std::nullopt};
    publishLobby();
}

void PokerOnlineMatch::publishLobby() {
    if (!isLobbyOpen()) {
        return;
    }
    rebuildMembers();
    sendLobby(connectedPlayers());
}

QString PokerOnlineMatch::seatNameFrom(const QString& name) {
    return prefixCharacters(name, seatNameLength);
}

PokerOnlineMatch::Seat PokerOnlineMatch::seatForPlayer(const MatchPlayer& player) const {
    const auto guest = guests.find(player.id);
    const bool known = guest != guests.end();
    Seat seat;
    seat.id = player.id;
    seat.name = seatNameFrom(player.displayName);
    if (player.id == localPlayer().id) {
        seat.avatar = avatar_;
    } else if (known) {
        seat.avatar = guest->second.avatar;
    }
    seat.isReady = known && guest->second.ready;
    return seat;
}

std::vector<PokerOnlineMatch::Seat> PokerOnlineMatch::humanSeats() const {
    QList<MatchPlayer> people = connectedPlayers();
    people.append(localPlayer());
    std::stable_sort(people.begin(), people.end(), [](const MatchPlayer& left, const MatchPlayer& right) {
        return left.id.toStdString() < right.id.toStdString();
    });
    std::vector<Seat> seats;
    seats.reserve(static_cast<std::size_t>(people.size()));
    for (const MatchPlayer& person : people) {
        seats.push_back(seatForPlayer(person));
    }
    return seats;
}

std::vector<PokerOnlineMatch::Seat> PokerOnlineMatch::computerSeats(const std::vector<Seat>& people) const {
    if (table_.mode != PokerOnlineSeatMode::mixed) {
        return {};
    }
    std::set<QString> taken;
    for (const Seat& person : people) {
        taken.insert(person.avatar);
    }
    std::vector<ClubMember> free;
    for (const ClubMember& member : ClubMember::roster()) {
        if (!taken.contains(QString::fromStdString(member.id))) {
            free.push_back(member);
        }
    }
    if (free.empty()) {
        return {};
    }
    const auto count = static_cast<std::int64_t>(free.size());
    // The table number is never negative in the catalogue; keep the rotation in range whatever it is.
    const auto rotation = static_cast<std::size_t>(((table_.number % count) + count) % count);
    std::rotate(free.begin(), free.begin() + static_cast<std::ptrdiff_t>(rotation), free.end());
    std::vector<Seat> seats;
    for (std::size_t index = 0; index < std::min(mixedTableComputerSeats, free.size()); ++index) {
        const QString id = QString::fromStdString(free[index].id);
        seats.push_back(Seat{.id = QStringLiteral("bot:") + id,
                             .name = characterName(free[index]),
                             .avatar = id,
                             .isBot = true,
                             .isReady = true});
    }
    return seats;
}

void PokerOnlineMatch::rebuildMembers() {
    std::vector<Seat> seats = humanSeats();
    const std::vector<Seat> computers = computerSeats(seats);
    seats.insert(seats.end(), computers.begin(), computers.end());
    setMembers(std::move(seats));
}

void PokerOnlineMatch::sendLobby(const QList<MatchPlayer>& recipients) {
    std::optional<QString> name;
    if (environment.localDisplayName) {
        name = environment.localDisplayName();
    }
    const Packet packet{Packet::Lobby{.group = table_.id(),
                                      .avatar = avatar_,
                                      .ready = isLocalReady(),
                                      .liveDisplayName = std::move(name)}};
    if (send(packet, recipients)) {
        setError(clubText(QStringLiteral("Не удалось обновить готовность. Попробуйте ещё раз.")));
    } else {
        setError(std::nullopt);
    }
}

std::optional<QString> PokerOnlineMatch::send(const Packet& packet, const QList<MatchPlayer>& recipients) {
    if (recipients.isEmpty()) {
        return std::nullopt;
    }
    return match->sendReliable(packet.encoded(), recipients);
}

// Closing

void PokerOnlineMatch::close() {
    if (!isClosed_) {
        isClosed_ = true;
        emit isClosedChanged();
        emit lobbyChanged();
    }
    liveTable->stop();
    allowsLobbyReinvite_.store(false);
    environment.scheduler.cancel(progression);
    match->setListener(nullptr);
    match->disconnect();
}

// Publishing

void PokerOnlineMatch::setSnapshot(std::optional<Snapshot> value) {
    snapshot_ = std::move(value);
    emit snapshotChanged();
    emit lobbyChanged();
}

void PokerOnlineMatch::setMembers(std::vector<Seat> value) {
    if (value == members_) {
        return;
    }
    members_ = std::move(value);
    emit membersChanged();
    emit lobbyChanged();
}

void PokerOnlineMatch::setError(std::optional<QString> value) {
    if (value == error_) {
        return;
    }
    error_ = std::move(value);
    emit errorChanged();
}

void PokerOnlineMatch::setTurnDeadline(std::optional<QDateTime> value) {
    if (value == turnDeadline_) {
        return;
    }
    turnDeadline_ = std::move(value);
    emit turnDeadlineChanged();
}

QVariantMap PokerOnlineMatch::snapshotValue() const {
    return snapshot_ ? jsonVariant(toJson(*snapshot_)).toMap() : QVariantMap();
}

QVariantList PokerOnlineMatch::membersValue() const {
    QVariantList list;
    for (const Seat& seat : members_) {
        list.append(jsonVariant(toJson(seat)));
    }
    return list;
}
