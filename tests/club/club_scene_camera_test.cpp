/*
 * Checks the camera that looks down on the club table: how it fits the table to a view, where it
 * aims, and how a point of the view maps back to the table. A fit takes the view's size and sets
 * the aspect, table scale and orthographic scale that later calls rely on. Effects-only mode
 * replaces the position and the fitted scales with fixed ones. The aim has two values, the target
 * used for mapping points and the shown one that advance() moves towards it.
 */
#include "club_scene_camera.h"

#include <QMatrix4x4>
#include <gtest/gtest.h>

namespace {

struct FitCase {
    double aspect;
    double scaleX;
    double scaleZ;
    // Half the visible height in scene units, as project() uses it; multiplied by the aspect it
    // gives half the width.
    double orthographicScale;
};

TEST(ClubSceneCamera, FitFollowsTheViewAspect) {
    // These rows agree with max(1.95, 4.18 * scaleX / aspect). Aspect 1.0 gives 4.18 * 0.78125 =
    // 3.265625, while 2.5 would give 1.672 and is raised to 1.95. In the same rows scaleX follows
    // aspect / 1.28, held between 0.47 and 1.
    const std::vector<FitCase> cases{
        {1.6, 1, 1, 2.6125},
        {1.0, 0.78125, 1.1, 3.265625},
        {2.5, 1, 1, 1.95},
        {0.5, 0.47, 1.31, 3.9292},
    };
    for (const FitCase& fit : cases) {
        ClubSceneCamera camera;
        ASSERT_TRUE(camera.fit(fit.aspect * 600, 600));
        EXPECT_NEAR(camera.aspect(), fit.aspect, 1e-12);
        EXPECT_NEAR(camera.tableScale().x, fit.scaleX, 1e-12) << fit.aspect;
        EXPECT_EQ(camera.tableScale().y, 1);
        EXPECT_NEAR(camera.tableScale().z, fit.scaleZ, 1e-12) << fit.aspect;
        EXPECT_NEAR(camera.orthographicScale(), fit.orthographicScale, 1e-12) << fit.aspect;
    }
}

// A rejected size returns false and leaves the previous fit whole, so the values are those of the
// square view and can be compared exactly.
TEST(ClubSceneCamera, FitIgnoresAViewWithoutArea) {
    ClubSceneCamera camera;
    ASSERT_TRUE(camera.fit(1000, 1000));
    for (const auto& [width, height] :
         std::vector<std::pair<double, double>>{{0, 500}, {800, 0}, {-4, 300}}) {
        EXPECT_FALSE(camera.fit(width, height));
        EXPECT_EQ(camera.aspect(), 1);
        EXPECT_EQ(camera.orthographicScale(), 3.265625);
        EXPECT_EQ(camera.tableScale(), (ClubVector{0.78125, 1, 1.1}));
    }
}

TEST(ClubSceneCamera, EffectsOnlyFitsTheTableAtItsOwnSize) {
    ClubSceneCamera camera;
    camera.setEffectsOnly(true);
    // The aspects run from narrow to wide, yet neither scale follows them.
    for (double aspect : {0.5, 1.0, 1.6, 2.5}) {
        camera.fit(aspect * 500, 500);
        EXPECT_EQ(camera.tableScale(), (ClubVector{1, 1, 1}));
        EXPECT_EQ(camera.orthographicScale(), 2.44);
    }
    EXPECT_EQ(camera.position(), ClubSceneCamera::effectsOnlyPosition);
}

TEST(ClubSceneCamera, LeavingEffectsOnlyMovesTheCameraBackAndKeepsTheAim) {
    ClubSceneCamera camera;
    // A zero duration sets the aim without a glide. It is 0.24 here, so the 0.12 below shows that
    // entering effects-only mode resets it.
    camera.moveAim(ClubSceneCamera::peekingAimZ, {}, {});
    camera.setEffectsOnly(true);
    EXPECT_EQ(camera.aim(), (ClubVector{0, 0, 0.12}));
    camera.setEffectsOnly(false);
    EXPECT_EQ(camera.position(), ClubSceneCamera::tablePosition);
    // The peeking aim from before the mode does not return.
    EXPECT_EQ(camera.aim(), (ClubVector{0, 0, 0.12}));
}

// Projects a scene point with the standard look-at and orthographic matrices onto the view, in
// fractions from the top left.
QPointF project(const ClubSceneCamera& camera, ClubVector point) {
    QMatrix4x4 view;
    view.lookAt(camera.position().toVector3D(), camera.aim().toVector3D(), QVector3D(0, 1, 0));
    QMatrix4x4 projection;
    const auto halfHeight = static_cast<float>(camera.orthographicScale());
    const auto halfWidth = static_cast<float>(camera.orthographicScale() * camera.aspect());
    // The near and far planes affect only the clip depth, which is not read below.
    projection.ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, 0.1f, 40);
    const QVector3D clip = (projection * view).map(point.toVector3D());
    // Clip space runs from -1 to 1 with y upwards, the view from 0 to 1 with y downwards. Clip
    // (0.5, -0.5) becomes (0.75, 0.75).
    return {(clip.x() + 1) / 2, (1 - clip.y()) / 2};
}

