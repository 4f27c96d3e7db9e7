/*
 * Turns a hand and a seat index into a coaching tip, a set of cards to emphasise and a hand name.
 * These answers start from viewOf, which gathers the seat, its best rank and whether it holds a
 * pocket pair. The advice tries its cases in a fixed order: not this seat's turn, nothing beyond
 * the board, a strong hand that may raise, a free check, a call worth its price, and last a fold.
 * Small builders pair the text of a tip with the action it recommends, so the two have to change
 * together.
 */
#include "beginner_poker_help.h"

#include "club_text.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

struct SeatView {
    const PokerSeat* seat = nullptr;
    std::optional<PokerRank::Best> best;
    bool pocketPair = false;
};

// An index outside the seats leaves seat null and best empty, so a caller that reads seat has to
// test it first. The rank covers hole cards and board together, while pocketPair looks at the hole
// cards alone.
SeatView viewOf(const PokerHand& hand, std::int64_t seatID) {
    SeatView view;
    if (seatID < 0 || static_cast<std::size_t>(seatID) >= hand.seats.size()) {
        return view;
    }
    view.seat = &hand.seats[static_cast<std::size_t>(seatID)];
    std::vector<PokerCard> cards = view.seat->holeCards;
    cards.insert(cards.end(), hand.board.begin(), hand.board.end());
    view.best = PokerRank::best(cards);
    const auto& hole = view.seat->holeCards;
    view.pocketPair = hole.size() == 2 && hole[0].rank == hole[1].rank;
    return view;
}

QString digits(std::int64_t value) {
    return QString::number(value);
}

BeginnerAdvice waitAdvice() {
    return {clubText(QStringLiteral("Ожидайте своего хода")),
            clubText(QStringLiteral("На своём ходу вы увидите цену колла и допустимый размер повышения.")),
            std::nullopt};
}

BeginnerAdvice checkAdvice() {
    return {clubText(QStringLiteral("Чек")),
            clubText(QStringLiteral("Продолжайте раздачу бесплатно. Повышение сейчас необязательно.")),
            PokerAction::check()};
}

BeginnerAdvice foldAdvice(std::int64_t callAmount) {
    return {clubText(QStringLiteral("Рассмотрите пас")),
            clubText(QStringLiteral("Колл стоит %1 фишек. С текущими картами в этой учебной ситуации можно "
                                    "сохранить стек."),
                     {digits(callAmount)}),
            PokerAction::fold()};
}

BeginnerAdvice raiseAdvice(std::int64_t target) {
    return {
        clubText(QStringLiteral("Рассмотрите ставку до %1"), {digits(target)}),
        clubText(QStringLiteral("У вас сильная комбинация. %1 — общая ставка за раунд. Можно выбрать другой "
                                "допустимый размер."),
                 {digits(target)}),
        PokerAction::raiseTo(target)};
}

BeginnerAdvice callAdvice(std::int64_t callAmount, double potOdds) {
    const QLocale locale;
    // The share becomes a whole percentage: 0.286 gives 29, followed by the locale's percent sign.
    const QString share = locale.toString(std::lround(potOdds * 100)) + locale.percent();
    return {clubText(QStringLiteral("Рассмотрите колл %1"), {digits(callAmount)}),
            clubText(QStringLiteral(
                         "Чтобы остаться в раздаче, добавьте %1 фишек. Колл требует выигрывать примерно "
                         "%2 таких банков, чтобы окупаться без дальнейших ставок."),
                     {digits(callAmount), share}),
            PokerAction::call()};
}

// A ranked hand is strong from two pair up, and its pocket pair no longer matters. Without a rank,
// only a pocket pair of rank 11 or higher counts; pocketPair is true only when seat is set, which
// is why seat can be read here.
bool isStrong(const SeatView& view) {
    if (view.best) {
        return view.best->first.category >= PokerRank::Category::twoPair;
    }
    return view.pocketPair && view.seat->holeCards[0].rank >= 11;
}

// On a full board, equal ranks mean that the seat's own cards improve nothing on what the board
// already makes.
bool playsTheBoard(const PokerHand& hand, const SeatView& view) {
    if (hand.board.size() != 5 || !view.best) {
        return false;
    }
    const auto boardBest = PokerRank::best(hand.board);
    return boardBest && boardBest->first == view.best->first;
}

