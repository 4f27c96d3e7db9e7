/*
 * Draws the PokerClub3D item in a QML scene and judges the grabbed pictures by their pixels,
 * either against a picture taken before the chips appear or against known colours. A test sets
 * properties on the club item, calls scheduler.runDue() so that they are taken over, moves the
 * clock if something should fly, and then grabs. Positions in the layout are fractions of the
 * view, so expected pixels are computed from the view size. Some tests also read the ClubSceneSet
 * or PokerClub3DState behind the item to compare the picture with what the scene holds.
 */
#include "club_render_look.h"
#include "club_scene.h"
#include "club_scene_set.h"
#include "full_look_switch.h"
#include "poker_club_3d_state.h"
#include "shared_manual_scheduler.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// The 3D club drawn for real (Xvfb, software OpenGL): where chips land on the view, what the felt and
// the transparent mode show. Time stands still on a manual scheduler unless a test moves it.
namespace {

// Serves both as the background laid behind the view and as the exact value expected where the
// view is transparent, so the two cannot drift apart.
constexpr QColor plainFelt{30, 74, 48};

// The extra text lands inside the PokerClub3D body, so properties given there are bound while the
// item is being created, not set afterwards. The three values are filled in by one arg call, which
// leaves percent signs inside extra alone.
QString clubScene(bool effectsOnly, const QString& extra = {}) {
    return QStringLiteral(
               "Rectangle {\n color: '%1'\n PokerClub3D {\n objectName: 'club'\n anchors.fill: parent\n"
               " effectsOnly: %2\n %3\n }\n}\n")
        .arg(plainFelt.name(), effectsOnly ? QStringLiteral("true") : QStringLiteral("false"), extra);
}

QVariantMap point(double x, double y) {
    return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}};
}

// The sum of the three channel distances, from 0 for equal colours to 765 for black against white.
// Alpha is ignored.
int difference(QRgb left, QRgb right) {
    return std::abs(qRed(left) - qRed(right)) + std::abs(qGreen(left) - qGreen(right)) +
           std::abs(qBlue(left) - qBlue(right));
}

// The centre of the pixels near an expected place that differ strongly from a reference picture.
std::optional<QPointF> blobNear(const QImage& image, const QImage& reference, QPointF expected,
                                int radius = 30) {
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    // The search window is cut to the picture, so a place near an edge is allowed. With a radius
    // of 30, a place at (100, 20) searches columns 70 to 129 and rows 0 to 49.
    for (int y = std::max(0, int(expected.y()) - radius);
         y < std::min(image.height(), int(expected.y()) + radius); ++y) {
        for (int x = std::max(0, int(expected.x()) - radius);
             x < std::min(image.width(), int(expected.x()) + radius); ++x) {
            if (difference(image.pixel(x, y), reference.pixel(x, y)) > 150) {
                // Half a pixel is added because pixel x covers the range from x to x + 1. Without
                // it the centre would come out half a pixel too far left and too high.
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++count;
            }
        }
    }
    // A few stray pixels do not count as a chip. This also keeps the division below away from
    // zero.
    if (count < 10) {
        return std::nullopt;
    }
    return QPointF(sumX / count, sumY / count);
}

// Averages a square of 2 × radius + 1 pixels a side, 25 pixels by default, to even out shading and
// single odd pixels. The square is not cut to the picture, so the centre must lie at least radius
// pixels inside every edge.
QColor averageAround(const QImage& image, QPoint centre, int radius = 2) {
    int red = 0;
    int green = 0;
    int blue = 0;
    int count = 0;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            const QColor color = image.pixelColor(x, y);
            red += color.red();
            green += color.green();
            blue += color.blue();
            ++count;
        }
    }
    return QColor(red / count, green / count, blue / count);
}

// The pot's gold chip of 500 seen from above: warm, red over green over blue.
bool goldChipAt(const QImage& image, QPointF place) {
    const QColor chip = averageAround(image, place.toPoint());
    // The gaps of 30 keep the order of the channels clear of shading noise. The legend's gold,
    // about (224, 135, 41), passes: 224 > 135 + 30 and 135 > 41 + 30. The plain felt with its red
    // of 30 fails the first condition.
    const bool gold = chip.red() > 150 && chip.red() > chip.green() + 30 && chip.green() > chip.blue() + 30;
    // Reported here as well as returned, so a failure names the colour found and the place where
    // it was looked for.
    EXPECT_TRUE(gold) << chip.name().toStdString() << " at " << place.x() << ", " << place.y();
    return gold;
}

