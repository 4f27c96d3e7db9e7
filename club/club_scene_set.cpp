/*
 * Places chips and cards in table space and turns amounts and chip moves into nodes and timed
 * actions. A bet's chips fly through chipMotionGroup and vanish, while paid-out chips leave
 * potGroup for awardedGroup and stay there until clearAwardedChips. potNodes and seatNodes list
 * the chips that still belong to the pot and the seats, so a chip that flies off must leave them
 * too. Positions depend on the camera's fit and the optional layout. Flights and the camera's
 * glide move on only when advance is called.
 */
#include "club_scene_set.h"

#include "club_chip_layout.h"
#include "club_light_color.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double chipTurn = 1.3;
constexpr double cardTurn = std::numbers::pi / 9;

struct DecorativeStack {
    int index;
    double x;
    double z;
};

// The index picks the denomination and also the height: index + 2 chips, so these stacks hold 2, 3
// and 4.
constexpr std::array<DecorativeStack, 3> decorativeStacks{
    {{0, -2.53, -0.38}, {1, 2.32, -0.68}, {2, 2.43, 0.46}}};

ClubAction::Ref arcFlight(ClubVector start, ClubVector end, double duration) {
    return ClubAction::custom(duration, [start, end, duration](ClubSceneNode& node, double elapsed) {
        ClubSceneSet::placeOnArc(node, elapsed, duration, start, end);
    });
}

} // namespace

ClubSceneSet::ClubSceneSet(const Clock& sceneClock, QObject* parent)
    : QObject(parent)
    , clock(sceneClock)
    , engine(sceneClock) {
    buildDecorativeStacks();
}

void ClubSceneSet::buildDecorativeStacks() {
    for (const DecorativeStack& stack : decorativeStacks) {
        for (int chipLevel = 0; chipLevel < stack.index + 2; ++chipLevel) {
            const ClubNodeRef chip = makeChip(stack.index);
            chip->position = {stack.x, 0.075 + chipLevel * ClubChipLayout::chipHeight * 1.04, stack.z};
            decorationGroup.add(chip);
        }
    }
}

// Fits the camera before moving the pot, since potChipPosition reads the mode, the layout and the
// camera. The result of fit is ignored: the switch itself changes the view, so viewChanged goes
// out every time.
void ClubSceneSet::setEffectsOnly(bool flag, const std::optional<PokerClubMotionLayout>& newLayout,
                                  double width, double height) {
    camera.setEffectsOnly(flag);
    layout = newLayout;
    camera.fit(width, height);
    emit viewChanged();
    placePotChips();
}

void ClubSceneSet::fitCamera(double width, double height) {
    if (camera.fit(width, height)) {
        emit viewChanged();
        placePotChips();
    }
}

ClubVector ClubSceneSet::tablePoint(double fx, double fy, double height) const {
    return camera.tablePoint(fx, fy, height);
}

void ClubSceneSet::setMotionLayout(const std::optional<PokerClubMotionLayout>& newLayout) {
    layout = newLayout;
    placePotChips();
}

void ClubSceneSet::moveAim(double z, double seconds) {
    const auto duration = std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds));
    camera.moveAim(z, duration, clock.now());
    emit viewChanged();
}

ClubNodeRef ClubSceneSet::makeChip(int index) const {
    auto chip = std::make_shared<ClubSceneNode>();
    chip->chipIndex = std::clamp(index, 0, static_cast<int>(allPokerChipDenominations.size()) - 1);
    return chip;
}

// Rebuilds the pot only for a new amount. animatePayouts resets shownPot to 0, so the same amount
// shown again after a payout is not mistaken for an unchanged pot. Zero or less leaves the pot
// empty.
void ClubSceneSet::setVisiblePot(std::int64_t amount) {
    if (amount == shownPot) {
        return;
    }
    shownPot = amount;
    for (const ClubNodeRef& chip : potNodes) {
        ClubNodeGroup::removeFromParent(chip);
    }
    potNodes.clear();
    emit chipsChanged();
    if (amount <= 0) {
        return;
    }
    rebuildPotChips(drawnChips(amount));
}

