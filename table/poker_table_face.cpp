/*
 * Turns the table's current hand and the felt's size into the maps and lists that QML binds to.
 * Nothing is cached: each getter computes its value afresh, so the single changed() signal is
 * enough to refresh all the views that depend on the table or the size. Control runs the other way
 * through press() and moveSlider(), which call the table; its stateChanged signal then comes back
 * as changed(). Without a table most getters return an empty value, while layout() still works
 * because it needs only the felt's size.
 */
#include "poker_table_face.h"

#include "beginner_poker_help.h"
#include "board_pot_model.h"
#include "bottom_panel_model.h"
#include "club_text.h"
#include "felt_layout.h"
#include "hand_result_model.h"
#include "hand_review_model.h"
#include "match_summary_model.h"
#include "peek_hands_model.h"
#include "poker_deck.h"
#include "seat_plate_model.h"
#include "table_title_line.h"
#include "table_view.h"

#include <QPointF>
#include <algorithm>

namespace {

QVariantMap point(const QPointF& value) {
    return {{QStringLiteral("x"), value.x()}, {QStringLiteral("y"), value.y()}};
}

// The explicit qint64 matters: on 64-bit Linux std::int64_t is long while qint64 is long long, and
// QVariant should hold the type Qt knows on each platform.
QVariant chips(std::int64_t value) {
    return QVariant::fromValue<qint64>(value);
}

// The command crosses to QML as a plain int, and press() casts the same number back to the enum,
// so both sides must keep using the same numeric values.
QVariantMap buttonValue(const BottomPanelModel::Button& button) {
    return {{QStringLiteral("label"), button.label},
            {QStringLiteral("command"), static_cast<int>(button.command)},
            {QStringLiteral("prominent"), button.prominent},
            {QStringLiteral("advised"), button.advised}};
}

QVariantList buttonList(const std::vector<BottomPanelModel::Button>& buttons) {
    QVariantList list;
    for (const auto& button : buttons) {
        list.append(buttonValue(button));
    }
    return list;
}

// A seat with no entry in the map is reported as calm, so QML gets a usable name for each seat and
// needs no case for a missing reaction.
QString reactionName(const std::map<int, ClubReaction>& reactions, int seat) {
    const auto found = reactions.find(seat);
    return found == reactions.end() ? QString::fromUtf8(rawValue(ClubReaction::calm))
                                    : QString::fromUtf8(rawValue(found->second));
}

} // namespace

// Setting the same table again is a no-op, which keeps a repeated binding from re-emitting both
// signals. Passing null is allowed and leaves the face with no connection.
void PokerTableFace::setTable(TableView* table) {
    if (table_ == table) {
        return;
    }
    // The old connection has to go before the pointer is replaced, or the previous table would
    // keep triggering refreshes here. On the first call the handle is still empty, and Qt's
    // disconnect then simply returns false.
    disconnect(tableConnection);
    table_ = table;
    if (table_) {
        tableConnection = connect(table_, &TableView::stateChanged, this, &PokerTableFace::changed);
    }
    // Two signals are needed: the table property notifies through tableChanged(), and the
    // properties computed from the table notify through changed().
    emit tableChanged();
    emit changed();
}

// The signal goes out only on a real change, because one changed() makes QML re-read the whole set
// of computed properties, not just the width.
void PokerTableFace::setFeltWidth(double width) {
    if (width_ != width) {
        width_ = width;
        emit changed();
    }
}

void PokerTableFace::setFeltHeight(double height) {
    if (height_ != height) {
        height_ = height;
        emit changed();
    }
}

void PokerTableFace::setTablePicture(bool present) {
    if (tablePicture_ != present) {
        tablePicture_ = present;
        emit changed();
    }
}

// The deck's own description of the card is extended with an emphasis flag. The winning set is
// asked for again for each card and depends on the mode, the payout phase and the highlight
// setting, so the flag follows the table's present state. With no table, nothing is emphasized.
QVariantMap PokerTableFace::cardValue(const PokerCard& card) const {
    bool emphasized = false;
    if (table_) {
        const auto winning = BoardPotModel::winningCards(table_->hand(), table_->mode(), table_->payingOut(),
                                                         table_->highlightAdvice());
        emphasized = winning.contains(card);
    }
    QVariantMap value = PokerDeck::cardValue(card);
    value.insert(QStringLiteral("emphasized"), emphasized);
    return value;
}

