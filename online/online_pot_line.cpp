/*
 * Writes one pot as a numbered line, splitting the amount among all winners before it drops those
 * without a seat name.
 */
#include "online_pot_line.h"

#include "club_text.h"

#include <QLocale>
#include <QStringList>

QString OnlinePotLine::text(std::size_t position, const PokerPot& pot,
                            const std::vector<QString>& seatNames) {
    QStringList entries;
    for (const auto& [seat, share] : splitPot(pot.amount, pot.winners)) {
        if (seat < 0 || static_cast<std::size_t>(seat) >= seatNames.size()) {
            continue;
        }
        entries.append(seatNames[static_cast<std::size_t>(seat)] + QStringLiteral(" +") +
                       groupedInteger(share));
    }
    // If every winner was dropped, the list is empty and the line ends after the dot.
    return clubText(QStringLiteral("Банк %1 · %2"),
                    {QString::number(position + 1), QLocale().createSeparatedList(entries)});
}
