#include "table_view.h"

#include "app_storage.h"
#include "beginner_poker_help.h"
#include "club_text.h"
#include "observable_tournament_history.h"
#include "poker_tournament_lobby.h"
#include "reduce_motion.h"
#include "table_blind_schedule.h"
#include "table_bookkeeping.h"
#include "table_opponent_choice.h"
#include "wall_clock.h"

#include <algorithm>

namespace {

QString memberName(const ClubMember& member) {
    return clubText(QString::fromStdString(member.nameResource));
}

std::vector<std::int64_t> seatStacks(const PokerHand& hand) {
    std::vector<std::int64_t> stacks;
    for (const PokerSeat& seat : hand.seats) {
        stacks.push_back(seat.stack);
    }
    return stacks;
}

bool seatFolded(const PokerHand& hand, int seat) {
    return seat >= 0 && static_cast<std::size_t>(seat) < hand.seats.size() &&
           hand.seats[static_cast<std::size_t>(seat)].folded;
}

std::int64_t seatStack(const PokerHand& hand, int seat) {
    return seat >= 0 && static_cast<std::size_t>(seat) < hand.seats.size()
               ? hand.seats[static_cast<std::size_t>(seat)].stack
               : 0;
}

bool restorable(const std::optional<PokerSavedGame>& game, PlayMode mode) {
    if (!game || !game->isValid() || game->mode != mode) {
        return false;
    }
    return std::all_of(game->opponentIDs.begin(), game->opponentIDs.end(),
                       [](const std::string& id) { return ClubMember::withID(id).has_value(); });
}

// A mode by its case name or by its raw value.
PlayMode playModeNamed(const QString& name) {
    for (const PlayMode mode : allPlayModes) {
        const std::string_view raw = rawValue(mode);
        if (name == QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()))) {
            return mode;
        }
    }
    if (name == QLatin1String("practice")) {
        return PlayMode::practice;
    }
    return name == QLatin1String("tournament") ? PlayMode::tournament : PlayMode::beginner;
}

} // namespace

TableView::Environment TableView::Environment::shared() {
    Environment environment;
    environment.scheduler = &Scheduler::shared();
    environment.storage = &AppStorage::shared();
    environment.savedGameFile = PokerSavedGame::fileURL();
    environment.recordRankedResult = [](const PokerRankedPlay::Result& result) {
        PokerRankedPlay::shared().record(result);
    };
    environment.reduceMotion = &ReduceMotion::shared();
    environment.applicationState = &ApplicationState::shared();
    environment.random = &systemRandomSource();
    environment.wallClock = &WallClock::system();
    return environment;
}

TableView::TableView(QObject* parent)
    : QObject(parent)
    , environment(Environment::shared()) {
    attachServices();
}

TableView::TableView(Inputs inputs, Environment services, QObject* parent)
    : QObject(parent)
    , environment(std::move(services)) {
    attachServices();
    leaveAction = std::move(inputs.leave);
    if (restorable(inputs.savedGame, inputs.mode)) {
        restore(*inputs.savedGame);
    } else {
        dealNewTable(inputs);
    }
    setUpDone = true;
}

void TableView::attachServices() {
    if (!environment.liveBroadcast) {
        ownBroadcast = std::make_unique<PokerLiveTableBroadcast>(*environment.scheduler);
        environment.liveBroadcast = ownBroadcast.get();
    }
    Scheduler& scheduler = *environment.scheduler;
    autoNextHandTask = std::make_unique<KeyedTask<std::optional<std::int64_t>>>(
        scheduler, [this](const RestartableTask::Run& run) { runAutoNextHand(run); });
    matchResultTask = std::make_unique<KeyedTask<std::optional<std::int64_t>>>(
        scheduler, [this](const RestartableTask::Run& run) { runMatchResult(run); });
    openingAttentionTask = std::make_unique<KeyedTask<bool>>(
        scheduler, [this](const RestartableTask::Run& run) { runOpeningAttention(run); });
    payoutTask = std::make_unique<KeyedTask<std::int64_t>>(
        scheduler, [this](const RestartableTask::Run& run) { runPayout(run); });
    computerTurnTask = std::make_unique<KeyedTask<std::int64_t>>(
        scheduler, [this](const RestartableTask::Run& run) { runComputerTurn(run); });
    peekTimeoutTask = std::make_unique<KeyedTask<std::int64_t>>(
        scheduler, [this](const RestartableTask::Run& run) { runPeekTimeout(run); });
    connect(environment.applicationState, &ApplicationState::phaseChanged, this,
            [this] { Transaction change(*this); });
}