class ClubRender : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing display gives
        // this one message instead of a row of puzzling pixel failures.
        ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("offscreen"))
            << "3D draws nothing on the offscreen platform; run under a display (xvfb-run)";
    }

    // As a fixture member it exists before a test builds its scene and outlives that scene.
    SharedManualScheduler scheduler;
};

TEST_F(ClubRender, AStackStandsAtItsAnchorOfTheView) {
    // The fifth anchor shares its point with the bank. The pot is left unset throughout, so what
    // appears there between the two pictures is the seat's stack.
    const std::vector<QPointF> anchors{{0.3, 0.45}, {0.7, 0.6}, {0.4, 0.65}, {0.62, 0.38}, {0.5, 0.5}};
    QVariantList seats;
    for (const QPointF& anchor : anchors) {
        seats.append(point(anchor.x(), anchor.y()));
    }
    const QVariantMap layout{{QStringLiteral("bank"), point(0.5, 0.5)},
                             {QStringLiteral("seats"), seats},
                             {QStringLiteral("dealer"), point(0.8, 0.2)},
                             {QStringLiteral("board"), QVariantList{}}};
    struct View {
        bool effectsOnly;
        QSize size;
    };
    // Square, wide and tall views are tried because a mapping from anchor to pixel can hold at one
    // aspect and miss at another.
    for (const View& view : std::vector<View>{{true, {600, 600}},
                                              {true, {900, 600}},
                                              {true, {500, 700}},
                                              {false, {900, 600}},
                                              {false, {1200, 600}}}) {
        ClubScene scene(view.size, clubScene(view.effectsOnly));
        ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
        QQuickItem* club = scene.find("club");
        club->setProperty("motionLayout", layout);
        // The layout has to be taken over before the reference picture is grabbed. Then the two
        // pictures differ by the stacks alone, and the differing pixels can be read as chips.
        scheduler.runDue();
        const QImage empty = scene.qml().grab();
        club->setProperty("seatStacks", QVariantList{1, 1, 1, 1, 1});
        scheduler.runDue();
        const QImage stacks = scene.qml().grab();
        ASSERT_FALSE(stacks.isNull());
        // A one-chip stack stands in its left column, 0.145 to the left of the anchor.
        const auto* set = club->property("scene").value<ClubSceneSet*>();
        // Turns 0.145 table units into pixels: the table's scale gives scene units, and the view's
        // height spans twice the orthographic scale. With both scales at 1 and a height of 600 the
        // shift would be 0.145 × 600 / 2 = 43.5 pixels.
        const double column =
            0.145 * set->tableScale().x() * view.size.height() / (2 * set->orthographicScale());
        for (const QPointF& anchor : anchors) {
            const QPointF expected(anchor.x() * view.size.width() - column, anchor.y() * view.size.height());
            const auto found = blobNear(stacks, empty, expected);
            ASSERT_TRUE(found.has_value())
                << view.effectsOnly << " " << view.size.width() << " at " << anchor.x();
            // The search reaches 30 pixels but the centre may be off by 2 at most, so a stack that
            // is slightly misplaced is still found and its distance reported.
            EXPECT_NEAR(found->x(), expected.x(), 2) << view.effectsOnly << " " << view.size.width();
            EXPECT_NEAR(found->y(), expected.y(), 2) << view.effectsOnly << " " << view.size.width();
        }
    }
}

TEST_F(ClubRender, TheFeltShowsGreenAndTheEffectsOnlyCornerShowsWhatLiesBehind) {
    ClubScene table({900, 600}, clubScene(false));
    ASSERT_TRUE(table.loaded) << table.errors().toStdString();
    const QImage felt = table.grabAndKeep("club-3d-empty-table");
    // Averaged rather than read from one pixel, because the felt is shaded. For the same reason
    // the checks compare channels with one another instead of with a fixed colour.
    const QColor centre = averageAround(felt, {450, 300});
    EXPECT_GT(centre.green(), centre.red() + 15) << centre.name().toStdString();
    EXPECT_GT(centre.green(), centre.blue()) << centre.name().toStdString();
    EXPECT_LT(centre.green(), 140) << centre.name().toStdString();
    // The corner shows the room, not the felt laid behind the view.
    EXPECT_GT(difference(felt.pixel(2, 2), plainFelt.rgb()), 40);

    ClubScene effects({900, 600}, clubScene(true));
    ASSERT_TRUE(effects.loaded);
    const QImage overFelt = effects.grabAndKeep("club-3d-effects-only-empty");
    // An exact match is possible because nothing is blended over the background. A faint veil of
    // light or shadow from the empty view would already shift the colour and fail here.
    EXPECT_EQ(overFelt.pixelColor(2, 2), plainFelt);
    EXPECT_EQ(overFelt.pixelColor(450, 300), plainFelt) << "no furniture in effects-only mode";
}