// Goes through cardValue() so that these cards carry the emphasis flag, unlike those built
// directly with PokerDeck::cardValues() in overlay() and summary().
QVariantList PokerTableFace::cardList(const std::vector<PokerCard>& cards) const {
    QVariantList list;
    for (const PokerCard& card : cards) {
        list.append(cardValue(card));
    }
    return list;
}

// Uses only the stored width and height and never touches the table, so QML can place its items
// before a table is set. The key names are the contract with QML: renaming one here leaves the
// binding there undefined.
QVariantMap PokerTableFace::layout() const {
    const FeltLayout felt = FeltLayout::make(width_, height_);
    QVariantList places;
    // Five slots are described whatever the number of seats in the hand, and the position in the
    // list is the seat number.
    for (int seat = 0; seat <= 4; ++seat) {
        const auto slot = felt.seatSlot(seat);
        places.append(QVariantMap{{QStringLiteral("x"), slot.x},
                                  {QStringLiteral("width"), slot.width},
                                  {QStringLiteral("figure"), point(felt.seatFigureCenter(seat))}});
    }
    const QRectF result = felt.resultFrame();
    return {
        {QStringLiteral("compact"), felt.compact},
        {QStringLiteral("boardCardWidth"), felt.boardCardWidth},
        {QStringLiteral("board"), point(felt.boardCenter())},
        {QStringLiteral("potLine"), point(felt.potLineCenter())},
        {QStringLiteral("potLineWidth"), felt.potLineWidth()},
        {QStringLiteral("slots"), places},
        {QStringLiteral("slotY"), felt.seatSlotY()},
        {QStringLiteral("slotHeight"), felt.seatSlotHeight()},
        {QStringLiteral("figureHeight"), felt.seatFigureHeight()},
        {QStringLiteral("figureWidth"), felt.seatFigureWidth()},
        {QStringLiteral("panelWidth"), felt.panelWidth},
        {QStringLiteral("narrowPanel"), felt.narrowPanel},
        {QStringLiteral("shortBottom"), felt.shortBottom()},
        {QStringLiteral("bottomPadding"), felt.bottomAreaPadding()},
        {QStringLiteral("shortResult"), felt.shortResult()},
        {QStringLiteral("resultX"), result.x()},
        {QStringLiteral("resultWidth"), result.width()},
        {QStringLiteral("flatCards"), point(felt.flatCardsCenter())},
        {QStringLiteral("flatCardWidth"), felt.flatCardWidth()},
        {QStringLiteral("raisedCardWidth"), felt.raisedCardWidth()},
        {QStringLiteral("raisedSlide"), felt.raisedCardsSlide()},
        {QStringLiteral("playerHeader"), point(felt.playerHeaderCenter())},
        {QStringLiteral("pauseLabel"), point(felt.pauseLabelCenter())},
        {QStringLiteral("topBarSpacing"), felt.topBarSpacing()},
        {QStringLiteral("topBarLeading"), felt.topBarLeadingPadding()},
        {QStringLiteral("topBarTrailing"), felt.topBarTrailingPadding()},
        {QStringLiteral("topBarTop"), felt.topBarTopPadding()},
        {QStringLiteral("plateFont"), SeatPlateModel::fontSize(width_)},
        {QStringLiteral("plateCardWidth"), SeatPlateModel::cardWidth(width_, height_)},
    };
}

// Decides which layers of the felt are visible. The choice is made from the hand and the table's
// flags together, so that layers sharing the same space are judged from one consistent state.
QVariantMap PokerTableFace::layers() const {
    if (!table_) {
        return {};
    }
    const PokerHand& hand = table_->hand();
    return {{QStringLiteral("guests"), FeltLayers::guests(tablePicture_)},
            {QStringLiteral("seatRing"), FeltLayers::seatRing(tablePicture_)},
            {QStringLiteral("idleGuests"), FeltLayers::idleGuests(hand)},
            {QStringLiteral("bottomArea"), FeltLayers::bottomArea(hand, table_->isHumanOutOfTournament())},
            {QStringLiteral("feltResult"), FeltLayers::feltResult(hand, table_->payingOut())},
            {QStringLiteral("flatCards"), FeltLayers::flatCards(hand, table_->flatCardsVisible())},
            {QStringLiteral("raisedCards"), FeltLayers::raisedCards(hand, table_->peeking())},
            {QStringLiteral("paused"), table_->paused()}};
}

