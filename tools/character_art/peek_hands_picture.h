#pragma once

#include <QImage>
#include <QRgb>

// The player's two hands holding the raised hole cards, seen from the player's eyes. The table lays the two
// cards over the back picture and the front picture over them; where the cards go is fixed by the
// artwork's aspect, the cards' spread and their baseline, all given with the table's sizes.
struct PeekHandsLook {
    const char* name;
    double aspect;   // height ÷ width
    double spread;   // each card's offset from the centre, a fraction of the width
    double baseline; // the cards' baseline, a fraction of the height
    QRgb skin;
    QRgb sleeve;
    QRgb cuff;
    QRgb nails; // 0 for plain nails
    bool paws;  // a mascot's furry paws
    bool slim;  // narrower hands and wrists
};

// The four looks in the table's order: after the female characters, "georgiy", the mascots, everyone else.
extern const PeekHandsLook peekHandsLooks[4];

struct PeekHandsPicture {
    QImage back;
    QImage front;
};

// Drawn at the given width in pixels; the height follows from the aspect.
PeekHandsPicture drawPeekHands(const PeekHandsLook& look, int width);
