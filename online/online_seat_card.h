#pragma once

#include "poker_online_match.h"

#include <QString>
#include <QVariantMap>
#include <cstddef>

// One card of the online table's seat grid, its texts ready to draw.
struct OnlineSeatCard {
    int index = 0;
    QString id;
    // The roster character whose portrait is shown; empty: the symbol instead.
    QString member;
    QString symbol;
    QString name;
    QString role;
    QString roleSymbol;
    // Empty outside a hand, or for a seat the hand does not have.
    QString stack;
    bool highlighted = false;

    // The card of members()[index].
    static OnlineSeatCard make(const PokerOnlineMatch& match, std::size_t index);
    QVariantMap value() const;
};