// Describes the opponents only. Seat 0 is the person at this screen and is handled by player().
QVariantList PokerTableFace::seats() const {
    QVariantList list;
    if (!table_) {
        return list;
    }
    const PokerHand& hand = table_->hand();
    const auto members = table_->seatMembers();
    const bool payingOut = table_->payingOut();
    // Starting at 1 means that list entry 0 is the hand's seat 1. A hand with one seat or none
    // gives an empty list.
    for (std::size_t index = 1; index < hand.seats.size(); ++index) {
        const PokerSeat& seat = hand.seats[index];
        // The mood stays empty when the seat has no reaction, because icon() takes an optional;
        // the "reaction" entry below uses reactionName() instead, which fills in calm.
        const auto reaction = table_->reactions().find(seat.id);
        const std::optional<ClubReaction> mood =
            reaction == table_->reactions().end() ? std::nullopt : std::optional(reaction->second);
        // This one value controls both the rank text and the cards. It is empty unless the hand
        // ended in a showdown and the seat did not fold, so an opponent's hole cards are not
        // handed to QML before that point.
        const auto rankName = SeatPlateModel::handRankName(hand, seat);
        // A plate lights up for a winner once the payout phase is over, or for the seat whose turn
        // it is.
        const bool highlighted =
            SeatPlateModel::won(hand, seat.id, payingOut) || SeatPlateModel::toAct(hand, seat.id);
        // The member list is checked for both length and an empty entry, since it need not line up
        // with the hand's seats; a seat without a member gets an empty id.
        const QString memberID =
            index < members.size() && members[index] ? QString::fromStdString(members[index]->id) : QString();
        list.append(QVariantMap{
            {QStringLiteral("seat"), seat.id},
            {QStringLiteral("name"), QString::fromStdString(seat.name)},
            {QStringLiteral("stack"),
             groupedInteger(SeatPlateModel::displayStack(seat, table_->heldStacks()))},
            {QStringLiteral("icon"), SeatPlateModel::icon(hand, seat.id, payingOut, mood)},
            {QStringLiteral("highlighted"), highlighted},
            {QStringLiteral("toAct"), SeatPlateModel::toAct(hand, seat.id)},
            {QStringLiteral("status"),
             SeatPlateModel::statusText(hand, seat, table_->lastActions(), payingOut)},
            {QStringLiteral("secondRow"),
             static_cast<int>(SeatPlateModel::secondRow(hand, seat, table_->lastActions(), payingOut))},
            {QStringLiteral("rankName"), rankName.value_or(QString())},
            {QStringLiteral("cards"), rankName ? cardList(seat.holeCards) : QVariantList()},
            {QStringLiteral("opacity"), SeatPlateModel::opacity(seat)},
            {QStringLiteral("member"), memberID},
            {QStringLiteral("reaction"), reactionName(table_->reactions(), seat.id)},
        });
    }
    return list;
}

// Describes seat 0. Both a missing table and a hand without seats give an empty map, which also
// makes the front() below valid.
QVariantMap PokerTableFace::player() const {
    if (!table_ || table_->hand().seats.empty()) {
        return {};
    }
    const PokerHand& hand = table_->hand();
    const PokerSeat& seat = hand.seats.front();
    // This is 0 during the payout phase, so neither the outline nor the marker reveals the win
    // early. For example, a payout of 300 gives outlined = false while paying out and true
    // afterwards, if it is not the player's turn.
    const std::int64_t payout = SeatPlateModel::playerPayout(hand, table_->payingOut());
    const bool toAct = SeatPlateModel::toAct(hand, 0);
    const auto lastAction = table_->lastActions().find(0);
    return {
        {QStringLiteral("name"), QString::fromStdString(table_->playerName())},
        {QStringLiteral("stack"), groupedInteger(SeatPlateModel::displayStack(seat, table_->heldStacks()))},
        {QStringLiteral("marker"), static_cast<int>(SeatPlateModel::playerMarker(payout, toAct))},
        {QStringLiteral("outlined"), toAct || payout > 0},
        {QStringLiteral("lastAction"),
         lastAction == table_->lastActions().end() ? QString() : lastAction->second}};
}

