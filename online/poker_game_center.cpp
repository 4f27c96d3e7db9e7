/*
 * Brings the local player into at most one online match at a time, by two routes: an automatic
 * search started by joinTable(), or a sheet opened by invitePlayers() or an accepted invitation.
 * Both end in startMatch(). A search is tied to its result by a generation number and a sheet by
 * its address, so matches that arrive too late are disconnected instead of started. Beside that,
 * refreshWaiting() asks for the number of waiting players table by table. The state setters emit
 * their signals only on a real change.
 */
#include "poker_game_center.h"

#include "club_text.h"
#include "unavailable_matchmaker.h"

#include <QJSEngine>
#include <QPointer>
#include <utility>

namespace {

// Not owned: setShared() only stores the pointer, and the destructor clears it so that shared()
// does not return a destroyed center.
PokerGameCenter* installedInstance = nullptr;

bool isBotsTable(const PokerOnlineTable& table) {
    return table.mode == PokerOnlineSeatMode::bots;
}

QVariantMap tableValue(const PokerOnlineTable& table) {
    return {{QStringLiteral("number"), QVariant::fromValue(table.number)},
            {QStringLiteral("id"), QVariant::fromValue(table.id())},
            {QStringLiteral("kind"), QVariant::fromValue(rawValue(table.kind))},
            {QStringLiteral("mode"), QVariant::fromValue(rawValue(table.mode))},
            {QStringLiteral("startingStack"), QVariant::fromValue(table.startingStack)}};
}

} // namespace

// One refresh of the request counts: the tables still to ask and the caller's cancellation.
struct PokerGameCenter::Refresh {
    std::vector<PokerOnlineTable> tables;
    std::size_t next = 0;
    std::function<bool()> cancelled;
};

// service must not be null. localPlayer is read through the matchmaker member, because the
// parameter has been moved from by then, so matchmaker must stay declared before localPlayer.
PokerGameCenter::PokerGameCenter(std::shared_ptr<Matchmaker> service, EnvironmentMaker environmentMaker,
                                 QObject* parent)
    : QObject(parent)
    , matchmaker(std::move(service))
    , makeEnvironment(std::move(environmentMaker))
    , localPlayer(matchmaker->localPlayer()) {}

PokerGameCenter::~PokerGameCenter() {
    if (installedInstance == this) {
        installedInstance = nullptr;
    }
    // The sheet may outlive this object through the service's pointer, so it must not keep a
    // delegate that is gone.
    if (sheet_) {
        sheet_->controller->setDelegate(nullptr);
    }
}

PokerGameCenter& PokerGameCenter::shared() {
    if (installedInstance == nullptr) {
        static auto* fallback = new PokerGameCenter(std::make_shared<UnavailableMatchmaker>(),
                                                    PokerOnlineMatch::Environment::shared);
        return *fallback;
    }
    return *installedInstance;
}

void PokerGameCenter::setShared(PokerGameCenter* instance) {
    installedInstance = instance;
}

