#pragma once

#include "club_node_instancing.h"

// The chips of a scene set as one instanced draw; the chip body takes its denomination's colour, the
// inlay stays white. Solid chips and fading ones (opacity below 1, drawn blended) are separate tables so
// that stacks keep their depth order; the decorative stacks are a table of their own because they hide
// with the table's furniture.
class ClubChipInstancing : public ClubNodeInstancing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Part part READ part WRITE setPart NOTIFY partChanged FINAL)
    Q_PROPERTY(Layer layer READ layer WRITE setLayer NOTIFY layerChanged FINAL)

public:
    enum class Part { body, inlay };
    Q_ENUM(Part)
    enum class Layer { solid, fading, decoration };
    Q_ENUM(Layer)

    explicit ClubChipInstancing(QQuick3DObject* parent = nullptr);

    Part part() const { return chipPart; }
    void setPart(Part part);
    Layer layer() const { return chipLayer; }
    void setLayer(Layer layer);

signals:
    void partChanged();
    void layerChanged();

protected:
    QMetaObject::Connection watch(ClubSceneSet& scene) override;
    QByteArray getInstanceBuffer(int* instanceCount) override;

private:
    bool includes(const ClubSceneNode& chip) const;

    Part chipPart = Part::body;
    Layer chipLayer = Layer::solid;
};