// Returns five places even without a table, so QML can draw the empty positions. On a flop of
// three cards, indexes 0 to 2 hold card maps and 3 and 4 hold invalid QVariants, which QML sees as
// undefined.
QVariantList PokerTableFace::board() const {
    QVariantList places;
    const std::vector<PokerCard> empty;
    const std::vector<PokerCard>& cards = table_ ? table_->hand().board : empty;
    for (std::size_t index = 0; index < 5; ++index) {
        places.append(index < cards.size() ? QVariant(cardValue(cards[index])) : QVariant());
    }
    return places;
}

QVariantMap PokerTableFace::pot() const {
    if (!table_) {
        return {};
    }
    const PokerHand& hand = table_->hand();
    return {{QStringLiteral("text"), BoardPotModel::potLine(hand, table_->payingOut())},
            {QStringLiteral("gold"), BoardPotModel::potLineGold(hand)}};
}

// Supplies raw numbers rather than formatted text: amounts stay qint64 so the consumer can compare
// and animate them.
QVariantMap PokerTableFace::club() const {
    if (!table_) {
        return {};
    }
    const PokerHand& hand = table_->hand();
    QVariantList stacks;
    // These stacks leave out payouts and returned bets of a finished hand, so they can differ from
    // the stack text in seats(), which follows the held stacks instead.
    for (const std::int64_t stack : SeatPlateModel::displayedStacks(hand)) {
        stacks.append(chips(stack));
    }
    return {{QStringLiteral("pot"), chips(BoardPotModel::clubPot(hand))},
            {QStringLiteral("boardCount"), static_cast<int>(hand.board.size())},
            {QStringLiteral("effectsOnly"), tablePicture_},
            {QStringLiteral("seatStacks"), stacks},
            {QStringLiteral("motionLayout"),
             QVariant::fromValue(FeltLayout::make(width_, height_).motionLayout())}};
}

// Gives a move only in beginner mode with highlighting switched on. In other cases the empty
// result reaches the button builders, which then have no advice to mark.
std::optional<PokerAction> PokerTableFace::advisedAction() const {
    if (!table_ || table_->mode() != PlayMode::beginner || !table_->highlightAdvice()) {
        return std::nullopt;
    }
    return BeginnerPokerHelp::advice(table_->hand(), 0).action;
}

