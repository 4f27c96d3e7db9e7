#pragma once

#include "club_frame_ticker.h"
#include "club_scene_set.h"
#include "keyed_task.h"
#include "poker_chip_move.h"
#include "poker_club_motion_layout.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <optional>
#include <vector>

class Scheduler;

// What the 3D club watches of the chips: equal when pot, moves and stacks are all equal.
struct ClubChipState {
    std::int64_t pot = 0;
    std::vector<PokerChipMove> moves;
    std::vector<std::int64_t> stacks;

    friend bool operator==(const ClubChipState&, const ClubChipState&) = default;
};

// The state behind the 3D club view (PokerClub3D.qml): it takes the table screen's seven values and
// turns each change into scene changes, keeps continuous rendering on for a short window after every
// motion, and honours Reduce Motion. Changes that arrive together (one update of the table screen sets
// several values one after the other) are handled together, once, on the scheduler's next turn.
class PokerClub3DState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(qint64 pot READ pot WRITE setPot NOTIFY potChanged FINAL)
    Q_PROPERTY(bool isPeeking READ isPeeking WRITE setPeeking NOTIFY isPeekingChanged FINAL)
    Q_PROPERTY(int boardCount READ boardCount WRITE setBoardCount NOTIFY boardCountChanged FINAL)
    Q_PROPERTY(QVariant chipMoves READ chipMovesValue WRITE setChipMoves NOTIFY chipMovesChanged FINAL)
    Q_PROPERTY(bool effectsOnly READ effectsOnly WRITE setEffectsOnly NOTIFY effectsOnlyChanged FINAL)
    Q_PROPERTY(
        QVariant motionLayout READ motionLayoutValue WRITE setMotionLayout NOTIFY motionLayoutChanged FINAL)
    Q_PROPERTY(QVariant seatStacks READ seatStacksValue WRITE setSeatStacks NOTIFY seatStacksChanged FINAL)
    Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY viewSizeChanged FINAL)
    Q_PROPERTY(double viewHeight READ viewHeight WRITE setViewHeight NOTIFY viewSizeChanged FINAL)
    Q_PROPERTY(bool rendersMotion READ rendersMotion NOTIFY rendersMotionChanged FINAL)
    Q_PROPERTY(qint64 animationGeneration READ animationGeneration NOTIFY rendersMotionChanged FINAL)
    Q_PROPERTY(ClubSceneSet* scene READ scene CONSTANT FINAL)
    // Where in the view the scene's chips and cards can show (ClubSceneSet::drawnBounds), whole pixels.
    Q_PROPERTY(QRectF drawnArea READ drawnArea NOTIFY drawnAreaChanged FINAL)

public:
    static constexpr double motionWindowSeconds = 2.3;
    static constexpr double peekSeconds = 0.26;

    explicit PokerClub3DState(QObject* parent = nullptr);
    PokerClub3DState(Scheduler& viewScheduler, QObject* parent = nullptr);
    ~PokerClub3DState() override;

    qint64 pot() const { return next.chips.pot; }
    void setPot(qint64 amount);
    bool isPeeking() const { return next.isPeeking; }
    void setPeeking(bool peeking);
    int boardCount() const { return next.boardCount; }
    void setBoardCount(int count);
    const std::vector<PokerChipMove>& chipMoves() const { return next.chips.moves; }
    QVariant chipMovesValue() const { return chipMovesInput; }
    void setChipMoves(const QVariant& moves);
    void setMoves(const std::vector<PokerChipMove>& moves);
    bool effectsOnly() const { return next.effectsOnly; }
    void setEffectsOnly(bool flag);
    const std::optional<PokerClubMotionLayout>& motionLayout() const { return next.layout; }
    QVariant motionLayoutValue() const { return motionLayoutInput; }
    void setMotionLayout(const QVariant& layout);
    void setLayout(const std::optional<PokerClubMotionLayout>& layout);
    QVariant seatStacksValue() const { return seatStacksInput; }
    void setSeatStacks(const QVariant& stacks);
    void setStacks(const std::vector<std::int64_t>& stacks);
    double viewWidth() const { return next.width; }
    void setViewWidth(double width);
    double viewHeight() const { return next.height; }
    void setViewHeight(double height);

    bool rendersMotion() const { return rendering; }
    QRectF drawnArea() const { return drawn; }
    qint64 animationGeneration() const { return generation; }
    ClubSceneSet* scene() { return &set; }
    const ClubSceneSet& sceneSet() const { return set; }
    bool hasAppeared() const { return appeared; }

    // Shows the scene with the current values; QML calls it once the view is complete.
    void appear();
    // Handles what changed since the last handling at once (otherwise it waits for the scheduler).
    void applyChanges();

    void classBegin() override {}
    void componentComplete() override { appear(); }

signals:
    void potChanged();
    void isPeekingChanged();
    void boardCountChanged();
    void chipMovesChanged();
    void effectsOnlyChanged();
    void motionLayoutChanged();
    void seatStacksChanged();
    void viewSizeChanged();
    void rendersMotionChanged();
    void drawnAreaChanged();

private:
    struct Inputs {
        ClubChipState chips;
        bool isPeeking = false;
        int boardCount = 0;
        bool effectsOnly = false;
        std::optional<PokerClubMotionLayout> layout;
        double width = 0;
        double height = 0;
    };

    void changed();
    void sizeChanged();
    void motionLayoutChangedTo(const std::optional<PokerClubMotionLayout>& layout);
    void boardCountChangedFrom(int oldCount, int newCount);
    void chipStateChanged(const ClubChipState& oldState, const ClubChipState& newState);
    void peekingChanged(bool peeking);
    void startMotion();
    void stopContinuousRendering();
    bool frame();
    void updateDrawnArea();
    static bool reduceMotion();
    static double aimFor(bool peeking);

    Scheduler& scheduler;
    ClubSceneSet set;
    Inputs next;
    Inputs handled;
    QVariant chipMovesInput;
    QVariant motionLayoutInput;
    QVariant seatStacksInput;
    bool appeared = false;
    Scheduler::Wait pendingChanges;
    bool rendering = false;
    qint64 generation = 0;
    QRectF drawn;
    ClubFrameTicker ticker;
    KeyedTask<qint64> motionTask;
};