TableView::~TableView() {
    // Leaving the window ends the broadcast; nothing is announced by a table that goes away.
    if (shown) {
        shown = false;
        stopTasks();
        stopLiveTable();
    }
    // Quitting keeps the last state and what it implies.
    flushSavedGame();
}

void TableView::setUp(const QString& mode, const QString& avatarID, const QString& playerName,
                      int tableNumber, bool resumeSavedGame) {
    Transaction change(*this);
    // Without one the player has no id in tournaments and finished tournaments would be lost.
    if (!environment.tournamentHistory) {
        ownHistory = std::make_unique<ObservableTournamentHistory>();
        environment.tournamentHistory = ownHistory.get();
    }
    Inputs inputs;
    inputs.mode = playModeNamed(mode);
    inputs.avatar = ClubMember::withID(avatarID.toStdString());
    inputs.playerName = playerName.toStdString();
    if (tableNumber > 0) {
        inputs.tableConfiguration = PokerOnlineTable::withNumber(tableNumber);
    }
    if (resumeSavedGame) {
        inputs.savedGame = PokerSavedGame::load(environment.savedGameFile);
    }
    if (restorable(inputs.savedGame, inputs.mode)) {
        restore(*inputs.savedGame);
    } else {
        dealNewTable(inputs);
    }
    setUpDone = true;
}

void TableView::setTournamentHistory(ObservableTournamentHistory* history) {
    environment.tournamentHistory = history;
}

void TableView::restore(const PokerSavedGame& game) {
    mode_ = game.mode;
    avatar_ = game.avatarID ? ClubMember::withID(*game.avatarID) : std::nullopt;
    playerName_ = game.playerName;
    tableConfiguration_ = game.tableNumber ? PokerOnlineTable::withNumber(*game.tableNumber) : std::nullopt;
    opponents_.clear();
    for (const std::string& id : game.opponentIDs) {
        opponents_.push_back(*ClubMember::withID(id));
    }
    initialDeck_ = game.initialDeck;
    initialStacks_ = game.initialStacks;
    hand_ = game.hand;
    ratingSession_ = game.ratingSession;
    reviewedHands_ = game.reviews;
    handNumber_ = game.handNumber;
    tournament_ = game.tournament;
    tournamentResult_ = game.tournamentResult;
    keepMissingRecords();
}

void TableView::dealNewTable(const Inputs& inputs) {
    mode_ = inputs.mode;
    avatar_ = inputs.avatar;
    playerName_ = inputs.playerName;
    if (playerName_.empty()) {
        playerName_ = (avatar_ ? memberName(*avatar_) : clubText(QStringLiteral("Вы"))).toStdString();
    }
    tableConfiguration_ = inputs.tableConfiguration;
    if (tableConfiguration_) {
        opponents_ = PokerTournamentLobby::botOpponents(
            avatar_ ? std::optional<std::string>(avatar_->id) : std::nullopt, *tableConfiguration_);
    } else {
        std::set<std::string> drawnLast;
        for (const QString& id : environment.storage->lastTableOpponents()) {
            drawnLast.insert(id.toStdString());
        }
        opponents_ = pickOpponents(avatar_, drawnLast, *environment.random);
    }
    initialDeck_ = shuffledDeck();
    initialStacks_.assign(opponents_.size() + 1, startingStack());
    const std::int64_t smallBlind = baseSmallBlind();
    hand_ = PokerHand::init(seatNames(), initialStacks_, 0, smallBlind,
                            TableBlindSchedule::bigBlind(smallBlind), initialDeck_, *environment.random);
    ratingSession_ = Uuid::random(*environment.random);
    reviewedHands_.clear();
    handNumber_ = 1;
}

