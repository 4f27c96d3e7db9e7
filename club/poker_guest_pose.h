#pragma once

// A point of a seated guest's head motion, in fractions of the figure's width and height.
struct PokerGuestPoint {
    float x = 0;
    float y = 0;

    friend bool operator==(const PokerGuestPoint&, const PokerGuestPoint&) = default;
};

// How a seated guest's figure is bent at one instant; every field 0 is the figure at rest.
struct PokerGuestPose {
    float sway = 0;
    float lift = 0;
    float tilt = 0;
    float lean = 0;
    PokerGuestPoint head;
    float expression = 0;

    static constexpr PokerGuestPose zero() { return {}; }

    // From a toward b by the quintic smoother step of t, which is clamped to 0...1 (not a number
    // counts as 0), so motion starts and stops without a jolt.
    static PokerGuestPose blend(const PokerGuestPose& from, const PokerGuestPose& to, float amount);

    friend bool operator==(const PokerGuestPose&, const PokerGuestPose&) = default;
};
