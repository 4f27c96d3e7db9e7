#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// Anchor points measured on the felt, in fractions of the 3D view's own size: x from the left edge, y from
// the top edge, (0.5, 0.5) the centre.
struct PokerClubMotionLayout {
    Q_GADGET
    QML_VALUE_TYPE(pokerClubMotionLayout)
    Q_PROPERTY(QPointF bank MEMBER bank)
    Q_PROPERTY(QList<QPointF> seats MEMBER seats)
    Q_PROPERTY(QPointF dealer MEMBER dealer)
    Q_PROPERTY(QList<QPointF> board MEMBER board)

public:
    // Where the pot's chips stand in effects-only mode.
    QPointF bank;
    // Element i: where seat i's chip stack stands (seat 0 is the player).
    QList<QPointF> seats;
    // Where dealt community cards start.
    QPointF dealer;
    // Element k: the slot of the k-th community card.
    QList<QPointF> board;

    // Exact comparison (QPointF's own operator is fuzzy).
    friend bool operator==(const PokerClubMotionLayout& left, const PokerClubMotionLayout& right);
};
