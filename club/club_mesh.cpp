/*
 * Builds indexed triangle meshes for cylinders, tori, chamfered boxes and a chip inlay put
 * together from them. Each builder adds vertices, then triangles that refer to them by position in
 * the vertex list, wound counter-clockwise as seen from outside. Round shapes repeat their first
 * vertices at the end of a turn, so that texture coordinates can run from 0 to 1 without jumping
 * back. Finished meshes are combined through append, which transforms the vertices and shifts the
 * indices.
 */
#include "club_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;

float fraction(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

// The rim gets vertices of its own rather than the side's, because its normals point straight up
// or down and the edge must stay sharp.
void addCap(ClubMesh& mesh, float radius, float y, int segments, bool top) {
    const QVector3D normal(0, top ? 1.0f : -1.0f, 0);
    const auto centre = mesh.addVertex({{0, y, 0}, normal, {0.5f, 0.5f}});
    // Taken after the centre is added, so it is the index of the first rim vertex.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int index = 0; index <= segments; ++index) {
        const float angle = 2 * pi * fraction(index, segments);
        const float x = radius * std::cos(angle);
        const float z = radius * std::sin(angle);
        mesh.addVertex({{x, y, z}, normal, {0.5f + x / (2 * radius), 0.5f + z / (2 * radius)}});
    }
    for (std::uint32_t index = 0; index < static_cast<std::uint32_t>(segments); ++index) {
        // Swapping the two rim vertices turns the winding round, so each cap faces away from the
        // cylinder.
        if (top) {
            mesh.addTriangle(centre, first + index + 1, first + index);
        } else {
            mesh.addTriangle(centre, first + index, first + index + 1);
        }
    }
}

// Coordinates across one side of a box: the flat middle and, at each end, the rounded band whose points
// the chamfer bends onto a quarter circle (shared with the neighbouring face).
std::vector<float> boxStops(float half, float chamfer, int bandSegments) {
    std::vector<float> stops;
    const float flat = half - chamfer;
    for (int step = bandSegments; step >= 0; --step) {
        // The tangent spaces the points so that bending gives equal angles: with half 1, chamfer
        // 0.2 and 3 segments, the stops beyond the flat part are 0.8, 0.854, 0.915 and 1, which is
        // 15 degrees apart. With no segments, the maximum avoids a division by zero and one stop
        // remains at each end.
        stops.push_back(-(flat + chamfer * std::tan(pi / 4 * fraction(step, std::max(bandSegments, 1)))));
    }
    for (int step = 0; step <= bandSegments; ++step) {
        stops.push_back(flat + chamfer * std::tan(pi / 4 * fraction(step, std::max(bandSegments, 1))));
    }
    return stops;
}

struct BoxFace {
    QVector3D normal;
    QVector3D across;
    QVector3D up;
};

// Front, right, back, left, top, bottom; across x up = normal, so the grid winds outwards.
constexpr std::array<BoxFace, 6> boxFaces{{
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
}};

// The axes are unit vectors along x, y or z, so this picks one half size; the absolute value
// serves the negative axes.
float extentAlong(const QVector3D& axis, const QVector3D& half) {
    return std::abs(QVector3D::dotProduct(axis, half));
}

