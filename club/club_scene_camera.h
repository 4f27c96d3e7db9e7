#pragma once

#include "clock.h"
#include "club_vector.h"

#include <QQuaternion>
#include <optional>

// The orthographic camera of the 3D club with its aim point, the table scale that fits the table to the
// view, and the mapping from a point of the view onto the table. The camera always looks at the aim; the
// aim can glide to a new place (the peek), and the table point reads the aim's target, not the glide.
class ClubSceneCamera {
public:
    static constexpr ClubVector tablePosition{0, 8.4, 7.8};
    static constexpr ClubVector effectsOnlyPosition{0, 6.4, 9.6};
    static constexpr double restingAimZ = 0.12;
    static constexpr double peekingAimZ = 0.24;
    static constexpr double effectsOnlyScale = 2.44;
    static constexpr double nearClip = 0.1;
    static constexpr double farClip = 40;

    // Effects-only: the camera moves back and lower and the aim returns to rest; otherwise the camera
    // returns to its table place and the aim stays. Applied at once.
    void setEffectsOnly(bool flag);

    // Fits table scale and camera to a view size; a side of 0 or less changes nothing (false).
    bool fit(double width, double height);

    // The point at height h on the line of sight through the view point (fx, fy), in table space.
    ClubVector tablePoint(double fx, double fy, double height) const;

    // Moves the aim to (0, 0, z), gliding linearly over the duration (at once for 0 or less).
    void moveAim(double z, Clock::Duration duration, Clock::TimePoint now);
    // Moves the gliding aim on; true when it moved.
    bool advance(Clock::TimePoint now);
    bool isGliding() const { return glide.has_value(); }

    bool isEffectsOnly() const { return effectsOnly; }
    double aspect() const { return viewAspect; }
    ClubVector tableScale() const { return scale; }
    double orthographicScale() const { return halfHeight; }
    ClubVector position() const { return cameraPosition; }
    ClubVector aim() const { return aimPoint; }
    ClubVector shownAim() const { return shownAimPoint; }
    // The camera's turn that points its view (-z) at the shown aim, with +y up.
    QQuaternion rotation() const;

private:
    struct Glide {
        ClubVector from;
        Clock::TimePoint start;
        Clock::Duration duration;
    };

    bool effectsOnly = false;
    double viewAspect = 1;
    ClubVector scale{1, 1, 1};
    double halfHeight = effectsOnlyScale;
    ClubVector cameraPosition = tablePosition;
    ClubVector aimPoint{0, 0, restingAimZ};
    ClubVector shownAimPoint{0, 0, restingAimZ};
    std::optional<Glide> glide;
};
