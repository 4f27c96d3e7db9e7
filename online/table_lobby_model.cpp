/*
 * Feeds the screen where a player picks a poker table, types a table number or invites others. The
 * chosen kind and composition decide the listed tables, TableLobbyRules judges what each may
 * offer, and the PokerGameCenter, when one is set, supplies sign-in state, waiting counts and
 * searches. Setters and the centre's signals emit change signals here; rowsChanged rebuilds
 * rowList, and updateRefresh hands the refresh task its key while the lobby is shown. Hiding the
 * lobby stops that task. Methods that need the centre test it for null first, so the model also
 * works without one.
 */
#include "table_lobby_model.h"

#include "club_text.h"

#include <QQmlEngine>

TableLobbyModel::TableLobbyModel(QObject* parent)
    : TableLobbyModel(Scheduler::shared(), parent) {}

TableLobbyModel::TableLobbyModel(Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , refreshTask(scheduler, [this](const KeyedTask<std::vector<std::int64_t>>::Run& run) {
        if (center_ != nullptr) {
            // run is copied into the test so that the centre can ask, while it refreshes, whether
            // this run is still the current one.
            center_->refreshWaiting(listedTables(), [run] { return !run.isCurrent(); });
        }
    }) {
    // Setters emit one signal and these links spread it: a new choice also reports the rows and
    // the service as changed.
    connect(this, &TableLobbyModel::choiceChanged, this, &TableLobbyModel::rowsChanged);
    connect(this, &TableLobbyModel::choiceChanged, this, &TableLobbyModel::serviceChanged);
    connect(this, &TableLobbyModel::tableNumberChanged, this, &TableLobbyModel::joinChanged);
    connect(this, &TableLobbyModel::rowsChanged, this, [this] { rowList.update(rows()); });
    // rowList is a member of this object, so the QML engine must be told not to delete it.
    QQmlEngine::setObjectOwnership(&rowList, QQmlEngine::CppOwnership);
    // No signal has fired yet, so the first filling is done directly.
    rowList.update(rows());
}

// A hidden lobby has already been closed by setShown, so only a shown one still has to end its
// refresh and search.
TableLobbyModel::~TableLobbyModel() {
    if (shown) {
        close();
    }
}

void TableLobbyModel::setCenter(PokerGameCenter* value) {
    if (center_ == value) {
        return;
    }
    // Without this, signals from the old centre would go on updating this model.
    if (center_ != nullptr) {
        disconnect(center_, nullptr, this, nullptr);
    }
    center_ = value;
    if (center_ != nullptr) {
        for (const auto signal :
             {&PokerGameCenter::signedInChanged, &PokerGameCenter::multiplayerAllowedChanged,
              &PokerGameCenter::displayNameChanged, &PokerGameCenter::errorChanged,
              &PokerGameCenter::searchingTableChanged, &PokerGameCenter::waitingChanged,
              &PokerGameCenter::avatarChanged}) {
            connect(center_, signal, this, &TableLobbyModel::centerStateChanged);
        }
    }
    emit centerChanged();
    // The new centre may already differ from the old one without sending a signal, so everything
    // that depends on it is reported once here.
    centerStateChanged();
}

void TableLobbyModel::centerStateChanged() {
    emit serviceChanged();
    emit rowsChanged();
    emit joinChanged();
    updateRefresh();
}

void TableLobbyModel::setKind(PokerOnlineTableKind value) {
    if (kind_ != value) {
        kind_ = value;
        emit choiceChanged();
        updateRefresh();
    }
}

void TableLobbyModel::setComposition(PokerOnlineSeatMode value) {
    if (composition_ != value) {
        composition_ = value;
        emit choiceChanged();
        updateRefresh();
    }
}

void TableLobbyModel::setKindValue(int value) {
    // A number that is no known kind leaves the choice as it was.
    if (const auto kind = fromRawValue<PokerOnlineTableKind>(value)) {
        setKind(*kind);
    }
}

void TableLobbyModel::setCompositionValue(int value) {
    if (const auto composition = fromRawValue<PokerOnlineSeatMode>(value)) {
        setComposition(*composition);
    }
}

void TableLobbyModel::setTableNumber(const QString& value) {
    if (tableNumber_ != value) {
        tableNumber_ = value;
        emit tableNumberChanged();
    }
}

void TableLobbyModel::setShown(bool value) {
    if (shown == value) {
        return;
    }
    shown = value;
    emit shownChanged();
    if (shown) {
        updateRefresh();
    } else {
        close();
    }
}

void TableLobbyModel::close() {
    refreshTask.stop();
    // A found match takes the lobby off screen: that search is over and must not be cancelled.
    if (center_ != nullptr && center_->onlineMatch() == nullptr) {
        center_->cancelSearch();
    }
}

// The key is made only from whether multiplayer is allowed and which tables are listed. A new name
// or error therefore comes through centerStateChanged with the same key.
void TableLobbyModel::updateRefresh() {
    if (shown && center_ != nullptr) {
        refreshTask.setKey(refreshKey());
    }
}

std::vector<PokerOnlineTable> TableLobbyModel::listedTables() const {
    return TableLobbyRules::listedTables(kind_, composition_);
}

std::optional<PokerOnlineTable> TableLobbyModel::typedTable() const {
    return TableLobbyRules::typedTableNumber(tableNumber_);
}

std::vector<std::int64_t> TableLobbyModel::refreshKey() const {
    return TableLobbyRules::refreshKey(center_ != nullptr && center_->multiplayerAllowed(), listedTables());
}

TableLobbyRules::Service TableLobbyModel::service() const {
    if (center_ == nullptr) {
        return {};
    }
    return {center_->signedIn(), center_->multiplayerAllowed(), center_->searchingTable().has_value()};
}

void TableLobbyModel::sitAtTable(qint64 number) {
    if (const auto table = PokerOnlineTable::withNumber(number)) {
        takeSeat(*table);
    }
}

// Asks the rules again, even though the row carries seatEnabled, because the state may have
// changed since the row was built. A bot table is opened by signal, without the centre.
void TableLobbyModel::takeSeat(const PokerOnlineTable& table) {
    if (!TableLobbyRules::seatEnabled(table, service())) {
        return;
    }
    if (table.mode == PokerOnlineSeatMode::bots) {
        emit openBotTable(table.number);
    } else if (center_ != nullptr) {
        center_->joinTable(table);
    }
}

void TableLobbyModel::joinByNumber() {
    const auto table = typedTable();
    // The lines below read table without a test of their own, so they rely on this rule to refuse
    // an empty one.
    if (!TableLobbyRules::joinByNumberEnabled(table, service())) {
        return;
    }
    setKind(table->kind);
    setComposition(table->mode);
    takeSeat(*table);
}

void TableLobbyModel::invitePlayers(qint64 number) {
    const auto table = PokerOnlineTable::withNumber(number);
    if (table && center_ != nullptr && TableLobbyRules::inviteEnabled(service())) {
        center_->invitePlayers(*table);
    }
}

void TableLobbyModel::signIn() {
    if (center_ != nullptr) {
        center_->setError(clubText(QString::fromUtf8(PokerGameCenter::unavailableText)));
    }
}

// Runs outside refreshTask and without a stop test, so close does not end it.
void TableLobbyModel::refresh() {
    if (center_ != nullptr) {
        center_->refreshWaiting(listedTables());
    }
}

void TableLobbyModel::cancelSearch() {
    if (center_ != nullptr) {
        center_->cancelSearch();
    }
}

QStringList TableLobbyModel::kindTitles() const {
    QStringList titles;
    for (PokerOnlineTableKind kind : allPokerOnlineTableKinds) {
        // The title's length is passed along with its data, so the conversion does not rely on a
        // closing zero.
        titles.append(
            clubText(QString::fromUtf8(title(kind).data(), static_cast<qsizetype>(title(kind).size()))));
    }
    return titles;
}

QStringList TableLobbyModel::compositionTitles() const {
    QStringList titles;
    for (PokerOnlineSeatMode mode : allPokerOnlineSeatModes) {
        titles.append(
            clubText(QString::fromUtf8(title(mode).data(), static_cast<qsizetype>(title(mode).size()))));
    }
    return titles;
}

QString TableLobbyModel::headerName() const {
    const auto state = service();
    return TableLobbyRules::headerName(state.signedIn,
                                       center_ != nullptr ? center_->displayName() : QString());
}

// Needs a signed-in player, while signInShown needs a signed-out one, so the two are never true
// together.
bool TableLobbyModel::restrictionShown() const {
    const auto state = service();
    return state.signedIn && !state.multiplayerAllowed;
}

bool TableLobbyModel::signInShown() const {
    return !service().signedIn;
}

bool TableLobbyModel::searchShown() const {
    return service().searching;
}

QString TableLobbyModel::searchText() const {
    if (center_ == nullptr || !center_->searchingTable()) {
        return {};
    }
    return TableLobbyRules::searchText(*center_->searchingTable());
}

QString TableLobbyModel::searchPlayerName() const {
    return center_ != nullptr ? center_->displayName() : QString();
}

QVariantList TableLobbyModel::rows() const {
    // Read once, so all rows of one build are judged by the same state.
    const auto state = service();
    QVariantList list;
    for (const PokerOnlineTable& table : listedTables()) {
        list.append(row(table, state));
    }
    return list;
}

QVariantMap TableLobbyModel::row(const PokerOnlineTable& table, const TableLobbyRules::Service& state) const {
    // Stays empty when there is no centre or no entry for the table, which keeps that case apart
    // from a count of 0.
    std::optional<int> count;
    if (center_ != nullptr) {
        if (const auto entry = center_->waiting().find(table.id()); entry != center_->waiting().end()) {
            count = entry->second;
        }
    }
    // Bot tables take no invitations, so inviteEnabled is false for them whatever the service
    // state.
    const bool invites = table.mode != PokerOnlineSeatMode::bots;
    return {{QStringLiteral("number"), QVariant::fromValue(table.number)},
            {QStringLiteral("title"), TableLobbyRules::titleText(table)},
            {QStringLiteral("blinds"), TableLobbyRules::blindsText(table)},
            {QStringLiteral("stack"), TableLobbyRules::stackText(table)},
            {QStringLiteral("seats"), TableLobbyRules::seatsText(table.mode)},
            {QStringLiteral("seatsSymbol"), TableLobbyRules::seatsSymbol(table.mode)},
            {QStringLiteral("botNames"),
             TableLobbyRules::botNames(center_ != nullptr ? center_->avatar() : QString(), table)},
            {QStringLiteral("invites"), invites},
            {QStringLiteral("inviteEnabled"), invites && TableLobbyRules::inviteEnabled(state)},
            {QStringLiteral("seatEnabled"), TableLobbyRules::seatEnabled(table, state)},
            {QStringLiteral("waiting"), TableLobbyRules::waitingText(table, count)},
            {QStringLiteral("joinIdentifier"), TableLobbyRules::joinIdentifier(table)}};
}

bool TableLobbyModel::joinEnabled() const {
    return TableLobbyRules::joinByNumberEnabled(typedTable(), service());
}

bool TableLobbyModel::refreshShown() const {
    return TableLobbyRules::refreshShown(composition_, service());
}

// No centre and no error both give an empty string.
QString TableLobbyModel::errorText() const {
    return center_ != nullptr ? center_->error().value_or(QString()) : QString();
}
