#pragma once

#include "application_state.h"
#include "club_member.h"
#include "club_reaction.h"
#include "keyed_task.h"
#include "play_mode.h"
#include "poker_chip_move.h"
#include "poker_hand.h"
#include "poker_hand_review.h"
#include "poker_online_table.h"
#include "poker_ranked_play.h"
#include "poker_saved_game.h"
#include "poker_tournament.h"
#include "poker_tournament_result.h"
#include "random_source.h"
#include "saved_game_writer.h"
#include "scheduler.h"
#include "table_live_broadcast.h"
#include "uuid.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class AppStorage;
class ObservableTournamentHistory;
class ReduceMotion;
class WallClock;

// The offline table screen: one player in seat 0 against up to four computer players. It holds every
// piece of the table's state, deals and restores, plays each move through applyAction, keeps the books
// after every move and hand, saves the game after every move and paces the game with waits on the
// scheduler, each keyed by one value of the state and checking its conditions again when it wakes.
// A finished hand's records (history, ranked result) are written only once the saved game that holds the
// finished state is on disk, and a resumed finished state writes those still missing.
// QML only draws it: every property announces itself through stateChanged.
class TableView : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PokerTable)

    Q_PROPERTY(bool isSetUp READ isSetUp NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString mode READ modeText NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString avatarID READ avatarID NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString playerName READ playerNameText NOTIFY stateChanged FINAL)
    Q_PROPERTY(int tableNumber READ tableNumber NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantMap hand READ handValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantMap options READ optionsValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantList initialStacks READ initialStacksValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(QStringList opponents READ opponentIDs NOTIFY stateChanged FINAL)
    Q_PROPERTY(QStringList seatMembers READ seatMemberIDs NOTIFY stateChanged FINAL)
    Q_PROPERTY(QStringList seatNames READ seatNameTexts NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString ratingSession READ ratingSessionText NOTIFY stateChanged FINAL)
    Q_PROPERTY(int reviewCount READ reviewCount NOTIFY stateChanged FINAL)
    Q_PROPERTY(qint64 handNumber READ handNumber NOTIFY stateChanged FINAL)
    Q_PROPERTY(qint64 moveNumber READ moveNumber NOTIFY stateChanged FINAL)
    Q_PROPERTY(qint64 chipMotionID READ chipMotionID NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantList chipMoves READ chipMovesValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantMap reactions READ reactionsValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantMap reactionEvents READ reactionEventsValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(qint64 reactionSerial READ reactionSerial NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool openingAttentionShown READ openingAttentionShown NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantMap lastActions READ lastActionsValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool peeking READ peeking NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool flatCardsVisible READ flatCardsVisible NOTIFY stateChanged FINAL)
    Q_PROPERTY(qint64 peekGeneration READ peekGeneration NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool paused READ paused NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showHint READ showHint WRITE setShowHint NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool payingOut READ payingOut NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantList heldStacks READ heldStacksValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(qint64 payoutGeneration READ payoutGeneration NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showRules READ showRules WRITE setShowRules NOTIFY stateChanged FINAL)
    Q_PROPERTY(
        bool showResultDetails READ showResultDetails WRITE setShowResultDetails NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showMatchResult READ showMatchResult WRITE setShowMatchResult NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantMap tournament READ tournamentValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantMap tournamentResult READ tournamentResultValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool highlightAdvice READ highlightAdvice WRITE setHighlightAdvice NOTIFY stateChanged FINAL)
    Q_PROPERTY(qint64 raiseTarget READ raiseTarget WRITE setRaiseTarget NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool settingRaise READ settingRaise WRITE setSettingRaise NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isOverlayShown READ isOverlayShown NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isMatchOver READ isMatchOver NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isHumanOutOfTournament READ isHumanOutOfTournament NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantMap advice READ adviceValue NOTIFY stateChanged FINAL)

public:
    using RankedRecorder = std::function<void(const PokerRankedPlay::Result&)>;

    // What the table takes from the program around it; tests pass their own of each.
    struct Environment {
        Scheduler* scheduler = nullptr;
        AppStorage* storage = nullptr;
        std::filesystem::path savedGameFile;
        // None: a writer of the table's own on savedGameFile, off the calling thread.
        SavedGameWriter* savedGameWriter = nullptr;
        ObservableTournamentHistory* tournamentHistory = nullptr;
        RankedRecorder recordRankedResult;
        // None: a broadcast of the table's own on the default endpoint.
        TableLiveBroadcast* liveBroadcast = nullptr;
        ReduceMotion* reduceMotion = nullptr;
        ApplicationState* applicationState = nullptr;
        RandomSource* random = nullptr;
        const WallClock* wallClock = nullptr;

        // The program's shared services; the history must still be given.
        static Environment shared();
    };

    // The lobby's six values; the saved game is read only while setting up.
    struct Inputs {
        PlayMode mode = PlayMode::beginner;
        std::optional<ClubMember> avatar;
        std::string playerName;
        std::optional<PokerOnlineTable> tableConfiguration;
        std::optional<PokerSavedGame> savedGame;
        std::function<void()> leave;
    };

    static constexpr Scheduler::Duration pauseDuration{5300};

    // For QML: the shared environment; nothing is dealt until setUp.
    explicit TableView(QObject* parent = nullptr);
    TableView(Inputs inputs, Environment environment, QObject* parent = nullptr);
    ~TableView() override;

    // The lobby's set-up from QML: the mode by its case name ("beginner", "practice", "tournament") or raw
    // value, avatar id (empty: none), name, catalogue table number
    // (0: a plain table) and whether to offer the saved-game file for resuming.
    Q_INVOKABLE void setUp(const QString& mode, const QString& avatarID, const QString& playerName,
                           int tableNumber, bool resumeSavedGame);
    // The program's one history; a table set up from QML without it keeps a history of its own.
    void setTournamentHistory(ObservableTournamentHistory* history);

    // The screen entering and leaving the window.
    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();

    // The only way into a hand, for the player's buttons and the computer turns alike.
    void applyAction(const PokerAction& action);
    Q_INVOKABLE void fold() { applyAction(PokerAction::fold()); }
    Q_INVOKABLE void check() { applyAction(PokerAction::check()); }
    Q_INVOKABLE void call() { applyAction(PokerAction::call()); }
    Q_INVOKABLE void raiseTo(qint64 total) { applyAction(PokerAction::raiseTo(total)); }
    Q_INVOKABLE void allIn() { applyAction(PokerAction::allIn()); }

    Q_INVOKABLE void startNextHand();
    Q_INVOKABLE void startNewMatch();
    Q_INVOKABLE void replayHand();
    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void setPeek(bool raise);
    // The beginner's hint button: marks the advised move, presets an advised raise and opens the hint.
    Q_INVOKABLE void showAdvice();
    Q_INVOKABLE void leave();

    void setReaction(ClubReaction reaction, int seat);
    void beginTournamentIfNeeded();
    void rememberOpponents();
    void saveGame();

    // The opponents of a plain table or a new match.
    static std::vector<ClubMember> pickOpponents(const std::optional<ClubMember>& avatar,
                                                 const std::set<std::string>& drawnLast,
                                                 RandomSource& source = systemRandomSource());

    bool isSetUp() const { return setUpDone; }
    PlayMode mode() const { return mode_; }
    const std::optional<ClubMember>& avatar() const { return avatar_; }
    const std::string& playerName() const { return playerName_; }
    const std::optional<PokerOnlineTable>& tableConfiguration() const { return tableConfiguration_; }
    const PokerHand& hand() const { return hand_; }
    const std::vector<PokerCard>& initialDeck() const { return initialDeck_; }
    const std::vector<std::int64_t>& initialStacks() const { return initialStacks_; }
    const std::vector<ClubMember>& opponents() const { return opponents_; }
    const Uuid& ratingSession() const { return ratingSession_; }
    const std::vector<PokerHandReview>& reviewedHands() const { return reviewedHands_; }
    std::int64_t handNumber() const { return handNumber_; }
    std::int64_t moveNumber() const { return moveNumber_; }
    std::int64_t chipMotionID() const { return chipMotionID_; }
    const std::vector<PokerChipMove>& chipMoves() const { return chipMoves_; }
    const std::map<int, ClubReaction>& reactions() const { return reactions_; }
    const std::map<int, std::int64_t>& reactionEvents() const { return reactionEvents_; }
    std::int64_t reactionSerial() const { return reactionSerial_; }
    bool openingAttentionShown() const { return openingAttentionShown_; }
    const std::map<int, QString>& lastActions() const { return lastActions_; }
    bool peeking() const { return peeking_; }
    bool flatCardsVisible() const { return flatCardsVisible_; }
    std::int64_t peekGeneration() const { return peekGeneration_; }
    bool paused() const { return paused_; }
    bool showHint() const { return showHint_; }
    bool payingOut() const { return payingOut_; }
    const std::optional<std::vector<std::int64_t>>& heldStacks() const { return heldStacks_; }
    std::int64_t payoutGeneration() const { return payoutGeneration_; }
    bool showRules() const { return showRules_; }
    bool showResultDetails() const { return showResultDetails_; }
    bool showMatchResult() const { return showMatchResult_; }
    const std::optional<PokerTournament>& tournament() const { return tournament_; }
    const std::optional<PokerTournamentResult>& tournamentResult() const { return tournamentResult_; }
    bool highlightAdvice() const { return highlightAdvice_; }
    std::int64_t raiseTarget() const { return raiseTarget_; }
    bool settingRaise() const { return settingRaise_; }

    void setShowHint(bool value);
    void setShowRules(bool value);
    void setShowResultDetails(bool value);
    void setShowMatchResult(bool value);
    void setHighlightAdvice(bool value);
    void setRaiseTarget(qint64 value);
    void setSettingRaise(bool value);

    bool isOverlayShown() const;
    bool isMatchOver() const;
    std::optional<std::int64_t> matchOverToken() const;
    bool isHumanOutOfTournament() const;
    std::optional<std::int64_t> autoNextHandToken() const;
    bool shouldShowOpeningAttention() const;
    std::vector<std::optional<ClubMember>> seatMembers() const;
    std::vector<std::string> seatNames() const;
    PokerTournament::Player tournamentPlayer(int seat) const;

signals:
    void stateChanged();
    void leaveRequested();

private:
    // What a finished state implies beyond the saved game.
    struct StateRecords {
        std::optional<PokerTournamentResult> tournamentResult;
        std::optional<PokerRankedPlay::Result> rankedResult;
    };

    // Every entry point runs inside one: when the outermost ends, the change observers run and the tasks
    // follow their keys, as after one committed change of the screen's state.
    class Transaction {
    public:
        explicit Transaction(TableView& table)
            : view(table) {
            ++view.transactionDepth;
        }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction() {
            if (--view.transactionDepth == 0) {
                view.settle();
            }
        }

    private:
        TableView& view;
    };

    void attachServices();

    void restore(const PokerSavedGame& game);
    void dealNewTable(const Inputs& inputs);
    static std::int64_t minimumRaiseTo(const PokerHand& hand);
    bool isActive() const;
    bool reduceMotion() const;
    std::int64_t baseSmallBlind() const;
    std::int64_t startingStack() const;
    std::vector<PokerCard> shuffledDeck() const;

    void afterAction(const PokerAction& action, const PokerHand& before, int actor);
    void finishHand(const std::vector<PokerChipMove>& betMoves);
    StateRecords finishedStateRecords() const;
    PokerRankedPlay::Result rankedResult(PokerRankedPlay::Result::Kind kind, std::int64_t number,
                                         const std::vector<std::int64_t>& startStacks,
                                         SystemTime finishedAt) const;
    void keepMissingRecords();
    void keepRecords(StateRecords records);
    void writeRecords(const std::vector<StateRecords>& records);
    SavedGameWriter& savedGameWriter();
    void flushSavedGame();
    PokerSavedGame savedGameWithoutReviews() const;
    void resetHandState();
    void finishPayout();
    void openMatchResult();
    void pickOpeningAttention();
    void publishLiveTable();
    void stopLiveTable();
    void scenePhaseChanged(ApplicationState::Phase phase);
    void actorChanged();
    void overlayChanged();
    void settle();
    void syncTasks();
    void stopTasks();

    void runAutoNextHand(const KeyedTask<std::optional<std::int64_t>>::Run& run);
    void runMatchResult(const KeyedTask<std::optional<std::int64_t>>::Run& run);
    void runOpeningAttention(const KeyedTask<bool>::Run& run);
    void runPayout(const KeyedTask<std::int64_t>::Run& run);
    void runHandReactions(const KeyedTask<std::int64_t>::Run& run);
    void runComputerTurn(const KeyedTask<std::int64_t>::Run& run);
    void runPeekTimeout(const KeyedTask<std::int64_t>::Run& run);

    QString modeText() const;
    QString avatarID() const;
    QString playerNameText() const;
    int tableNumber() const;
    QVariantMap handValue() const;
    QVariantMap optionsValue() const;
    QVariantList initialStacksValue() const;
    QStringList opponentIDs() const;
    QStringList seatMemberIDs() const;
    QStringList seatNameTexts() const;
    QString ratingSessionText() const;
    int reviewCount() const;
    QVariantList chipMovesValue() const;
    QVariantMap reactionsValue() const;
    QVariantMap reactionEventsValue() const;
    QVariantMap lastActionsValue() const;
    QVariantList heldStacksValue() const;
    QVariantMap tournamentValue() const;
    QVariantMap tournamentResultValue() const;
    QVariantMap adviceValue() const;
    QVariantMap adviceMap() const;

    // QML reads these often between two changes; they are made once per change.
    struct QmlValues {
        std::optional<QVariantMap> hand;
        std::optional<QVariantMap> tournament;
        std::optional<QVariantMap> tournamentResult;
        std::optional<QVariantMap> advice;
    };

    Environment environment;
    mutable QmlValues qmlValues;
    std::unique_ptr<TableLiveBroadcast> ownBroadcast;
    std::unique_ptr<ObservableTournamentHistory> ownHistory;
    std::unique_ptr<SavedGameWriter> ownSavedGameWriter;
    std::function<void()> leaveAction;
    bool setUpDone = false;
    bool shown = false;
    int transactionDepth = 0;

    PlayMode mode_ = PlayMode::beginner;
    std::optional<ClubMember> avatar_;
    std::string playerName_;
    std::optional<PokerOnlineTable> tableConfiguration_;
    PokerHand hand_;
    std::vector<PokerCard> initialDeck_;
    std::vector<std::int64_t> initialStacks_;
    std::vector<ClubMember> opponents_;
    Uuid ratingSession_;
    std::vector<PokerHandReview> reviewedHands_;
    std::int64_t handNumber_ = 1;
    std::int64_t moveNumber_ = 0;
    std::int64_t chipMotionID_ = 0;
    std::vector<PokerChipMove> chipMoves_;
    std::map<int, ClubReaction> reactions_;
    std::map<int, std::int64_t> reactionEvents_;
    std::int64_t reactionSerial_ = 0;
    std::optional<Clock::TimePoint> lastActionReaction_;
    bool openingAttentionShown_ = false;
    std::map<int, QString> lastActions_;
    bool peeking_ = true;
    bool flatCardsVisible_ = false;
    std::int64_t peekGeneration_ = 1;
    bool paused_ = false;
    bool showHint_ = false;
    bool payingOut_ = false;
    std::optional<std::vector<std::int64_t>> heldStacks_;
    std::int64_t payoutGeneration_ = 0;
    bool showRules_ = false;
    bool showResultDetails_ = false;
    bool showMatchResult_ = false;
    std::optional<PokerTournament> tournament_;
    std::optional<PokerTournamentResult> tournamentResult_;
    bool highlightAdvice_ = false;
    std::int64_t raiseTarget_ = 0;
    bool settingRaise_ = false;
    // Records of finished states not yet given to a save.
    std::vector<StateRecords> unsavedRecords;

    // What the change observers saw last.
    std::int64_t seenMoveNumber = 0;
    std::optional<int> seenActor;
    bool seenOverlay = false;
    ApplicationState::Phase seenPhase = ApplicationState::Phase::active;

    std::unique_ptr<KeyedTask<std::optional<std::int64_t>>> autoNextHandTask;
    std::unique_ptr<KeyedTask<std::optional<std::int64_t>>> matchResultTask;
    std::unique_ptr<KeyedTask<bool>> openingAttentionTask;
    std::unique_ptr<KeyedTask<std::int64_t>> payoutTask;
    std::unique_ptr<KeyedTask<std::int64_t>> computerTurnTask;
    std::unique_ptr<KeyedTask<std::int64_t>> peekTimeoutTask;
};