std::vector<ClubMember> TableView::pickOpponents(const std::optional<ClubMember>& avatar,
                                                 const std::set<std::string>& drawnLast,
                                                 RandomSource& source) {
    return ::pickOpponents(avatar, drawnLast, source);
}

std::int64_t TableView::minimumRaiseTo(const PokerHand& hand) {
    const std::optional<PokerOptions> options = hand.options();
    return options && options->minimumRaiseTo ? *options->minimumRaiseTo : 0;
}

bool TableView::isActive() const {
    return environment.applicationState->isActive();
}

bool TableView::reduceMotion() const {
    return environment.reduceMotion->isEnabled();
}

std::int64_t TableView::baseSmallBlind() const {
    return TableBlindSchedule::baseSmallBlind(tableConfiguration_);
}

std::int64_t TableView::startingStack() const {
    return TableBlindSchedule::startingStack(tableConfiguration_);
}

std::vector<PokerCard> TableView::shuffledDeck() const {
    std::vector<PokerCard> deck(PokerCard::fullDeck().begin(), PokerCard::fullDeck().end());
    shuffleCards(deck, *environment.random);
    return deck;
}

// Derived values

bool TableView::isOverlayShown() const {
    return showRules_ || showHint_ || showResultDetails_ || showMatchResult_;
}

bool TableView::isMatchOver() const {
    if (mode_ == PlayMode::tournament) {
        return tournamentResult_.has_value();
    }
    const auto withChips = std::count_if(hand_.seats.begin(), hand_.seats.end(),
                                         [](const PokerSeat& seat) { return seat.stack > 0; });
    return seatStack(hand_, 0) == 0 || withChips < 2;
}

std::optional<std::int64_t> TableView::matchOverToken() const {
    if (hand_.street == PokerStreet::complete && isMatchOver() && !payingOut_ && !reviewedHands_.empty()) {
        return handNumber_;
    }
    return std::nullopt;
}

bool TableView::isHumanOutOfTournament() const {
    if (mode_ != PlayMode::tournament || tournamentResult_) {
        return false;
    }
    if (!initialStacks_.empty() && initialStacks_.front() == 0) {
        return true;
    }
    return hand_.street == PokerStreet::complete && !payingOut_ && seatStack(hand_, 0) == 0;
}

std::optional<std::int64_t> TableView::autoNextHandToken() const {
    if (isHumanOutOfTournament() && hand_.street == PokerStreet::complete && !payingOut_ &&
        !isOverlayShown() && isActive()) {
        return handNumber_;
    }
    return std::nullopt;
}

bool TableView::shouldShowOpeningAttention() const {
    return avatar_ && handNumber_ == 1 && hand_.actor == 0 && !isOverlayShown() && !paused_ &&
           !openingAttentionShown_ && isActive();
}

std::vector<std::optional<ClubMember>> TableView::seatMembers() const {
    std::vector<std::optional<ClubMember>> members{avatar_};
    members.insert(members.end(), opponents_.begin(), opponents_.end());
    return members;
}

std::vector<std::string> TableView::seatNames() const {
    std::vector<std::string> names{playerName_};
    for (const ClubMember& opponent : opponents_) {
        names.push_back(memberName(opponent).toStdString());
    }
    return names;
}

