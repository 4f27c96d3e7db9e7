/*
 * Builds the chip legend by joining each denomination with its flat colour, title and grouped
 * value, then repacks those rows as maps that QML can read.
 */
#include "poker_chip_legend.h"

#include "club_palette.h"
#include "club_text.h"

#include <QVariantMap>

// The components equal those in chipColor but go through clubColor, so a change to one function
// leaves the other as it was.
QColor legendColor(PokerChipDenomination denomination) {
    switch (denomination) {
    case PokerChipDenomination::ivory:
        return clubColor(0.85, 0.80, 0.68);
    case PokerChipDenomination::red:
        return clubColor(0.62, 0.10, 0.15);
    case PokerChipDenomination::green:
        return clubColor(0.08, 0.43, 0.29);
    case PokerChipDenomination::black:
        return clubColor(0.09, 0.11, 0.16);
    case PokerChipDenomination::gold:
        return clubColor(0.88, 0.53, 0.16);
    }
    return {};
}

std::vector<PokerChipLegendRow> chipLegendRows() {
    std::vector<PokerChipLegendRow> rows;
    for (PokerChipDenomination denomination : allPokerChipDenominations) {
        // The braces fill PokerChipLegendRow by position, so their order must follow its fields.
        rows.push_back({denomination, legendColor(denomination), title(denomination),
                        groupedInteger(rawValue(denomination))});
    }
    return rows;
}

QVariantList PokerChipLegendRows::rows() const {
    QVariantList values;
    for (const PokerChipLegendRow& row : chipLegendRows()) {
        // QML finds the values by these key names, so renaming one breaks the views that read it.
        values.append(QVariantMap{{QStringLiteral("color"), row.color},
                                  {QStringLiteral("title"), row.title},
                                  {QStringLiteral("value"), row.value}});
    }
    return values;
}
