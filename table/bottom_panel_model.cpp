/*
 * Decides which content the bottom panel shows and builds its buttons from the hand's options, the
 * advice and the state of the raise slider. The kind comes first; the two button rows and the
 * raise helpers then work from the options of a player who may act. Raise amounts are totals to
 * bet up to, and an absent minimum counts as 0 in the helpers' arithmetic.
 */
#include "bottom_panel_model.h"

#include "club_text.h"

#include <algorithm>
#include <cmath>

namespace {

bool advises(const std::optional<PokerAction>& advised, PokerAction::Kind kind) {
    return advised && advised->kind == kind;
}

} // namespace

BottomPanelModel::Kind BottomPanelModel::kind(const PokerHand& hand, bool humanOutOfTournament,
                                              bool payingOut) {
    const bool complete = hand.street == PokerStreet::complete;
    // A player knocked out by this hand first sees the chips in flight; the tournament notice
    // takes over once the payout has ended.
    if (humanOutOfTournament && !payingOut) {
        return Kind::outOfTournament;
    }
    if (complete) {
        return payingOut ? Kind::chipsInFlight : Kind::handOver;
    }
    // An empty actor does not equal 0, so a hand waiting for nobody gives an empty panel.
    return hand.actor == 0 && hand.options() ? Kind::betting : Kind::empty;
}

std::vector<BottomPanelModel::Button> BottomPanelModel::handOverButtons(bool matchOver, PlayMode mode) {
    if (matchOver) {
        return {{clubText(QStringLiteral("Итоги партии")), Command::showMatchResult, true, false}};
    }
    std::vector<Button> buttons{
        {clubText(QStringLiteral("Следующая раздача")), Command::startNextHand, true, false}};
    if (mode == PlayMode::beginner) {
        buttons.push_back({clubText(QStringLiteral("Повторить")), Command::replayHand, false, false});
    }
    buttons.push_back({clubText(QStringLiteral("Итог")), Command::showResultDetails, false, false});
    return buttons;
}

std::vector<BottomPanelModel::Button> BottomPanelModel::basicRow(const PokerOptions& options,
                                                                 const std::optional<PokerAction>& advised) {
    std::vector<Button> row{
        {clubText(QStringLiteral("Пас")), Command::fold, false, advises(advised, PokerAction::Kind::fold)}};
    if (options.canCheck) {
        // Without advice, check or call is the prominent button; with advice, prominence is
        // dropped and the advised flag marks the choice instead.
        row.push_back({clubText(QStringLiteral("Чек")), Command::check, !advised,
                       advises(advised, PokerAction::Kind::check)});
    } else {
        row.push_back({clubText(QStringLiteral("Колл %1"), {QString::number(options.callAmount)}),
                       Command::call, !advised, advises(advised, PokerAction::Kind::call)});
    }
    return row;
}

std::vector<BottomPanelModel::Button> BottomPanelModel::raiseRow(const PokerOptions& options,
                                                                 const QString& raiseLabel,
                                                                 std::int64_t raiseTarget, bool settingRaise,
                                                                 bool raiseAdvised) {
    std::vector<Button> row;
    if (options.minimumRaiseTo) {
        QString label = raiseLabel;
        // The amount joins the label only while the slider is open, limited to the legal range:
        // with 40 to 500 allowed, a target of 20 reads as 40.
        if (settingRaise) {
            label += QStringLiteral(" ") + QString::number(clampedTarget(options, raiseTarget));
        }
        row.push_back({label, Command::raise, settingRaise, raiseAdvised});
    }
    if (options.canAllIn) {
        row.push_back({clubText(QStringLiteral("Олл-ин")), Command::allIn, false, false});
    }
    return row;
}

// A range of a single amount leaves nothing to slide, so the minimum must lie strictly below the
// maximum.
bool BottomPanelModel::raisePanelShown(const PokerOptions& options, bool settingRaise) {
    return settingRaise && options.minimumRaiseTo && *options.minimumRaiseTo < options.maximumRaiseTo;
}

std::int64_t BottomPanelModel::clampedTarget(const PokerOptions& options, std::int64_t raiseTarget) {
    const std::int64_t minimum = options.minimumRaiseTo.value_or(0);
    // std::clamp needs ordered bounds, so the upper one is raised to the minimum if it would fall
    // below it.
    return std::clamp(raiseTarget, minimum, std::max(minimum, options.maximumRaiseTo));
}

QString BottomPanelModel::raiseCaption(const PokerOptions& options, std::int64_t raiseTarget) {
    const std::int64_t shown = std::max(raiseTarget, options.minimumRaiseTo.value_or(0));
    return clubText(QStringLiteral("Ставка до %1"), {QString::number(shown)});
}

std::int64_t BottomPanelModel::sliderTarget(const PokerOptions& options, double value) {
    const std::int64_t minimum = options.minimumRaiseTo.value_or(0);
    const std::int64_t maximum = std::max(minimum, options.maximumRaiseTo);
    // NaN fails both range comparisons below and would reach the integer conversion, which is
    // undefined for it.
    if (std::isnan(value)) {
        return minimum;
    }
    const double rounded = std::round(value);
    // Compared as doubles first: a value past the 64-bit range must not be converted.
    if (rounded <= static_cast<double>(minimum)) {
        return minimum;
    }
    if (rounded >= static_cast<double>(maximum)) {
        return maximum;
    }
    // With 40 to 500 allowed, 62.5 arrives here as 63. The final clamp also covers limits so large
    // that their conversion to double was inexact.
    return std::clamp(static_cast<std::int64_t>(rounded), minimum, maximum);
}

bool BottomPanelModel::raiseAppliesNow(const PokerOptions& options, bool settingRaise) {
    // With minimum and maximum both 40, no slider can open, so the first click has to place the
    // raise; with 40 to 500 it does not apply yet.
    return settingRaise || options.minimumRaiseTo.value_or(0) == options.maximumRaiseTo;
}
