#pragma once

#include "club_image_cache.h"

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QSGImageNode;

// Artwork for QML, drawn from clubImage or from a drawn card back, clipped to its shape.
// Artwork is decoded when it is first drawn, at the size it is drawn (clubDecodeSize), and again only when
// that size changes. A rectangle shows the decoded artwork as its texture, and the decoded copy is let go
// once the texture holds it. Qt Quick 6.4 has no shaped clipping of its own, so a circle or a rounded
// rectangle is painted, clipped, into a picture of the item's size, and keeps its decoded artwork for
// repainting.
class ClubImageItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClubImage)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY sourceChanged)
    Q_PROPERTY(QString cardBack READ cardBack WRITE setCardBack NOTIFY sourceChanged)
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY shapeChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY shapeChanged)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY shapeChanged)
    Q_PROPERTY(bool bottomAligned READ bottomAligned WRITE setBottomAligned NOTIFY shapeChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)

public:
    enum class Shape { Rectangle, Circle, RoundedRectangle };
    Q_ENUM(Shape)
    enum class FillMode { Stretch, PreserveAspectCrop, PreserveAspectFit };
    Q_ENUM(FillMode)

    explicit ClubImageItem(QQuickItem* parent = nullptr);

    QString name() const { return assetName; }
    void setName(const QString& value);
    // A PokerCardBackStyle raw value; when set it wins over the asset name.
    QString cardBack() const { return backStyle; }
    void setCardBack(const QString& value);
    Shape shape() const { return clipShape; }
    void setShape(Shape value);
    double radius() const { return cornerRadius; }
    void setRadius(double value);
    FillMode fillMode() const { return mode; }
    void setFillMode(FillMode value);
    // A kept aspect ratio places the picture on the bottom edge rather than centred.
    bool bottomAligned() const { return alignedToBottom; }
    void setBottomAligned(bool value);
    bool available() const { return header.has_value(); }
    // The size the artwork is held at, in memory or in its texture (empty until it is first drawn).
    QSize decodedSize() const { return decoded; }
    // Whether what it draws has no transparent part, so that the renderer skips what lies under it.
    bool drawsOpaque() const;

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

signals:
    void sourceChanged();
    void shapeChanged();
    void availableChanged();

private:
    void reload();
    // Asks for a new texture, made at the next sync.
    void renewPicture();
    QSize shownPixels() const;
    bool decodeSizeChanged() const;
    QRectF targetRect() const;
    QImage pictureForTexture();
    QImage shapedPicture();
    void place(QSGImageNode& node) const;

    QString assetName;
    QString backStyle;
    Shape clipShape = Shape::Rectangle;
    double cornerRadius = 0;
    FillMode mode = FillMode::Stretch;
    bool alignedToBottom = false;
    std::optional<ClubImageInfo> header;
    // A card back, or the decoded artwork of a shaped picture.
    QImage image;
    QSize decoded;
    bool pictureStale = true;
};
