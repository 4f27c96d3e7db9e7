#pragma once

#include "play_mode.h"
#include "poker_action.h"
#include "poker_hand.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// What the bottom panel of the offline table shows, and its buttons with their look flags.
struct BottomPanelModel {
    enum class Kind { outOfTournament, chipsInFlight, handOver, betting, empty };
    static Kind kind(const PokerHand& hand, bool humanOutOfTournament, bool payingOut);

    // What a button does when clicked; the view calls the table's operation of the same name.
    enum class Command {
        fold,
        check,
        call,
        raise,
        allIn,
        startNextHand,
        replayHand,
        showResultDetails,
        showMatchResult
    };
    struct Button {
        QString label;
        Command command = Command::fold;
        bool prominent = false;
        bool advised = false;
        friend bool operator==(const Button&, const Button&) = default;
    };

    static std::vector<Button> handOverButtons(bool matchOver, PlayMode mode);
    static std::vector<Button> basicRow(const PokerOptions& options,
                                        const std::optional<PokerAction>& advised);
    // raiseLabel is the hand's looked-up raise word.
    static std::vector<Button> raiseRow(const PokerOptions& options, const QString& raiseLabel,
                                        std::int64_t raiseTarget, bool settingRaise, bool raiseAdvised);

    static bool raisePanelShown(const PokerOptions& options, bool settingRaise);
    static std::int64_t clampedTarget(const PokerOptions& options, std::int64_t raiseTarget);
    static QString raiseCaption(const PokerOptions& options, std::int64_t raiseTarget);
    // The slider's value as whole chips: halves away from zero, then into the raise range.
    static std::int64_t sliderTarget(const PokerOptions& options, double value);
    // A click on the raise button raises at once when the slider is open or there is no range to choose from.
    static bool raiseAppliesNow(const PokerOptions& options, bool settingRaise);
    // Rows stack vertically only in a narrow panel of a tall felt.
    static bool verticalRows(bool narrow, bool shortFelt) { return narrow && !shortFelt; }

    static bool isRaiseAdvised(const std::optional<PokerAction>& advised) {
        return advised && advised->kind == PokerAction::Kind::raiseTo;
    }
};
