/*
 * Places the orthographic camera, fits the table to the view and maps view points onto the table.
 * tablePoint uses the aspect and half height of the last fit, and a change of effects-only mode
 * reaches the scale at the next fit. aimPoint jumps to its target, while shownAimPoint follows
 * through advance and steers rotation.
 */
#include "club_scene_camera.h"

#include <algorithm>
#include <chrono>
#include <cmath>

void ClubSceneCamera::setEffectsOnly(bool flag) {
    effectsOnly = flag;
    if (flag) {
        cameraPosition = effectsOnlyPosition;
        aimPoint = {0, 0, restingAimZ};
        shownAimPoint = aimPoint;
        glide.reset();
    } else {
        cameraPosition = tablePosition;
    }
}

bool ClubSceneCamera::fit(double width, double height) {
    // Written as a negation so that NaN is turned away too.
    if (!(width > 0) || !(height > 0)) {
        return false;
    }
    viewAspect = width / height;
    if (effectsOnly) {
        scale = {1, 1, 1};
        halfHeight = effectsOnlyScale;
        return true;
    }
    // At aspect 1.6 both factors are 1 and the half height is 4.18 / 1.6 = 2.6125. At 0.5 the
    // limits apply: sx 0.47, sz 1.31, half height 3.9292.
    const double sx = std::max(std::min(viewAspect / 1.28, 1.0), 0.47);
    const double sz = std::max(std::min(1.1 / viewAspect, 1.31), 1.0);
    scale = {sx, 1, sz};
    halfHeight = std::max(4.18 * sx / viewAspect, 1.95);
    return true;
}

ClubVector ClubSceneCamera::tablePoint(double fx, double fy, double height) const {
    const double s = halfHeight;
    const double x = (2 * fx - 1) * s * viewAspect;
    const double cy = cameraPosition.y;
    const double dz = cameraPosition.z - aimPoint.z;
    const double d = std::sqrt(cy * cy + dz * dz);
    const double v = (1 - 2 * fy) * s;
    // At the view's centre v is 0, so height 0 gives the aim itself; each unit of height shifts
    // the point dz / cy towards the camera.
    const double z = (dz * height - v * d) / cy + aimPoint.z;
    return {x, height, z};
}

void ClubSceneCamera::moveAim(double z, Clock::Duration duration, Clock::TimePoint now) {
    aimPoint = {0, 0, z};
    if (duration <= Clock::Duration::zero()) {
        shownAimPoint = aimPoint;
        glide.reset();
        return;
    }
    // Starting from the shown aim lets a new glide take over midway without a jump.
    glide = Glide{shownAimPoint, now, duration};
}

bool ClubSceneCamera::advance(Clock::TimePoint now) {
    if (!glide) {
        return false;
    }
    const std::chrono::duration<double> elapsed = now - glide->start;
    const std::chrono::duration<double> total = glide->duration;
    const double progress = std::clamp(elapsed / total, 0.0, 1.0);
    shownAimPoint = glide->from + (aimPoint - glide->from) * progress;
    if (progress >= 1) {
        glide.reset();
    }
    return true;
}

QQuaternion ClubSceneCamera::rotation() const {
    const ClubVector back = cameraPosition - shownAimPoint;
    // fromDirection turns +z to the given vector; the camera looks along -z, so the vector runs
    // from aim to camera.
    return QQuaternion::fromDirection(back.toVector3D(), QVector3D(0, 1, 0));
}
