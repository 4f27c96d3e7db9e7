#pragma once

#include "poker_club_motion_layout.h"
#include "poker_hand.h"

#include <QPointF>
#include <QRectF>

// The safe-area insets of the window, in points.
struct FeltInsets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;
};

// Where everything on the offline table's felt stands, from the felt's size alone: every value is in
// points measured from the felt's top left corner unless it says fraction.
struct FeltLayout {
    double width = 0;
    double height = 0;
    FeltInsets insets;

    bool compact = false;
    // Centre x fraction of the board and the bank.
    double centerX = 0.5;
    double boardCardWidth = 24;
    double panelWidth = 126;
    bool narrowPanel = false;
    double rightMargin = 8;

    static constexpr double boardRow = 0.69;
    // Plate and figure centres by seat index, as fractions of the width.
    static constexpr double seatFractions[5] = {0.5, 0.14, 0.36, 0.63, 0.86};

    static FeltLayout make(double width, double height, FeltInsets insets = {});

    double tableY(double fraction) const { return fraction * height; }

    // The anchors of chip and card flights, always five seats and five board slots.
    PokerClubMotionLayout motionLayout() const;

    // Centre x and width of the plate of opponent seat 1 to 4.
    struct SeatSlot {
        double x = 0;
        double width = 0;
    };
    SeatSlot seatSlot(int seat) const;
    double seatSlotY() const { return tableY(0.445); }
    double seatSlotHeight() const { return 0.155 * height; }
    // The figure of the seat ring (drawn only without the table picture).
    QPointF seatFigureCenter(int seat) const;
    double seatFigureHeight() const { return 0.28 * height; }
    double seatFigureWidth() const { return 0.22 * width; }

    QPointF potLineCenter() const { return {0.2 * width, tableY(0.56)}; }
    double potLineWidth() const { return 0.32 * width; }

    bool shortBottom() const { return height < 470; }
    double bottomAreaPadding() const { return narrowPanel ? 6 : 10; }
    QPointF bottomAreaCenter() const;
    // The bottom area of that height: at least as wide as its longest label needs (never reaching over
    // the board's row), and lifted clear of the player's header where they would meet.
    QRectF bottomAreaFrame(double neededWidth, double areaHeight, const QRectF& header) const;

    bool shortResult() const { return height < 530; }
    // The felt result's frame: above the community cards, its bottom edge just clear of them.
    QRectF resultFrame() const;

    // What the felt result must leave readable, measured on the drawn felt.
    struct ResultSurroundings {
        double cardHeight = 0; // the card's own height at the frame's width
        double platesTop = 0;  // the opponents' plates, from the pills' top to the lowest second row
        double platesBottom = 0;
        QRectF potLine;
        double topBarBottom = 0;
    };
    // The card, drawn at scale about its bottom centre, whose bottom edge stands at bottom.
    struct ResultPlace {
        QRectF frame;
        double scale = 1;
    };
    // Above the board as far as that leaves the plates and the pot line clear with the card shrunk to no
    // less than its text may shrink (coming down close to the board when it shrinks); otherwise in the
    // room above the plates, shrunk only to fit there.
    ResultPlace resultPlace(const ResultSurroundings& around) const;

    QPointF flatCardsCenter() const { return {0.145 * width, tableY(0.81)}; }
    double flatCardWidth() const;
    double raisedCardWidth() const;
    QPointF boardCenter() const { return {centerX * width, tableY(boardRow)}; }
    double boardTop() const { return tableY(boardRow) - 0.7 * boardCardWidth; }
    double boardBottom() const { return tableY(boardRow) + 0.7 * boardCardWidth; }
    // The raised cards drop 0.017 of the height, and further where their top would lie over the board:
    // the artwork of the given height holds the cards' top at cardsTop.
    double raisedCardsDrop(double artworkHeight, double cardsTop) const;
    double raisedCardsSlide() const { return 0.28 * height; }

    QPointF playerHeaderCenter() const;

    // The pause label stands over the title that the table picture carries at 0.515 of the height.
    QPointF pauseLabelCenter() const { return {width / 2, tableY(0.515)}; }

    double topBarSpacing() const { return compact ? 8 : 14; }
    double topBarLeadingPadding() const;
    double topBarTrailingPadding() const;
    double topBarTopPadding() const { return insets.top + (compact ? 5 : 10); }
};

// Which of the felt's layers are present for the table's state.
struct FeltLayers {
    static bool bottomArea(const PokerHand& hand, bool humanOutOfTournament);
    static bool feltResult(const PokerHand& hand, bool payingOut);
    static bool flatCards(const PokerHand& hand, bool flatCardsVisible);
    static bool raisedCards(const PokerHand& hand, bool peeking);
    // The seat ring's figures stand in for the guests only while the table picture is missing.
    static bool seatRing(bool tablePicturePresent) { return !tablePicturePresent; }
    static bool guests(bool tablePicturePresent) { return tablePicturePresent; }
    // Idle guests make their calm gestures only while a hand is being played.
    static bool idleGuests(const PokerHand& hand);
};
