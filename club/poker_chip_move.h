#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <cstdint>

// One movement of chips made by the table screen: a bet from a seat into the pot, or a payout from the pot
// to a seat. The table screen counts ids up, so a move keeps its id and a new move has a new one.
struct PokerChipMove {
    Q_GADGET
    QML_VALUE_TYPE(pokerChipMove)
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(int seat MEMBER seat)
    Q_PROPERTY(int seatCount MEMBER seatCount)
    Q_PROPERTY(qint64 amount MEMBER amount)
    Q_PROPERTY(bool isPayout MEMBER isPayout)
    Q_PROPERTY(bool isAllIn MEMBER isAllIn)

public:
    qint64 id = 0;
    int seat = 0;
    int seatCount = 0;
    // Moves of 0 chips or less show nothing.
    qint64 amount = 0;
    // True: from the pot to the seat; false: a bet from the seat into the pot.
    bool isPayout = false;
    // The bet took the seat's whole stack.
    bool isAllIn = false;

    friend bool operator==(const PokerChipMove&, const PokerChipMove&) = default;
};
