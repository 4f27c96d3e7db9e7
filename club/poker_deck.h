#pragma once

#include "poker_card.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <vector>

// The deck looks for QML: the chosen face and back from app storage (an unknown stored text reads as
// the default), every style's values, and the texts of a card. Cards reach QML as {rank, suit}, the
// suit by its raw value ("clubs", "diamonds", "hearts", "spades").
class PokerDeck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString deckFace READ deckFace NOTIFY deckFaceChanged)
    Q_PROPERTY(QString deckBack READ deckBack NOTIFY deckBackChanged)
    Q_PROPERTY(QStringList faceStyles READ faceStyles CONSTANT)
    Q_PROPERTY(QStringList backStyles READ backStyles CONSTANT)

public:
    explicit PokerDeck(QObject* parent = nullptr);

    QString deckFace() const;
    QString deckBack() const;
    QStringList faceStyles() const;
    QStringList backStyles() const;

    // Store a choice; a text that names no style is refused.
    Q_INVOKABLE void chooseFace(const QString& style);
    Q_INVOKABLE void chooseBack(const QString& style);

    // title, paperColor, inkColor, redSuitColor, fontFamily, cornerRadiusRatio of a face style
    // (the default's for an unknown text).
    Q_INVOKABLE QVariantMap faceLook(const QString& style) const;
    Q_INVOKABLE QString backTitle(const QString& style) const;
    Q_INVOKABLE QColor suitColor(const QString& style, const QString& suit) const;

    Q_INVOKABLE QString suitGlyph(const QString& suit) const;
    Q_INVOKABLE QString rankSymbol(int rank) const;

    // A card as QML takes it: its rank as a number and its suit's raw value.
    static QVariantMap cardValue(const PokerCard& card);
    static QVariantList cardValues(const std::vector<PokerCard>& cards);

signals:
    void deckFaceChanged();
    void deckBackChanged();
};
