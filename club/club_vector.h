#pragma once

#include <QVector3D>

// A point or direction of the 3D club in scene units (y up, the player on the +z side), in doubles so the
// layout arithmetic stays exact; the renderer takes floats.
struct ClubVector {
    double x = 0;
    double y = 0;
    double z = 0;

    friend ClubVector operator+(ClubVector left, ClubVector right) {
        return {left.x + right.x, left.y + right.y, left.z + right.z};
    }
    friend ClubVector operator-(ClubVector left, ClubVector right) {
        return {left.x - right.x, left.y - right.y, left.z - right.z};
    }
    friend ClubVector operator*(ClubVector vector, double factor) {
        return {vector.x * factor, vector.y * factor, vector.z * factor};
    }
    friend bool operator==(ClubVector, ClubVector) = default;

    QVector3D toVector3D() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};