// Builds the panel in stages: the kind, pause flag and row direction are always present, the
// button rows only for a finished hand or a betting turn, and the "raise" entry only while the
// raise panel is shown. QML therefore has to treat "rows" and "raise" as possibly missing.
QVariantMap PokerTableFace::bottomPanel() const {
    if (!table_) {
        return {};
    }
    const PokerHand& hand = table_->hand();
    const auto kind = BottomPanelModel::kind(hand, table_->isHumanOutOfTournament(), table_->payingOut());
    QVariantMap panel{{QStringLiteral("kind"), static_cast<int>(kind)},
                      {QStringLiteral("paused"), table_->paused()}};
    const FeltLayout felt = FeltLayout::make(width_, height_);
    panel.insert(QStringLiteral("verticalRows"),
                 BottomPanelModel::verticalRows(felt.narrowPanel, felt.shortBottom()));
    // The finished hand is handled first because its buttons depend only on the match state and
    // the mode, not on betting options.
    if (kind == BottomPanelModel::Kind::handOver) {
        panel.insert(QStringLiteral("rows"), QVariantList{buttonList(BottomPanelModel::handOverButtons(
                                                 table_->isMatchOver(), table_->mode()))});
        return panel;
    }
    if (kind != BottomPanelModel::Kind::betting) {
        return panel;
    }
    // The dereference relies on the betting kind being chosen only while the hand offers options,
    // so the early return above must stay ahead of it.
    const PokerOptions options = *hand.options();
    // The advice is computed once and passed to both rows, so the basic buttons and the raise
    // button cannot mark different moves.
    const auto advised = advisedAction();
    const QString raiseLabel = clubText(QString::fromUtf8(hand.raiseLabel()));
    panel.insert(QStringLiteral("rows"),
                 QVariantList{buttonList(BottomPanelModel::basicRow(options, advised)),
                              buttonList(BottomPanelModel::raiseRow(
                                  options, raiseLabel, table_->raiseTarget(), table_->settingRaise(),
                                  BottomPanelModel::isRaiseAdvised(advised)))});
    // The block below dereferences minimumRaiseTo, so raisePanelShown() must hold only when a
    // minimum raise exists.
    if (BottomPanelModel::raisePanelShown(options, table_->settingRaise())) {
        // The bounds and value are doubles for the slider. The value is lifted to the minimum
        // without changing the table: with a stored target of 0 and a minimum of 40, the slider
        // stands at 40. The upper bound is not applied here.
        panel.insert(
            QStringLiteral("raise"),
            QVariantMap{
                {QStringLiteral("caption"), BottomPanelModel::raiseCaption(options, table_->raiseTarget())},
                {QStringLiteral("from"), static_cast<double>(*options.minimumRaiseTo)},
                {QStringLiteral("to"), static_cast<double>(options.maximumRaiseTo)},
                {QStringLiteral("value"),
                 static_cast<double>(std::max(table_->raiseTarget(), *options.minimumRaiseTo))}});
    }
    return panel;
}

// Translates a button's number back into a call on the table. The switch has no default, so a
// number matching no command does nothing, and a new enum value needs its own case here.
void PokerTableFace::press(int command) {
    if (!table_) {
        return;
    }
    using Command = BottomPanelModel::Command;
    switch (static_cast<Command>(command)) {
    case Command::fold:
        table_->fold();
        return;
    case Command::check:
        table_->check();
        return;
    case Command::call:
        table_->call();
        return;
    // Raising can take two presses. If the raise cannot apply yet, the first press only switches
    // the table into raise setting, which lets the slider appear; a later press sends the amount.
    case Command::raise: {
        // The options are read again at the moment of the press, since the hand may have moved on
        // after the button was drawn. Without options or a minimum raise, the press is dropped.
        const auto options = table_->hand().options();
        if (!options || !options->minimumRaiseTo) {
            return;
        }
        if (BottomPanelModel::raiseAppliesNow(*options, table_->settingRaise())) {
            // The stored target passes through clampedTarget() first, because it may never have
            // been touched by the slider.
            table_->raiseTo(BottomPanelModel::clampedTarget(*options, table_->raiseTarget()));
        } else {
            table_->setSettingRaise(true);
        }
        return;
    }
    case Command::allIn:
        table_->allIn();
        return;
    case Command::startNextHand:
        table_->startNextHand();
        return;
    case Command::replayHand:
        table_->replayHand();
        return;
    case Command::showResultDetails:
        table_->setShowResultDetails(true);
        return;
    case Command::showMatchResult:
        table_->setShowMatchResult(true);
        return;
    }
}

// The slider's double is converted by sliderTarget() against the current options before it is
// stored. A movement that arrives when the hand offers no options is ignored.
void PokerTableFace::moveSlider(double value) {
    if (!table_) {
        return;
    }
    if (const auto options = table_->hand().options()) {
        table_->setRaiseTarget(BottomPanelModel::sliderTarget(*options, value));
    }
}

// The felt's size matters here only for the lobby label, which follows the same compact flag that
// layout() reports.
QVariantMap PokerTableFace::topBar() const {
    if (!table_) {
        return {};
    }
    return {
        {QStringLiteral("modeTitle"), TableTitleLine::modeTitle(table_->mode())},
        {QStringLiteral("handLine"), TableTitleLine::handLine(table_->handNumber(), table_->hand())},
        {QStringLiteral("lobbyLabel"), TableTitleLine::lobbyLabel(FeltLayout::make(width_, height_).compact)},
        {QStringLiteral("beginner"), TableTitleLine::hasBeginnerButtons(table_->mode())},
        {QStringLiteral("pauseIcon"), TableTitleLine::pauseIcon(table_->paused())},
        {QStringLiteral("pauseName"), TableTitleLine::pauseAccessibleName(table_->paused())}};
}

