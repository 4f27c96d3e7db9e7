#pragma once

#include "club_node_instancing.h"

// The flying cards of a scene set; cards fade in and out, so they are always drawn blended.
class ClubCardInstancing : public ClubNodeInstancing {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ClubCardInstancing(QQuick3DObject* parent = nullptr);

protected:
    QMetaObject::Connection watch(ClubSceneSet& scene) override;
    QByteArray getInstanceBuffer(int* instanceCount) override;
};
