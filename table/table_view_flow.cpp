// The flow of the table: first display and removal, the change observers, saving and publishing, and
// the six waits, each keyed by one value of the state.
#include "background_saved_game_writer.h"
#include "observable_tournament_history.h"
#include "reduce_motion.h"
#include "table_bookkeeping.h"
#include "table_view.h"

#include <utility>

using namespace std::chrono_literals;

namespace {

// Caps the loop in settle: observers can trigger one another, and a pair that kept doing so would
// otherwise never end. Changes still unseen after eight passes wait for the next settle.
constexpr int observerPassLimit = 8;

} // namespace

// The seen values are taken after the save and the first publish, so the settle that ends this
// Transaction doesn't mistake the starting state for a change. actorChanged is called directly
// because the actor was just marked as seen, yet the raise target still needs its first value. The
// waits start in that same settle, which needs shown to be true by then.
void TableView::show() {
    if (shown || !setUpDone) {
        return;
    }
    Transaction change(*this);
    shown = true;
    rememberOpponents();
    beginTournamentIfNeeded();
    saveGame();
    seenMoveNumber = moveNumber_;
    publishLiveTable();
    seenPhase = environment.applicationState->phase();
    seenOverlay = isOverlayShown();
    seenActor = hand_.actor;
    actorChanged();
}

void TableView::hide() {
    if (!shown) {
        return;
    }
    // No Transaction is opened here, so settle doesn't run and can't start the waits again. That
    // is why the cached QML values are cleared and stateChanged is emitted by hand below.
    shown = false;
    stopTasks();
    stopLiveTable();
    flushSavedGame();
    qmlValues = {};
    emit stateChanged();
}

void TableView::settle() {
    // A table that isn't shown skips observers and waits; its changes only reach QML.
    if (shown) {
        // Observers change state through operations of their own; those must not settle in the middle.
        ++transactionDepth;
        for (int pass = 0; pass < observerPassLimit; ++pass) {
            bool observed = false;
            const ApplicationState::Phase phase = environment.applicationState->phase();
            if (phase != seenPhase) {
                seenPhase = phase;
                scenePhaseChanged(phase);
                observed = true;
            }
            if (hand_.actor != seenActor) {
                seenActor = hand_.actor;
                actorChanged();
                observed = true;
            }
            if (isOverlayShown() != seenOverlay) {
                // Flipping is enough: the two bools were just found to differ, so this equals the
                // current overlay state.
                seenOverlay = !seenOverlay;
                overlayChanged();
                observed = true;
            }
            // Checked last, so a move number raised by the phase or overlay observer is saved and
            // published in the same pass. If an overlay opens at move 12, overlayChanged makes it
            // 13, this block saves once, and the second pass finds nothing and ends the loop.
            if (moveNumber_ != seenMoveNumber) {
                seenMoveNumber = moveNumber_;
                saveGame();
                publishLiveTable();
                observed = true;
            }
            if (!observed) {
                break;
            }
        }
        // The depth must be back at zero before the keys are set: a wait's body that opens a
        // Transaction straight away, as runMatchResult does under reduced motion, then settles its
        // own change.
        --transactionDepth;
        syncTasks();
    }
    // Cleared before the signal, since QML reads the properties in response to it and would
    // otherwise get the maps of the previous state.
    qmlValues = {};
    emit stateChanged();
}

void TableView::syncTasks() {
    autoNextHandTask->setKey(autoNextHandToken());
    matchResultTask->setKey(matchOverToken());
    openingAttentionTask->setKey(shouldShowOpeningAttention());
    payoutTask->setKey(payoutGeneration_);
    // Raising moveNumber_ is therefore how other code restarts the computer's wait, even when no
    // move was made.
    computerTurnTask->setKey(moveNumber_);
    peekTimeoutTask->setKey(peekGeneration_);
}

void TableView::stopTasks() {
    autoNextHandTask->stop();
    matchResultTask->stop();
    openingAttentionTask->stop();
    payoutTask->stop();
    computerTurnTask->stop();
    peekTimeoutTask->stop();
}

PokerSavedGame TableView::savedGameWithoutReviews() const {
    PokerSavedGame game;
    game.mode = mode_;
    if (avatar_) {
        game.avatarID = avatar_->id;
    }
    game.playerName = playerName_;
    if (tableConfiguration_) {
        game.tableNumber = tableConfiguration_->number;
    }
    game.hand = hand_;
    game.initialDeck = initialDeck_;
    game.initialStacks = initialStacks_;
    for (const ClubMember& opponent : opponents_) {
        game.opponentIDs.push_back(opponent.id);
    }
    game.ratingSession = ratingSession_;
    game.handNumber = handNumber_;
    game.tournament = tournament_;
    game.tournamentResult = tournamentResult_;
    return game;
}

