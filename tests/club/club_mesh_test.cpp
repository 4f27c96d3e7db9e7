/*
 * Checks the generated meshes by their numbers: extents, normals, winding, rounded corners and
 * triangle counts. Two tests walk one shared list of shapes with known bounds, while the others
 * look at the chamfered box and the chip inlay on their own. The last test follows a live geometry
 * object as the renderer name in the shared ClubRenderLook changes, so it touches state that
 * outlives it.
 */
#include "club_mesh.h"
#include "club_mesh_geometry.h"
#include "club_render_look.h"
#include "full_look_switch.h"

#include <gtest/gtest.h>

namespace {

struct Shape {
    const char* name;
    ClubMesh mesh;
    QVector3D minimum;
    QVector3D maximum;
    // Whether every triangle faces away from the shape's centre (true for convex shapes).
    bool convex;
};

// The meshes are centred on the origin, so each bound is half a size: a cylinder 0.32 high reaches
// 0.16 up and down. The torus reaches its ring radius plus its pipe radius, 3.57 + 0.2 = 3.77. It
// is not convex, because the inner side of its pipe faces the centre.
std::vector<Shape> shapes() {
    return {
        {"cylinder", clubCylinderMesh(3.8f, 0.32f, 96), {-3.8f, -0.16f, -3.8f}, {3.8f, 0.16f, 3.8f}, true},
        {"chip",
         clubCylinderMesh(0.066f, 0.014f, 24),
         {-0.066f, -0.007f, -0.066f},
         {0.066f, 0.007f, 0.066f},
         true},
        {"torus", clubTorusMesh(3.57f, 0.2f, 96, 16), {-3.77f, -0.2f, -3.77f}, {3.77f, 0.2f, 3.77f}, false},
        {"card",
         clubChamferedBoxMesh(0.4f, 0.017f, 0.57f, 0.007f, ClubBoxFaces::all),
         {-0.2f, -0.0085f, -0.285f},
         {0.2f, 0.0085f, 0.285f},
         true},
        {"sharp box",
         clubChamferedBoxMesh(1, 2, 3, 0, ClubBoxFaces::all),
         {-0.5f, -1, -1.5f},
         {0.5f, 1, 1.5f},
         true},
    };
}

// The index counts triangle corners, not vertices: it goes through the index list first.
QVector3D corner(const ClubMesh& mesh, std::size_t index) {
    return mesh.vertices[mesh.indices[index]].position;
}

TEST(ClubMesh, ShapesHaveTheirSizeAndUnitNormals) {
    for (const Shape& shape : shapes()) {
        EXPECT_NEAR((shape.mesh.minimum() - shape.minimum).length(), 0, 1e-5) << shape.name;
        EXPECT_NEAR((shape.mesh.maximum() - shape.maximum).length(), 0, 1e-5) << shape.name;
        // The winding test steps through the indices in threes and reads two past each step, so a
        // leftover index would take it over the end.
        ASSERT_EQ(shape.mesh.indices.size() % 3, 0u);
        for (const ClubMeshVertex& vertex : shape.mesh.vertices) {
            EXPECT_NEAR(vertex.normal.length(), 1, 1e-5) << shape.name;
        }
        for (std::uint32_t index : shape.mesh.indices) {
            ASSERT_LT(index, shape.mesh.vertices.size());
        }
    }
}

// Quick 3D culls back faces: a triangle wound the wrong way would leave a hole.
TEST(ClubMesh, TrianglesWindOutwardsAndAgreeWithTheirNormals) {
    for (const Shape& shape : shapes()) {
        const ClubMesh& mesh = shape.mesh;
        int facingInwards = 0;
        // Failures are counted and checked once per shape, so one bad mesh does not print a
        // message for each triangle.
        int disagreeing = 0;
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            const QVector3D a = corner(mesh, first);
            const QVector3D b = corner(mesh, first + 1);
            const QVector3D c = corner(mesh, first + 2);
            // The cross product points to the side from which a, b, c run counter-clockwise, and
            // its length is twice the triangle's area.
            const QVector3D face = QVector3D::crossProduct(b - a, c - a);
            // A triangle with almost no area has no direction worth testing.
            if (face.length() < 1e-12f) {
                continue;
            }
            // Only the sign of the dot product matters, so the sum of the three normals serves
            // without being averaged.
            const QVector3D normal = mesh.vertices[mesh.indices[first]].normal +
                                     mesh.vertices[mesh.indices[first + 1]].normal +
                                     mesh.vertices[mesh.indices[first + 2]].normal;
            if (QVector3D::dotProduct(face, normal) <= 0) {
                ++disagreeing;
            }
            // With the shape around the origin, the triangle's own centre serves as the outward
            // direction. On the torus this would fail along the inside of the ring.
            if (shape.convex && QVector3D::dotProduct(face, (a + b + c) / 3) <= 0) {
                ++facingInwards;
            }
        }
        EXPECT_EQ(disagreeing, 0) << shape.name;
        EXPECT_EQ(facingInwards, 0) << shape.name;
    }
}

