#pragma once

#include "scheduler.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ReduceMotion;

// The root view's state: the launch splash lies over the lobby until the splash task hides it, after
// 0.58 s (0.2 s with Reduce Motion). It then fades out in 0.23 s (at once with Reduce Motion), while
// the lobby takes clicks again in the same update. PokerStartup.qml draws it.
class PokerStartup : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PokerStartupState)
    // True while the splash is on screen; goes to false once and never back.
    Q_PROPERTY(bool showSplash READ showSplash NOTIFY showSplashChanged FINAL)
    // True until the splash has faded out; the splash view exists while this holds.
    Q_PROPERTY(bool splashPresent READ splashPresent NOTIFY splashPresentChanged FINAL)
    // Length of the fade that follows hiding (0 without animation).
    Q_PROPERTY(int fadeMilliseconds READ fadeMilliseconds NOTIFY showSplashChanged FINAL)

public:
    static constexpr Scheduler::Duration splashWait{580};
    static constexpr Scheduler::Duration reducedSplashWait{200};
    static constexpr Scheduler::Duration fadeDuration{230};

    // The shared scheduler and Reduce Motion, for the instance QML makes.
    explicit PokerStartup(QObject* parent = nullptr);
    PokerStartup(Scheduler& scheduler, ReduceMotion& reduceMotion, QObject* parent = nullptr);
    ~PokerStartup() override;

    bool showSplash() const { return splashShown; }
    bool splashPresent() const { return splashOnScreen; }
    int fadeMilliseconds() const { return static_cast<int>(fade.count()); }

    // The splash task: starts when the root view comes on screen; does nothing once the splash is gone.
    Q_INVOKABLE void start();
    // Cancels the task (the root view went away); the splash stays as it is.
    Q_INVOKABLE void cancel();

signals:
    void showSplashChanged();
    void splashPresentChanged();

private:
    void hideSplash();
    void removeSplash();

    Scheduler& scheduler;
    ReduceMotion& reduceMotion;
    Scheduler::Wait pending;
    bool splashShown = true;
    bool splashOnScreen = true;
    Scheduler::Duration fade = fadeDuration;
};
