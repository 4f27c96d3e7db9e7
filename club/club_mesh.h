#pragma once

#include <QMatrix4x4>
#include <QVector2D>
#include <QVector3D>
#include <cstdint>
#include <vector>

// Triangle meshes for the shapes Quick 3D does not offer: capped cylinders, tori and chamfered boxes
// whose faces can be drawn apart. Triangles wind counter-clockwise seen from outside.
struct ClubMeshVertex {
    QVector3D position;
    QVector3D normal;
    QVector2D uv;
};

struct ClubMesh {
    std::vector<ClubMeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // Adds another mesh, moved by the transform.
    void append(const ClubMesh& other, const QMatrix4x4& transform = {});
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    std::uint32_t addVertex(const ClubMeshVertex& vertex);
    QVector3D minimum() const;
    QVector3D maximum() const;
};

// A cylinder around the y axis, centred on the origin, with both caps; caps map the texture as seen from
// above (u along x, v along z).
ClubMesh clubCylinderMesh(float radius, float height, int radialSegments);

// A ring around the y axis in the x-z plane.
ClubMesh clubTorusMesh(float ringRadius, float pipeRadius, int ringSegments, int pipeSegments);

// A box centred on the origin (width along x, height along y, length along z) whose edges are rounded with
// the chamfer radius. Faces can be chosen: the four sides (front +z, right +x, back -z, left -x), the two
// caps (top +y, bottom -y) or all; each face keeps the rounded edge bands that belong to it.
enum class ClubBoxFaces { sides, caps, all };
ClubMesh clubChamferedBoxMesh(float width, float height, float length, float chamferRadius,
                              ClubBoxFaces faces);

// The inlay of a chip: the ring on its top face and the six edge marks, in the chip's own space. The light
// detail leaves the marks' edges square and gives the ring's pipe three sides instead of six: both are a
// fraction of a pixel at the table's size, and the light inlay takes a sixteenth of the triangles, which
// a software renderer shades one by one.
enum class ClubMeshDetail { full, light };
ClubMesh clubChipInlayMesh(ClubMeshDetail detail = ClubMeshDetail::full);
