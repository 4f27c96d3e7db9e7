/*
 * Turns the state of one match into texts, lists and maps for QML, and button presses back into
 * calls on that match. Getters such as seats() and potText() compute their values afresh on each
 * read, so a single changed signal is enough to refresh the bindings. Snapshot changes pass
 * through matchSnapshotChanged(), which compares two remembered keys to decide when to close the
 * raise panel and when to store standings. Moves depend on localTurnOptions(), which both
 * actionButtons() and press() consult.
 */
#include "online_table_view_model.h"

#include "bottom_panel_model.h"
#include "club_text.h"
#include "online_pot_line.h"
#include "online_seat_card.h"
#include "poker_deck.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double seatColumnWidth = 132;
constexpr double seatColumnSpacing = 6;

QVariantMap buttonValue(const BottomPanelModel::Button& button) {
    return {{QStringLiteral("label"), button.label},
            {QStringLiteral("command"), static_cast<int>(button.command)}};
}

// Has to agree with maximumPlayers in PokerGameCenter::matchRequest(), which uses the same 2 for
// mixed tables and 4 for the rest; otherwise the lobby would show places that matchmaking cannot
// fill.
int placeCount(const PokerOnlineTable& table) {
    return table.mode == PokerOnlineSeatMode::mixed ? 2 : 4;
}

} // namespace

// The standings model is a child of this object, so Qt deletes it, and the pointer stays the same
// for life, as the CONSTANT standings property requires.
OnlineTableViewModel::OnlineTableViewModel(QObject* parent)
    : QObject(parent)
    , standingsModel(new PokerTournamentStandingsModel(this)) {}

OnlineTableViewModel::OnlineTableViewModel(PokerOnlineMatch* match, ObservableTournamentHistory* history,
                                           std::function<void()> leave, QObject* parent)
    : OnlineTableViewModel(parent) {
    leaveAction = std::move(leave);
    // The history goes in before the match: building is false here, so setMatch() records
    // standings at once and would otherwise put them into the screen's own history.
    setTournamentHistory(history);
    setMatch(match);
}

OnlineTableViewModel::~OnlineTableViewModel() = default;

void OnlineTableViewModel::setMatch(PokerOnlineMatch* match) {
    if (match_ == match) {
        return;
    }
    if (match_) {
        disconnect(match_, nullptr, this, nullptr);
    }
    match_ = match;
    // The raise panel and both keys start over from the new match. With the keys taken here, its
    // next snapshotChanged reacts only to what is new since now, so standings recorded below are
    // not recorded a second time.
    raise = {};
    observedSequence = sequenceKey();
    observedStandings = standingsKey();
    if (match_) {
        connect(match_, &PokerOnlineMatch::snapshotChanged, this,
                &OnlineTableViewModel::matchSnapshotChanged);
        // The loop works because these four signals share one signature; a signal with other
        // parameters needs its own connect.
        for (const auto signal : {&PokerOnlineMatch::membersChanged, &PokerOnlineMatch::errorChanged,
                                  &PokerOnlineMatch::isClosedChanged, &PokerOnlineMatch::lobbyChanged}) {
            connect(match_, signal, this, &OnlineTableViewModel::changed);
        }
        // match_ is a QPointer and is already null when destroyed is emitted, so bindings that
        // read again on changed see a screen without a match.
        connect(match_, &QObject::destroyed, this, &OnlineTableViewModel::changed);
    }
    // While QML is still setting properties the history may not have arrived, so recording waits
    // for componentComplete().
    if (!building) {
        recordStandings();
    }
    refreshStandings();
    emit matchChanged();
    emit changed();
}

void OnlineTableViewModel::componentComplete() {
    building = false;
    recordStandings();
}

void OnlineTableViewModel::setTournamentHistory(QObject* history) {
    if (history_ == history) {
        return;
    }
    history_ = history;
    emit tournamentHistoryChanged();
}

void OnlineTableViewModel::matchSnapshotChanged() {
    // A new sequence number closes the raise panel, because its amount was chosen for an earlier
    // snapshot. A signal that repeats the number, say 7 and again 7, leaves an open panel alone.
    if (const auto sequence = sequenceKey(); sequence != observedSequence) {
        observedSequence = sequence;
        hideRaise();
    }
    // Compared by id, so later snapshots carrying the same standings do not record them again.
    if (const auto standingsID = standingsKey(); standingsID != observedStandings) {
        observedStandings = standingsID;
        recordStandings();
    }
    refreshStandings();
    emit changed();
}

