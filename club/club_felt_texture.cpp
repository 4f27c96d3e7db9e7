/*
 * Computes a small green image pixel by pixel and copies its bytes into a Quick 3D texture when
 * the texture object is made.
 */
#include "club_felt_texture.h"

#include <QColorSpace>

namespace {

constexpr int feltSide = 128;

// Ranges from -2 to 10: a remainder of 0 to 8, raised or lowered by 2 in a checkerboard. (0, 0)
// gives 2 and (1, 1) gives 10. The channel offsets of 4 or more keep each sum within a byte.
int weave(int x, int y) {
    const int n = ((37 * x) ^ (71 * y)) % 9;
    return ((x ^ y) % 2 == 0) ? n + 2 : n - 2;
}

} // namespace

std::optional<QImage> makeClubFeltImage() {
    QImage image(feltSide, feltSide, QImage::Format_RGBX8888);
    if (image.isNull()) {
        return std::nullopt;
    }
    image.setColorSpace(QColorSpace::SRgb);
    for (int y = 0; y < feltSide; ++y) {
        auto* row = image.scanLine(y);
        for (int x = 0; x < feltSide; ++x) {
            const int n = weave(x, y);
            auto* pixel = row + 4 * x;
            pixel[0] = static_cast<uchar>(n + 4);
            pixel[1] = static_cast<uchar>(n + 44);
            pixel[2] = static_cast<uchar>(n + 30);
            pixel[3] = 255;
        }
    }
    return image;
}

ClubFeltTexture::ClubFeltTexture(QQuick3DObject* parent)
    : QQuick3DTextureData(parent) {
    const auto image = makeClubFeltImage();
    // If the image could not be allocated, the texture stays without data.
    if (!image) {
        return;
    }
    setSize(image->size());
    setFormat(QQuick3DTextureData::RGBA8);
    setHasTransparency(false);
    setTextureData(QByteArray(reinterpret_cast<const char*>(image->constBits()),
                              static_cast<qsizetype>(image->sizeInBytes())));
}
