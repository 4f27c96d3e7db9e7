/*
 * Loads the image of a card back style into a Quick 3D texture, or empties the texture when there
 * is none, and signals the change.
 */
#include "club_card_back_texture.h"

#include "poker_card_back_images.h"

#include <QImage>

ClubCardBackTexture::ClubCardBackTexture(QQuick3DObject* parent)
    : QQuick3DTextureData(parent) {
    setFormat(QQuick3DTextureData::RGBA8);
    setHasTransparency(false);
    setStyle({});
}

void ClubCardBackTexture::setStyle(const QString& style) {
    // Until loaded is set, an equal style does not count as shown, so the constructor's own call
    // gets through.
    if (loaded && style == backStyle) {
        return;
    }
    loaded = true;
    backStyle = style;
    const auto& images = PokerCardBackImages::images();
    const auto found = images.find(storedPokerCardBackStyle(style));
    imageShown = found != images.end() && !found->second.isNull();
    if (imageShown) {
        // Four bytes a pixel in RGBA order match the texture format and leave no padding between
        // rows; the byte array copies them before the image goes.
        const QImage image = found->second.convertToFormat(QImage::Format_RGBA8888);
        setSize(image.size());
        setTextureData(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                  static_cast<qsizetype>(image.sizeInBytes())));
    } else {
        setSize({});
        setTextureData({});
    }
    emit styleChanged();
}