void addBoxFace(ClubMesh& mesh, const BoxFace& face, const QVector3D& half, float chamfer) {
    const int band = chamfer > 0 ? 3 : 0;
    const auto across = boxStops(extentAlong(face.across, half), chamfer, band);
    const auto up = boxStops(extentAlong(face.up, half), chamfer, band);
    const QVector3D inner = half - QVector3D(chamfer, chamfer, chamfer);
    const float acrossHalf = extentAlong(face.across, half);
    const float upHalf = extentAlong(face.up, half);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (float v : up) {
        for (float u : across) {
            const QVector3D flat =
                face.normal * extentAlong(face.normal, half) + face.across * u + face.up * v;
            // The nearest point of the box shrunk by the chamfer; the surface lies one chamfer
            // away from it. With half 1 and chamfer 0.2, the front face's edge point (1, 0, 1) has
            // its core at (0.8, 0, 0.8) and moves to about (0.941, 0, 0.941). The right face
            // reaches the same point, so the faces meet without a gap.
            const QVector3D core(std::clamp(flat.x(), -inner.x(), inner.x()),
                                 std::clamp(flat.y(), -inner.y(), inner.y()),
                                 std::clamp(flat.z(), -inner.z(), inner.z()));
            const QVector3D offset = flat - core;
            // Over the flat middle the offset runs straight along the face normal, so the shading
            // there stays flat.
            const QVector3D normal = chamfer > 0 && offset.length() > 0 ? offset.normalized() : face.normal;
            const QVector3D position = chamfer > 0 ? core + normal * chamfer : flat;
            mesh.addVertex({position, normal, {0.5f + u / (2 * acrossHalf), 0.5f + v / (2 * upHalf)}});
        }
    }
    const auto columns = static_cast<std::uint32_t>(across.size());
    for (std::uint32_t row = 0; row + 1 < up.size(); ++row) {
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            // The corners a, b, c, d go round one grid cell, and both triangles share the diagonal
            // from a to c.
            const std::uint32_t a = first + row * columns + column;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = b + columns;
            const std::uint32_t d = a + columns;
            mesh.addTriangle(a, b, c);
            mesh.addTriangle(a, c, d);
        }
    }
}

} // namespace

std::uint32_t ClubMesh::addVertex(const ClubMeshVertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void ClubMesh::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void ClubMesh::append(const ClubMesh& other, const QMatrix4x4& transform) {
    // Must be read before vertices are added: appended to a mesh of 24 vertices, index 0 becomes
    // 24.
    const auto offset = static_cast<std::uint32_t>(vertices.size());
    const QMatrix3x3 normalMatrix = transform.normalMatrix();
    for (const ClubMeshVertex& vertex : other.vertices) {
        // The normal matrix keeps normals perpendicular under uneven scaling. Its data is stored
        // by columns, so one row is read at steps of three.
        const float* m = normalMatrix.constData();
        const QVector3D& n = vertex.normal;
        const QVector3D normal(m[0] * n.x() + m[3] * n.y() + m[6] * n.z(),
                               m[1] * n.x() + m[4] * n.y() + m[7] * n.z(),
                               m[2] * n.x() + m[5] * n.y() + m[8] * n.z());
        vertices.push_back({transform.map(vertex.position), normal.normalized(), vertex.uv});
    }
    for (std::uint32_t index : other.indices) {
        indices.push_back(index + offset);
    }
}

// An empty mesh gives the largest float here and the lowest in maximum, so its minimum lies above
// its maximum.
QVector3D ClubMesh::minimum() const {
    QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max());
    for (const ClubMeshVertex& vertex : vertices) {
        low = QVector3D(std::min(low.x(), vertex.position.x()), std::min(low.y(), vertex.position.y()),
                        std::min(low.z(), vertex.position.z()));
    }
    return low;
}

QVector3D ClubMesh::maximum() const {
    QVector3D high(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                   std::numeric_limits<float>::lowest());
    for (const ClubMeshVertex& vertex : vertices) {
        high = QVector3D(std::max(high.x(), vertex.position.x()), std::max(high.y(), vertex.position.y()),
                         std::max(high.z(), vertex.position.z()));
    }
    return high;
}

ClubMesh clubCylinderMesh(float radius, float height, int radialSegments) {
    ClubMesh mesh;
    const int segments = std::max(radialSegments, 3);
    const float half = height / 2;
    // The last step returns to the first position with u = 1 instead of 0, and gives the last side
    // its closing vertices.
    for (int index = 0; index <= segments; ++index) {
        const float angle = 2 * pi * fraction(index, segments);
        const QVector3D normal(std::cos(angle), 0, std::sin(angle));
        const float u = fraction(index, segments);
        mesh.addVertex({normal * radius + QVector3D(0, -half, 0), normal, {u, 0}});
        mesh.addVertex({normal * radius + QVector3D(0, half, 0), normal, {u, 1}});
    }
    for (std::uint32_t index = 0; index < static_cast<std::uint32_t>(segments); ++index) {
        // Bottom and top vertices alternate from index 0, so the side has to be built before the
        // caps.
        const std::uint32_t bottom = 2 * index;
        const std::uint32_t top = bottom + 1;
        mesh.addTriangle(bottom, top, bottom + 2);
        mesh.addTriangle(bottom + 2, top, top + 2);
    }
    addCap(mesh, radius, half, segments, true);
    addCap(mesh, radius, -half, segments, false);
    return mesh;
}

