#pragma once

#include "poker_card.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

// The rules page's ten hand categories, strongest first, each with a five-card example.
struct PokerRulesExample {
    QString title;
    QString detail;
    std::vector<PokerCard> cards;
};

const std::vector<PokerRulesExample>& pokerRulesExamples();

// The examples for QML: {title, detail, cards: [{rank, suit}]}, texts already looked up.
class PokerRulesContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList examples READ examples CONSTANT)

public:
    using QObject::QObject;
    QVariantList examples() const;
};