// Makes one node for each entry, in the same order; animatePayouts relies on this to match chips
// to payouts by index. shownPot is left to the callers.
void ClubSceneSet::rebuildPotChips(const std::vector<PokerChipDenomination>& chips) {
    for (const ClubNodeRef& chip : potNodes) {
        ClubNodeGroup::removeFromParent(chip);
    }
    potNodes.clear();
    for (std::size_t index = 0; index < chips.size(); ++index) {
        const ClubNodeRef chip = makeChip(chipIndex(chips[index]));
        chip->position = potChipPosition(index);
        potGroup.add(chip);
        potNodes.push_back(chip);
    }
    emit chipsChanged();
}

// The pot's place follows the view's fit and anchors: a pot shown before they were known, or before a
// resize, moves to where it now belongs.
void ClubSceneSet::placePotChips() {
    if (potNodes.empty()) {
        return;
    }
    for (std::size_t index = 0; index < potNodes.size(); ++index) {
        potNodes[index]->position = potChipPosition(index);
    }
    emit chipsChanged();
}

// Outside the effects-only mode, or without a layout, the fixed place is used. Otherwise x and z
// come from the bank's anchor, shifted by 0.02 times the chip's column, while the height stays
// that of the fixed place.
ClubVector ClubSceneSet::potChipPosition(std::size_t index) const {
    const ClubVector fixed = ClubChipLayout::fixedPotPosition(index);
    if (!camera.isEffectsOnly() || !layout) {
        return fixed;
    }
    const ClubVector point =
        tablePoint(layout->bank.x() + ClubChipLayout::column(index) * 0.02, layout->bank.y() - 0.046, 0.075);
    return {point.x, fixed.y, point.z};
}

// Rebuilds all seat stacks at the present anchors and camera fit; without a layout there are none.
// A seat with nothing left gets no entry in seatNodes, and stacks beyond the layout's seats are
// ignored.
void ClubSceneSet::syncSeatStacks(const std::vector<std::int64_t>& stacks) {
    seatGroup.removeAll();
    seatNodes.clear();
    emit chipsChanged();
    if (!layout) {
        return;
    }
    const auto shownSeats = std::min(stacks.size(), static_cast<std::size_t>(layout->seats.size()));
    for (std::size_t seat = 0; seat < shownSeats; ++seat) {
        if (stacks[seat] <= 0) {
            continue;
        }
        const QPointF anchor = layout->seats[static_cast<qsizetype>(seat)];
        const ClubVector base = tablePoint(anchor.x(), anchor.y(), ClubChipLayout::seatHeight);
        const auto chips = drawnChips(stacks[seat]);
        auto& nodes = seatNodes[static_cast<int>(seat)];
        for (std::size_t k = 0; k < chips.size(); ++k) {
            const ClubNodeRef chip = makeChip(chipIndex(chips[k]));
            chip->position = ClubChipLayout::stackPosition(base, k);
            seatGroup.add(chip);
            nodes.push_back(chip);
        }
    }
}

std::optional<ClubVector> ClubSceneSet::seatPoint(const PokerChipMove& move) const {
    if (!ClubChipLayout::isShownSeat(move.seat, move.seatCount)) {
        return std::nullopt;
    }
    if (layout && move.seat < layout->seats.size()) {
        const QPointF anchor = layout->seats[move.seat];
        return tablePoint(anchor.x(), anchor.y(), ClubChipLayout::seatHeight);
    }
    return ClubChipLayout::fixedSeatPoint(move.seat, move.seatCount);
}

