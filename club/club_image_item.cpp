/*
 * Draws one picture in a Qt Quick scene, taken from named artwork or from a card back. The setters
 * and geometry changes only record state and mark the picture stale; reload refreshes the header,
 * which decides availability and placement. Artwork pixels are fetched later, when updatePaintNode
 * finds the picture stale and turns it into a texture, and place then fits that texture to the
 * item on each sync. Both sides write image, decoded and pictureStale without a lock, relying on
 * Qt Quick blocking the GUI thread while updatePaintNode runs.
 */
#include "club_image_item.h"

#include "club_image_cache.h"
#include "poker_card_back_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

ClubImageItem::ClubImageItem(QQuickItem* parent)
    : QQuickItem(parent) {
    // Without this flag the scene graph does not call updatePaintNode, and nothing is drawn.
    setFlag(ItemHasContents);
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
    renewPicture();
    emit shapeChanged();
}

void ClubImageItem::setRadius(double value) {
    if (qFuzzyCompare(value, cornerRadius)) {
        return;
    }
    cornerRadius = value;
    renewPicture();
    emit shapeChanged();
}

void ClubImageItem::setFillMode(FillMode value) {
    if (value == mode) {
        return;
    }
    mode = value;
    renewPicture();
    emit shapeChanged();
}

void ClubImageItem::setBottomAligned(bool value) {
    if (value == alignedToBottom) {
        return;
    }
    alignedToBottom = value;
    renewPicture();
    emit shapeChanged();
}

// An unknown style, or one with no image, gives a null image, which leaves reload without a header
// and the item unavailable.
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
    // Availability is read from the header, so it has to be noted before the header is replaced.
    const bool wasAvailable = available();
    if (backStyle.isEmpty()) {
        header = clubImageInfo(assetName);
        image = QImage();
    } else {
        image = backImage(backStyle);
        header = clubImageInfoOf(image);
    }
    // Artwork counts as undecoded until it is next drawn; a card back is already at its final
    // size.
    decoded = backStyle.isEmpty() ? QSize() : image.size();
    renewPicture();
    if (wasAvailable != available()) {
        emit availableChanged();
    }
}

void ClubImageItem::renewPicture() {
    // An update alone would keep the existing node and its texture; this flag makes
    // updatePaintNode build new ones.
    pictureStale = true;
    update();
}

// A circle or rounded rectangle leaves transparent corners whatever its artwork, so it cannot
// count as opaque.
bool ClubImageItem::drawsOpaque() const {
    return clipShape == Shape::Rectangle && header && !header->hasAlpha;
}

// Measures the whole target, including what a crop cuts off: a square picture cropped into a 100
// by 50 item at ratio 2 needs 200 by 200 pixels. The floor of one pixel keeps the size from being
// empty.
QSize ClubImageItem::shownPixels() const {
    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1;
    return (targetRect().size() * ratio).toSize().expandedTo(QSize(1, 1));
}

bool ClubImageItem::decodeSizeChanged() const {
    return backStyle.isEmpty() && header && decoded != clubDecodeSize(header->size, shownPixels());
}

void ClubImageItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size()) {
        return;
    }
    // A rectangle's texture only moves and stretches with the item, until another decode size is due.
    if (clipShape != Shape::Rectangle || decodeSizeChanged()) {
        // A shaped picture is painted at the item's own pixel size, so each resize needs a new
        // one.
        pictureStale = true;
    }
    update();
}

void ClubImageItem::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
        // A texture belongs to one window and is sized for its pixel ratio, so a change of either
        // calls for another.
        pictureStale = true;
        update();
    }
    QQuickItem::itemChange(change, value);
}

// The result may reach outside the item. A 200 by 100 picture cropped into a 100 by 100 item keeps
// its size and starts at x = -50; fitted, it becomes 100 by 50 and starts at y = 25, or at y = 50
// when bottom aligned.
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