TEST_F(ClubRender, AfterABetTheChipColourShowsAtThePotsAnchor) {
    ClubScene scene({900, 600}, clubScene(true));
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    QQuickItem* club = scene.find("club");
    club->setProperty("motionLayout", QVariantMap{{QStringLiteral("bank"), point(0.5, 0.6)},
                                                  {QStringLiteral("seats"), QVariantList{}},
                                                  {QStringLiteral("dealer"), point(0.8, 0.2)},
                                                  {QStringLiteral("board"), QVariantList{}}});
    scheduler.runDue();
    ASSERT_TRUE(scene.qml().show());
    // A complete chip move as the club item receives it. Its amount equals the pot set with it, so
    // the pot holds this bet and nothing else.
    const QVariantMap bet{{QStringLiteral("id"), 1},           {QStringLiteral("seat"), 1},
                          {QStringLiteral("seatCount"), 5},    {QStringLiteral("amount"), 500},
                          {QStringLiteral("isPayout"), false}, {QStringLiteral("isAllIn"), false}};
    // Pot and move are both set before the scheduler runs, so they are handled as one update: the
    // pot grows because of this bet.
    club->setProperty("pot", 500);
    club->setProperty("chipMoves", QVariantList{bet});
    scheduler.runDue();
    EXPECT_TRUE(club->property("rendersMotion").toBool());
    // Part of the way through the flight. This picture is kept for looking at and is not checked.
    scheduler.advance(std::chrono::milliseconds(200));
    scene.grabAndKeep("club-3d-bet-in-flight");
    // Three seconds outlast both the flight and the stretch of rendering that follows a bet, so
    // the next picture shows the chips at rest.
    scheduler.advance(std::chrono::seconds(3));
    EXPECT_FALSE(club->property("rendersMotion").toBool());
    const QImage landed = scene.grabAndKeep("club-3d-bet-landed");
    // The pot's one gold chip stands in the left column, 0.046 of the height above the bank.
    EXPECT_TRUE(goldChipAt(landed, {(0.5 - 0.02) * 900, (0.6 - 0.046) * 600}));
}

// A table resumed with chips in the pot hands them over before the view has its size: the pot still
// stands at the bank once the size is known, and it follows the bank through resizes.
TEST_F(ClubRender, ThePotFollowsTheBankWhenShownBeforeTheSizeAndThroughResizes) {
    // The pot and the layout are written into the QML text, so they arrive while the item is
    // created. Setting them through setProperty after loading would miss the case this test is
    // about.
    const QString bank = QStringLiteral(
        "pot: 500\n motionLayout: ({bank: {x: %1, y: 0.6}, seats: [], dealer: {x: 0.8, y: 0.2}, board: []})");
    ClubScene scene({900, 600}, clubScene(true, bank.arg(0.3)));
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    QQuickItem* club = scene.find("club");
    scheduler.runDue();
    const QImage resumed = scene.grabAndKeep("club-3d-resumed-pot");
    EXPECT_TRUE(goldChipAt(resumed, {(0.3 - 0.02) * 900, (0.6 - 0.046) * 600}));

    struct Step {
        QSize size;
        double bankX;
    };
    // The first step changes the size and keeps the bank; the second changes both. The chip is
    // then expected at (0.28 × 640, 0.554 × 480) = (179.2, 265.9) and at (0.43 × 900, 0.554 × 600)
    // = (387, 332.4).
    for (const Step& step : {Step{{640, 480}, 0.3}, Step{{900, 600}, 0.45}}) {
        scene.root()->setSize(step.size);
        club->setProperty("motionLayout", QVariantMap{{QStringLiteral("bank"), point(step.bankX, 0.6)},
                                                      {QStringLiteral("seats"), QVariantList{}},
                                                      {QStringLiteral("dealer"), point(0.8, 0.2)},
                                                      {QStringLiteral("board"), QVariantList{}}});
        scheduler.runDue();
        const QImage resized = scene.grabAndKeep(
            QStringLiteral("club-3d-pot-at-%1x%2").arg(step.size.width()).arg(step.size.height()));
        const QPointF expected((step.bankX - 0.02) * step.size.width(), (0.6 - 0.046) * step.size.height());
        EXPECT_TRUE(goldChipAt(resized, expected)) << step.size.width();
    }
    // The pot of 500 is still a single chip: moving it through two resizes has left no copies
    // behind in the scene.
    EXPECT_EQ(club->property("scene").value<ClubSceneSet*>()->activeChips().size(), 1u);
}

} // namespace

