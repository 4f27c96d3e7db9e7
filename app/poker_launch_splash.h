#pragma once

#include "scheduler.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ReduceMotion;

// The launch splash's loading bar: a 36-point pill swinging along a 92-point track, measured from the
// moment the splash was made and redrawn at most 30 times a second; it rests in the middle, without
// redraws, while Reduce Motion is on. PokerLaunchSplash.qml draws it.
class PokerLaunchSplash : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PokerLaunchSplashState)
    // Horizontal offset of the pill from the track's centre, in points.
    Q_PROPERTY(double barOffset READ barOffset NOTIFY barOffsetChanged FINAL)
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged FINAL)

public:
    static constexpr Scheduler::Duration redrawInterval{34};

    explicit PokerLaunchSplash(QObject* parent = nullptr);
    PokerLaunchSplash(Scheduler& scheduler, ReduceMotion& reduceMotion, QObject* parent = nullptr);
    ~PokerLaunchSplash() override;

    double barOffset() const { return offset; }
    bool animating() const;

    // x = −28 × cos(4.3 × e) points after e seconds: the pill starts at the left end and swings from end
    // to end and back every 2π / 4.3 s; 0 with Reduce Motion.
    static double loadingBarOffset(double elapsedSeconds, bool reduceMotion);

signals:
    void barOffsetChanged();
    void animatingChanged();

private:
    void redraw();
    void followReduceMotion();

    Scheduler& scheduler;
    ReduceMotion& reduceMotion;
    Clock::TimePoint began;
    Scheduler::Wait nextRedraw;
    double offset = 0;
};