// Only the small part of the file is encoded here; the reviews are joined and the file written on the
// writer's thread.
void TableView::saveGame() {
    SavedGameWriter::AfterWrite afterWrite;
    if (!unsavedRecords.empty()) {
        // The exchange empties the list at once, so each record travels with exactly one save and
        // a later save can't write it again.
        afterWrite = [this, records = std::exchange(unsavedRecords, {})] { writeRecords(records); };
    }
    savedGameWriter().write(savedGameWithoutReviews().contentWith(reviewedHands_), std::move(afterWrite));
}

// The ranked result first: a tournament's entry in the history then tells that both were written.
void TableView::writeRecords(const std::vector<StateRecords>& records) {
    for (const StateRecords& record : records) {
        if (record.rankedResult && environment.recordRankedResult) {
            environment.recordRankedResult(*record.rankedResult);
        }
        if (record.tournamentResult && environment.tournamentHistory) {
            environment.tournamentHistory->record(*record.tournamentResult);
        }
    }
}

// Creates the table's own writer on first use and stores it in the environment, whose pointer
// doesn't own it. A null pointer thus means nothing has been saved yet, and flushSavedGame relies
// on that to avoid creating a writer just to flush it.
SavedGameWriter& TableView::savedGameWriter() {
    if (!environment.savedGameWriter) {
        ownSavedGameWriter = std::make_unique<BackgroundSavedGameWriter>(environment.savedGameFile);
        environment.savedGameWriter = ownSavedGameWriter.get();
    }
    return *environment.savedGameWriter;
}

void TableView::flushSavedGame() {
    if (environment.savedGameWriter) {
        environment.savedGameWriter->flush();
    }
}

void TableView::publishLiveTable() {
    if (!isActive()) {
        return;
    }
    // The order is the seat order: the player at index 0, then the opponents from seat 1 on.
    std::vector<PokerLiveTable::Identity> identities;
    identities.push_back({avatar_ ? QString::fromStdString(avatar_->id) : QString(), false,
                          PokerLiveTable::localDisplayName()});
    for (const ClubMember& opponent : opponents_) {
        identities.push_back({QString::fromStdString(opponent.id), true, std::nullopt});
    }
    environment.liveBroadcast->update(tableConfiguration_ ? tableConfiguration_->number : 0,
                                      mode_ == PlayMode::tournament, handNumber_, hand_, identities,
                                      isMatchOver());
}

void TableView::stopLiveTable() {
    environment.liveBroadcast->stop();
}

void TableView::scenePhaseChanged(ApplicationState::Phase phase) {
    if (phase != ApplicationState::Phase::active) {
        saveGame();
        setPeek(false);
        stopLiveTable();
    }
    // Runs in both directions. On the way back to active it is the only step, and it restarts the
    // computer's wait and makes settle save and publish again.
    moveNumber_ += 1;
}

void TableView::actorChanged() {
    // A target left over from the previous actor could lie below the new minimum, so it starts
    // again from there.
    raiseTarget_ = minimumRaiseTo(hand_);
    settingRaise_ = false;
}

void TableView::overlayChanged() {
    // Restarts the computer's wait: with an overlay open runComputerTurn returns at once, and
    // closing it begins a full wait again.
    moveNumber_ += 1;
}

// Leaves payoutGeneration_ alone, so the payout task keeps its key and runPayout can go on to the
// reactions within the same run.
void TableView::finishPayout() {
    heldStacks_.reset();
    payingOut_ = false;
}

void TableView::openMatchResult() {
    showRules_ = false;
    showHint_ = false;
    showResultDetails_ = false;
    showMatchResult_ = true;
}

// Needs avatar_ to be set, which runOpeningAttention checks before it waits. With no suitable
// seat, openingAttentionShown_ is left unchanged.
void TableView::pickOpeningAttention() {
    const std::vector<int> seats =
        TableBookkeeping::openingAttentionSeats(hand_, *avatar_, opponents_, reactionEvents_);
    if (seats.empty()) {
        return;
    }
    const auto pick = randomBelow(static_cast<std::int64_t>(seats.size()), *environment.random);
    openingAttentionShown_ = true;
    setReaction(ClubReaction::attention, seats[static_cast<std::size_t>(pick)]);
}

