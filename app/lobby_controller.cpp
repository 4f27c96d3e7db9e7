/*
 * Keeps the lobby's choices (mode, table, overlays, saved game) and opens or closes the table
 * screen to match them. The setters share one path: take screens() before the change, store the
 * value, emit its signals, then call afterScreenChange(), which announces a new screen state and
 * lets followMainLayer() bring the table in line. Nothing is opened, granted or sent to the game
 * center until start() has run. Leaving a table comes back through the closure in tableInputs(),
 * so the table may be closed from inside its own call.
 */
#include "lobby_controller.h"

#include "app_storage.h"
#include "application_state.h"
#include "club_member.h"
#include "lobby_daily_grant.h"
#include "observable_tournament_history.h"
#include "text_prefix.h"
#include "wall_clock.h"

#include <QDateTime>
#include <chrono>

namespace {

// nameOf() and named() convert by position, so both arrays must keep the order of their
// enumerators, counted from zero.
constexpr std::array<const char*, 3> modeNames{"beginner", "practice", "tournament"};
constexpr std::array<const char*, 2> tableKindNames{"tournament", "game"};

template <typename Enumeration, std::size_t count>
QString nameOf(const std::optional<Enumeration>& value, const std::array<const char*, count>& names) {
    if (!value) {
        return {};
    }
    return QString::fromLatin1(names.at(static_cast<std::size_t>(*value)));
}

template <typename Enumeration, std::size_t count>
std::optional<Enumeration> named(const QString& name, const std::array<const char*, count>& names) {
    for (std::size_t index = 0; index < count; ++index) {
        if (name == QLatin1StringView{names.at(index)}) {
            return static_cast<Enumeration>(index);
        }
    }
    // An empty or unknown name gives no value, so setting such a name clears the choice.
    return std::nullopt;
}

std::optional<PokerOnlineTable> catalogueTable(const std::optional<PokerSavedGame>& game) {
    if (!game || !game->tableNumber) {
        return std::nullopt;
    }
    return PokerOnlineTable::withNumber(*game->tableNumber);
}

} // namespace

LobbyController::Environment LobbyController::Environment::shared() {
    Environment environment;
    environment.storage = &AppStorage::shared();
    environment.applicationState = &ApplicationState::shared();
    environment.wallClock = &WallClock::system();
    environment.savedGameFile = PokerSavedGame::fileURL();
    environment.makeTable = [](TableView::Inputs inputs, ObservableTournamentHistory* history) {
        TableView::Environment services = TableView::Environment::shared();
        // The table gets the history handed to this controller in place of the one in the shared
        // services.
        services.tournamentHistory = history;
        return std::make_unique<TableView>(std::move(inputs), std::move(services));
    };
    return environment;
}

LobbyController::LobbyController(QObject* parent)
    : LobbyController(Environment::shared(), parent) {}

// The saved game is loaded through environment's path, so environment must be initialised before
// savedGame_.
LobbyController::LobbyController(Environment services, QObject* parent)
    : QObject(parent)
    , environment(std::move(services))
    , savedGame_(PokerSavedGame::load(environment.savedGameFile)) {
    // One read of the file gives the mode, the game and its catalogue table alike.
    if (savedGame_) {
        // Set directly, without signals: nobody can be connected yet, and the table itself waits
        // for start().
        mode_ = savedGame_->mode;
        selectedBotTable_ = catalogueTable(savedGame_);
    }
}

LobbyController::~LobbyController() {
    if (table_) {
        table_->hide();
    }
}

void LobbyController::start() {
    if (started) {
        return;
    }
    // Set before the call below, which does nothing while this is false.
    started = true;
    followMainLayer();
    connect(environment.storage, &AppStorage::avatarChanged, this, &LobbyController::syncGameCenterAvatar);
    syncGameCenterAvatar();
    // Connected for later phases; the direct call after it covers an application that is already
    // active.
    connect(environment.applicationState, &ApplicationState::phaseChanged, this,
            &LobbyController::grantDailyFiats);
    grantDailyFiats();
}

void LobbyController::grantDailyFiats() {
    if (!environment.applicationState->isActive()) {
        return;
    }
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        environment.wallClock->now().time_since_epoch());
    // The day is taken in the environment's time zone: 22:30 UTC already counts as the next day at
    // UTC+3.
    const QDate today = QDateTime::fromMSecsSinceEpoch(now.count(), environment.timeZone).date();
    AppStorage& storage = *environment.storage;
    const auto due =
        LobbyDailyGrant::due(storage.lastLoginDay(), storage.funnyMoney(), LobbyDailyGrant::dayText(today));
    if (!due) {
        return;
    }
    // The grant is announced before the balance is written, so whoever reacts to the new balance
    // can already read the amount behind it.
    grant_ = due->amount;
    emit grantChanged();
    storage.setFunnyMoney(due->balance);
    storage.setLastLoginDay(due->day);
}