PokerTournament::Player TableView::tournamentPlayer(int seat) const {
    PokerTournament::Player player;
    const auto index = static_cast<std::size_t>(seat);
    if (seat == 0) {
        player.id = environment.tournamentHistory ? environment.tournamentHistory->history().playerID() : "";
    } else if (index - 1 < opponents_.size()) {
        player.id = "bot:" + opponents_[index - 1].id;
    }
    const std::vector<std::string> names = seatNames();
    player.name = index < names.size() ? names[index] : "";
    player.isComputer = seat != 0;
    player.stack = index < initialStacks_.size() ? initialStacks_[index] : 0;
    return player;
}

// Operations

void TableView::applyAction(const PokerAction& action) {
    Transaction change(*this);
    if (paused_ || !hand_.actor) {
        return;
    }
    const int actor = *hand_.actor;
    const PokerHand before = hand_;
    PokerHand next = hand_;
    const bool accepted = next.apply(action);
    hand_ = std::move(next);
    if (accepted) {
        afterAction(action, before, actor);
    }
}

void TableView::afterAction(const PokerAction& action, const PokerHand& before, int actor) {
    TableBookkeeping::ActionOutcome outcome =
        TableBookkeeping::afterAction(action, before, hand_, actor, chipMotionID_, *environment.random);
    lastActions_[actor] = outcome.label;
    if (outcome.reaction && actor != 0) {
        const Clock::TimePoint now = environment.scheduler->clock().now();
        if (TableBookkeeping::actionReactionAllowed(lastActionReaction_, now)) {
            lastActionReaction_ = now;
            setReaction(*outcome.reaction, actor);
        }
    }
    if (hand_.street == PokerStreet::complete) {
        finishHand(outcome.betMoves);
    } else {
        if (seatFolded(hand_, 0)) {
            setPeek(false);
        }
        chipMoves_ = std::move(outcome.betMoves);
    }
    highlightAdvice_ = false;
    moveNumber_ += 1;
}

void TableView::finishHand(const std::vector<PokerChipMove>& betMoves) {
    setPeek(false);
    PokerHandReview review(handNumber_, hand_, initialStacks_.empty() ? 0 : initialStacks_.front());
    if (!reviewedHands_.empty() && reviewedHands_.back().number() == handNumber_) {
        reviewedHands_.back() = std::move(review);
    } else {
        reviewedHands_.push_back(std::move(review));
    }
    if (tournament_) {
        const WallClock* clock = environment.wallClock;
        if (std::optional<PokerTournamentResult> result =
                tournament_->recordHand(hand_, handNumber_, [clock] { return clock->now(); })) {
            tournamentResult_ = std::move(result);
        }
    }
    // Written after the save that ends this move: a crash in between then resumes from this state.
    keepRecords(finishedStateRecords());
    chipMoves_ = betMoves;
    const std::vector<PokerChipMove> payouts = TableBookkeeping::payoutMoves(hand_, chipMotionID_);
    chipMoves_.insert(chipMoves_.end(), payouts.begin(), payouts.end());
    if (!reduceMotion() && !payouts.empty()) {
        heldStacks_ = TableBookkeeping::heldStacks(hand_);
        payingOut_ = true;
    }
    payoutGeneration_ += 1;
}

// A tournament's records once it has its result; in practice mode, every finished hand's result.
TableView::StateRecords TableView::finishedStateRecords() const {
    StateRecords records;
    if (hand_.street != PokerStreet::complete) {
        return records;
    }
    if (tournamentResult_) {
        records.tournamentResult = tournamentResult_;
        records.rankedResult = rankedResult(PokerRankedPlay::Result::Kind::tournament, 1,
                                            std::vector<std::int64_t>(seatNames().size(), startingStack()),
                                            tournamentResult_->finishedAt);
    } else if (mode_ == PlayMode::practice) {
        records.rankedResult = rankedResult(PokerRankedPlay::Result::Kind::hand, handNumber_, initialStacks_,
                                            environment.wallClock->now());
    }
    return records;
}