TEST(ClubMesh, ChamferedCornersAreRounded) {
    // With side 1 and rounding 0.2 the corner spheres sit at 0.3 on each axis, so the limit is
    // about 0.72. A sharp corner would lie at about 0.87.
    const ClubMesh box = clubChamferedBoxMesh(1, 1, 1, 0.2f, ClubBoxFaces::all);
    // No vertex lies beyond the rounded corner: at most (0.3, 0.3, 0.3) + 0.2 along the diagonal.
    const float limit = std::sqrt(3.0f) * 0.3f + 0.2f;
    for (const ClubMeshVertex& vertex : box.vertices) {
        EXPECT_LE(vertex.position.length(), limit + 1e-5f);
    }
}

TEST(ClubMesh, BoxFacesSplitIntoSidesAndCaps) {
    const auto caps = clubChamferedBoxMesh(0.4f, 0.017f, 0.57f, 0.007f, ClubBoxFaces::caps);
    const auto sides = clubChamferedBoxMesh(0.4f, 0.017f, 0.57f, 0.007f, ClubBoxFaces::sides);
    const auto all = clubChamferedBoxMesh(0.4f, 0.017f, 0.57f, 0.007f, ClubBoxFaces::all);
    EXPECT_EQ(caps.indices.size() + sides.indices.size(), all.indices.size());
    // The caps carry the card's large faces, the sides its edge all round; the rounded corners are shared,
    // each face taking the part that leans its way.
    const auto across = [](const QVector3D& normal) {
        return std::max(std::abs(normal.x()), std::abs(normal.z()));
    };
    // A normal at exactly 45 degrees lies on the border between caps and sides, so both checks
    // accept equality, with a little room for rounding.
    for (const ClubMeshVertex& vertex : caps.vertices) {
        EXPECT_GE(std::abs(vertex.normal.y()) + 1e-5f, across(vertex.normal));
    }
    for (const ClubMeshVertex& vertex : sides.vertices) {
        EXPECT_LE(std::abs(vertex.normal.y()), across(vertex.normal) + 1e-5f);
    }
}

TEST(ClubMesh, TheChipInlayRingsTheTopAndMarksTheEdge) {
    const ClubMesh inlay = clubChipInlayMesh();
    // The ring's six-sided pipe peaks at 60 degrees.
    EXPECT_NEAR(inlay.maximum().y(), 0.008f + 0.0024f * std::sin(M_PI / 3), 1e-5);
    EXPECT_NEAR(inlay.minimum().y(), -0.00658f, 1e-5);
    // The edge marks stand just outside the chip's rim (radius 0.066) at 0, 60, 120 ... degrees.
    EXPECT_NEAR(inlay.maximum().x(), 0.06072f + 0.007f, 1e-4);
    // Six marks at steps of 60 degrees put one at 180 degrees too, so the minimum mirrors the
    // maximum.
    EXPECT_NEAR(inlay.minimum().x(), -0.06072f - 0.007f, 1e-4);
}

TEST(ClubMesh, TheLightChipInlayKeepsItsShapeWithASixteenthOfTheTriangles) {
    const ClubMesh full = clubChipInlayMesh(ClubMeshDetail::full);
    const ClubMesh light = clubChipInlayMesh(ClubMeshDetail::light);
    // The ring: 24 x 6 quads, or 24 x 3. A mark: 6 faces of 7 x 7 quads with their rounded bands, or of one.
    EXPECT_EQ(full.indices.size() / 3, 24 * 6 * 2 + 6 * 6 * 7 * 7 * 2);
    EXPECT_EQ(light.indices.size() / 3, 24 * 3 * 2 + 6 * 6 * 2);
    // Full detail has 288 + 3528 = 3816 triangles and light has 144 + 72 = 216; sixteen times 216
    // is 3456, still below full.
    EXPECT_LT(light.indices.size() * 16, full.indices.size());
    // Square corners reach no further than the 0.0008 rounding they leave out.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(light.minimum()[axis], full.minimum()[axis], 0.0008) << axis;
        EXPECT_NEAR(light.maximum()[axis], full.maximum()[axis], 0.0008) << axis;
    }
}

} // namespace

TEST(ClubChipInlayGeometry, TakesTheLightDetailUnderTheLighterLookAndBack) {
    const FullLookSwitch unset("");
    const ClubChipInlayGeometry geometry;
    // The index data is raw bytes: four to an index, three indices to a triangle.
    const auto triangles = [&] { return geometry.indexData().size() / 4 / 3; };
    const auto full = static_cast<qsizetype>(clubChipInlayMesh(ClubMeshDetail::full).indices.size() / 3);
    const auto light = static_cast<qsizetype>(clubChipInlayMesh(ClubMeshDetail::light).indices.size() / 3);
    EXPECT_EQ(triangles(), full);
    // llvmpipe is Mesa's software renderer, so its name brings the lighter look. The geometry was
    // built before the change and has to rebuild itself.
    ClubRenderLook::shared().setRendererName(QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_EQ(triangles(), light);
    ClubRenderLook::shared().setRendererName(QStringLiteral("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2"));
    // Ending on a graphics card's name also leaves the shared look at full detail.
    EXPECT_EQ(triangles(), full);
}
