#pragma once

#include "club_image_cache.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Artwork for QML, drawn from clubImage or from a drawn card back, clipped to its shape.
// Qt Quick 6.4 has no shaped clipping of its own, so the clip is drawn here. Artwork is decoded when it is
// first drawn, at the size it is drawn (clubDecodeSize), and again only when that size changes.
class ClubImageItem : public QQuickPaintedItem {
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
    // The size the artwork is held at in memory (empty until it is first drawn).
    QSize decodedSize() const { return image.size(); }

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void shapeChanged();
    void availableChanged();

private:
    void reload();
    void markOpaqueWhenCovered();
    QRectF targetRect() const;
    void decodeForDrawing();

    QString assetName;
    QString backStyle;
    Shape clipShape = Shape::Rectangle;
    double cornerRadius = 0;
    FillMode mode = FillMode::Stretch;
    bool alignedToBottom = false;
    std::optional<ClubImageInfo> header;
    QImage image;
};