void TableView::runAutoNextHand(const RestartableTask::Run& run) {
    const std::optional<std::int64_t> token = autoNextHandToken();
    if (!token) {
        return;
    }
    run.after(reduceMotion() ? Scheduler::Duration(1500) : pauseDuration, [this, token] {
        Transaction change(*this);
        // The token is compared with the one taken before the wait, so a state that has since
        // moved to another hand, or no longer allows an automatic deal, isn't dealt over.
        if (autoNextHandToken() == token) {
            startNextHand();
        }
    });
}

void TableView::runMatchResult(const RestartableTask::Run& run) {
    if (!matchOverToken()) {
        return;
    }
    if (reduceMotion()) {
        Transaction change(*this);
        openMatchResult();
        return;
    }
    run.after(pauseDuration, [this] {
        Transaction change(*this);
        openMatchResult();
    });
}

void TableView::runOpeningAttention(const RestartableTask::Run& run) {
    if (!shouldShowOpeningAttention() || !avatar_) {
        return;
    }
    run.after(750ms, [this] {
        Transaction change(*this);
        if (shouldShowOpeningAttention()) {
            pickOpeningAttention();
        }
    });
}

// A completed hand takes one of two paths: without a payout the reactions start at once, otherwise
// the held stacks are released first, after a time derived from the chip moves. Reduced motion
// drops the reactions but not the payout. The run is passed on so that the later waits belong to
// the same task.
void TableView::runPayout(const RestartableTask::Run& run) {
    if (hand_.street != PokerStreet::complete) {
        return;
    }
    if (!payingOut_) {
        if (!reduceMotion()) {
            runHandReactions(run);
        }
        return;
    }
    run.after(TableBookkeeping::payoutHold(chipMoves_), [this, run] {
        Transaction change(*this);
        finishPayout();
        if (!reduceMotion()) {
            runHandReactions(run);
        }
    });
}

void TableView::runHandReactions(const RestartableTask::Run& run) {
    const TableBookkeeping::HandReactionSeats seats = TableBookkeeping::handReactionSeats(hand_);
    RandomSource& random = *environment.random;
    const auto pickFrom = [&random](const std::vector<int>& candidates) -> std::optional<int> {
        if (candidates.empty()) {
            return std::nullopt;
        }
        return candidates[static_cast<std::size_t>(
            randomBelow(static_cast<std::int64_t>(candidates.size()), random))];
    };
    const std::optional<int> winner = pickFrom(seats.winners);
    const std::optional<int> loser = pickFrom(seats.losers);
    // Dereferences loser unchecked, so it may be scheduled only in the branches that have tested
    // it.
    const auto sadness = [this, loser] {
        Transaction change(*this);
        if (isActive()) {
            setReaction(ClubReaction::sadness, *loser);
        }
    };
    if (winner) {
        // randomBelow(201) gives 0 to 200, so joy comes after 120 to 320. Sadness follows 800 to
        // 1250 later, that is 920 to 1570 from the start. With no winner it comes alone, after 450
        // to 750.
        run.after(Scheduler::Duration(120 + randomBelow(201, random)), [this, run, winner, loser, sadness] {
            Transaction change(*this);
            if (!isActive()) {
                return;
            }
            setReaction(ClubReaction::joy, *winner);
            if (loser) {
                run.after(Scheduler::Duration(800 + randomBelow(451, *environment.random)), sadness);
            }
        });
    } else if (loser) {
        run.after(Scheduler::Duration(450 + randomBelow(301, random)), sadness);
    }
}

void TableView::runComputerTurn(const RestartableTask::Run& run) {
    // Seat 0 is the player, whose moves come from the buttons.
    if (paused_ || isOverlayShown() || !isActive() || !hand_.actor || *hand_.actor == 0) {
        return;
    }
    const int actor = *hand_.actor;
    const Scheduler::Duration wait = mode_ == PlayMode::beginner ? 720ms : 460ms;
    run.after(wait, [this, actor] {
        Transaction change(*this);
        // The table may have changed during the wait; comparing with the remembered seat also
        // rejects a hand that no longer has an actor.
        if (isOverlayShown() || !isActive() || hand_.actor != actor) {
            return;
        }
        applyAction(hand_.botAction(*environment.random));
    });
}

// Lowers the cards after six seconds. The task is keyed by peekGeneration_, so a new generation
// gets its own full wait.
void TableView::runPeekTimeout(const RestartableTask::Run& run) {
    if (!peeking_) {
        return;
    }
    run.after(6000ms, [this] {
        Transaction change(*this);
        setPeek(false);
    });
}
