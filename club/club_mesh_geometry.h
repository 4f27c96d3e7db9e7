#pragma once

#include "club_mesh.h"

#include <QQuick3DGeometry>
#include <QtQml/qqmlregistration.h>

// A Quick 3D geometry made from one of our meshes: positions, normals and texture coordinates, indexed
// triangles. Subclasses rebuild the mesh whenever a size of theirs changes.
class ClubMeshGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ClubMeshGeometry(QQuick3DObject* parent = nullptr);

protected:
    void setMesh(const ClubMesh& mesh);
};

// A capped cylinder around the y axis.
class ClubCylinderGeometry : public ClubMeshGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float radius MEMBER radius NOTIFY shapeChanged FINAL)
    Q_PROPERTY(float height MEMBER height NOTIFY shapeChanged FINAL)
    Q_PROPERTY(int segments MEMBER segments NOTIFY shapeChanged FINAL)

public:
    explicit ClubCylinderGeometry(QQuick3DObject* parent = nullptr);

signals:
    void shapeChanged();

private:
    float radius = 0.5f;
    float height = 1;
    int segments = 48;
};

// A ring around the y axis.
class ClubTorusGeometry : public ClubMeshGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float ringRadius MEMBER ringRadius NOTIFY shapeChanged FINAL)
    Q_PROPERTY(float pipeRadius MEMBER pipeRadius NOTIFY shapeChanged FINAL)
    Q_PROPERTY(int ringSegments MEMBER ringSegments NOTIFY shapeChanged FINAL)
    Q_PROPERTY(int pipeSegments MEMBER pipeSegments NOTIFY shapeChanged FINAL)

public:
    explicit ClubTorusGeometry(QQuick3DObject* parent = nullptr);

signals:
    void shapeChanged();

private:
    float ringRadius = 0.5f;
    float pipeRadius = 0.25f;
    int ringSegments = 48;
    int pipeSegments = 24;
};

// A box with rounded edges, all faces or only its sides or its caps.
class ClubBoxGeometry : public ClubMeshGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float width MEMBER width NOTIFY shapeChanged FINAL)
    Q_PROPERTY(float height MEMBER height NOTIFY shapeChanged FINAL)
    Q_PROPERTY(float length MEMBER length NOTIFY shapeChanged FINAL)
    Q_PROPERTY(float chamferRadius MEMBER chamferRadius NOTIFY shapeChanged FINAL)
    Q_PROPERTY(Faces faces MEMBER faces NOTIFY shapeChanged FINAL)

public:
    enum class Faces { all, sides, caps };
    Q_ENUM(Faces)

    explicit ClubBoxGeometry(QQuick3DObject* parent = nullptr);

signals:
    void shapeChanged();

private:
    float width = 1;
    float height = 1;
    float length = 1;
    float chamferRadius = 0;
    Faces faces = Faces::all;
};

// The ring and edge marks of a chip, in the light detail under the club's lighter look.
class ClubChipInlayGeometry : public ClubMeshGeometry {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ClubChipInlayGeometry(QQuick3DObject* parent = nullptr);
};