PokerRankedPlay::Result TableView::rankedResult(PokerRankedPlay::Result::Kind kind, std::int64_t number,
                                                const std::vector<std::int64_t>& startStacks,
                                                SystemTime finishedAt) const {
    PokerRankedPlay::Result result;
    result.sessionID = ratingSession_;
    result.number = number;
    result.kind = kind;
    result.finishedAt = finishedAt;
    for (std::size_t index = 0; index < hand_.seats.size(); ++index) {
        PokerRankedPlay::Result::Seat seat;
        seat.id = index == 0                      ? "local"
                  : index - 1 < opponents_.size() ? "bot:" + opponents_[index - 1].id
                                                  : "";
        seat.name = hand_.seats[index].name;
        seat.startStack = index < startStacks.size() ? startStacks[index] : 0;
        seat.endStack = hand_.seats[index].stack;
        result.seats.push_back(std::move(seat));
    }
    return result;
}

// A crash may have come between the saved game and its records. Only a tournament's leave a trace to
// check: its history entry goes last. A hand's result is not offered again, since an accepted upload
// leaves no file behind and the service would count the hand twice; one is lost only to a crash in the
// moment between its save and its record.
void TableView::keepMissingRecords() {
    StateRecords records = finishedStateRecords();
    const ObservableTournamentHistory* history = environment.tournamentHistory;
    if (!records.tournamentResult || !history) {
        return;
    }
    const auto& results = history->history().results();
    const Uuid& id = records.tournamentResult->id;
    if (std::none_of(results.begin(), results.end(), [&id](const auto& result) { return result.id == id; })) {
        keepRecords(std::move(records));
    }
}

void TableView::keepRecords(StateRecords records) {
    if (records.tournamentResult || records.rankedResult) {
        unsavedRecords.push_back(std::move(records));
    }
}

void TableView::resetHandState() {
    paused_ = false;
    payingOut_ = false;
    heldStacks_.reset();
    payoutGeneration_ += 1;
    reactions_.clear();
    reactionEvents_.clear();
    lastActionReaction_.reset();
    lastActions_.clear();
    highlightAdvice_ = false;
    chipMoves_.clear();
    raiseTarget_ = minimumRaiseTo(hand_);
    setPeek(!seatFolded(hand_, 0));
    moveNumber_ += 1;
}

void TableView::startNextHand() {
    Transaction change(*this);
    if (hand_.street != PokerStreet::complete || payingOut_ || isOverlayShown() || isMatchOver()) {
        return;
    }
    handNumber_ += 1;
    initialStacks_ = seatStacks(hand_);
    initialDeck_ = shuffledDeck();
    const std::int64_t smallBlind =
        TableBlindSchedule::smallBlind(baseSmallBlind(), mode_ == PlayMode::tournament, handNumber_);
    const int dealer = TableBlindSchedule::nextDealer(hand_.dealer, static_cast<int>(hand_.seats.size()));
    hand_ = PokerHand::init(seatNames(), initialStacks_, dealer, smallBlind,
                            TableBlindSchedule::bigBlind(smallBlind), initialDeck_, *environment.random);
    resetHandState();
    if (hand_.street == PokerStreet::complete) {
        finishHand({});
    }
}

void TableView::startNewMatch() {
    Transaction change(*this);
    if (!matchOverToken()) {
        return;
    }
    showMatchResult_ = false;
    reviewedHands_.clear();
    tournament_.reset();
    tournamentResult_.reset();
    openingAttentionShown_ = false;
    std::set<std::string> current;
    for (const ClubMember& opponent : opponents_) {
        current.insert(opponent.id);
    }
    opponents_ = pickOpponents(avatar_, current, *environment.random);
    rememberOpponents();
    handNumber_ = 1;
    initialStacks_.assign(opponents_.size() + 1, startingStack());
    initialDeck_ = shuffledDeck();
    const std::int64_t smallBlind = baseSmallBlind();
    hand_ = PokerHand::init(seatNames(), initialStacks_, 0, smallBlind,
                            TableBlindSchedule::bigBlind(smallBlind), initialDeck_, *environment.random);
    resetHandState();
    ratingSession_ = Uuid::random(*environment.random);
    beginTournamentIfNeeded();
}