QImage ClubImageItem::pictureForTexture() {
    if (clipShape != Shape::Rectangle) {
        return shapedPicture();
    }
    if (!backStyle.isEmpty()) {
        return image;
    }
    // Held only by the texture from here on.
    image = QImage();
    QImage artwork = clubImage(assetName, shownPixels());
    decoded = artwork.size();
    return artwork;
}

QImage ClubImageItem::shapedPicture() {
    // A change of radius or shape repaints from the kept artwork; decoding is repeated only when
    // another size is due.
    if (backStyle.isEmpty() && header && (image.isNull() || decodeSizeChanged())) {
        image = clubImage(assetName, shownPixels());
        decoded = image.size();
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QSize pixels = (size() * ratio).toSize();
    if (image.isNull() || pixels.isEmpty()) {
        return {};
    }
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // From here on drawing is in item units: a 40 by 40 item at ratio 1.5 fills a 60 by 60
    // picture.
    painter.scale(ratio, ratio);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds(0, 0, width(), height());
    QPainterPath clip;
    if (clipShape == Shape::Circle) {
        clip.addEllipse(bounds);
    } else {
        clip.addRoundedRect(bounds, cornerRadius, cornerRadius);
    }
    // A textured fill keeps the shape's edge antialiased, which a clip path would not.
    const QRectF target = targetRect();
    // A texture brush repeats, so without this cut the margins around a fitted picture would fill
    // with copies of it.
    if (mode == FillMode::PreserveAspectFit) {
        QPainterPath fitted;
        fitted.addRect(target);
        clip = clip.intersected(fitted);
    }
    QTransform placement;
    // Points are scaled first and then moved, so the artwork's top left pixel lands on the
    // target's corner.
    placement.translate(target.x(), target.y());
    placement.scale(target.width() / image.width(), target.height() / image.height());
    QBrush texture(image);
    texture.setTransform(placement);
    painter.setPen(Qt::NoPen);
    painter.setBrush(texture);
    painter.drawPath(clip);
    painter.end();
    return picture;
}

void ClubImageItem::place(QSGImageNode& node) const {
    const QRectF bounds(0, 0, width(), height());
    const QSizeF texture = node.texture()->textureSize();
    if (clipShape != Shape::Rectangle) {
        // The shape is already cut into the texture, which therefore covers the whole item.
        node.setRect(bounds);
        node.setSourceRect(QRectF(QPointF(), texture));
        return;
    }
    // The part of the picture inside the item: all of it when stretched or fitted, the middle when cropped.
    const QRectF target = targetRect();
    const QRectF shown = target.intersected(bounds);
    // Texture pixels per item unit. With a 200 pixel wide texture on a target from x = -50 to 150
    // and a 100 wide item, the source starts at pixel 50 and is 100 wide.
    const double across = texture.width() / target.width();
    const double down = texture.height() / target.height();
    node.setRect(shown);
    node.setSourceRect(QRectF((shown.x() - target.x()) * across, (shown.y() - target.y()) * down,
                              shown.width() * across, shown.height() * down));
}

QSGNode* ClubImageItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    auto* imageNode = static_cast<QSGImageNode*>(node);
    if (imageNode == nullptr || pictureStale) {
        // A new texture comes with a new node, which owns it and lets the old one go with the old node.
        delete imageNode;
        imageNode = nullptr;
        const QImage picture = header && width() > 0 && height() > 0 ? pictureForTexture() : QImage();
        pictureStale = false;
        // With no node returned, the next update arrives here again and retries.
        if (picture.isNull()) {
            return nullptr;
        }
        imageNode = window()->createImageNode();
        imageNode->setTexture(window()->createTextureFromImage(
            picture, picture.hasAlphaChannel() ? QQuickWindow::CreateTextureOptions()
                                               : QQuickWindow::TextureIsOpaque));
        imageNode->setOwnsTexture(true);
    }
    // Filtering and placement are renewed even for a kept node, since they can change without a
    // new texture.
    imageNode->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    place(*imageNode);
    return imageNode;
}