ClubMesh clubTorusMesh(float ringRadius, float pipeRadius, int ringSegments, int pipeSegments) {
    ClubMesh mesh;
    const int rings = std::max(ringSegments, 3);
    const int pipes = std::max(pipeSegments, 3);
    for (int ring = 0; ring <= rings; ++ring) {
        const float around = 2 * pi * fraction(ring, rings);
        const QVector3D outward(std::cos(around), 0, std::sin(around));
        for (int pipe = 0; pipe <= pipes; ++pipe) {
            const float angle = 2 * pi * fraction(pipe, pipes);
            // Angle 0 points away from the ring's centre and a quarter turn points up, so the
            // outermost vertices lie at the sum of both radii.
            const QVector3D normal = outward * std::cos(angle) + QVector3D(0, std::sin(angle), 0);
            mesh.addVertex({outward * ringRadius + normal * pipeRadius,
                            normal,
                            {fraction(ring, rings), fraction(pipe, pipes)}});
        }
    }
    // Each ring holds one vertex more than it has pipe segments. With 6 segments, ring 2 and pipe
    // 3 give a = 17, d = 18, b = 24 and c = 25.
    const auto stride = static_cast<std::uint32_t>(pipes + 1);
    for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(rings); ++ring) {
        for (std::uint32_t pipe = 0; pipe < static_cast<std::uint32_t>(pipes); ++pipe) {
            const std::uint32_t a = ring * stride + pipe;
            const std::uint32_t b = a + stride;
            const std::uint32_t d = a + 1;
            const std::uint32_t c = b + 1;
            mesh.addTriangle(a, d, b);
            mesh.addTriangle(b, d, c);
        }
    }
    return mesh;
}

ClubMesh clubChamferedBoxMesh(float width, float height, float length, float chamferRadius,
                              ClubBoxFaces faces) {
    ClubMesh mesh;
    const QVector3D half(width / 2, height / 2, length / 2);
    // A chamfer beyond the smallest half size would make the shrunk box negative and give the
    // clamps in addBoxFace crossed bounds.
    const float chamfer = std::clamp(chamferRadius, 0.0f, std::min({half.x(), half.y(), half.z()}));
    for (std::size_t index = 0; index < boxFaces.size(); ++index) {
        // Relies on the order of boxFaces, where top and bottom come last.
        const bool isCap = index >= 4;
        if (faces == ClubBoxFaces::all || (faces == ClubBoxFaces::caps) == isCap) {
            addBoxFace(mesh, boxFaces[index], half, chamfer);
        }
    }
    return mesh;
}

ClubMesh clubChipInlayMesh(ClubMeshDetail detail) {
    ClubMesh mesh;
    QMatrix4x4 ring;
    ring.translate(0, 0.008f, 0);
    const bool full = detail == ClubMeshDetail::full;
    mesh.append(clubTorusMesh(0.04224f, 0.0024f, 24, full ? 6 : 3), ring);
    // Rounding is costly: a chamfered face has 8 by 8 vertices and a box 588 triangles, against 4
    // vertices a face and 12 triangles without it.
    const float chamfer = full ? 0.0008f : 0.0f;
    const ClubMesh mark = clubChamferedBoxMesh(0.014f, 0.01316f, 0.011f, chamfer, ClubBoxFaces::all);
    for (int index = 0; index < 6; ++index) {
        const float angle = 2 * pi * fraction(index, 6);
        QMatrix4x4 place;
        place.translate(0.06072f * std::cos(angle), 0, 0.06072f * std::sin(angle));
        // Applied to the mark before the move, so it turns about its own centre. The angle is
        // negated because a positive turn about y leads from x towards -z, while the marks advance
        // towards +z; the mark's width thus always points outwards.
        place.rotate(-angle * 180 / pi, 0, 1, 0);
        mesh.append(mark, place);
    }
    return mesh;
}
