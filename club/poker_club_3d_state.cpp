/*
 * Collects the view's inputs in next and compares them with handled, the inputs of the last pass,
 * to tell the scene set what changed. Setters only record a value, emit its signal and ask for a
 * pass; nothing reaches the scene until appear() has shown the first state. A change that moves
 * something calls startMotion, which starts the ticker and opens the rendering window. From then
 * on frame() advances the scene and keeps the drawn area up to date.
 */
#include "poker_club_3d_state.h"

#include "app_storage.h"
#include "club_view_inputs.h"
#include "reduce_motion.h"
#include "scheduler.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

PokerClub3DState::PokerClub3DState(QObject* parent)
    : PokerClub3DState(Scheduler::shared(), parent) {}

PokerClub3DState::PokerClub3DState(Scheduler& viewScheduler, QObject* parent)
    : QObject(parent)
    , scheduler(viewScheduler)
    , set(viewScheduler.clock())
    , ticker(viewScheduler, [this] { return frame(); })
    , motionTask(viewScheduler, [this](const KeyedTask<qint64>::Run& run) {
        // appear() also sets a key, with rendering still off, and must not start a window.
        if (!rendering) {
            return;
        }
        // This is motionWindowSeconds written again in milliseconds, so the two have to be changed
        // together.
        run.after(std::chrono::milliseconds(2300), [this] { stopContinuousRendering(); });
    }) {}

PokerClub3DState::~PokerClub3DState() {
    // The waiting call captures this, so it must not outlive the object.
    scheduler.cancel(pendingChanges);
    motionTask.stop();
}

void PokerClub3DState::setPot(qint64 amount) {
    if (next.chips.pot != amount) {
        next.chips.pot = amount;
        emit potChanged();
        changed();
    }
}

void PokerClub3DState::setPeeking(bool peeking) {
    if (next.isPeeking != peeking) {
        next.isPeeking = peeking;
        emit isPeekingChanged();
        changed();
    }
}

void PokerClub3DState::setBoardCount(int count) {
    if (next.boardCount != count) {
        next.boardCount = count;
        emit boardCountChanged();
        changed();
    }
}

void PokerClub3DState::setChipMoves(const QVariant& moves) {
    // The variant is stored before setMoves emits, so a handler of chipMovesChanged already reads
    // the new value. The comparison there uses the converted moves, so an equal list causes no
    // pass.
    chipMovesInput = moves;
    setMoves(chipMovesFromVariant(moves));
}

void PokerClub3DState::setMoves(const std::vector<PokerChipMove>& moves) {
    if (next.chips.moves != moves) {
        next.chips.moves = moves;
        emit chipMovesChanged();
        changed();
    }
}

void PokerClub3DState::setEffectsOnly(bool flag) {
    if (next.effectsOnly != flag) {
        next.effectsOnly = flag;
        emit effectsOnlyChanged();
        changed();
    }
}

void PokerClub3DState::setMotionLayout(const QVariant& layout) {
    motionLayoutInput = layout;
    setLayout(motionLayoutFromVariant(layout));
}

void PokerClub3DState::setLayout(const std::optional<PokerClubMotionLayout>& layout) {
    if (next.layout != layout) {
        next.layout = layout;
        emit motionLayoutChanged();
        changed();
    }
}

void PokerClub3DState::setSeatStacks(const QVariant& stacks) {
    seatStacksInput = stacks;
    setStacks(seatStacksFromVariant(stacks));
}

void PokerClub3DState::setStacks(const std::vector<std::int64_t>& stacks) {
    if (next.chips.stacks != stacks) {
        next.chips.stacks = stacks;
        emit seatStacksChanged();
        changed();
    }
}

void PokerClub3DState::setViewWidth(double width) {
    if (next.width != width) {
        next.width = width;
        emit viewSizeChanged();
        changed();
    }
}

void PokerClub3DState::setViewHeight(double height) {
    if (next.height != height) {
        next.height = height;
        emit viewSizeChanged();
        changed();
    }
}

void PokerClub3DState::changed() {
    // Before appear() values just gather in next. Afterwards the first change books a pass and
    // later ones join it: setting pot and then stacks leads to one applyChanges.
    if (!appeared || scheduler.isPending(pendingChanges)) {
        return;
    }
    pendingChanges = scheduler.after(Scheduler::Duration::zero(), this, [this] { applyChanges(); });
}

void PokerClub3DState::appear() {
    if (appeared) {
        return;
    }
    appeared = true;
    // What was set before the view appeared counts as handled, so three board cards already on the
    // table are not dealt again and old chip moves are not replayed.
    handled = next;
    set.setEffectsOnly(next.effectsOnly, next.layout, next.width, next.height);
    set.setVisiblePot(next.chips.pot);
    set.syncSeatStacks(next.chips.stacks);
    if (!set.isEffectsOnly()) {
        set.moveAim(aimFor(next.isPeeking), 0);
    }
    motionTask.setKey(generation);
    updateDrawnArea();
}