// Requires minimumRaiseTo to be set. The result is the seat's total bet for the street, not the
// chips to add. With a big blind of 20, no bet yet and 20 to call, preflop gives 0 + 20 + 40 = 60;
// on a later street with a pot of 100, the extra is (100 + 20) / 2 = 60 and the target 80.
std::int64_t raiseTarget(const PokerHand& hand, const PokerSeat& seat, const PokerOptions& options) {
    const std::int64_t extra = hand.street == PokerStreet::preflop
                                   ? 2 * hand.bigBlind
                                   : std::max(hand.bigBlind, (hand.pot() + options.callAmount) / 2);
    const std::int64_t target = std::min(seat.streetBet + options.callAmount + extra, options.maximumRaiseTo);
    return std::max(target, *options.minimumRaiseTo);
}

} // namespace

BeginnerAdvice BeginnerPokerHelp::advice(const PokerHand& hand, std::int64_t seatID) {
    const std::optional<PokerOptions> options = hand.options();
    if (!hand.actor || *hand.actor != seatID || !options) {
        return waitAdvice();
    }
    const SeatView view = viewOf(hand, seatID);
    if (!view.seat) {
        return waitAdvice();
    }
    // Comes before the strength test because two pair lying on the board would count as strong
    // although the seat adds nothing to it.
    if (playsTheBoard(hand, view)) {
        return options->canCheck ? checkAdvice() : foldAdvice(options->callAmount);
    }
    const bool strong = isStrong(view);
    if (strong && options->minimumRaiseTo) {
        return raiseAdvice(raiseTarget(hand, *view.seat, *options));
    }
    if (options->canCheck) {
        return checkAdvice();
    }
    // The price is the call's share of the pot once it is paid: 20 into 60 is 20 / 80 = 0.25,
    // which a pair still accepts, while 20 into 50 is about 0.29 and leads a pair to fold.
    const std::int64_t total = hand.pot() + options->callAmount;
    const double potOdds = total > 0 ? static_cast<double>(options->callAmount) / static_cast<double>(total)
                                     : static_cast<double>(options->callAmount);
    const bool pair =
        (view.best && view.best->first.category == PokerRank::Category::pair) || view.pocketPair;
    // A strong hand gets this far only when it can neither raise nor check, and then it calls at
    // any price.
    if (strong || (potOdds <= 0.25 && pair)) {
        return callAdvice(options->callAmount, potOdds);
    }
    return foldAdvice(options->callAmount);
}

std::unordered_set<PokerCard> BeginnerPokerHelp::highlightedCards(const PokerHand& hand,
                                                                  std::int64_t seatID) {
    const SeatView view = viewOf(hand, seatID);
    if (!view.seat || view.seat->folded) {
        return {};
    }
    // After the end, only a seat paid at least 1 at a showdown keeps its highlight; a hand that
    // ended without one emphasises nothing.
    if (hand.street == PokerStreet::complete) {
        const auto payout = hand.payouts.find(static_cast<int>(seatID));
        if (!hand.showdown || payout == hand.payouts.end() || payout->second < 1) {
            return {};
        }
    }
    if (view.best) {
        if (view.best->first.category == PokerRank::Category::highCard) {
            return {};
        }
        return {view.best->second.begin(), view.best->second.end()};
    }
    if (view.pocketPair) {
        return {view.seat->holeCards.begin(), view.seat->holeCards.end()};
    }
    return {};
}

QString BeginnerPokerHelp::handLabel(const PokerHand& hand, std::int64_t seatID) {
    const SeatView view = viewOf(hand, seatID);
    if (view.best) {
        return displayName(view.best->first);
    }
    return clubText(view.pocketPair ? QStringLiteral("Карманная пара") : QStringLiteral("Префлоп"));
}

QString BeginnerPokerHelp::displayName(const PokerRank& rank) {
    if (rank.category == PokerRank::Category::straightFlush && rank.kickers == PokerRank::Kickers{14}) {
        return clubText(QStringLiteral("Роял-флеш"));
    }
    const std::string_view key = title(rank.category);
    return clubText(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
}