// Splits the moves into bets and payouts, dropping amounts of zero or less. With payouts the pot
// first shows their sum instead of the given amount, and animatePayouts then takes over.
void ClubSceneSet::playChipMoves(std::int64_t pot, const std::vector<PokerChipMove>& moves, bool animated) {
    std::vector<PokerChipMove> payouts;
    std::vector<PokerChipMove> bets;
    std::int64_t paidOut = 0;
    for (const PokerChipMove& move : moves) {
        if (move.amount <= 0) {
            continue;
        }
        if (move.isPayout) {
            payouts.push_back(move);
            // Saturates instead of overflowing; the pot draws a limited stack anyway.
            if (__builtin_add_overflow(paidOut, move.amount, &paidOut)) {
                paidOut = std::numeric_limits<std::int64_t>::max();
            }
        } else {
            bets.push_back(move);
        }
    }
    setVisiblePot(payouts.empty() ? pot : paidOut);
    if (animated) {
        for (const PokerChipMove& bet : bets) {
            animateBet(bet);
        }
    }
    if (payouts.empty()) {
        return;
    }
    const bool anyAllIn =
        std::any_of(bets.begin(), bets.end(), [](const PokerChipMove& bet) { return bet.isAllIn; });
    // Gives the bets time to arrive before payouts leave. An all-in chip flies for 0.62 seconds
    // after a wait of at most 0.21, which makes 0.83. An ordinary bet flies for 0.43, so by 0.55
    // its first six chips have landed.
    const double delay = bets.empty() ? 0.12 : (anyAllIn ? 0.83 : 0.55);
    animatePayouts(payouts, animated, delay);
}

// Hands the seat's chips over and forgets the seat, so a second all-in from it finds nothing and
// gets new chips. The nodes stay children of seatGroup until the caller adds them elsewhere.
std::vector<ClubNodeRef> ClubSceneSet::takeSeatStack(int seat) {
    const auto found = seatNodes.find(seat);
    if (found == seatNodes.end()) {
        return {};
    }
    auto nodes = std::move(found->second);
    seatNodes.erase(found);
    return nodes;
}

// An all-in sends the seat's own stack to the pot; other bets, and an all-in from a seat without
// chips, fly new chips from the seat's place. Chip k lands where the pot's chip k stands and is
// then removed, because setVisiblePot draws the pot itself.
void ClubSceneSet::animateBet(const PokerChipMove& move) {
    const auto from = seatPoint(move);
    if (!from) {
        return;
    }
    std::vector<ClubNodeRef> chips = move.isAllIn ? takeSeatStack(move.seat) : std::vector<ClubNodeRef>{};
    const bool fromStack = !chips.empty();
    if (!fromStack) {
        for (PokerChipDenomination denomination : drawnChips(move.amount)) {
            chips.push_back(makeChip(chipIndex(denomination)));
        }
    }
    const double duration = move.isAllIn ? 0.62 : 0.43;
    for (std::size_t k = 0; k < chips.size(); ++k) {
        const ClubNodeRef& chip = chips[k];
        const ClubVector start = fromStack ? chip->position : ClubChipLayout::stackPosition(*from, k);
        const ClubVector target = potChipPosition(k);
        chipMotionGroup.add(chip);
        chip->position = start;
        chip->opacity = fromStack ? 1 : 0;
        // Chips leave 0.022 seconds apart: chip 9 waits 0.198, and from chip 10 on the wait stays
        // at 0.21.
        const double wait = std::min(static_cast<double>(k) * 0.022, 0.21);
        engine.run(chip,
                   ClubAction::sequence({ClubAction::wait(wait),
                                         ClubAction::group({arcFlight(start, target, duration),
                                                            ClubAction::rotateBy({0, chipTurn, 0}, duration),
                                                            ClubAction::fadeIn(0.08)}),
                                         ClubAction::removeFromParent()}));
    }
    emit chipsChanged();
}

