/*
 * Keeps the raise target from the panel's opening to its confirmation. Opening must come first,
 * since it sets the target that confirming sends.
 */
#include "online_raise_panel.h"

#include "bottom_panel_model.h"
#include "club_text.h"

void OnlineRaisePanel::toggle(std::int64_t minimumRaiseTo) {
    raiseTarget = minimumRaiseTo;
    showsRaise = !showsRaise;
}

PokerAction OnlineRaisePanel::confirm() {
    showsRaise = false;
    return PokerAction::raiseTo(raiseTarget);
}

void OnlineRaisePanel::setSliderValue(const PokerOptions& options, double value) {
    if (options.minimumRaiseTo) {
        raiseTarget = BottomPanelModel::sliderTarget(options, value);
    }
}

bool OnlineRaisePanel::isShown(const PokerOptions& options) const {
    // Checked against the options of the moment, so an open panel disappears when raising stops
    // being legal and comes back with its old target if it becomes legal again.
    return showsRaise && options.minimumRaiseTo && options.maximumRaiseTo >= *options.minimumRaiseTo;
}

bool OnlineRaisePanel::hasSlider(const PokerOptions& options) {
    return options.minimumRaiseTo && *options.minimumRaiseTo < options.maximumRaiseTo;
}

QString OnlineRaisePanel::caption() const {
    return clubText(QStringLiteral("Ставка до %1"), {groupedInteger(raiseTarget)});
}
