/*
 * Runs the gestures of one guest on the scheduler's clock and publishes the resulting pose to QML.
 * Three keyed tasks drive it: one reacts to a new event serial, one loops over random idle waits,
 * and one clears a gesture at its end. They all work on the same optional gesture; updateFrames
 * decides from it whether frames tick, and updatePose turns it into the current pose. Before
 * componentComplete the setters only store their values, and after it they also restart the
 * matching task or reload the artwork.
 */
#include "poker_guest_actor_state.h"

#include "application_state.h"
#include "club_image_cache.h"
#include "club_render_look.h"
#include "poker_guest_data_assets.h"
#include "random_source.h"
#include "reduce_motion.h"
#include "scheduler.h"

#include <chrono>
#include <cmath>

namespace {

QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

Scheduler::Duration milliseconds(double seconds) {
    return Scheduler::Duration(static_cast<Scheduler::Duration::rep>(std::llround(seconds * 1000)));
}

} // namespace

PokerGuestActorState::PokerGuestActorState(QObject* parent)
    : PokerGuestActorState(Scheduler::shared(), systemRandomSource(), loadHeadMotionLibrary(),
                           loadMouthLandmarks(), parent) {}

// The scheduler, random source, library and landmarks are held by reference, so all four must
// outlive this object.
PokerGuestActorState::PokerGuestActorState(Scheduler& taskScheduler, RandomSource& randomSource,
                                           const PokerGuestHeadMotionLibrary& library,
                                           const PokerGuestMouthLandmarks& landmarks, QObject* parent)
    : QObject(parent)
    , scheduler(taskScheduler)
    , random(randomSource)
    , headMotion(library)
    , mouthLandmarks(landmarks)
    , frameTicker(
          taskScheduler,
          [this] {
              updatePose();
              return ticking;
          },
          gestureFrameRate())
    , reactionTask(taskScheduler, [this](const Run&) { runReaction(); })
    , idleTask(taskScheduler, [this](const Run& run) { runIdleLoop(run); })
    , finishTask(taskScheduler, [this](const Run& run) { finishGesture(run); }) {
    // Turning Reduce Motion on stops the ticks, so no later frame would bring the figure back to
    // rest; the direct updatePose call does that. The gesture itself is kept, and if motion is
    // allowed again before its end it goes on from where the clock then stands.
    connect(&ReduceMotion::shared(), &ReduceMotion::enabledChanged, this, [this] {
        updateFrames();
        updatePose();
    });
    // Only the ticks change with the phase: an inactive application leaves the pose where the last
    // frame put it.
    connect(&ApplicationState::shared(), &ApplicationState::phaseChanged, this, [this] { updateFrames(); });
    connect(&ClubRenderLook::shared(), &ClubRenderLook::lighterChanged, this,
            [this] { frameTicker.setRate(gestureFrameRate()); });
}

int PokerGuestActorState::gestureFrameRate() {
    // A software renderer draws the whole window for each frame: a third of the frames, the same poses.
    return ClubRenderLook::shared().isLighter() ? ClubFrameTicker::framesPerSecond / 3
                                                : ClubFrameTicker::framesPerSecond;
}

PokerGuestActorState::~PokerGuestActorState() {
    // The callbacks capture this, so everything is stopped while the members they use still exist.
    frameTicker.stop();
    reactionTask.stop();
    idleTask.stop();
    finishTask.stop();
}

void PokerGuestActorState::setMember(const QString& id) {
    if (memberID == id) {
        return;
    }
    memberID = id;
    emit memberChanged();
    // Before completion the new id is only stored; componentComplete then loads the artwork for
    // it.
    if (onScreen) {
        loadArtwork();
    }
}

QString PokerGuestActorState::reactionText() const {
    return text(rawValue(currentReaction));
}

void PokerGuestActorState::setReactionText(const QString& value) {
    // An unknown text becomes calm, for which runReaction starts no gesture.
    setReaction(fromRawValue<ClubReaction>(value.toStdString()).value_or(ClubReaction::calm));
}

void PokerGuestActorState::setReaction(ClubReaction value) {
    if (currentReaction != value) {
        currentReaction = value;
        emit reactionChanged();
    }
}

void PokerGuestActorState::setEvent(qint64 serial) {
    // The serial is the trigger, not the reaction: the same reaction can play twice in a row if
    // the serial changes, and a new reaction under an old serial starts nothing.
    if (reactionEvent == serial) {
        return;
    }
    reactionEvent = serial;
    emit eventChanged();
    if (onScreen) {
        reactionTask.setKey(serial);
    }
}

void PokerGuestActorState::setAllowsIdleMotion(bool allowed) {
    if (idleAllowed == allowed) {
        return;
    }
    idleAllowed = allowed;
    emit allowsIdleMotionChanged();
    if (onScreen) {
        idleTask.setKey(allowed);
    }
}