QString LobbyController::tableName(const QString& playerName) {
    return prefixCharacters(playerName.trimmed(), playerNameLength);
}

void LobbyController::setMode(std::optional<PlayMode> value) {
    if (mode_ == value) {
        return;
    }
    // Taken before the assignment; afterwards the old screen state could no longer be computed for
    // the comparison.
    const LobbyScreens before = screens();
    mode_ = value;
    emit modeChanged();
    afterScreenChange(before);
}

void LobbyController::setTableLobbyKind(std::optional<PokerOnlineTableKind> value) {
    if (tableLobbyKind_ == value) {
        return;
    }
    const LobbyScreens before = screens();
    tableLobbyKind_ = value;
    emit tableLobbyKindChanged();
    emit overlaysChanged();
    afterScreenChange(before);
}

void LobbyController::setShowRules(bool value) {
    if (showRules_ == value) {
        return;
    }
    const LobbyScreens before = screens();
    showRules_ = value;
    emit overlaysChanged();
    afterScreenChange(before);
}

void LobbyController::setShowRankings(bool value) {
    if (showRankings_ == value) {
        return;
    }
    const LobbyScreens before = screens();
    showRankings_ = value;
    emit overlaysChanged();
    afterScreenChange(before);
}

void LobbyController::setShowDeckSettings(bool value) {
    if (showDeckSettings_ == value) {
        return;
    }
    const LobbyScreens before = screens();
    showDeckSettings_ = value;
    emit overlaysChanged();
    afterScreenChange(before);
}

void LobbyController::setTournamentHistory(ObservableTournamentHistory* history) {
    if (tournamentHistory_ == history) {
        return;
    }
    // Read when a table is opened; a table already open is not told of the new one here.
    tournamentHistory_ = history;
    emit tournamentHistoryChanged();
}

PokerOnlineMatch* LobbyController::onlineMatch() const {
    return gameCenter_ ? gameCenter_->onlineMatch() : nullptr;
}

void LobbyController::setGameCenter(PokerGameCenter* center) {
    if (gameCenter_ == center) {
        return;
    }
    const LobbyScreens before = screens();
    // Drops the previous center's connection, or its matches would go on driving this lobby's
    // screens.
    disconnect(onlineMatchConnection);
    gameCenter_ = center;
    if (gameCenter_) {
        onlineMatchConnection = connect(gameCenter_, &PokerGameCenter::onlineMatchChanged, this, [this] {
            forgetHiddenTableLobbyFade();
            // The match has already changed when this runs, so there is no earlier state to
            // compare with and the signal is sent each time.
            emit screensChanged();
            followMainLayer();
        });
    }
    emit gameCenterChanged();
    afterScreenChange(before);
    // Before start() the avatar is not sent; start() does that itself.
    if (started) {
        syncGameCenterAvatar();
    }
}

void LobbyController::syncGameCenterAvatar() {
    if (gameCenter_) {
        // The stored text as it is, even an id of no character.
        gameCenter_->setAvatar(environment.storage->avatar());
    }
}

void LobbyController::leaveTable() {
    // Dropped first, so that a table opened afterwards is not handed the game just left.
    if (savedGame_) {
        savedGame_.reset();
        emit savedGameChanged();
    }
    // Gone before the mode is: a start after leaving shows the lobby.
    PokerSavedGame::clear(environment.savedGameFile);
    // This also closes the table screen: with the mode gone it no longer matches tableMode. The
    // chosen table is cleared only after that.
    setMode(std::nullopt);
    setSelectedBotTable(std::nullopt);
}

void LobbyController::leaveOnlineTable() {
    if (gameCenter_) {
        gameCenter_->leaveOnlineMatch();
    }
}

void LobbyController::openBotTable(int number) {
    if (const auto table = PokerOnlineTable::withNumber(number)) {
        openBotTable(*table);
    }
}

void LobbyController::openBotTable(const PokerOnlineTable& table) {
    // The table goes first, because setMode() can open the table screen at once and tableInputs()
    // reads the selection then.
    setSelectedBotTable(table);
    setMode(table.kind == PokerOnlineTableKind::tournament ? PlayMode::tournament : PlayMode::practice);
}

void LobbyController::closeTableLobby() {
    setTableLobbyKind(std::nullopt);
}

void LobbyController::openModeCard(int index) {
    switch (index) {
    case 0:
        // True only during setMode(), which opens the table within the call; openTableScreen()
        // copies it into tableFadesIn_. Tables opened any other way appear without the fade.
        modeCardOpening = true;
        setMode(PlayMode::beginner);
        modeCardOpening = false;
        break;
    case 1:
        openTableLobby(PokerOnlineTableKind::game);
        break;
    case 2:
        openTableLobby(PokerOnlineTableKind::tournament);
        break;
    default:
        break;
    }
}