namespace {

QVariantMap handLayout() {
    QVariantList seats{point(0.5, 0.83), point(0.16, 0.5), point(0.33, 0.24), point(0.67, 0.24),
                       point(0.84, 0.5)};
    QVariantList board;
    for (int k = 0; k < 5; ++k) {
        board.append(point(0.34 + 0.08 * k, 0.47));
    }
    return {{QStringLiteral("bank"), point(0.5, 0.62)},
            {QStringLiteral("seats"), seats},
            {QStringLiteral("dealer"), point(0.62, 0.3)},
            {QStringLiteral("board"), board}};
}

// Each new move needs an id not used before in the same scene, since a known id does not fly
// again. The seat count of 5 matches handLayout().
QVariantMap move(int id, int seat, qint64 amount, bool payout = false) {
    return {{QStringLiteral("id"), id},           {QStringLiteral("seat"), seat},
            {QStringLiteral("seatCount"), 5},     {QStringLiteral("amount"), amount},
            {QStringLiteral("isPayout"), payout}, {QStringLiteral("isAllIn"), false}};
}

// A hand under way, kept as pictures for a person to look at: stacks at the seats, the pot, a bet in
// flight and the flop being dealt.
TEST_F(ClubRender, AHandUnderWayInBothModes) {
    for (bool effectsOnly : {false, true}) {
        ClubScene scene({1488, 990}, clubScene(effectsOnly));
        ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
        QQuickItem* club = scene.find("club");
        club->setProperty("motionLayout", handLayout());
        club->setProperty("seatStacks", QVariantList{1480, 975, 2210, 640, 1335});
        club->setProperty("pot", 240);
        scheduler.runDue();
        ASSERT_TRUE(scene.qml().show());
        // The pot grows from 240 by the bet of 300 to 540. The pot, the move and the board count
        // are set before one runDue(), so the bet and the flop start at the same moment.
        club->setProperty("pot", 540);
        club->setProperty("chipMoves", QVariantList{move(1, 2, 300)});
        club->setProperty("boardCount", 3);
        scheduler.runDue();
        scheduler.advance(std::chrono::milliseconds(230));
        const QString mode = effectsOnly ? QStringLiteral("effects-only") : QStringLiteral("table");
        const QImage flight = scene.grabAndKeep(QStringLiteral("club-3d-hand-%1").arg(mode));
        ASSERT_FALSE(flight.isNull());
        // The seat stacks show their chips at the seats: the player's 1480 starts with two gold chips.
        const auto* set = club->property("scene").value<ClubSceneSet*>();
        // 1480 breaks down into 2 × 500, 4 × 100, 3 × 25 and 1 × 5, ten chips in all.
        EXPECT_EQ(set->chipsAtSeat().at(0).size(), 2u + 4u + 3u + 1u);
        EXPECT_EQ(set->cardMotion().children().size(), 3u);

        scheduler.advance(std::chrono::seconds(3));
        club->setProperty("pot", 0);
        // The list carries the whole history of the hand. Move 1 has flown already and stays put;
        // move 2 is new and pays the pot of 540 out to seat 4.
        club->setProperty("chipMoves", QVariantList{move(1, 2, 300), move(2, 4, 540, true)});
        scheduler.runDue();
        scheduler.advance(std::chrono::milliseconds(700));
        scene.grabAndKeep(QStringLiteral("club-3d-payout-%1").arg(mode));
        scheduler.advance(std::chrono::seconds(3));
        EXPECT_FALSE(club->property("rendersMotion").toBool());
    }
}

// Every pixel the chips and cards change lies in the drawn area, at rest, in flight and in the payout.
TEST_F(ClubRender, TheDrawnAreaHoldsEveryPixelTheChipsAndCardsChange) {
    ClubScene scene({1488, 990}, clubScene(true));
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    QQuickItem* club = scene.find("club");
    const auto* state = club->findChild<PokerClub3DState*>();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(scene.qml().show());
    // The reference is grabbed before any layout, stack or pot is set, so every later difference
    // comes from chips or cards.
    const QImage empty = scene.qml().grab();
    ASSERT_FALSE(empty.isNull());
    EXPECT_TRUE(state->drawnArea().isEmpty()) << "no chips, nothing drawn";

    // Grabs the current moment and compares it pixel by pixel with the empty picture. A fatal
    // check in here leaves the lambda, not the test around it.
    const auto expectAllInside = [&](const char* moment) {
        const QImage image = scene.qml().grab();
        ASSERT_FALSE(image.isNull());
        const QRect area = state->drawnArea().toRect();
        int changed = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Differences up to 12 are taken as noise. The limit is far lower than the 150
                // used to find chips, because faint edges and shadows must lie inside the area
                // too.
                if (difference(image.pixel(x, y), empty.pixel(x, y)) > 12) {
                    ++changed;
                    outside += !area.contains(x, y);
                }
            }
        }
        // Guards against an empty success: if nothing had been drawn, no pixel could lie outside
        // either.
        EXPECT_GT(changed, 500) << moment;
        EXPECT_EQ(outside, 0) << moment << ": area " << area.x() << ", " << area.y() << " " << area.width()
                              << " x " << area.height();
    };
    club->setProperty("motionLayout", handLayout());
    club->setProperty("seatStacks", QVariantList{1480, 975, 2210, 640, 1335});
    club->setProperty("pot", 240);
    scheduler.runDue();
    expectAllInside("at rest");
    const QSizeF rest = state->drawnArea().size();
    // The limit is 0.6 × 1,473,120, about 884,000 square pixels. Without it, an area covering the
    // whole view would pass every other check in this test.
    EXPECT_LT(rest.width() * rest.height(), 0.6 * 1488 * 990)
        << "the stacks and the pot leave most of it clear";

    club->setProperty("pot", 540);
    club->setProperty("chipMoves", QVariantList{move(1, 2, 300)});
    club->setProperty("boardCount", 3);
    scheduler.runDue();
    scheduler.advance(std::chrono::milliseconds(230));
    expectAllInside("chips and cards in flight");
    scheduler.advance(std::chrono::seconds(3));
    club->setProperty("pot", 0);
    club->setProperty("chipMoves", QVariantList{move(1, 2, 300), move(2, 4, 540, true)});
    scheduler.runDue();
    scheduler.advance(std::chrono::milliseconds(700));
    expectAllInside("the payout");
}

