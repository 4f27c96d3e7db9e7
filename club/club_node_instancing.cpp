/*
 * Turns scene nodes into rows of an instance table and ties the table to one scene at a time. A
 * new scene swaps the connection made by the subclass's watch and marks the table dirty.
 */
#include "club_node_instancing.h"

#include "club_scene_set.h"

#include <QtMath>
#include <algorithm>

ClubNodeInstancing::ClubNodeInstancing(QQuick3DObject* parent)
    : QQuick3DInstancing(parent) {}

void ClubNodeInstancing::setScene(ClubSceneSet* scene) {
    if (sceneSet == scene) {
        return;
    }
    // Otherwise the former scene would go on redrawing this table.
    disconnect(sceneConnection);
    sceneSet = scene;
    if (scene != nullptr) {
        sceneConnection = watch(*scene);
    }
    markDirty();
    emit sceneChanged();
}

int ClubNodeInstancing::instanceCount() {
    int count = 0;
    getInstanceBuffer(&count);
    return count;
}

void ClubNodeInstancing::appendEntry(QByteArray& buffer, const ClubSceneNode& node, QColor color) {
    const ClubVector turn = node.eulerAngles;
    // Nodes hold their turn in radians, while calculateTableEntry takes degrees.
    const QVector3D degrees(static_cast<float>(qRadiansToDegrees(turn.x)),
                            static_cast<float>(qRadiansToDegrees(turn.y)),
                            static_cast<float>(qRadiansToDegrees(turn.z)));
    // The node's opacity replaces whatever alpha the caller's colour had.
    color.setAlphaF(static_cast<float>(std::clamp(node.opacity, 0.0, 1.0)));
    const auto entry = calculateTableEntry(node.position.toVector3D(), QVector3D(1, 1, 1), degrees, color);
    buffer.append(reinterpret_cast<const char*>(&entry), sizeof entry);
}
