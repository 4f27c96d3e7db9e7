#pragma once

#include "poker_chip_denomination.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

// One line of the chip legend: the chip's flat colour, its name and its value in the current locale.
struct PokerChipLegendRow {
    PokerChipDenomination denomination;
    QColor color;
    QString title;
    QString value;
};

// The legend's colour for a chip: flatter than the 3D chip's material.
QColor legendColor(PokerChipDenomination denomination);

// Every denomination from ivory to gold.
std::vector<PokerChipLegendRow> chipLegendRows();

// The rows for QML: each with color, title and value.
class PokerChipLegendRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    using QObject::QObject;

    QVariantList rows() const;
};