TEST_F(ClubRender, UnderTheLighterLookTheViewOverTheFeltIsLaidOnlyOnItsDrawnArea) {
    const FullLookSwitch unset("");
    // Names a software renderer, which selects the lighter look, before the scenes are built.
    ClubRenderLook::shared().setRendererName(QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)"));
    for (const bool effectsOnly : {true, false}) {
        ClubScene scene({1488, 990}, clubScene(effectsOnly));
        ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
        QQuickItem* club = scene.find("club");
        club->setProperty("motionLayout", handLayout());
        club->setProperty("seatStacks", QVariantList{1480, 975, 2210, 640, 1335});
        scheduler.runDue();
        const auto* state = club->findChild<PokerClub3DState*>();
        QQuickItem* part = scene.find("drawnPart");
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->clip(), effectsOnly);
        const QRectF laid(part->x(), part->y(), part->width(), part->height());
        // Over the felt, the part shrinks to the rectangle that holds the chips. With the table
        // drawn, the whole view is needed, so the part stays at 1488 × 990.
        EXPECT_EQ(laid, effectsOnly ? state->drawnArea() : QRectF(0, 0, 1488, 990));
        // Moving the part must not move the picture inside it. If the part sits at (200, 150), its
        // child has to sit at (-200, -150) for the two to cancel out.
        EXPECT_EQ(part->childItems().front()->mapToItem(club, QPointF(0, 0)), QPointF(0, 0))
            << "the view keeps its place";
    }
    // The look is shared by the tests of this process, so the renderer name is cleared for those
    // that follow.
    ClubRenderLook::shared().setRendererName(QString());
}

} // namespace