void LobbyController::openTableLobby(PokerOnlineTableKind kind) {
    // Compared before the kind is stored. Asking again for the kind already open gives false, so
    // it does not fade in twice.
    tableLobbyFadesIn_ = tableLobbyKind_ != kind;
    setTableLobbyKind(kind);
}

void LobbyController::forgetHiddenTableLobbyFade() {
    // Hidden, it comes back without the card's animation.
    if (!screens().tableLobby) {
        tableLobbyFadesIn_ = false;
    }
}

LobbyScreens::State LobbyController::screenState() const {
    LobbyScreens::State state;
    state.onlineMatch = hasOnlineMatch();
    state.modeChosen = mode_.has_value();
    state.showRules = showRules_;
    state.showRankings = showRankings_;
    state.showDeckSettings = showDeckSettings_;
    state.tableLobbyKindChosen = tableLobbyKind_.has_value();
    return state;
}

bool LobbyController::hasOnlineMatch() const {
    return onlineMatch() != nullptr;
}

void LobbyController::afterScreenChange(const LobbyScreens& before) {
    forgetHiddenTableLobbyFade();
    // screensChanged is limited to real differences, but the main layer is followed either way:
    // going from practice to tournament may leave the screens equal and still needs another table.
    if (screens() != before) {
        emit screensChanged();
    }
    followMainLayer();
}

void LobbyController::followMainLayer() {
    if (!started) {
        return;
    }
    const bool tableShown = screens().mainLayer == LobbyScreens::MainLayer::tableScreen;
    // A table belongs to the mode it was opened with. Closing empties table_, so on a change of
    // mode the next condition opens the new table in the same pass.
    if (table_ && (!tableShown || tableMode != mode_)) {
        closeTableScreen();
    }
    if (tableShown && !table_) {
        openTableScreen();
    }
}

void LobbyController::openTableScreen() {
    table_ = environment.makeTable(tableInputs(), tournamentHistory_);
    // Remembered so that followMainLayer() can tell when the mode has moved on from this table.
    tableMode = mode_;
    tableFadesIn_ = modeCardOpening;
    table_->show();
    emit tableChanged();
}

void LobbyController::closeTableScreen() {
    // Hidden at once, as the deletion waits for the event loop.
    table_->hide();
    // The screen may be the caller (its leave closure): it goes once the call has returned.
    table_.release()->deleteLater();
    tableMode.reset();
    // By now table_ is empty, so listeners no longer find the closing screen.
    emit tableChanged();
}

TableView::Inputs LobbyController::tableInputs() {
    TableView::Inputs inputs;
    // Needs a chosen mode: reading an empty optional is undefined, so this may run only while one
    // is set.
    inputs.mode = *mode_;
    inputs.avatar = ClubMember::withID(environment.storage->avatar().toStdString());
    // Trimmed and cut for the table only; the stored name is left as typed.
    inputs.playerName = tableName(environment.storage->playerName()).toStdString();
    inputs.tableConfiguration = selectedBotTable_;
    inputs.savedGame = savedGame_;
    inputs.leave = [this] { leaveTable(); };
    return inputs;
}

void LobbyController::setSelectedBotTable(std::optional<PokerOnlineTable> value) {
    if (selectedBotTable_ == value) {
        return;
    }
    selectedBotTable_ = value;
    emit selectedBotTableChanged();
}

QString LobbyController::modeName() const {
    return nameOf(mode_, modeNames);
}

void LobbyController::setModeName(const QString& name) {
    setMode(named<PlayMode>(name, modeNames));
}

int LobbyController::selectedBotTableNumber() const {
    // Zero stands for no table chosen.
    return selectedBotTable_ ? static_cast<int>(selectedBotTable_->number) : 0;
}

QString LobbyController::tableLobbyKindName() const {
    return nameOf(tableLobbyKind_, tableKindNames);
}

void LobbyController::setTableLobbyKindName(const QString& name) {
    setTableLobbyKind(named<PokerOnlineTableKind>(name, tableKindNames));
}

QString LobbyController::mainLayerName() const {
    switch (screens().mainLayer) {
    case LobbyScreens::MainLayer::onlineTable:
        return QStringLiteral("online");
    case LobbyScreens::MainLayer::tableScreen:
        return QStringLiteral("table");
    case LobbyScreens::MainLayer::lobby:
        // The lobby leaves the switch for the final return, which also gives the function a result
        // for a value without a case.
        break;
    }
    return QStringLiteral("lobby");
}