QVector4D PokerGuestActorState::poseVector() const {
    return {currentPose.sway, currentPose.lift, currentPose.tilt, currentPose.lean};
}

QVector2D PokerGuestActorState::head() const {
    return {currentPose.head.x, currentPose.head.y};
}

QVector4D PokerGuestActorState::mouth() const {
    const auto found = mouthLandmarks.find(memberID.toStdString());
    if (found == mouthLandmarks.end()) {
        return {};
    }
    const auto& [x, y, halfWidth, halfHeight] = found->second;
    return {x, y, halfWidth, halfHeight};
}

void PokerGuestActorState::componentComplete() {
    onScreen = true;
    loadArtwork();
    reactionTask.setKey(reactionEvent);
    idleTask.setKey(idleAllowed);
}

bool PokerGuestActorState::mayMove() const {
    return !ReduceMotion::shared().isEnabled() && ApplicationState::shared().isActive();
}

void PokerGuestActorState::loadArtwork() {
    QString name;
    std::optional<ClubImageInfo> header;
    // The table picture is preferred and the portrait is the fallback. With neither, the name
    // stays empty and the aspect is 1; a 300 by 400 picture gives 0.75.
    for (const QString& candidate :
         {QStringLiteral("table-%1-calm").arg(memberID), QStringLiteral("portrait-") + memberID}) {
        header = clubImageInfo(candidate);
        if (header) {
            name = candidate;
            break;
        }
    }
    const double width = header ? header->size.width() : 1;
    const double height = header ? header->size.height() : 1;
    artworkName = name;
    aspect = width / height;
    // Sent even when name and aspect are unchanged, because the mouth property depends on the
    // member and is announced by this signal too.
    emit artworkChanged();
}

void PokerGuestActorState::runReaction() {
    // Serial 0 is the initial value and means no event yet, so completing the component starts
    // nothing by itself. A reaction that arrives while motion is not allowed is dropped, not
    // postponed.
    if (reactionEvent > 0 && currentReaction != ClubReaction::calm && mayMove()) {
        startGesture(currentReaction);
    }
}

void PokerGuestActorState::runIdleLoop(const Run& run) {
    if (idleAllowed) {
        waitForIdleGesture(run);
    }
}

void PokerGuestActorState::waitForIdleGesture(const Run& run) {
    const double seconds = randomInClosedRange(shortestIdleWait, longestIdleWait, random);
    // Each wait ends by arming the next with a freshly drawn time. If a gesture is running or
    // motion is not allowed, that turn is skipped but the loop goes on. The run is captured by
    // value because this call returns before the callback fires.
    run.after(milliseconds(seconds), [this, run] {
        if (!running && mayMove()) {
            startGesture(ClubReaction::calm);
        }
        waitForIdleGesture(run);
    });
}

void PokerGuestActorState::startGesture(ClubReaction value) {
    const auto now = scheduler.clock().now();
    // The old gesture is read for its current pose before the assignment replaces it. The gesture
    // and its serial must be set before the calls below, since finishGesture and updateFrames read
    // them.
    running = PokerGuestGesture::starting(value, now, running ? &*running : nullptr, headMotion, random);
    ++gestureSerial;
    emit gestureChanged();
    finishTask.setKey(gestureSerial);
    updateFrames();
    updatePose();
}

void PokerGuestActorState::finishGesture(const Run& run) {
    if (!running) {
        return;
    }
    const std::uint64_t remembered = gestureSerial;
    const auto left = running->end() - scheduler.clock().now();
    // The time left is rounded up, as rounding down could clear the gesture before its end. The
    // remembered serial keeps a callback of a replaced gesture from clearing the newer one.
    run.after(std::chrono::ceil<Scheduler::Duration>(left), [this, remembered] {
        if (running && gestureSerial == remembered) {
            clearGesture();
        }
    });
}

void PokerGuestActorState::clearGesture() {
    // Must come first: updateFrames and updatePose then see no gesture, so the ticks stop and the
    // pose returns to zero.
    running.reset();
    emit gestureChanged();
    finishTask.setKey(std::nullopt);
    updateFrames();
    updatePose();
}

void PokerGuestActorState::updateFrames() {
    const bool wanted = running.has_value() && mayMove();
    // Only a real change passes, so callers may call this after any event without restarting the
    // ticker or repeating the signal.
    if (wanted == ticking) {
        return;
    }
    // Set before the ticker starts, because the ticker's callback returns this flag.
    ticking = wanted;
    if (ticking) {
        frameTicker.start();
    } else {
        frameTicker.stop();
    }
    emit animatingChanged();
}

void PokerGuestActorState::updatePose() {
    const bool still = !running || ReduceMotion::shared().isEnabled();
    const PokerGuestPose next = still ? PokerGuestPose::zero() : running->pose(scheduler.clock().now());
    if (next != currentPose) {
        currentPose = next;
        emit poseChanged();
    }
}