std::optional<std::int64_t> OnlineTableViewModel::sequenceKey() const {
    if (!match_ || !match_->snapshot()) {
        return std::nullopt;
    }
    return match_->snapshot()->sequence;
}

std::optional<Uuid> OnlineTableViewModel::standingsKey() const {
    if (!match_ || !match_->snapshot() || !match_->snapshot()->standings) {
        return std::nullopt;
    }
    return match_->snapshot()->standings->id;
}

// Null without a match or a snapshot, so a non-null result also proves that match_ is set, which
// callers rely on. It points into the match's own storage: use it at once and do not keep it.
const PokerOnlineMatch::Snapshot* OnlineTableViewModel::shownSnapshot() const {
    if (!match_ || !match_->snapshot()) {
        return nullptr;
    }
    return &*match_->snapshot();
}

bool OnlineTableViewModel::isGameShown() const {
    const auto* snapshot = shownSnapshot();
    return snapshot != nullptr && (!match_->isClosed() || snapshot->standings.has_value());
}

QString OnlineTableViewModel::phase() const {
    // The game test comes first, since a closed match with standings still shows them. A closed
    // match with a snapshot but no standings falls through both tests to "closed".
    if (isGameShown()) {
        return shownSnapshot()->standings ? QStringLiteral("standings") : QStringLiteral("game");
    }
    if (match_ && !match_->isClosed()) {
        return QStringLiteral("lobby");
    }
    return QStringLiteral("closed");
}

QString OnlineTableViewModel::lobbyButtonText() const {
    return clubText(QStringLiteral("Лобби"));
}

QString OnlineTableViewModel::title() const {
    if (!match_) {
        return {};
    }
    return clubText(QStringLiteral("Стол №%1"), {QString::number(match_->table().number)});
}

QString OnlineTableViewModel::kindTitle() const {
    if (!match_) {
        return {};
    }
    return clubText(QString::fromUtf8(::title(match_->table().kind)));
}

QString OnlineTableViewModel::roundText() const {
    const auto* snapshot = shownSnapshot();
    if (snapshot == nullptr) {
        return {};
    }
    return clubText(QStringLiteral("Раздача %1"), {QString::number(snapshot->round)});
}

QVariantList OnlineTableViewModel::seats() const {
    QVariantList list;
    if (!match_) {
        return list;
    }
    for (std::size_t index = 0; index < match_->members().size(); ++index) {
        list.append(OnlineSeatCard::make(*match_, index).value());
    }
    return list;
}

// Bots do not take a place here: at a mixed table with one person and one bot the result is 2 - 1
// = 1. It is zero once a snapshot exists, and max() keeps it from going negative when there are
// more people than places.
int OnlineTableViewModel::freePlaces() const {
    if (!match_ || match_->snapshot()) {
        return 0;
    }
    const auto people = std::count_if(match_->members().begin(), match_->members().end(),
                                      [](const PokerOnlineMatch::Seat& seat) { return !seat.isBot; });
    return std::max(0, placeCount(match_->table()) - static_cast<int>(people));
}

QString OnlineTableViewModel::freePlaceText() const {
    return clubText(QStringLiteral("Свободное место"));
}

QString OnlineTableViewModel::error() const {
    return match_ ? match_->error().value_or(QString()) : QString();
}

QString OnlineTableViewModel::lobbyNotice() const {
    return clubText(QStringLiteral(
        "Подтвердите готовность за столом. Все подключённые игроки должны быть готовы к старту."));
}

QVariantMap OnlineTableViewModel::readyButton() const {
    const bool ready = match_ && match_->isLocalReady();
    return {{QStringLiteral("text"),
             ready ? clubText(QStringLiteral("Отменить готовность")) : clubText(QStringLiteral("Готово"))},
            {QStringLiteral("prominent"), !ready}};
}

QVariantMap OnlineTableViewModel::startButton() const {
    const bool tournament = match_ && match_->table().kind == PokerOnlineTableKind::tournament;
    return {{QStringLiteral("visible"), match_ && match_->isHost()},
            {QStringLiteral("text"), tournament ? clubText(QStringLiteral("Начать турнир"))
                                                : clubText(QStringLiteral("Начать игру"))},
            {QStringLiteral("enabled"), match_ && match_->canStart()}};
}