void ClubSceneSet::animatePayouts(const std::vector<PokerChipMove>& payouts, bool animated, double delay) {
    struct Group {
        std::vector<PokerChipDenomination> chips;
        ClubVector seat;
    };
    std::vector<Group> groups;
    std::vector<PokerChipDenomination> joined;
    for (const PokerChipMove& payout : payouts) {
        if (const auto point = seatPoint(payout)) {
            groups.push_back({drawnChips(payout.amount), *point});
            joined.insert(joined.end(), groups.back().chips.begin(), groups.back().chips.end());
        }
    }
    rebuildPotChips(joined);
    // Taken out of potNodes so that placePotChips and setVisiblePot no longer touch these chips
    // while they fly. They remain in potGroup until flyPayoutChip moves them.
    const std::vector<ClubNodeRef> nodes = std::move(potNodes);
    potNodes.clear();
    shownPot = 0;
    std::size_t offset = 0;
    for (const Group& group : groups) {
        const ClubVector base{group.seat.x, ClubChipLayout::seatHeight, group.seat.z};
        for (std::size_t j = 0; j < group.chips.size(); ++j) {
            const double wait = std::min(static_cast<double>(j) * 0.027, 0.38) + delay;
            flyPayoutChip(nodes[offset + j], ClubChipLayout::stackPosition(base, j), wait, animated);
        }
        // Shares lie one after the other in nodes: with payouts of 3 and 4 chips, the first takes
        // nodes 0 to 2 and the second, at offset 3, nodes 3 to 6.
        offset += group.chips.size();
    }
    emit chipsChanged();
}

// Unlike a bet's chip, this one has no removal at the end of its sequence. Without animation it
// goes to the seat at once, unturned.
void ClubSceneSet::flyPayoutChip(const ClubNodeRef& node, ClubVector target, double wait, bool animated) {
    const ClubVector start = node->position;
    awardedGroup.add(node);
    node->position = start;
    if (!animated) {
        node->position = target;
        return;
    }
    engine.run(node,
               ClubAction::sequence({ClubAction::wait(wait),
                                     ClubAction::group({arcFlight(start, target, 0.86),
                                                        ClubAction::rotateBy({0, chipTurn, 0}, 0.86)})}));
}

void ClubSceneSet::clearAwardedChips() {
    // Both lists are copied because the groups are emptied below. The flights are stopped first,
    // so the engine does not go on with chips that have left the scene.
    std::vector<ClubNodeRef> nodes = awardedGroup.children();
    nodes.insert(nodes.end(), chipMotionGroup.children().begin(), chipMotionGroup.children().end());
    engine.removeAllActions(nodes);
    awardedGroup.removeAll();
    chipMotionGroup.removeAll();
    emit chipsChanged();
}

// Flies the cards from oldCount up to newCount, five at most. Going from 0 to 3 deals cards 0, 1
// and 2 with waits of 0, 0.052 and 0.104 seconds; 3 to 3, or a shrinking board, does nothing and
// leaves the back style as it was. Each card fades out on arrival and is removed.
void ClubSceneSet::dealCardMotion(int oldCount, int newCount, const QString& style) {
    const int first = std::max(oldCount, 0);
    const int last = std::min(newCount, 5) - 1;
    if (first > last) {
        return;
    }
    if (style != backStyle) {
        backStyle = style;
        emit cardBackStyleChanged();
    }
    const ClubVector start =
        layout ? tablePoint(layout->dealer.x(), layout->dealer.y(), 0.13) : ClubVector{0, 0.13, -1.51};
    for (int k = first; k <= last; ++k) {
        auto card = std::make_shared<ClubSceneNode>();
        card->position = start;
        card->eulerAngles = {0, cardTurn, 0};
        card->opacity = 0;
        cardMotionGroup.add(card);
        ClubVector end{(k - 2) * 0.51, 0.067, -0.13};
        if (layout && k < layout->board.size()) {
            const QPointF slot = layout->board[k];
            end = tablePoint(slot.x(), slot.y(), 0.067);
        }
        engine.run(card, ClubAction::sequence(
                             {ClubAction::wait((k - first) * 0.052),
                              ClubAction::group({ClubAction::moveTo(end, 0.32), ClubAction::fadeIn(0.075),
                                                 ClubAction::rotateBy({0, -cardTurn, 0}, 0.32)}),
                              ClubAction::fadeOut(0.12), ClubAction::removeFromParent()}));
    }
    emit cardsChanged();
}

