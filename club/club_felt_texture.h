#pragma once

#include <QImage>
#include <QQuick3DTextureData>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The felt's fine weave: a 128 x 128 opaque image made from a fixed formula, tiled over the felt.
std::optional<QImage> makeClubFeltImage();

// The felt image as a Quick 3D texture source (RGBA, alpha 255).
class ClubFeltTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ClubFeltTexture(QQuick3DObject* parent = nullptr);
};
