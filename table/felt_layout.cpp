/*
 * Computes positions and sizes on the felt from its width, height and insets, and tells which
 * layers a hand's state calls for. FeltLayout::make has to run first, as it fixes the compact
 * mode, card width, panel width and right margin that the other measurements read. Vertical places
 * are shares of the height, so the board, the result above it and the bottom area move together.
 * The layer tests read only the hand and the flags given to them.
 */
#include "felt_layout.h"

#include <algorithm>
#include <cstddef>

namespace {

const PokerSeat* playerSeat(const PokerHand& hand) {
    return hand.seats.empty() ? nullptr : &hand.seats.front();
}

bool isComplete(const PokerHand& hand) {
    return hand.street == PokerStreet::complete;
}

} // namespace

FeltLayout FeltLayout::make(double width, double height, FeltInsets insets) {
    FeltLayout layout;
    layout.width = width;
    layout.height = height;
    layout.insets = insets;
    // Either short side is enough: 1000 by 500 is compact, which moves the board left to 0.45 and
    // gives the panel 0.29 of the width, 290.
    layout.compact = height < 505 || width < 620;
    layout.centerX = layout.compact ? 0.45 : 0.5;
    layout.boardCardWidth = std::clamp(std::min(0.1 * height, 0.075 * width), 24.0, 93.0);
    layout.panelWidth = std::clamp((layout.compact ? 0.29 : 0.24) * width, 126.0, 320.0);
    layout.narrowPanel = layout.panelWidth < 184;
    layout.rightMargin = std::max(8 + insets.trailing, layout.compact ? 8.0 : 18.0);
    return layout;
}

PokerClubMotionLayout FeltLayout::motionLayout() const {
    const double heightUnit = std::max(1.0, height);
    // From a height of 1 upwards this returns f itself; the lower bound only avoids dividing by
    // zero on a felt without height.
    const auto fraction = [&](double f) { return tableY(f) / heightUnit; };
    PokerClubMotionLayout layout;
    layout.bank = {centerX, fraction(0.565 + 0.046)};
    layout.seats = {{0.5, fraction(0.855)},
                    {0.16, fraction(0.5)},
                    {0.36, fraction(0.49)},
                    {0.63, fraction(0.49)},
                    {0.85, fraction(0.5)}};
    layout.dealer = {0.51, fraction(0.42)};
    // Slots lie one card plus a gap of 4 apart, as a fraction of the width: cards of 60 on a width
    // of 800 give 64 / 800 = 0.08. Without a width, all five share the centre.
    const double pitch = width > 0 ? (boardCardWidth + 4) / width : 0;
    for (int k = -2; k <= 2; ++k) {
        layout.board.append({centerX + k * pitch, fraction(boardRow)});
    }
    return layout;
}

FeltLayout::SeatSlot FeltLayout::seatSlot(int seat) const {
    const int index = std::clamp(seat, 1, 4);
    const auto fractionAt = [](int i) { return seatFractions[static_cast<std::size_t>(i)]; };
    const double center = fractionAt(index) * width;
    const double maximumWidth = 0.225 * width;
    if (insets.leading <= 0 && insets.trailing <= 0) {
        return {center, maximumWidth};
    }
    // Neighbouring plates meet halfway between their centres. Seats 1 and 4 use the felt's edge
    // instead, because index 0 is the player in the middle and there is no index 5.
    const double leftLimit = index == 1 ? 0 : (fractionAt(index - 1) + fractionAt(index)) * width / 2;
    const double rightLimit = index == 4 ? width : (fractionAt(index) + fractionAt(index + 1)) * width / 2;
    const double left = std::max(leftLimit, insets.leading + 8);
    const double right = std::min(width - insets.trailing - 8, rightLimit);
    const double slotWidth = std::min(std::max(right - left, 1.0), maximumWidth);
    // Shifts the plate inwards just enough to fit. On a width of 1000 with a leading inset of 50
    // and no trailing one, seat 1 has room from 58 to 250, so its centre moves from 140 to 154. If
    // the room is too small, the left limit wins.
    const double x = std::max(std::min(center, right - slotWidth / 2), left + slotWidth / 2);
    return {x, slotWidth};
}

QPointF FeltLayout::seatFigureCenter(int seat) const {
    return {seatFractions[static_cast<std::size_t>(std::clamp(seat, 0, 4))] * width, tableY(0.22)};
}

QPointF FeltLayout::bottomAreaCenter() const {
    return {width - panelWidth / 2 - rightMargin, tableY(compact ? 0.81 : 0.76)};
}

QRectF FeltLayout::bottomAreaFrame(double neededWidth, double areaHeight, const QRectF& header) const {
    constexpr double gap = 6;
    // Half the board is two and a half cards and two gaps of 4. For 800 by 600 without insets it
    // ends at 558, leaving 218 for the panel, so a needed width of 210 is granted and 300 is cut
    // to 218.
    const double boardRight = centerX * width + 2.5 * boardCardWidth + 2 * 4;
    const double besideBoard = std::max(panelWidth, width - rightMargin - boardRight - gap);
    const double frameWidth = std::clamp(neededWidth, panelWidth, besideBoard);
    const double left = width - rightMargin - frameWidth;
    double lowest = height - 4;
    // Only a header reaching into the panel's columns lifts it; otherwise the panel may go down to
    // 4 above the felt's bottom.
    if (header.right() > left && !header.isEmpty()) {
        lowest = std::min(lowest, header.top() - gap);
    }
    const double top = std::min(bottomAreaCenter().y() - areaHeight / 2, lowest - areaHeight);
    return {left, top, frameWidth, areaHeight};
}