// tablePoint() must be the inverse of project() for a point at the given height. Going there and
// back checks it in both modes and with both aims, without repeating its formula.
TEST(ClubSceneCamera, TablePointLiesUnderTheViewPoint) {
    struct Setup {
        bool effectsOnly;
        double aimZ;
        double aspect;
    };
    const std::vector<Setup> setups{{false, 0.12, 1.6}, {false, 0.24, 1.6}, {false, 0.12, 2.5},
                                    {true, 0.12, 1.0},  {true, 0.12, 1.5},  {true, 0.12, 0.7}};
    const std::vector<std::array<double, 3>> points{
        {0.5, 0.5, 0}, {0.1, 0.9, 0.09}, {0.85, 0.2, 0.13}, {0.3, 0.45, 0.067}, {0.5, 0.6, 0.075}};
    for (const Setup& setup : setups) {
        ClubSceneCamera camera;
        // The mode goes first because switching it resets the aim.
        camera.setEffectsOnly(setup.effectsOnly);
        camera.moveAim(setup.aimZ, {}, {});
        camera.fit(setup.aspect * 700, 700);
        for (const auto& [fx, fy, height] : points) {
            const ClubVector onTable = camera.tablePoint(fx, fy, height);
            EXPECT_EQ(onTable.y, height);
            const QPointF shown = project(camera, onTable);
            // QMatrix4x4 works in floats, hence a looser tolerance than for the camera's own
            // doubles.
            EXPECT_NEAR(shown.x(), fx, 1e-5) << setup.effectsOnly << " " << setup.aspect;
            EXPECT_NEAR(shown.y(), fy, 1e-5) << setup.effectsOnly << " " << setup.aspect;
        }
    }
}

TEST(ClubSceneCamera, TheAimGlidesWhileTheTablePointAlreadyUsesItsTarget) {
    ClubSceneCamera camera;
    const Clock::TimePoint start{};
    camera.moveAim(ClubSceneCamera::peekingAimZ, std::chrono::milliseconds(260), start);
    // The target jumps at once, while the shown aim waits for advance().
    EXPECT_EQ(camera.aim().z, 0.24);
    EXPECT_EQ(camera.shownAim().z, 0.12);
    camera.advance(start + std::chrono::milliseconds(130));
    // Half of the 260 ms covers half the way: 0.12 + 0.12 / 2 = 0.18.
    EXPECT_NEAR(camera.shownAim().z, 0.18, 1e-12);
    EXPECT_TRUE(camera.isGliding());
    camera.advance(start + std::chrono::milliseconds(400));
    // Past the end the shown aim lands exactly on the target instead of overshooting.
    EXPECT_EQ(camera.shownAim().z, 0.24);
    EXPECT_FALSE(camera.isGliding());

    // The camera's view direction points at the shown aim.
    const QVector3D forward = camera.rotation().rotatedVector(QVector3D(0, 0, -1));
    const QVector3D toAim = (camera.shownAim() - camera.position()).toVector3D().normalized();
    EXPECT_NEAR((forward - toAim).length(), 0, 1e-5);
}

} // namespace