void TableView::beginTournamentIfNeeded() {
    Transaction change(*this);
    if (mode_ != PlayMode::tournament || tournament_) {
        return;
    }
    PokerTournament tournament;
    tournament.id = Uuid::random(*environment.random);
    if (tableConfiguration_) {
        tournament.tableNumber = tableConfiguration_->number;
    }
    for (std::size_t seat = 0; seat < initialStacks_.size(); ++seat) {
        tournament.players.push_back(tournamentPlayer(static_cast<int>(seat)));
    }
    tournament_ = std::move(tournament);
    if (hand_.street == PokerStreet::complete) {
        finishHand({});
    }
}

void TableView::replayHand() {
    Transaction change(*this);
    if (isMatchOver()) {
        return;
    }
    hand_ = PokerHand::init(seatNames(), initialStacks_, hand_.dealer, hand_.smallBlind, hand_.bigBlind,
                            initialDeck_, *environment.random);
    resetHandState();
}

void TableView::togglePause() {
    Transaction change(*this);
    paused_ = !paused_;
    moveNumber_ += 1;
}

void TableView::setReaction(ClubReaction reaction, int seat) {
    Transaction change(*this);
    reactionSerial_ += 1;
    reactions_[seat] = reaction;
    reactionEvents_[seat] = reactionSerial_;
}

void TableView::setPeek(bool raise) {
    Transaction change(*this);
    peekGeneration_ += 1;
    const std::int64_t generation = peekGeneration_;
    if (raise) {
        flatCardsVisible_ = false;
    }
    peeking_ = raise;
    const Scheduler::Duration animation =
        reduceMotion() ? Scheduler::Duration::zero() : Scheduler::Duration(270);
    environment.scheduler->after(animation, this, [this, generation] {
        Transaction completion(*this);
        if (peekGeneration_ == generation && !peeking_) {
            flatCardsVisible_ = true;
        }
    });
}

void TableView::showAdvice() {
    Transaction change(*this);
    highlightAdvice_ = true;
    const BeginnerAdvice advice = BeginnerPokerHelp::advice(hand_, 0);
    if (advice.action && advice.action->kind == PokerAction::Kind::raiseTo) {
        raiseTarget_ = advice.action->amount;
    }
    showHint_ = true;
}

void TableView::leave() {
    // The lobby deletes the file next: no write may come after that.
    flushSavedGame();
    if (leaveAction) {
        leaveAction();
    }
    emit leaveRequested();
}

void TableView::rememberOpponents() {
    QStringList ids;
    for (const ClubMember& opponent : opponents_) {
        ids.append(QString::fromStdString(opponent.id));
    }
    AppStorage& storage = *environment.storage;
    if (storage.hasLastTableOpponents() && storage.lastTableOpponents() == ids) {
        return;
    }
    storage.setLastTableOpponents(ids);
}

void TableView::setShowHint(bool value) {
    Transaction change(*this);
    showHint_ = value;
}

void TableView::setShowRules(bool value) {
    Transaction change(*this);
    showRules_ = value;
}

void TableView::setShowResultDetails(bool value) {
    Transaction change(*this);
    showResultDetails_ = value;
}

void TableView::setShowMatchResult(bool value) {
    Transaction change(*this);
    showMatchResult_ = value;
}

void TableView::setHighlightAdvice(bool value) {
    Transaction change(*this);
    highlightAdvice_ = value;
}

void TableView::setRaiseTarget(qint64 value) {
    Transaction change(*this);
    raiseTarget_ = value;
}

void TableView::setSettingRaise(bool value) {
    Transaction change(*this);
    settingRaise_ = value;
}
