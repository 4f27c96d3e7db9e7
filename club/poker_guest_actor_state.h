#pragma once

#include "club_frame_ticker.h"
#include "keyed_task.h"
#include "poker_guest_gesture.h"
#include "poker_guest_motion_data.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVector2D>
#include <QVector4D>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <optional>

class RandomSource;
class Scheduler;

// One seated guest (PokerGuestActor.qml): its artwork, and the gestures that bend it. A new reaction
// event starts a gesture, idle figures make a calm one every 20 to 44 seconds, and a gesture is cleared
// when its time is up. Frames tick only while a gesture runs, motion is allowed and the application is
// active; with Reduce Motion the pose stays at rest.
class PokerGuestActorState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString member READ member WRITE setMember NOTIFY memberChanged FINAL)
    Q_PROPERTY(QString reaction READ reactionText WRITE setReactionText NOTIFY reactionChanged FINAL)
    Q_PROPERTY(qint64 event READ event WRITE setEvent NOTIFY eventChanged FINAL)
    Q_PROPERTY(bool allowsIdleMotion READ allowsIdleMotion WRITE setAllowsIdleMotion NOTIFY
                   allowsIdleMotionChanged FINAL)
    // The artwork's asset name ("" when the character has none) and its width over its height.
    Q_PROPERTY(QString artwork READ artwork NOTIFY artworkChanged FINAL)
    Q_PROPERTY(double artworkAspect READ artworkAspect NOTIFY artworkChanged FINAL)
    // The shader's arguments: sway, lift, tilt, lean; the head; the mouth landmarks; the expression.
    Q_PROPERTY(QVector4D pose READ poseVector NOTIFY poseChanged FINAL)
    Q_PROPERTY(QVector2D head READ head NOTIFY poseChanged FINAL)
    Q_PROPERTY(QVector4D mouth READ mouth NOTIFY artworkChanged FINAL)
    Q_PROPERTY(double expression READ expression NOTIFY poseChanged FINAL)
    // Away from rest: at rest the shader would draw the artwork unchanged.
    Q_PROPERTY(bool posed READ isPosed NOTIFY poseChanged FINAL)
    Q_PROPERTY(bool gestureRunning READ gestureRunning NOTIFY gestureChanged FINAL)
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged FINAL)

public:
    static constexpr double shortestIdleWait = 20;
    static constexpr double longestIdleWait = 44;

    explicit PokerGuestActorState(QObject* parent = nullptr);
    PokerGuestActorState(Scheduler& scheduler, RandomSource& random,
                         const PokerGuestHeadMotionLibrary& library,
                         const PokerGuestMouthLandmarks& landmarks, QObject* parent = nullptr);
    ~PokerGuestActorState() override;

    QString member() const { return memberID; }
    void setMember(const QString& id);
    ClubReaction reaction() const { return currentReaction; }
    QString reactionText() const;
    void setReactionText(const QString& text);
    void setReaction(ClubReaction reaction);
    qint64 event() const { return reactionEvent; }
    // The reaction's serial is named like QObject's event handler; keep the handler visible.
    using QObject::event;
    void setEvent(qint64 serial);
    bool allowsIdleMotion() const { return idleAllowed; }
    void setAllowsIdleMotion(bool allowed);

    QString artwork() const { return artworkName; }
    double artworkAspect() const { return aspect; }
    const PokerGuestPose& pose() const { return currentPose; }
    QVector4D poseVector() const;
    QVector2D head() const;
    QVector4D mouth() const;
    double expression() const { return currentPose.expression; }
    bool isPosed() const { return currentPose != PokerGuestPose::zero(); }
    const std::optional<PokerGuestGesture>& gesture() const { return running; }
    bool gestureRunning() const { return running.has_value(); }
    bool animating() const { return ticking; }

    // Replaces any running gesture with a new one for the reaction, from the pose it had now.
    void startGesture(ClubReaction reaction);

    // The figure has come on screen: its artwork loads and its tasks start.
    void classBegin() override {}
    void componentComplete() override;

signals:
    void memberChanged();
    void reactionChanged();
    void eventChanged();
    void allowsIdleMotionChanged();
    void artworkChanged();
    void poseChanged();
    void gestureChanged();
    void animatingChanged();

private:
    using Run = RestartableTask::Run;

    bool mayMove() const;
    void loadArtwork();
    void runReaction();
    void runIdleLoop(const Run& run);
    void waitForIdleGesture(const Run& run);
    void finishGesture(const Run& run);
    void clearGesture();
    void updateFrames();
    static int gestureFrameRate();
    void updatePose();

    Scheduler& scheduler;
    RandomSource& random;
    const PokerGuestHeadMotionLibrary& headMotion;
    const PokerGuestMouthLandmarks& mouthLandmarks;

    QString memberID;
    ClubReaction currentReaction = ClubReaction::calm;
    qint64 reactionEvent = 0;
    bool idleAllowed = false;
    bool onScreen = false;
    QString artworkName;
    double aspect = 1;
    std::optional<PokerGuestGesture> running;
    std::uint64_t gestureSerial = 0;
    PokerGuestPose currentPose;
    bool ticking = false;

    ClubFrameTicker frameTicker;
    KeyedTask<qint64> reactionTask;
    KeyedTask<bool> idleTask;
    KeyedTask<std::optional<std::uint64_t>> finishTask;
};
