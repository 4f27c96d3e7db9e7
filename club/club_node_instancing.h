#pragma once

#include "club_scene_set.h"

#include <QColor>
#include <QPointer>
#include <QQuick3DInstancing>
#include <QtQml/qqmlregistration.h>

// Instancing over nodes of a scene set: one instance per node with the node's place, its turn and its
// opacity in the colour's alpha. Subclasses choose the nodes and the signal that redraws them.
class ClubNodeInstancing : public QQuick3DInstancing {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ClubSceneSet* scene READ scene WRITE setScene NOTIFY sceneChanged FINAL)

public:
    explicit ClubNodeInstancing(QQuick3DObject* parent = nullptr);

    ClubSceneSet* scene() const { return sceneSet; }
    void setScene(ClubSceneSet* scene);

    // How many instances the table holds now.
    Q_INVOKABLE int instanceCount();

signals:
    void sceneChanged();

protected:
    virtual QMetaObject::Connection watch(ClubSceneSet& scene) = 0;
    static void appendEntry(QByteArray& buffer, const ClubSceneNode& node, QColor color);
    void redraw() { markDirty(); }

private:
    QPointer<ClubSceneSet> sceneSet;
    QMetaObject::Connection sceneConnection;
};
