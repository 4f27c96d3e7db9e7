/*
 * Sums up a whole match from its hand reviews and, when there is one, the tournament result. The
 * header reads final stacks from the last review, so the reviews must be in playing order. The
 * browser uses selectedIndex to settle which review is shown, then takes the neighbours and menu
 * entries from the same list. Seat 0 is the player throughout.
 */
#include "match_summary_model.h"

#include "club_text.h"
#include "poker_tournament_standings_model.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace {

std::optional<QString> winnerLine(const std::vector<PokerSeat>& seats,
                                  const std::optional<PokerTournamentResult>& tournament) {
    // A tournament winner takes precedence. A tournament that names none falls through to the
    // stacks, as does a match without a tournament.
    if (tournament) {
        if (const auto winner = tournament->winner()) {
            return clubText(QStringLiteral("Победитель турнира · %1"), {standingDisplayName(*winner)});
        }
    }
    // Holds pointers into seats, which stay valid because the caller's vector outlives this call
    // and is not changed.
    std::vector<const PokerSeat*> survivors;
    for (const PokerSeat& seat : seats) {
        if (seat.stack > 0) {
            survivors.push_back(&seat);
        }
    }
    if (survivors.size() == 1) {
        return clubText(QStringLiteral("Победитель · %1"), {QString::fromStdString(survivors.front()->name)});
    }
    // Leaving here on an empty list is what lets max_element below be dereferenced.
    if (survivors.empty()) {
        return std::nullopt;
    }
    const std::int64_t top = (*std::max_element(survivors.begin(), survivors.end(),
                                                [](const PokerSeat* left, const PokerSeat* right) {
                                                    return left->stack < right->stack;
                                                }))
                                 ->stack;
    // Each seat level with the top stack is a leader: stacks of 0, 700, 700 and 300 name two and
    // use the plural wording.
    QStringList leaders;
    for (const PokerSeat* seat : survivors) {
        if (seat->stack == top) {
            leaders.append(QString::fromStdString(seat->name));
        }
    }
    const QString names = QLocale().createSeparatedList(leaders);
    return leaders.size() == 1 ? clubText(QStringLiteral("Лидер стола · %1"), {names})
                               : clubText(QStringLiteral("Лидеры стола · %1"), {names});
}

std::optional<QString> placeLine(const std::optional<PokerTournamentResult>& tournament) {
    if (!tournament) {
        return std::nullopt;
    }
    // Takes the first standing that is not a computer's, so the line is about one human even if
    // the list held more.
    const auto human = std::find_if(tournament->standings.begin(), tournament->standings.end(),
                                    [](const auto& standing) { return !standing.isComputer; });
    if (human == tournament->standings.end()) {
        return std::nullopt;
    }
    return clubText(QStringLiteral("Ваше место · %1"), {groupedInteger(human->place)});
}

} // namespace

std::optional<MatchSummaryModel::Header>
MatchSummaryModel::header(const std::vector<PokerHandReview>& hands,
                          const std::optional<PokerTournamentResult>& tournament, std::int64_t startStack) {
    // Both tests guard the accesses below: back() needs a review and front() needs a seat.
    if (hands.empty() || hands.back().hand().seats.empty()) {
        return std::nullopt;
    }
    const std::vector<PokerSeat>& seats = hands.back().hand().seats;
    const std::int64_t finalStack = seats.front().stack;
    Header header;
    // Having chips left after the last hand is the whole test; the tournament place plays no part
    // in it.
    header.won = finalStack > 0;
    header.title =
        clubText(header.won ? QStringLiteral("Партия выиграна") : QStringLiteral("Партия проиграна"));
    header.icon = header.won ? QStringLiteral("trophy.fill") : QStringLiteral("flag.checkered");
    header.winnerLine = winnerLine(seats, tournament);
    header.placeLine = placeLine(tournament);
    header.stackLine =
        clubText(QStringLiteral("Стек · %1 → %2"), {groupedInteger(startStack), groupedInteger(finalStack)});
    // The change is measured from the startStack argument, not from the first review: 5000 to 7500
    // gives 2500.
    header.resultLine = clubText(QStringLiteral("За партию · %1"), {signedInteger(finalStack - startStack)});
    header.handsLine = clubText(QStringLiteral("Сыграно раздач · %1"),
                                {groupedInteger(static_cast<std::int64_t>(hands.size()))});
    return header;
}

std::size_t MatchSummaryModel::selectedIndex(const std::vector<PokerHandReview>& hands,
                                             const std::optional<std::int64_t>& selectedHand) {
    // The 0 returned here is no valid index, so callers must check for an empty list before using
    // it, as browser does.
    if (hands.empty()) {
        return 0;
    }
    if (selectedHand) {
        const auto found = std::find_if(hands.begin(), hands.end(), [&](const PokerHandReview& review) {
            return review.number() == *selectedHand;
        });
        if (found != hands.end()) {
            return static_cast<std::size_t>(found - hands.begin());
        }
    }
    // Also reached when the chosen number is not among the reviews, so a stale choice shows the
    // last hand.
    return hands.size() - 1;
}

MatchSummaryModel::Browser MatchSummaryModel::browser(const std::vector<PokerHandReview>& hands,
                                                      const std::optional<std::int64_t>& selectedHand) {
    Browser browser;
    if (hands.empty()) {
        return browser;
    }
    const std::size_t index = selectedIndex(hands, selectedHand);
    browser.label = handTitle(hands[index].number());
    // Neighbours go by position in the list, not by number plus or minus one. With hands 4, 5 and
    // 6 and 5 chosen, the arrows get 4 and 6 and the menu reads 6, 5, 4.
    if (index > 0) {
        browser.previousHand = hands[index - 1].number();
    }
    if (index + 1 < hands.size()) {
        browser.nextHand = hands[index + 1].number();
    }
    for (auto review = hands.rbegin(); review != hands.rend(); ++review) {
        browser.entries.emplace_back(review->number(), handTitle(review->number()));
    }
    return browser;
}

QString MatchSummaryModel::handTitle(std::int64_t number) {
    return clubText(QStringLiteral("Раздача %1"), {QString::number(number)});
}

// Takes 32% of the width up to a cap of 290: a width of 800 gives 256, while 1000 would give 320
// and is held at 290.
double MatchSummaryModel::headerColumnWidth(double width) {
    return std::min(0.32 * width, 290.0);
}
