/*
 * Turns the player's card style choice, and the parts of a card, into values QML can bind to. The
 * choice itself is not kept here: chooseFace and chooseBack write it to AppStorage, whose change
 * signals are passed on as this object's own, and the getters then read the storage again. Every
 * other method works from its arguments alone, and style texts are mapped to a style before any
 * look is taken from them.
 */
#include "poker_deck.h"

#include "app_storage.h"
#include "club_fonts.h"
#include "poker_card_back_style.h"
#include "poker_card_face_style.h"

static std::optional<PokerSuit> suitNamed(const QString& suit) {
    return fromRawValue<PokerSuit>(suit.toStdString());
}

PokerDeck::PokerDeck(QObject* parent)
    : QObject(parent) {
    connect(&AppStorage::shared(), &AppStorage::deckFaceChanged, this, &PokerDeck::deckFaceChanged);
    connect(&AppStorage::shared(), &AppStorage::deckBackChanged, this, &PokerDeck::deckBackChanged);
}

QString PokerDeck::deckFace() const {
    // Goes through the style instead of returning the stored text, so QML gets the raw value of a
    // real style even when storage holds something else.
    return QString::fromUtf8(rawValue(storedPokerCardFaceStyle(AppStorage::shared().deckFace())));
}

QString PokerDeck::deckBack() const {
    return QString::fromUtf8(rawValue(storedPokerCardBackStyle(AppStorage::shared().deckBack())));
}

QStringList PokerDeck::faceStyles() const {
    QStringList styles;
    for (PokerCardFaceStyle style : allPokerCardFaceStyles) {
        styles.append(QString::fromUtf8(rawValue(style)));
    }
    return styles;
}

QStringList PokerDeck::backStyles() const {
    QStringList styles;
    for (PokerCardBackStyle style : allPokerCardBackStyles) {
        styles.append(QString::fromUtf8(rawValue(style)));
    }
    return styles;
}

void PokerDeck::chooseFace(const QString& style) {
    if (fromRawValue<PokerCardFaceStyle>(style.toStdString())) {
        AppStorage::shared().setDeckFace(style);
    }
}

void PokerDeck::chooseBack(const QString& style) {
    if (fromRawValue<PokerCardBackStyle>(style.toStdString())) {
        AppStorage::shared().setDeckBack(style);
    }
}

QVariantMap PokerDeck::faceLook(const QString& style) const {
    const PokerCardFaceStyle face = storedPokerCardFaceStyle(style);
    return {
        {QStringLiteral("title"), title(face)},
        {QStringLiteral("paperColor"), paperColor(face)},
        {QStringLiteral("inkColor"), inkColor(face)},
        {QStringLiteral("redSuitColor"), redSuitColor(face)},
        {QStringLiteral("fontFamily"), fontFamily(fontDesign(face))},
        {QStringLiteral("cornerRadiusRatio"), cornerRadiusRatio(face)},
    };
}

QString PokerDeck::backTitle(const QString& style) const {
    return title(storedPokerCardBackStyle(style));
}

QColor PokerDeck::suitColor(const QString& style, const QString& suit) const {
    // The leading :: calls the free function; without it the name would find this member. An
    // unknown suit is coloured as spades, while suitGlyph gives an empty string for it.
    return ::suitColor(storedPokerCardFaceStyle(style), suitNamed(suit).value_or(PokerSuit::spades));
}

QString PokerDeck::suitGlyph(const QString& suit) const {
    const std::optional<PokerSuit> named = suitNamed(suit);
    return named ? QString::fromUtf8(glyph(*named)) : QString();
}

QString PokerDeck::rankSymbol(int rank) const {
    // The range is checked before a card is built: 2 and 14 pass, 1 and 15 give an empty string.
    if (rank < 2 || rank > 14) {
        return {};
    }
    return QString::fromStdString(PokerCard{rank, PokerSuit::clubs}.rankSymbol());
}

QVariantMap PokerDeck::cardValue(const PokerCard& card) {
    // The cast puts a plain int in the variant, so QML sees a number.
    return {{QStringLiteral("rank"), static_cast<int>(card.rank)},
            {QStringLiteral("suit"), QString::fromUtf8(rawValue(card.suit))}};
}

QVariantList PokerDeck::cardValues(const std::vector<PokerCard>& cards) {
    QVariantList list;
    for (const PokerCard& card : cards) {
        list.append(cardValue(card));
    }
    return list;
}
