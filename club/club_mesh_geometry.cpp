/*
 * Packs a ClubMesh into the vertex and index buffers of a QQuick3DGeometry. Each subclass builds
 * its mesh once in its constructor, so it has a shape before a property is set, and again on the
 * signal that changes its input: shapeChanged for the sized shapes, lighterChanged for the chip
 * inlay. Each rebuild goes through setMesh, which replaces the whole geometry.
 */
#include "club_mesh_geometry.h"

#include "club_render_look.h"

#include <QByteArray>

ClubMeshGeometry::ClubMeshGeometry(QQuick3DObject* parent)
    : QQuick3DGeometry(parent) {}

void ClubMeshGeometry::setMesh(const ClubMesh& mesh) {
    // addAttribute appends, so without the reset a second build would pile its attributes onto the
    // first ones.
    clear();
    QByteArray vertexData;
    vertexData.reserve(static_cast<qsizetype>(mesh.vertices.size() * 8 * sizeof(float)));
    for (const ClubMeshVertex& vertex : mesh.vertices) {
        // Eight floats make 32 bytes a vertex: position at byte 0, normal at 12, uv at 24. The
        // stride and offsets below must follow this order.
        const float values[8] = {vertex.position.x(), vertex.position.y(), vertex.position.z(),
                                 vertex.normal.x(),   vertex.normal.y(),   vertex.normal.z(),
                                 vertex.uv.x(),       vertex.uv.y()};
        vertexData.append(reinterpret_cast<const char*>(values), sizeof values);
    }
    setVertexData(vertexData);
    // This constructor copies the bytes, so the mesh may be a temporary, as it is in the rebuilds
    // below.
    setIndexData(QByteArray(reinterpret_cast<const char*>(mesh.indices.data()),
                            static_cast<qsizetype>(mesh.indices.size() * sizeof(std::uint32_t))));
    setStride(8 * sizeof(float));
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, 6 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setBounds(mesh.minimum(), mesh.maximum());
    update();
}

ClubCylinderGeometry::ClubCylinderGeometry(QQuick3DObject* parent)
    : ClubMeshGeometry(parent) {
    const auto rebuild = [this] { setMesh(clubCylinderMesh(radius, height, segments)); };
    connect(this, &ClubCylinderGeometry::shapeChanged, this, rebuild);
    rebuild();
}

ClubTorusGeometry::ClubTorusGeometry(QQuick3DObject* parent)
    : ClubMeshGeometry(parent) {
    const auto rebuild = [this] {
        setMesh(clubTorusMesh(ringRadius, pipeRadius, ringSegments, pipeSegments));
    };
    connect(this, &ClubTorusGeometry::shapeChanged, this, rebuild);
    rebuild();
}

ClubBoxGeometry::ClubBoxGeometry(QQuick3DObject* parent)
    : ClubMeshGeometry(parent) {
    const auto rebuild = [this] {
        // The two enums order their values differently: a plain cast would turn Faces::all, which
        // is 0, into ClubBoxFaces::sides.
        const ClubBoxFaces chosen = faces == Faces::sides  ? ClubBoxFaces::sides
                                    : faces == Faces::caps ? ClubBoxFaces::caps
                                                           : ClubBoxFaces::all;
        setMesh(clubChamferedBoxMesh(width, height, length, chamferRadius, chosen));
    };
    connect(this, &ClubBoxGeometry::shapeChanged, this, rebuild);
    rebuild();
}

ClubChipInlayGeometry::ClubChipInlayGeometry(QQuick3DObject* parent)
    : ClubMeshGeometry(parent) {
    const auto rebuild = [this] {
        setMesh(clubChipInlayMesh(ClubRenderLook::shared().isLighter() ? ClubMeshDetail::light
                                                                       : ClubMeshDetail::full));
    };
    // Passing this as the context ends the connection with the geometry, while the shared look
    // lives on.
    connect(&ClubRenderLook::shared(), &ClubRenderLook::lighterChanged, this, rebuild);
    rebuild();
}