// Places the player's hole cards on the raised-hands artwork. The card width is the common scale:
// the artwork's width and height, the card centres and the drop are all derived from it, so they
// stay in proportion when the felt is resized.
QVariantMap PokerTableFace::peek() const {
    if (!table_ || table_->hand().seats.empty()) {
        return {};
    }
    const std::vector<PokerCard>& hole = table_->hand().seats.front().holeCards;
    const auto artwork = PeekHandsModel::artwork(table_->avatar());
    const FeltLayout felt = FeltLayout::make(width_, height_);
    const double cardWidth = felt.raisedCardWidth();
    const double artworkHeight = PeekHandsModel::artworkHeight(artwork, cardWidth);
    // One centre and rotation per hole card, in the same order as the "cards" list, so QML can
    // pair them by index.
    QVariantList centres;
    for (std::size_t position = 0; position < hole.size(); ++position) {
        QVariantMap placed = point(PeekHandsModel::cardCenter(artwork, position, cardWidth));
        placed.insert(QStringLiteral("rotation"), PeekHandsModel::cardRotation(position));
        centres.append(placed);
    }
    // Cards can be raised only while the hand is running and the player has not folded; the other
    // entries are filled in either way.
    return {{QStringLiteral("image"), artwork.imageName},
            {QStringLiteral("frontImage"), PeekHandsModel::frontImageName(artwork)},
            {QStringLiteral("width"), PeekHandsModel::artworkWidth(cardWidth)},
            {QStringLiteral("height"), artworkHeight},
            {QStringLiteral("drop"),
             felt.raisedCardsDrop(artworkHeight, PeekHandsModel::cardsTop(artwork, cardWidth))},
            {QStringLiteral("cardWidth"), cardWidth},
            {QStringLiteral("cards"), cardList(hole)},
            {QStringLiteral("placements"), centres},
            {QStringLiteral("canRaise"),
             table_->hand().street != PokerStreet::complete && !table_->hand().seats.front().folded},
            {QStringLiteral("raiseLabel"), PeekHandsModel::raiseLabel(hole)},
            {QStringLiteral("heldLabel"), PeekHandsModel::heldLabel(hole)},
            {QStringLiteral("lowerLabel"), PeekHandsModel::lowerLabel(hole)}};
}

// Chooses which overlay is open and fills its hand help in one map. An empty kind means that none
// is open, but the advice texts are still supplied.
QVariantMap PokerTableFace::overlay() const {
    if (!table_) {
        return {};
    }
    QString kind;
    // The order is a priority: if several flags are set, only the first counts. With both the
    // match result and the rules requested, the match result is shown.
    if (table_->showMatchResult()) {
        kind = QStringLiteral("matchResult");
    } else if (table_->showResultDetails()) {
        kind = QStringLiteral("resultDetails");
    } else if (table_->showHint()) {
        kind = QStringLiteral("hint");
    } else if (table_->showRules()) {
        kind = QStringLiteral("rules");
    }
    const PokerHand& hand = table_->hand();
    const BeginnerAdvice advice = BeginnerPokerHelp::advice(hand, 0);
    QVariantMap result{{QStringLiteral("kind"), kind},
                       {QStringLiteral("adviceTitle"), advice.title},
                       {QStringLiteral("adviceDetail"), advice.detail}};
    // The remaining entries all describe seat 0, so a hand without seats returns with the kind and
    // advice only.
    if (hand.seats.empty()) {
        return result;
    }
    const PokerSeat& player = hand.seats.front();
    // Works on a copy, because the board is appended to it and the seat's own cards must stay as
    // they are. At the river this gives 2 + 5 = 7 cards to choose from.
    std::vector<PokerCard> cards = player.holeCards;
    cards.insert(cards.end(), hand.board.begin(), hand.board.end());
    const auto best = PokerRank::best(cards);
    const bool complete = hand.street == PokerStreet::complete;
    const auto payout = hand.payouts.find(0);
    // The note is meant for a win by comparing cards, so a pot taken without a showdown does not
    // count. The end() check comes before the payout is read, as seat 0 may have no entry.
    const bool wonShowdown = complete && hand.showdown && payout != hand.payouts.end() && payout->second > 0;
    result.insert(QStringLiteral("handLabel"), BeginnerPokerHelp::handLabel(hand, 0));
    // The cards and their caption depend on the same test: the best combination if one was found,
    // otherwise the plain hole cards.
    result.insert(QStringLiteral("cards"),
                  best ? PokerDeck::cardValues({best->second.begin(), best->second.end()})
                       : PokerDeck::cardValues(player.holeCards));
    result.insert(QStringLiteral("cardsName"), best ? clubText(QStringLiteral("Ваша лучшая пятёрка"))
                                                    : clubText(QStringLiteral("Карманные карты")));
    // Advice makes sense only while there is still something to decide.
    result.insert(QStringLiteral("showAdvice"), !complete);
    result.insert(QStringLiteral("note"),
                  wonShowdown ? clubText(QStringLiteral("На столе подсвечены карты выигрышной пятёрки."))
                              : QString());
    return result;
}

