#include "club_symbol.h"

#include "club_fonts.h"

#include <QFont>
#include <QPainter>
#include <QPainterPathStroker>
#include <functional>
#include <map>

namespace {

QPainterPath stroked(const QPainterPath& path, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

// A four-pointed star with concave sides about a centre.
QPainterPath sparkleAt(QPointF centre, double reach) {
    const double pinch = reach * 0.16;
    QPainterPath path;
    path.moveTo(centre.x(), centre.y() - reach);
    path.quadTo(centre.x() + pinch, centre.y() - pinch, centre.x() + reach, centre.y());
    path.quadTo(centre.x() + pinch, centre.y() + pinch, centre.x(), centre.y() + reach);
    path.quadTo(centre.x() - pinch, centre.y() + pinch, centre.x() - reach, centre.y());
    path.quadTo(centre.x() - pinch, centre.y() - pinch, centre.x(), centre.y() - reach);
    path.closeSubpath();
    return path;
}

QPainterPath sparkle() {
    return sparkleAt({12, 12}, 10);
}

QPainterPath sparkles() {
    QPainterPath path = sparkleAt({10, 13.5}, 8.5);
    path.addPath(sparkleAt({18.5, 5.5}, 4));
    path.addPath(sparkleAt({19.5, 18.5}, 2.8));
    return path.simplified();
}

QPainterPath arrowDown() {
    QPainterPath path;
    path.moveTo(12, 3);
    path.lineTo(12, 20);
    path.moveTo(5, 13);
    path.lineTo(12, 20);
    path.lineTo(19, 13);
    return stroked(path, 2.4);
}

QPainterPath waveformPath() {
    QPainterPath path;
    path.moveTo(1.5, 12);
    for (const QPointF& point : {QPointF(4.5, 12), QPointF(7, 7), QPointF(9.5, 17.5), QPointF(12.5, 3.5),
                                 QPointF(15.5, 20.5), QPointF(18, 9), QPointF(20, 12), QPointF(22.5, 12)}) {
        path.lineTo(point);
    }
    return stroked(path, 2);
}

// One mask: a brow line on top, cheeks narrowing to a rounded chin.
QPainterPath mask(QPointF topLeft, double width, double height) {
    const double left = topLeft.x();
    const double top = topLeft.y();
    QPainterPath path;
    path.moveTo(left, top + height * 0.1);
    path.quadTo(left + width / 2, top - height * 0.08, left + width, top + height * 0.1);
    path.cubicTo(left + width, top + height * 0.75, left + width * 0.7, top + height, left + width / 2,
                 top + height);
    path.cubicTo(left + width * 0.3, top + height, left, top + height * 0.75, left, top + height * 0.1);
    path.closeSubpath();
    return path;
}

QPainterPath maskFeatures(QPointF topLeft, double width, double height, bool smiling) {
    const double left = topLeft.x();
    const double top = topLeft.y();
    QPainterPath holes;
    holes.addEllipse(QPointF(left + width * 0.3, top + height * 0.35), width * 0.11, height * 0.07);
    holes.addEllipse(QPointF(left + width * 0.7, top + height * 0.35), width * 0.11, height * 0.07);
    QPainterPath mouth;
    const double mouthY = top + height * 0.66;
    mouth.moveTo(left + width * 0.28, mouthY);
    mouth.quadTo(left + width / 2, mouthY + (smiling ? 1 : -1) * height * 0.16, left + width * 0.72, mouthY);
    holes.addPath(stroked(mouth, 1.4));
    return holes;
}

QPainterPath theaterMasks() {
    const QPointF backCorner(10, 2.5);
    const QPointF frontCorner(2, 7);
    const QPainterPath front = mask(frontCorner, 12, 15);
    QPainterPath back = mask(backCorner, 12, 15).subtracted(maskFeatures(backCorner, 12, 15, false));
    back = back.subtracted(stroked(front, 3).united(front));
    return back.united(front.subtracted(maskFeatures(frontCorner, 12, 15, true)));
}

QPainterPath xmark() {
    QPainterPath path;
    path.moveTo(5.5, 5.5);
    path.lineTo(18.5, 18.5);
    path.moveTo(18.5, 5.5);
    path.lineTo(5.5, 18.5);
    return stroked(path, 2.6);
}

QPainterPath trophy() {
    QPainterPath cup;
    cup.moveTo(6.5, 3);
    cup.lineTo(17.5, 3);
    cup.lineTo(17.5, 8);
    cup.cubicTo(17.5, 12, 15, 14.5, 12, 14.5);
    cup.cubicTo(9, 14.5, 6.5, 12, 6.5, 8);
    cup.closeSubpath();
    QPainterPath handles;
    handles.moveTo(6.5, 5);
    handles.cubicTo(2.5, 5, 2.5, 10.5, 7.5, 11);
    handles.moveTo(17.5, 5);
    handles.cubicTo(21.5, 5, 21.5, 10.5, 16.5, 11);
    QPainterPath stand;
    stand.addRect(QRectF(10.8, 14, 2.4, 4));
    stand.addRoundedRect(QRectF(7, 18, 10, 3.5), 1, 1);
    return cup.united(stroked(handles, 1.8)).united(stand);
}

QPainterPath spade() {
    QFont font(fontFamily(ClubFontDesign::standard));
    font.setPixelSize(24);
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString(QChar(0x2660)));
    const QRectF ink = glyph.boundingRect();
    const double scale = 20 / std::max(ink.width(), ink.height());
    QTransform placement;
    placement.translate(12, 12);
    placement.scale(scale, scale);
    placement.translate(-ink.center().x(), -ink.center().y());
    return placement.map(glyph);
}

const std::map<QString, std::function<QPainterPath()>>& outlines() {
    static const std::map<QString, std::function<QPainterPath()>> table{
        {QStringLiteral("sparkle"), sparkle},           {QStringLiteral("sparkles"), sparkles},
        {QStringLiteral("arrow.down"), arrowDown},      {QStringLiteral("waveform.path"), waveformPath},
        {QStringLiteral("theatermasks"), theaterMasks}, {QStringLiteral("xmark"), xmark},
        {QStringLiteral("trophy.fill"), trophy},        {QStringLiteral("suit.spade.fill"), spade},
    };
    return table;
}

} // namespace

ClubSymbol::ClubSymbol(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ClubSymbol::setName(const QString& value) {
    if (value == symbolName) {
        return;
    }
    symbolName = value;
    update();
    emit nameChanged();
}

void ClubSymbol::setColor(const QColor& value) {
    if (value == symbolColor) {
        return;
    }
    symbolColor = value;
    update();
    emit colorChanged();
}

bool ClubSymbol::known() const {
    return outlines().count(symbolName) == 1;
}

QPainterPath ClubSymbol::outline(const QString& name) {
    const auto found = outlines().find(name);
    return found == outlines().end() ? QPainterPath() : found->second();
}

void ClubSymbol::paint(QPainter* painter) {
    const QPainterPath path = outline(symbolName);
    if (path.isEmpty()) {
        return;
    }
    const double side = std::min(width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate((width() - side) / 2, (height() - side) / 2);
    painter->scale(side / 24, side / 24);
    painter->fillPath(path, symbolColor);
}
