#include "club_image_item.h"

#include "club_image_cache.h"
#include "poker_card_back_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

ClubImageItem::ClubImageItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ClubImageItem::setName(const QString& value) {
    if (value == assetName) {
        return;
    }
    assetName = value;
    reload();
    emit sourceChanged();
}

void ClubImageItem::setCardBack(const QString& value) {
    if (value == backStyle) {
        return;
    }
    backStyle = value;
    reload();
    emit sourceChanged();
}

void ClubImageItem::setShape(Shape value) {
    if (value == clipShape) {
        return;
    }
    clipShape = value;
    markOpaqueWhenCovered();
    update();
    emit shapeChanged();
}

void ClubImageItem::setRadius(double value) {
    if (qFuzzyCompare(value, cornerRadius)) {
        return;
    }
    cornerRadius = value;
    update();
    emit shapeChanged();
}

void ClubImageItem::setFillMode(FillMode value) {
    if (value == mode) {
        return;
    }
    mode = value;
    markOpaqueWhenCovered();
    update();
    emit shapeChanged();
}

void ClubImageItem::setBottomAligned(bool value) {
    if (value == alignedToBottom) {
        return;
    }
    alignedToBottom = value;
    update();
    emit shapeChanged();
}

static QImage backImage(const QString& rawStyle) {
    const std::optional<PokerCardBackStyle> style = fromRawValue<PokerCardBackStyle>(rawStyle.toStdString());
    if (!style) {
        return {};
    }
    const auto& images = PokerCardBackImages::images();
    const auto found = images.find(*style);
    return found == images.end() ? QImage() : found->second;
}

void ClubImageItem::reload() {
    const bool wasAvailable = available();
    if (backStyle.isEmpty()) {
        header = clubImageInfo(assetName);
        image = QImage();
    } else {
        image = backImage(backStyle);
        header = clubImageInfoOf(image);
    }
    markOpaqueWhenCovered();
    update();
    if (wasAvailable != available()) {
        emit availableChanged();
    }
}

void ClubImageItem::markOpaqueWhenCovered() {
    // An opaque picture that covers the whole item hides what lies under it, which the renderer then skips.
    const bool covers = mode != FillMode::PreserveAspectFit && clipShape == Shape::Rectangle;
    setOpaquePainting(covers && header && !header->hasAlpha);
}

void ClubImageItem::decodeForDrawing() {
    if (!backStyle.isEmpty() || !header) {
        return;
    }
    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1;
    const QSize shown = (targetRect().size() * ratio).toSize().expandedTo(QSize(1, 1));
    if (image.isNull() || image.size() != clubDecodeSize(header->size, shown)) {
        image = clubImage(assetName, shown);
    }
}

QRectF ClubImageItem::targetRect() const {
    const QRectF bounds(0, 0, width(), height());
    if (mode == FillMode::Stretch || !header || bounds.isEmpty()) {
        return bounds;
    }
    const auto aspect =
        mode == FillMode::PreserveAspectFit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
    const QSizeF filled = QSizeF(header->size).scaled(bounds.size(), aspect);
    const double top =
        alignedToBottom ? bounds.bottom() - filled.height() : bounds.center().y() - filled.height() / 2;
    return QRectF(QPointF(bounds.center().x() - filled.width() / 2, top), filled);
}

void ClubImageItem::paint(QPainter* painter) {
    decodeForDrawing();
    if (image.isNull()) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds(0, 0, width(), height());
    QPainterPath clip;
    switch (clipShape) {
    case Shape::Rectangle:
        clip.addRect(bounds);
        break;
    case Shape::Circle:
        clip.addEllipse(bounds);
        break;
    case Shape::RoundedRectangle:
        clip.addRoundedRect(bounds, cornerRadius, cornerRadius);
        break;
    }
    // A textured fill keeps the shape's edge antialiased, which a clip path would not.
    const QRectF target = targetRect();
    if (mode == FillMode::PreserveAspectFit && clipShape == Shape::Rectangle) {
        // A fitted picture lies inside the item: nothing to clip, and a repeating texture would bleed
        // into the room it leaves free.
        painter->drawImage(target, image);
        return;
    }
    if (mode == FillMode::PreserveAspectFit) {
        QPainterPath picture;
        picture.addRect(target);
        clip = clip.intersected(picture);
    }
    QTransform placement;
    placement.translate(target.x(), target.y());
    placement.scale(target.width() / image.width(), target.height() / image.height());
    QBrush texture(image);
    texture.setTransform(placement);
    painter->setPen(Qt::NoPen);
    painter->setBrush(texture);
    painter->drawPath(clip);
}