// QML measures the label, the area and the header and passes them in. The height is not returned
// because the caller already has it.
QVariantMap PokerTableFace::bottomAreaPlace(double neededWidth, double areaHeight,
                                            const QRectF& header) const {
    const QRectF frame = FeltLayout::make(width_, height_).bottomAreaFrame(neededWidth, areaHeight, header);
    return {{QStringLiteral("x"), frame.x()},
            {QStringLiteral("y"), frame.y()},
            {QStringLiteral("width"), frame.width()}};
}

QVariantMap PokerTableFace::resultPlace(double cardHeight, double platesTop, double platesBottom,
                                        const QRectF& potLine, double topBarBottom) const {
    // The braced values are matched by position, not by name, so their order must follow the
    // fields of the layout's parameter type.
    const auto place = FeltLayout::make(width_, height_)
                           .resultPlace({cardHeight, platesTop, platesBottom, potLine, topBarBottom});
    return {{QStringLiteral("x"), place.frame.x()},
            {QStringLiteral("y"), place.frame.y()},
            {QStringLiteral("width"), place.frame.width()},
            {QStringLiteral("height"), place.frame.height()},
            {QStringLiteral("scale"), place.scale}};
}

// Both forms share the title and pot rows; the flag changes only how many winners get a line with
// their cards, which go through cardList() and so keep their emphasis.
QVariantMap PokerTableFace::resultCard(bool detailed) const {
    if (!table_) {
        return {};
    }
    const PokerHand& hand = table_->hand();
    QStringList rows;
    // An index loop is used because potRow() needs the pot's position as well as the pot itself.
    for (std::size_t position = 0; position < hand.settledPots.size(); ++position) {
        rows.append(HandResultModel::potRow(hand, position, hand.settledPots[position]));
    }
    QVariantList lines;
    for (const auto& [seat, amount] : HandResultModel::winners(hand, detailed ? 5 : 1)) {
        const auto line = HandResultModel::handRankLine(hand, seat);
        lines.append(QVariantMap{{QStringLiteral("text"), line.text},
                                 {QStringLiteral("cards"), cardList(line.cards)}});
    }
    return {{QStringLiteral("title"), HandResultModel::resultTitle(hand)},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("returned"), HandResultModel::returnedBetsLine(hand)},
            {QStringLiteral("lines"), lines}};
}

