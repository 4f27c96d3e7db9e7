/*
 * Turns the loosely typed values QML hands over into the C++ inputs of the 3D club. An incoming
 * value is first unwrapped from QJSValue, then taken as it is if it already holds the C++ type, or
 * else read field by field as a map. Lists go through one template that calls an element converter
 * and skips the elements it rejects with nullopt.
 */
#include "club_view_inputs.h"

#include <QJSValue>
#include <QSequentialIterable>
#include <QVariantMap>
#include <cmath>

namespace {

// Unwraps one level only: toVariant turns a JavaScript array into a list and an object into a map.
// The callers therefore call it again on list elements and nested fields.
QVariant plain(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        return value.value<QJSValue>().toVariant();
    }
    return value;
}

// A rejected element leaves no gap, so later elements move up: with the second of three rejected,
// the third lands at index 1. A value that is not a list gives an empty vector.
template <typename Element>
std::vector<Element> listFromVariant(const QVariant& value,
                                     std::optional<Element> (*element)(const QVariant&)) {
    std::vector<Element> elements;
    const QVariant list = plain(value);
    if (!list.isValid() || list.isNull() || !list.canConvert<QSequentialIterable>()) {
        return elements;
    }
    for (const QVariant& item : list.value<QSequentialIterable>()) {
        if (auto converted = element(plain(item))) {
            elements.push_back(*converted);
        }
    }
    return elements;
}

std::optional<QPointF> pointFromVariant(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QPointF>() ||
        value.metaType() == QMetaType::fromType<QPoint>()) {
        return value.toPointF();
    }
    // Strings are ruled out by type, so text cannot end up as an empty map and count as the point
    // (0, 0). A missing coordinate reads as 0: {x: 3} becomes (3, 0).
    if (value.canConvert<QVariantMap>() && value.metaType() != QMetaType::fromType<QString>()) {
        const QVariantMap map = value.toMap();
        return QPointF(map.value(QStringLiteral("x")).toDouble(), map.value(QStringLiteral("y")).toDouble());
    }
    return std::nullopt;
}

QPointF pointOrOrigin(const QVariant& value) {
    return pointFromVariant(plain(value)).value_or(QPointF());
}

QList<QPointF> pointsFromVariant(const QVariant& value) {
    const auto points = listFromVariant<QPointF>(value, pointFromVariant);
    return QList<QPointF>(points.begin(), points.end());
}

std::optional<PokerChipMove> chipMoveFromVariant(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<PokerChipMove>()) {
        return value.value<PokerChipMove>();
    }
    if (!value.canConvert<QVariantMap>() || value.metaType() == QMetaType::fromType<QString>()) {
        return std::nullopt;
    }
    const QVariantMap map = value.toMap();
    PokerChipMove move;
    // Every field is assigned from the map, so an absent key gives 0 or false.
    move.id = map.value(QStringLiteral("id")).toLongLong();
    move.seat = map.value(QStringLiteral("seat")).toInt();
    move.seatCount = map.value(QStringLiteral("seatCount")).toInt();
    move.amount = map.value(QStringLiteral("amount")).toLongLong();
    move.isPayout = map.value(QStringLiteral("isPayout")).toBool();
    move.isAllIn = map.value(QStringLiteral("isAllIn")).toBool();
    return move;
}

// Returns 0 instead of nullopt for a bad element, because the position in the list has to survive:
// [500, "x", 200] becomes 500, 0, 200.
std::optional<std::int64_t> stackFromVariant(const QVariant& value) {
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number)) {
        return 0;
    }
    // Read again as an integer, since a double holds whole numbers exactly only up to 2^53.
    return value.toLongLong();
}

} // namespace

std::optional<PokerClubMotionLayout> motionLayoutFromVariant(const QVariant& value) {
    const QVariant layout = plain(value);
    if (!layout.isValid() || layout.isNull()) {
        return std::nullopt;
    }
    if (layout.metaType() == QMetaType::fromType<PokerClubMotionLayout>()) {
        return layout.value<PokerClubMotionLayout>();
    }
    if (!layout.canConvert<QVariantMap>()) {
        return std::nullopt;
    }
    const QVariantMap map = layout.toMap();
    // Any map yields a layout, even an empty one: bank and dealer then sit at the origin and both
    // lists are empty.
    PokerClubMotionLayout converted;
    converted.bank = pointOrOrigin(map.value(QStringLiteral("bank")));
    converted.seats = pointsFromVariant(map.value(QStringLiteral("seats")));
    converted.dealer = pointOrOrigin(map.value(QStringLiteral("dealer")));
    converted.board = pointsFromVariant(map.value(QStringLiteral("board")));
    return converted;
}

std::vector<PokerChipMove> chipMovesFromVariant(const QVariant& value) {
    return listFromVariant<PokerChipMove>(value, chipMoveFromVariant);
}

std::vector<std::int64_t> seatStacksFromVariant(const QVariant& value) {
    return listFromVariant<std::int64_t>(value, stackFromVariant);
}