void PokerClub3DState::applyChanges() {
    // This can also be called directly while a pass is booked; cancelling drops that pass, and the
    // cleared wait lets changed() book a new one.
    scheduler.cancel(pendingChanges);
    pendingChanges = {};
    if (!appeared) {
        return;
    }
    // handled takes the new inputs before the handlers run, since updateDrawnArea measures with
    // its size, while old keeps the previous ones for the comparisons.
    const Inputs old = std::exchange(handled, next);
    // Size and layout go first, so the set already knows them when cards are dealt or chips move.
    if (old.width != next.width || old.height != next.height) {
        sizeChanged();
    }
    if (old.layout != next.layout) {
        motionLayoutChangedTo(next.layout);
    }
    if (old.effectsOnly != next.effectsOnly) {
        set.setEffectsOnly(next.effectsOnly, next.layout, next.width, next.height);
    }
    if (old.boardCount != next.boardCount) {
        boardCountChangedFrom(old.boardCount, next.boardCount);
    }
    if (old.chips != next.chips) {
        chipStateChanged(old.chips, next.chips);
    }
    if (old.isPeeking != next.isPeeking) {
        peekingChanged(next.isPeeking);
    }
    updateDrawnArea();
}

void PokerClub3DState::sizeChanged() {
    set.fitCamera(next.width, next.height);
    set.syncSeatStacks(next.chips.stacks);
}

void PokerClub3DState::motionLayoutChangedTo(const std::optional<PokerClubMotionLayout>& layout) {
    set.setMotionLayout(layout);
    set.syncSeatStacks(next.chips.stacks);
}

void PokerClub3DState::boardCountChangedFrom(int oldCount, int newCount) {
    // Only a growing board is dealt: 0 to 3 moves three cards, while clearing the table or Reduce
    // Motion moves none.
    if (oldCount >= newCount || reduceMotion()) {
        return;
    }
    startMotion();
    set.dealCardMotion(oldCount, newCount, AppStorage::shared().deckBack());
}

void PokerClub3DState::chipStateChanged(const ClubChipState& oldState, const ClubChipState& newState) {
    // Moves are told apart by id alone. If the old list has 4 and 5 and the new one 5 and 6, only
    // 6 is played.
    std::unordered_set<qint64> known;
    for (const PokerChipMove& move : oldState.moves) {
        known.insert(move.id);
    }
    std::vector<PokerChipMove> newMoves;
    std::copy_if(newState.moves.begin(), newState.moves.end(), std::back_inserter(newMoves),
                 [&known](const PokerChipMove& move) { return !known.contains(move.id); });
    const bool animated = !reduceMotion();
    if (!newMoves.empty() && animated) {
        startMotion();
    }
    // A pot that rises from 0 begins a new round of bets, so the chips awarded before are cleared
    // ahead of the new moves.
    if (oldState.pot == 0 && newState.pot > 0) {
        set.clearAwardedChips();
    }
    set.playChipMoves(newState.pot, newMoves, animated);
    set.syncSeatStacks(newState.stacks);
}

void PokerClub3DState::peekingChanged(bool peeking) {
    const bool animated = !reduceMotion();
    if (animated) {
        startMotion();
    }
    if (!set.isEffectsOnly()) {
        // A duration of 0 puts the camera at its aim at once under Reduce Motion.
        set.moveAim(aimFor(peeking), animated ? peekSeconds : 0);
    }
}

void PokerClub3DState::startMotion() {
    if (!rendering) {
        rendering = true;
    }
    // Counting up on each call gives motionTask a new key even while rendering is on, so the
    // window runs from the latest motion. rendering must be true before setKey, because the task
    // checks it.
    ++generation;
    emit rendersMotionChanged();
    ticker.start();
    motionTask.setKey(generation);
}

void PokerClub3DState::stopContinuousRendering() {
    rendering = false;
    emit rendersMotionChanged();
}

bool PokerClub3DState::frame() {
    if (set.advance()) {
        updateDrawnArea();
    }
    // Frames are still wanted after the window closes if the set has a motion left to finish.
    return rendering || set.hasMotion();
}

void PokerClub3DState::updateDrawnArea() {
    const QRectF bounds = set.drawnBounds(handled.width, handled.height);
    // toAlignedRect rounds outwards, so a span from 10.4 to 20.2 becomes 10 to 21 and nothing is
    // cut off. Shifts within the same pixels emit no signal.
    const QRectF whole = bounds.isEmpty() ? QRectF() : QRectF(bounds.toAlignedRect());
    if (whole != drawn) {
        drawn = whole;
        emit drawnAreaChanged();
    }
}

bool PokerClub3DState::reduceMotion() {
    return ReduceMotion::shared().isEnabled();
}

double PokerClub3DState::aimFor(bool peeking) {
    return peeking ? ClubSceneCamera::peekingAimZ : ClubSceneCamera::restingAimZ;
}