// Combines the match header, the list of played hands and a full review of one of them. Everything
// about the review comes from the recorded hand, not from the hand now on the table.
QVariantMap PokerTableFace::summary(qint64 selectedHand) const {
    if (!table_) {
        return {};
    }
    const auto& hands = table_->reviewedHands();
    // Any negative number means that no hand was chosen, so QML can pass -1 instead of an empty
    // value.
    const std::optional<std::int64_t> selected =
        selectedHand < 0 ? std::nullopt : std::optional<std::int64_t>(selectedHand);
    // Without a table configuration the result is measured against a starting stack of 500.
    const std::int64_t startStack =
        table_->tableConfiguration() ? table_->tableConfiguration()->startingStack : 500;
    const auto header = MatchSummaryModel::header(hands, table_->tournamentResult(), startStack);
    // No header means there is no summary to show. Returning here also comes before the list of
    // hands is indexed below.
    if (!header) {
        return {};
    }
    const auto browser = MatchSummaryModel::browser(hands, selected);
    QVariantList entries;
    for (const auto& [number, title] : browser.entries) {
        entries.append(
            QVariantMap{{QStringLiteral("number"), chips(number)}, {QStringLiteral("title"), title}});
    }
    // The same selection goes to browser() and selectedIndex(), so the title, the neighbours and
    // the reviewed hand agree with each other.
    const PokerHandReview& review = hands[MatchSummaryModel::selectedIndex(hands, selected)];
    const PokerHand& hand = review.hand();
    QVariantList streets;
    for (const auto& group : HandReviewModel::streetGroups(hand)) {
        streets.append(QVariantMap{{QStringLiteral("text"), group.text},
                                   {QStringLiteral("cards"), PokerDeck::cardValues(group.cards)}});
    }
    QVariantList pots;
    for (const auto& block : HandReviewModel::pots(hand)) {
        pots.append(
            QVariantMap{{QStringLiteral("title"), block.title}, {QStringLiteral("shares"), block.shares}});
    }
    QVariantList shown;
    // A shown seat may lack a best combination; it then keeps its name and hole cards, with an
    // empty rank and list.
    for (const auto& seat : HandReviewModel::showdown(hand)) {
        shown.append(QVariantMap{
            {QStringLiteral("name"), seat.name},
            {QStringLiteral("cards"), PokerDeck::cardValues(seat.holeCards)},
            {QStringLiteral("rank"), seat.best ? seat.best->text : QString()},
            {QStringLiteral("best"), seat.best ? PokerDeck::cardValues(seat.best->cards) : QVariantList()}});
    }
    const auto best = HandReviewModel::playerBest(hand);
    // Optional texts become empty strings and a missing neighbour becomes -1, so the types QML
    // sees stay fixed. QML must check for -1 before moving on: passed back to this method, it
    // means no choice rather than a neighbour.
    return {
        {QStringLiteral("won"), header->won},
        {QStringLiteral("title"), header->title},
        {QStringLiteral("icon"), header->icon},
        {QStringLiteral("winnerLine"), header->winnerLine.value_or(QString())},
        {QStringLiteral("placeLine"), header->placeLine.value_or(QString())},
        {QStringLiteral("stackLine"), header->stackLine},
        {QStringLiteral("resultLine"), header->resultLine},
        {QStringLiteral("handsLine"), header->handsLine},
        {QStringLiteral("handTitle"), browser.label},
        {QStringLiteral("number"), chips(review.number())},
        {QStringLiteral("previousHand"), chips(browser.previousHand.value_or(-1))},
        {QStringLiteral("nextHand"), chips(browser.nextHand.value_or(-1))},
        {QStringLiteral("entries"), entries},
        {QStringLiteral("outcome"), HandReviewModel::outcome(hand)},
        {QStringLiteral("reviewStack"), HandReviewModel::stackLine(review)},
        {QStringLiteral("holeCards"),
         hand.seats.empty() ? QVariantList() : PokerDeck::cardValues(hand.seats.front().holeCards)},
        {QStringLiteral("bestText"), best ? best->text : QString()},
        {QStringLiteral("bestCards"), best ? PokerDeck::cardValues(best->cards) : QVariantList()},
        {QStringLiteral("emptyBoard"), HandReviewModel::emptyBoardText(hand).value_or(QString())},
        {QStringLiteral("streets"), streets},
        {QStringLiteral("boardCombination"), HandReviewModel::boardCombination(hand).value_or(QString())},
        {QStringLiteral("pots"), pots},
        {QStringLiteral("potNote"), HandReviewModel::potNote(hand).value_or(QString())},
        {QStringLiteral("returned"), HandReviewModel::returnedBets(hand)},
        {QStringLiteral("showdown"), hand.showdown},
        {QStringLiteral("shown"), shown},
    };
}
