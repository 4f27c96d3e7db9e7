#include "character_portrait.h"

#include "guest_figure.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace {

// The square of the seated figure's canvas (256 × 236) that the portrait shows.
const QRectF figureCrop(46, 20, 164, 164);

void drawBackdrop(QPainter& painter, const GuestLook& look, double side) {
    // A glow behind the head, tinted faintly by the character's outfit, fading to the club's dark.
    const QColor tint = QColor(look.outfit);
    QColor glow = QColor::fromRgbF(0.42F, 0.31F, 0.19F);
    glow =
        QColor::fromRgbF(0.8F * glow.redF() + 0.2F * tint.redF(), 0.8F * glow.greenF() + 0.2F * tint.greenF(),
                         0.8F * glow.blueF() + 0.2F * tint.blueF());
    QRadialGradient light(QPointF(side * 0.5, side * 0.36), side * 0.72);
    light.setColorAt(0, glow);
    light.setColorAt(0.55, QColor::fromRgbF(0.17F, 0.12F, 0.08F));
    light.setColorAt(1, QColor::fromRgbF(0.04F, 0.08F, 0.075F));
    painter.fillRect(QRectF(0, 0, side, side), light);
}

} // namespace

QImage drawCharacterPortrait(const GuestLook& look, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawBackdrop(painter, look, side);
    // Drawn at least as fine as the portrait, then scaled down smoothly.
    const int pixels = static_cast<int>(std::ceil(side / figureCrop.width()));
    const QImage figure = drawGuestFigure(look, pixels);
    painter.drawImage(QRectF(0, 0, side, side), figure,
                      QRectF(figureCrop.x() * pixels, figureCrop.y() * pixels, figureCrop.width() * pixels,
                             figureCrop.height() * pixels));
    painter.end();
    return image;
}
