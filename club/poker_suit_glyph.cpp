/*
 * Maps each suit to its one-character Unicode sign; a value matching no case gives a null string.
 */
#include "poker_suit_glyph.h"

QString glyph(PokerSuit suit) {
    switch (suit) {
    case PokerSuit::clubs:
        return QStringLiteral("\u2663");
    case PokerSuit::diamonds:
        return QStringLiteral("\u2666");
    case PokerSuit::hearts:
        return QStringLiteral("\u2665");
    case PokerSuit::spades:
        return QStringLiteral("\u2660");
    }
    return {};
}