PokerGameCenter* PokerGameCenterForeign::create(QQmlEngine*, QJSEngine*) {
    auto* instance = &PokerGameCenter::shared();
    // Without this the QML engine could take ownership and delete an object that C++ still uses.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

MatchRequest PokerGameCenter::matchRequest(const PokerOnlineTable& table) {
    MatchRequest request;
    // A mixed table asks for exactly 2 players, a bots table for 0 to 4, and the others for 2 to
    // 4.
    request.minimumPlayers = isBotsTable(table) ? 0 : 2;
    request.maximumPlayers = table.mode == PokerOnlineSeatMode::mixed ? 2 : 4;
    // playerDidAcceptInvite() finds the table again from this number.
    request.playerGroup = table.id();
    request.inviteMessage =
        clubText(QStringLiteral("Korvane Poker · стол №%1"), {QString::number(table.number)});
    return request;
}

void PokerGameCenter::setAvatar(const QString& value) {
    if (avatar_ != value) {
        avatar_ = value;
        emit avatarChanged();
    }
}

void PokerGameCenter::setError(std::optional<QString> value) {
    if (error_ != value) {
        error_ = std::move(value);
        emit errorChanged();
    }
}

void PokerGameCenter::setSearchingTable(std::optional<PokerOnlineTable> value) {
    if (searchingTable_ != value) {
        searchingTable_ = value;
        emit searchingTableChanged();
    }
}

void PokerGameCenter::joinTable(const PokerOnlineTable& table) {
    if (isBotsTable(table) || onlineMatch_ != nullptr || sheet_ || isSearching()) {
        return;
    }
    if (!multiplayerAllowed()) {
        // A signed-in player without online play sees the lobby's restriction line instead.
        if (!signedIn()) {
            setError(clubText(QString::fromUtf8(unavailableText)));
        }
        return;
    }
    setError(std::nullopt);
    // The number and the table are set before the service is called, so even an answer given at
    // once finds them.
    const std::uint64_t generation = ++lastSearchGeneration;
    searchGeneration = generation;
    setSearchingTable(table);
    QPointer<PokerGameCenter> self{this};
    matchmaker->findMatch(matchRequest(table), [self, generation](Matchmaker::MatchResult result) {
        if (self != nullptr) {
            // With the center gone nobody would take over a found match, so it is disconnected
            // here.
            self->searchFinished(generation, std::move(result));
        } else if (auto* match = std::get_if<std::shared_ptr<MatchTransport>>(&result); match && *match) {
            (*match)->disconnect();
        }
    });
}

// A searchGeneration of zero means that no search is current. If search 3 is cancelled, its late
// answer compares 3 with 0: a match is disconnected and a failure is ignored. A null transport in
// the result counts as a failure.
void PokerGameCenter::searchFinished(std::uint64_t generation, Matchmaker::MatchResult result) {
    const bool current = generation == searchGeneration;
    auto* match = std::get_if<std::shared_ptr<MatchTransport>>(&result);
    if (match != nullptr && *match != nullptr) {
        if (!current) {
            (*match)->disconnect();
            return;
        }
        const PokerOnlineTable table = *searchingTable_;
        searchGeneration = 0;
        // The match is set before the search is cleared, so listeners do not see a moment with
        // neither.
        startMatch(std::move(*match), table);
        setSearchingTable(std::nullopt);
        return;
    }
    if (current) {
        searchGeneration = 0;
        setError(clubText(QString::fromUtf8(searchFailedText)));
        setSearchingTable(std::nullopt);
    }
}

void PokerGameCenter::cancelSearch() {
    if (!isSearching()) {
        return;
    }
    // Cleared before cancel(), so a result the service reports from inside that call is already
    // stale and shows no error.
    searchGeneration = 0;
    setSearchingTable(std::nullopt);
    matchmaker->cancel();
}

void PokerGameCenter::invitePlayers(const PokerOnlineTable& table) {
    if (isBotsTable(table) || onlineMatch_ != nullptr || sheet_) {
        return;
    }
    if (!multiplayerAllowed()) {
        setError(clubText(QString::fromUtf8(unavailableText)));
        return;
    }
    cancelSearch();
    auto controller = matchmaker->makeSheet(matchRequest(table));
    if (controller == nullptr) {
        setError(clubText(QString::fromUtf8(sheetUnavailableText)));
        return;
    }
    showSheet(std::move(controller), table);
}

void PokerGameCenter::playerDidAcceptInvite(const MatchInvitation& invitation) {
    if (onlineMatch_ != nullptr || sheet_) {
        return;
    }
    const auto table = PokerOnlineTable::forPlayerGroup(invitation.playerGroup);
    if (!table || isBotsTable(*table)) {
        return;
    }
    // The sheet is made before the search is cancelled, so an invitation that yields none leaves a
    // running search alone.
    auto controller = matchmaker->makeSheet(invitation);
    if (controller == nullptr) {
        return;
    }
    cancelSearch();
    showSheet(std::move(controller), *table);
}

void PokerGameCenter::showSheet(std::shared_ptr<MatchmakerSheet> controller, const PokerOnlineTable& table) {
    setError(std::nullopt);
    joiningTable_ = table;
    controller->setCanStartWithMinimumPlayers(true);
    // QML reads it through sheet; the service's pointer keeps it.
    QJSEngine::setObjectOwnership(controller.get(), QJSEngine::CppOwnership);
    controller->setDelegate(this);
    sheet_ = Sheet{Uuid::random(), std::move(controller)};
    emit sheetChanged();
}

// May be called repeatedly: without a sheet only the table is forgotten. The delegate is removed
// before the pointer is dropped, so a sheet still held by the service cannot report here any more.
void PokerGameCenter::closeSheet() {
    joiningTable_.reset();
    if (!sheet_) {
        return;
    }
    sheet_->controller->setDelegate(nullptr);
    sheet_.reset();
    emit sheetChanged();
}

// Compares addresses, so reports from a sheet that was replaced or closed are ignored.
bool PokerGameCenter::isShown(const MatchmakerSheet& sheet) const {
    return sheet_ && sheet_->controller.get() == &sheet;
}

void PokerGameCenter::matchmakerSheetCancelled(MatchmakerSheet& sheet) {
    if (isShown(sheet)) {
        closeSheet();
    }
}

void PokerGameCenter::matchmakerSheetFailed(MatchmakerSheet& sheet, const QString& description) {
    if (isShown(sheet)) {
        closeSheet();
        setError(description);
    }
}

void PokerGameCenter::matchmakerSheetFoundMatch(MatchmakerSheet& sheet,
                                                std::shared_ptr<MatchTransport> match) {
    if (match == nullptr) {
        return;
    }
    if (!isShown(sheet) || !joiningTable_) {
        match->disconnect();
        return;
    }
    // Copied first, because closeSheet() resets joiningTable_.
    const PokerOnlineTable table = *joiningTable_;
    closeSheet();
    startMatch(std::move(match), table);
}

void PokerGameCenter::sheetDismissed() {
    closeSheet();
}

void PokerGameCenter::startMatch(std::shared_ptr<MatchTransport> match, const PokerOnlineTable& table) {
    auto environment = makeEnvironment(MatchPlayer{localPlayer.id, localPlayer.displayName});
    // Captures the service, not this, so the match can finish matchmaking without depending on the
    // center. It replaces whatever makeEnvironment() put there.
    environment.finishMatchmaking = [service = matchmaker](MatchTransport& running) {
        service->finishMatchmaking(running);
    };
    onlineMatch_ = new PokerOnlineMatch(std::move(match), table, avatar_, std::move(environment), this);
    emit onlineMatchChanged();
}

void PokerGameCenter::leaveOnlineMatch() {
    if (onlineMatch_ == nullptr) {
        return;
    }
    // Detached before close(), so handlers that run during it already find no match.
    PokerOnlineMatch* leaving = std::exchange(onlineMatch_, nullptr);
    leaving->close();
    emit onlineMatchChanged();
    // The online screen may still hold it until it is taken down.
    leaving->deleteLater();
}

void PokerGameCenter::refreshWaiting(const std::vector<PokerOnlineTable>& tables,
                                     std::function<bool()> cancelled) {
    if (!multiplayerAllowed()) {
        return;
    }
    auto refresh = std::make_shared<Refresh>();
    for (const PokerOnlineTable& table : tables) {
        if (!isBotsTable(table)) {
            refresh->tables.push_back(table);
        }
    }
    refresh->cancelled = cancelled ? std::move(cancelled) : [] { return false; };
    queryNext(std::move(refresh));
}

// Asks one table at a time; the answer's callback starts the next query and keeps the shared
// Refresh alive. Cancelling, or destroying the center, drops the pending answer and ends the
// chain, while a failed query only clears that table's count.
void PokerGameCenter::queryNext(std::shared_ptr<Refresh> refresh) {
    if (refresh->next >= refresh->tables.size()) {
        return;
    }
    const PokerOnlineTable table = refresh->tables[refresh->next++];
    QPointer<PokerGameCenter> self{this};
    matchmaker->queryPlayerGroupActivity(
        table.id(), [self, refresh, table](Matchmaker::ActivityResult result) {
            if (self == nullptr || refresh->cancelled()) {
                return;
            }
            const auto* count = std::get_if<int>(&result);
            self->setWaiting(table.id(), count != nullptr ? std::optional<int>{*count} : std::nullopt);
            self->queryNext(refresh);
        });
}

// No entry means that the count is unknown, which differs from a known 0. The signal is left out
// when nothing changes.
void PokerGameCenter::setWaiting(std::int64_t tableID, std::optional<int> count) {
    const auto entry = waiting_.find(tableID);
    if (count) {
        if (entry != waiting_.end() && entry->second == *count) {
            return;
        }
        waiting_[tableID] = *count;
    } else {
        if (entry == waiting_.end()) {
            return;
        }
        waiting_.erase(entry);
    }
    emit waitingChanged();
}

QVariant PokerGameCenter::searchingTableValue() const {
    return searchingTable_ ? QVariant{tableValue(*searchingTable_)} : QVariant{};
}

QVariantMap PokerGameCenter::waitingValue() const {
    QVariantMap counts;
    for (const auto& [tableID, count] : waiting_) {
        // QVariantMap keys are strings, so QML looks a table up by its id as text.
        counts.insert(QString::number(tableID), count);
    }
    return counts;
}

QVariant PokerGameCenter::sheetValue() const {
    if (!sheet_) {
        return {};
    }
    return QVariantMap{
        {QStringLiteral("id"), QString::fromStdString(sheet_->id.text())},
        {QStringLiteral("controller"), QVariant::fromValue<QObject*>(sheet_->controller.get())}};
}