QRectF FeltLayout::resultFrame() const {
    const double bottom = std::max(1.0, tableY(boardRow) - 0.7 * boardCardWidth - 14);
    const double frameWidth = std::min((compact ? 0.65 : 0.64) * width, 870.0);
    return {(width - frameWidth) / 2, 0, frameWidth, bottom};
}

FeltLayout::ResultPlace FeltLayout::resultPlace(const ResultSurroundings& around) const {
    constexpr double smallestBelow = 0.65;
    const QRectF frame = resultFrame();
    const double gap = compact ? 4 : 8;
    const double cardHeight = std::max(1.0, around.cardHeight);
    const bool plates = around.platesBottom > around.platesTop;
    const auto unit = [](double value) { return std::clamp(value, 0.0, 1.0); };
    const auto fit = [&](double room) { return unit(room / cardHeight); };

    // A card that must shrink above the board may come down to the gap above the board's cards.
    const double roomTop = (plates ? around.platesBottom : around.topBarBottom) + gap;
    // Without this full fit the bottom edge drops nearer the board. On 800 by 600, a card of 200
    // below plates ending at 180 has only 170, so the edge moves from 358 to 364 and the scale
    // becomes 176 / 200 = 0.88.
    const bool whole = frame.bottom() - roomTop >= cardHeight;
    const double below = whole ? frame.bottom() : std::max(frame.bottom(), boardTop() - gap);
    double belowScale = fit(below - roomTop);
    // The shrunken card's vertical span decides whether it meets the pot line. If so, its width
    // must fit between that line's right edge and the mirrored position, because the card stays
    // centred.
    const bool besidePotLine = !around.potLine.isEmpty() && around.potLine.top() < below &&
                               around.potLine.bottom() > below - belowScale * cardHeight;
    if (besidePotLine) {
        belowScale = std::min(belowScale, unit((width - 2 * (around.potLine.right() + gap)) / frame.width()));
    }
    const double above = around.platesTop - gap;
    const double aboveScale = plates ? fit(above - gap - around.topBarBottom) : 0;
    // Below the plates is preferred from 0.65 up, and under that whenever it is no smaller than
    // above: 0.48 against 0.57 moves the card above the plates. Without plates the other scale is
    // 0, so it stays.
    const bool stayBelow = belowScale >= smallestBelow || belowScale >= aboveScale;
    const double bottom = stayBelow ? below : above;
    return {{frame.x(), bottom - cardHeight, frame.width(), cardHeight}, stayBelow ? belowScale : aboveScale};
}

double FeltLayout::flatCardWidth() const {
    return std::clamp(0.068 * width, 30.0, 71.0);
}

double FeltLayout::raisedCardWidth() const {
    return std::clamp(std::min(0.099 * height, 0.088 * width), 23.0, 91.0);
}

double FeltLayout::raisedCardsDrop(double artworkHeight, double cardsTop) const {
    // The artwork stands on the felt's bottom edge. With the board ending at 456 on a height of
    // 600, artwork of 300 and cards starting at 120 put their top at 420, so they drop 40 to clear
    // the board by 4.
    const double clearOfBoard = boardBottom() + 4 - (height - artworkHeight + cardsTop);
    return std::max(0.017 * height, clearOfBoard);
}

QPointF FeltLayout::playerHeaderCenter() const {
    const double lift = std::max(compact ? 19.0 : 35.0, insets.bottom + (compact ? 12 : 20));
    return {width / 2, height - lift};
}

double FeltLayout::topBarLeadingPadding() const {
    return std::max(compact ? 8.0 : 14.0, insets.leading + 5);
}

double FeltLayout::topBarTrailingPadding() const {
    return std::max(compact ? 8.0 : 14.0, insets.trailing + 5);
}

bool FeltLayers::bottomArea(const PokerHand& hand, bool humanOutOfTournament) {
    return isComplete(hand) || hand.actor == 0 || humanOutOfTournament;
}

bool FeltLayers::feltResult(const PokerHand& hand, bool payingOut) {
    return isComplete(hand) && !payingOut;
}

bool FeltLayers::idleGuests(const PokerHand& hand) {
    return !isComplete(hand);
}

bool FeltLayers::flatCards(const PokerHand& hand, bool flatCardsVisible) {
    const PokerSeat* player = playerSeat(hand);
    if (player == nullptr || player->holeCards.empty()) {
        return false;
    }
    // Once the hand is complete, the player's cards lie flat even after a fold or while hidden
    // before; raisedCards gives way at the same moment.
    return isComplete(hand) || (flatCardsVisible && !player->folded);
}

bool FeltLayers::raisedCards(const PokerHand& hand, bool peeking) {
    const PokerSeat* player = playerSeat(hand);
    return !isComplete(hand) && player != nullptr && !player->folded && peeking;
}