void ClubSceneSet::placeOnArc(ClubSceneNode& node, double elapsed, double duration, ClubVector start,
                              ClubVector end) {
    double progress = elapsed / duration;
    // 0 / 0 gives NaN, which clamp would not mend, so it counts as the start. A positive time over
    // a zero duration is infinite and clamps to the end.
    progress = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
    // Slow at both ends: progress 0.25 gives 0.156, and 0.5 gives 0.5. The lift follows the eased
    // value, so it peaks at 0.047 midway.
    const double eased = (3 - 2 * progress) * progress * progress;
    node.position =
        start + (end - start) * eased + ClubVector{0, 0.047 * std::sin(std::numbers::pi * eased), 0};
}

// Camera and engine both advance on each call. The engine tells only that something moved, so
// chips and cards are both announced.
bool ClubSceneSet::advance() {
    const bool aimMoved = camera.advance(clock.now());
    if (aimMoved) {
        emit viewChanged();
    }
    if (!engine.advance()) {
        return aimMoved;
    }
    emit chipsChanged();
    emit cardsChanged();
    return true;
}

// Projects a sphere around each visible node onto the view and joins the squares that enclose
// them. The projection is orthographic, so depth changes neither place nor size.
QRectF ClubSceneSet::drawnBounds(double width, double height) const {
    // Spheres around a chip (its rim marks and ring included) and a card, in table space.
    constexpr double chipReach = 0.07;
    constexpr double cardReach = 0.35;
    // Antialiased edges reach a pixel further.
    constexpr double edge = 2;
    const ClubVector scale = camera.tableScale();
    const double largestScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    // The orthographic scale is half the view's height in world units: at 1.5, a view 600 pixels
    // high has 200 pixels to a unit.
    const double pixelsPerUnit = height / (2 * camera.orthographicScale());
    const QQuaternion turn = camera.rotation();
    const QVector3D right = turn.rotatedVector(QVector3D(1, 0, 0));
    const QVector3D up = turn.rotatedVector(QVector3D(0, 1, 0));
    const QVector3D eye = camera.position().toVector3D();
    QRectF bounds;
    const auto cover = [&](const ClubSceneNode& node, double reach) {
        const QVector3D world(static_cast<float>(node.position.x * scale.x),
                              static_cast<float>(node.position.y * scale.y),
                              static_cast<float>(node.position.z * scale.z));
        const QVector3D offset = world - eye;
        const QPointF centre(width / 2 + QVector3D::dotProduct(offset, right) * pixelsPerUnit,
                             height / 2 - QVector3D::dotProduct(offset, up) * pixelsPerUnit);
        const double radius = reach * largestScale * pixelsPerUnit + edge;
        bounds |= QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    };
    for (const ClubNodeGroup* group : {&potGroup, &seatGroup, &awardedGroup, &chipMotionGroup}) {
        for (const ClubNodeRef& chip : group->children()) {
            if (chip->opacity > 0) {
                cover(*chip, chipReach);
            }
        }
    }
    for (const ClubNodeRef& card : cardMotionGroup.children()) {
        if (card->opacity > 0) {
            cover(*card, cardReach);
        }
    }
    return bounds.intersected(QRectF(0, 0, width, height));
}

bool ClubSceneSet::hasMotion() const {
    return !engine.isIdle() || camera.isGliding();
}

QQuaternion ClubSceneSet::spotLightRotation() const {
    // Lights in Qt Quick 3D shine along their negative z axis. Turning z towards the light's own
    // position therefore aims it back at the origin.
    return QQuaternion::fromDirection(spotLightPosition.toVector3D(), QVector3D(0, 1, 0));
}

QColor ClubSceneSet::spotLightColor() const {
    return lightColorForTemperature(spotLightTemperature);
}

QColor ClubSceneSet::directionalLightColor() const {
    return lightColorForTemperature(directionalLightTemperature);
}

QColor ClubSceneSet::ambientLightColor() const {
    return scaledLightColor(QColor::fromRgbF(0.83f, 0.88f, 1.0f), 380.0 / 1000.0);
}
