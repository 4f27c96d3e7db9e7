#pragma once

#include "poker_action.h"
#include "poker_hand.h"

#include <QString>
#include <cstdint>

// The online table's raise panel: the screen's only state of its own. The raise button opens it at the
// minimum raise-to and closes it again; the slider moves the target; the confirmation sends the target as
// it stands, since the host refuses what is not legal.
class OnlineRaisePanel {
public:
    std::int64_t target() const { return raiseTarget; }
    bool isOpen() const { return showsRaise; }

    void toggle(std::int64_t minimumRaiseTo);
    void hide() { showsRaise = false; }
    // The move to send; closes the panel.
    PokerAction confirm();
    // A slider position: whole chips, halves away from zero, within the slider's range.
    void setSliderValue(const PokerOptions& options, double value);

    // The panel is drawn only while open and a raise is legal.
    bool isShown(const PokerOptions& options) const;
    // No slider when the minimum is also the maximum.
    static bool hasSlider(const PokerOptions& options);
    QString caption() const;

private:
    std::int64_t raiseTarget = 0;
    bool showsRaise = false;
};
