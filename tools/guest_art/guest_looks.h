#pragma once

#include <QColor>
#include <array>
#include <cstdint>

// How one character of the cast is drawn at the table: plain colours and a few shapes, enough to tell
// the 28 apart at a glance.
enum class Hair {
    crop,
    sidePart,
    slicked,
    wavy,
    balding,
    bob,
    long_,
    curls,
    bun,
    braid,
    pixie,
    fringe,
    temples
};
enum class Outfit {
    suit,
    doubleBreasted,
    tuxedo,
    sweater,
    turtleneck,
    hoodie,
    openJacket,
    blouse,
    vest,
    cardigan,
    velvet
};

enum Extra : std::uint32_t {
    glasses = 1U << 0,
    roundGlasses = 1U << 1,
    beard = 1U << 2,
    moustache = 1U << 3,
    stubble = 1U << 4,
    cap = 1U << 5,
    scarf = 1U << 6,
    tie = 1U << 7,
    bowTie = 1U << 8,
    brooch = 1U << 9,
    earrings = 1U << 10,
    pearls = 1U << 11,
    necklace = 1U << 12,
    bushyBrows = 1U << 13,
};

// Where each face's features sit, so that no two mouths share a place: the mouth's drop below the head's
// middle, its half width and half height, and how much the head is enlarged and lifted onto the shoulders.
struct GuestFace {
    double mouthDrop;
    double mouthHalfWidth;
    double mouthHalfHeight;
    double headScale;
    double headLift;
};

struct GuestLook {
    const char* id;
    bool mascot;
    QRgb skin; // a mascot's fur
    QRgb hair; // a mascot's darker fur (ears, tufts)
    Hair hairStyle;
    QRgb outfit;
    QRgb inner; // shirt, lapels or lining
    Outfit outfitStyle;
    QRgb accent; // tie, scarf, cap, frames
    std::uint32_t extras;
    GuestFace face;
};

// The 28 characters in the cast's order.
extern const std::array<GuestLook, 28> guestLooks;
