#pragma once

#include "club_motion_engine.h"
#include "club_scene_camera.h"
#include "club_scene_node.h"
#include "poker_chip_denomination.h"
#include "poker_chip_move.h"
#include "poker_club_motion_layout.h"

#include <QColor>
#include <QObject>
#include <QQuaternion>
#include <QRectF>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The 3D club's scene: camera and table fit, the effects-only switch, and every chip and card on the
// table with its motion. QML draws the furniture, the lights and these nodes (through instancing); every
// decision about what stands where lives here. The table's nodes are in table space, which QML scales
// by tableScale.
class ClubSceneSet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the 3D club view")
    Q_PROPERTY(bool effectsOnly READ isEffectsOnly NOTIFY viewChanged FINAL)
    Q_PROPERTY(QVector3D tableScale READ tableScale NOTIFY viewChanged FINAL)
    Q_PROPERTY(double orthographicScale READ orthographicScale NOTIFY viewChanged FINAL)
    Q_PROPERTY(QVector3D cameraPosition READ cameraPosition NOTIFY viewChanged FINAL)
    Q_PROPERTY(QQuaternion cameraRotation READ cameraRotation NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString cardBackStyle READ cardBackStyle NOTIFY cardBackStyleChanged FINAL)
    Q_PROPERTY(QQuaternion spotLightRotation READ spotLightRotation CONSTANT FINAL)
    Q_PROPERTY(QColor spotLightColor READ spotLightColor CONSTANT FINAL)
    Q_PROPERTY(QColor directionalLightColor READ directionalLightColor CONSTANT FINAL)
    Q_PROPERTY(QColor ambientLightColor READ ambientLightColor CONSTANT FINAL)

public:
    static constexpr ClubVector spotLightPosition{-2.4, 6.7, 1.65};
    static constexpr double spotLightTemperature = 4300;
    static constexpr double directionalLightTemperature = 6200;

    explicit ClubSceneSet(const Clock& sceneClock, QObject* parent = nullptr);

    // The scene's look and camera.
    void setEffectsOnly(bool flag, const std::optional<PokerClubMotionLayout>& layout, double width,
                        double height);
    void fitCamera(double width, double height);
    ClubVector tablePoint(double fx, double fy, double height) const;
    void setMotionLayout(const std::optional<PokerClubMotionLayout>& layout);
    // The aim glides to (0, 0, z) over the seconds given (at once for 0).
    void moveAim(double z, double seconds);

    // A new chip of the denomination index, in no group yet.
    ClubNodeRef makeChip(int index) const;

    // The pot, seat stacks and flights.
    void setVisiblePot(std::int64_t amount);
    void rebuildPotChips(const std::vector<PokerChipDenomination>& chips);
    ClubVector potChipPosition(std::size_t index) const;
    void syncSeatStacks(const std::vector<std::int64_t>& stacks);
    std::optional<ClubVector> seatPoint(const PokerChipMove& move) const;
    void playChipMoves(std::int64_t pot, const std::vector<PokerChipMove>& moves, bool animated);
    void animateBet(const PokerChipMove& move);
    void animatePayouts(const std::vector<PokerChipMove>& payouts, bool animated, double delay);
    void clearAwardedChips();
    // Card flights for the board growing from oldCount to newCount cards, with the given back style.
    void dealCardMotion(int oldCount, int newCount, const QString& backStyle);

    // The arc of a chip flight at elapsed of duration seconds.
    static void placeOnArc(ClubSceneNode& node, double elapsed, double duration, ClubVector start,
                           ClubVector end);

    // Brings every motion to the clock's time; true when anything moved.
    bool advance();
    bool hasMotion() const;
    // The part of a view of that size where the chips and cards drawn over the felt's picture (the pot,
    // the seats' stacks, paid-out chips and every flight) can cover a pixel; empty when there are none.
    QRectF drawnBounds(double width, double height) const;

    bool isEffectsOnly() const { return camera.isEffectsOnly(); }
    QVector3D tableScale() const { return camera.tableScale().toVector3D(); }
    double orthographicScale() const { return camera.orthographicScale(); }
    QVector3D cameraPosition() const { return camera.position().toVector3D(); }
    QQuaternion cameraRotation() const { return camera.rotation(); }
    QString cardBackStyle() const { return backStyle; }
    QQuaternion spotLightRotation() const;
    QColor spotLightColor() const;
    QColor directionalLightColor() const;
    // The ambient light (colour and intensity of a light of 1000 as full strength) as an ambient term.
    QColor ambientLightColor() const;

    const ClubSceneCamera& sceneCamera() const { return camera; }
    const std::optional<PokerClubMotionLayout>& motionLayout() const { return layout; }
    std::int64_t visiblePot() const { return shownPot; }
    const std::vector<ClubNodeRef>& activeChips() const { return potNodes; }
    const std::map<int, std::vector<ClubNodeRef>>& chipsAtSeat() const { return seatNodes; }
    const ClubNodeGroup& pot() const { return potGroup; }
    const ClubNodeGroup& seatChips() const { return seatGroup; }
    const ClubNodeGroup& awardedChips() const { return awardedGroup; }
    const ClubNodeGroup& chipMotion() const { return chipMotionGroup; }
    const ClubNodeGroup& cardMotion() const { return cardMotionGroup; }
    const ClubNodeGroup& decorationChips() const { return decorationGroup; }
    const ClubMotionEngine& motion() const { return engine; }

signals:
    void viewChanged();
    void chipsChanged();
    void cardsChanged();
    void cardBackStyleChanged();

private:
    void buildDecorativeStacks();
    void placePotChips();
    std::vector<ClubNodeRef> takeSeatStack(int seat);
    void flyPayoutChip(const ClubNodeRef& node, ClubVector target, double wait, bool animated);

    const Clock& clock;
    ClubSceneCamera camera;
    std::optional<PokerClubMotionLayout> layout;
    std::int64_t shownPot = 0;
    std::vector<ClubNodeRef> potNodes;
    std::map<int, std::vector<ClubNodeRef>> seatNodes;
    QString backStyle;
    ClubNodeGroup decorationGroup;
    ClubNodeGroup potGroup;
    ClubNodeGroup cardMotionGroup;
    ClubNodeGroup chipMotionGroup;
    ClubNodeGroup awardedGroup;
    ClubNodeGroup seatGroup;
    // Declared last so that its actions let go of their nodes before the groups go.
    ClubMotionEngine engine;
};