void OnlineTableViewModel::refreshStandings() {
    const auto* snapshot = shownSnapshot();
    if (snapshot == nullptr || !snapshot->standings) {
        // The model keeps its previous result here; phase() does not report standings in that
        // case.
        return;
    }
    const auto local = match_->localSeatIndex();
    // A negative index turns into a huge unsigned value and fails this test too, so the player id
    // is then empty.
    const bool seated = local && static_cast<std::size_t>(*local) < snapshot->seats.size();
    standingsModel->setKind(match_->table().kind);
    standingsModel->setStorageError(false);
    standingsModel->setPlayerID(seated ? snapshot->seats[static_cast<std::size_t>(*local)].id : QString());
    standingsModel->setResult(*snapshot->standings);
}

QString OnlineTableViewModel::potText() const {
    const auto* snapshot = shownSnapshot();
    if (snapshot == nullptr) {
        return {};
    }
    return clubText(QStringLiteral("Банк · %1"), {groupedInteger(snapshot->hand.pot())});
}

QString OnlineTableViewModel::blindsText() const {
    const auto* snapshot = shownSnapshot();
    if (snapshot == nullptr) {
        return {};
    }
    return clubText(QStringLiteral("Блайнды %1/%2"),
                    {groupedInteger(snapshot->hand.smallBlind), groupedInteger(snapshot->hand.bigBlind)});
}

QVariantList OnlineTableViewModel::board() const {
    const auto* snapshot = shownSnapshot();
    return snapshot == nullptr ? QVariantList{} : PokerDeck::cardValues(snapshot->hand.board);
}

bool OnlineTableViewModel::hasLocalSeat() const {
    return match_ && match_->localSeatIndex().has_value();
}

QVariantList OnlineTableViewModel::ownCards() const {
    const auto* snapshot = shownSnapshot();
    if (snapshot == nullptr) {
        return {};
    }
    const auto local = match_->localSeatIndex();
    if (!local || *local < 0 || static_cast<std::size_t>(*local) >= snapshot->hand.seats.size()) {
        return {};
    }
    return PokerDeck::cardValues(snapshot->hand.seats[static_cast<std::size_t>(*local)].holeCards);
}

// Needs a snapshot: potLines() checks for one before calling. The names follow the snapshot's
// seats, not members(), so that their positions belong to the same snapshot as the pots they are
// used with.
std::vector<QString> OnlineTableViewModel::snapshotSeatNames() const {
    std::vector<QString> names;
    for (const PokerOnlineMatch::Seat& seat : shownSnapshot()->seats) {
        names.push_back(match_->seatName(seat));
    }
    return names;
}

QStringList OnlineTableViewModel::potLines() const {
    const auto* snapshot = shownSnapshot();
    if (snapshot == nullptr || snapshot->hand.street != PokerStreet::complete) {
        return {};
    }
    const std::vector<QString> names = snapshotSeatNames();
    QStringList lines;
    for (std::size_t position = 0; position < snapshot->hand.settledPots.size(); ++position) {
        lines.append(OnlinePotLine::text(position, snapshot->hand.settledPots[position], names));
    }
    return lines;
}

std::optional<PokerOptions> OnlineTableViewModel::localTurnOptions() const {
    const auto* snapshot = shownSnapshot();
    // isGameShown() has to stay first, as it is what guarantees a non-null snapshot for the rest
    // of the condition.
    if (!isGameShown() || snapshot->hand.street == PokerStreet::complete ||
        snapshot->hand.actor != match_->localSeatIndex()) {
        return std::nullopt;
    }
    return snapshot->hand.options();
}

QVariantList OnlineTableViewModel::actionButtons() const {
    const auto options = localTurnOptions();
    if (!options) {
        return {};
    }
    QVariantList buttons;
    for (const BottomPanelModel::Button& button : BottomPanelModel::basicRow(*options, std::nullopt)) {
        buttons.append(buttonValue(button));
    }
    if (options->minimumRaiseTo) {
        const QString label = clubText(QString::fromUtf8(shownSnapshot()->hand.raiseLabel()));
        buttons.append(buttonValue({label, BottomPanelModel::Command::raise}));
    }
    if (options->canAllIn) {
        buttons.append(buttonValue({clubText(QStringLiteral("Олл-ин")), BottomPanelModel::Command::allIn}));
    }
    return buttons;
}

QVariantMap OnlineTableViewModel::raisePanel() const {
    const auto options = localTurnOptions();
    if (!options || !raise.isShown(*options)) {
        return {{QStringLiteral("shown"), false}};
    }
    return {{QStringLiteral("shown"), true},
            {QStringLiteral("caption"), raise.caption()},
            {QStringLiteral("hasSlider"), OnlineRaisePanel::hasSlider(*options)},
            {QStringLiteral("from"), static_cast<double>(*options->minimumRaiseTo)},
            {QStringLiteral("to"), static_cast<double>(options->maximumRaiseTo)},
            {QStringLiteral("value"), raiseTargetValue()},
            {QStringLiteral("sliderLabel"), clubText(QStringLiteral("Общий размер ставки"))},
            {QStringLiteral("confirmText"), clubText(QStringLiteral("Подтвердить"))}};
}

int OnlineTableViewModel::gridColumns(double width) const {
    // NaN, infinity and widths up to one column give a single column, so the result is at least 1
    // and gridCellWidth() can divide by it.
    if (!std::isfinite(width) || width <= seatColumnWidth) {
        return 1;
    }
    // Adding one gap to the width makes every column cost 138: at 400 that is 406 / 138 = 2.94, so
    // 2 columns, each 197 wide in gridCellWidth(). The cap of 64 also keeps the cast to int in
    // range for huge widths.
    const double columns = std::floor((width + seatColumnSpacing) / (seatColumnWidth + seatColumnSpacing));
    return static_cast<int>(std::min(columns, 64.0));
}

double OnlineTableViewModel::gridCellWidth(double width) const {
    const int columns = gridColumns(width);
    return std::max(0.0, (width - seatColumnSpacing * (columns - 1)) / columns);
}

void OnlineTableViewModel::leave() {
    // The callback runs before the signal, so it must not delete this object directly.
    if (leaveAction) {
        leaveAction();
    }
    emit leaveRequested();
}

void OnlineTableViewModel::toggleReadyAction() {
    if (match_) {
        match_->toggleReady();
    }
}

void OnlineTableViewModel::startAction() {
    if (match_ && match_->canStart()) {
        match_->startGame();
    }
}

void OnlineTableViewModel::press(int command) {
    // The turn is checked at the moment of the press, so a late click after the turn has passed
    // does nothing. Raise only opens or closes the panel; the move itself is sent by
    // confirmRaise().
    const auto options = localTurnOptions();
    if (!options) {
        return;
    }
    switch (static_cast<BottomPanelModel::Command>(command)) {
    case BottomPanelModel::Command::fold:
        sendSimpleAction(PokerAction::fold());
        break;
    case BottomPanelModel::Command::check:
        sendSimpleAction(PokerAction::check());
        break;
    case BottomPanelModel::Command::call:
        sendSimpleAction(PokerAction::call());
        break;
    case BottomPanelModel::Command::allIn:
        sendSimpleAction(PokerAction::allIn());
        break;
    case BottomPanelModel::Command::raise:
        if (options->minimumRaiseTo) {
            toggleRaise(*options->minimumRaiseTo);
        }
        break;
    default:
        break;
    }
}

void OnlineTableViewModel::sendSimpleAction(const PokerAction& action) {
    if (match_) {
        match_->sendAction(action);
    }
}

void OnlineTableViewModel::toggleRaise(std::int64_t minimumRaiseTo) {
    raise.toggle(minimumRaiseTo);
    emit changed();
}

void OnlineTableViewModel::confirmRaise() {
    const PokerAction action = raise.confirm();
    if (match_) {
        match_->sendAction(action);
    }
    emit changed();
}

void OnlineTableViewModel::setRaiseTargetValue(double value) {
    const auto options = localTurnOptions();
    if (!options) {
        return;
    }
    raise.setSliderValue(*options, value);
    emit changed();
}

void OnlineTableViewModel::hideRaise() {
    if (raise.isOpen()) {
        raise.hide();
        emit changed();
    }
}

// A history of another type, or one already destroyed, counts as none. The screen's own is then
// created on first use and kept for later recordings.
ObservableTournamentHistory* OnlineTableViewModel::historyForRecording() {
    if (auto* given = qobject_cast<ObservableTournamentHistory*>(history_.data())) {
        return given;
    }
    if (!ownHistory) {
        ownHistory = std::make_unique<ObservableTournamentHistory>();
    }
    return ownHistory.get();
}

// Tables of kind game are left out, and so is a match without standings, so setMatch(),
// componentComplete() and matchSnapshotChanged() can call this without checking first.
void OnlineTableViewModel::recordStandings() {
    if (!match_ || match_->table().kind == PokerOnlineTableKind::game) {
        return;
    }
    const auto* snapshot = shownSnapshot();
    if (snapshot == nullptr || !snapshot->standings) {
        return;
    }
    historyForRecording()->record(*snapshot->standings);
}
