/*
 * Gives each card face style its stored text, title, font, colours and corner ratio through one
 * switch per property. Reading a saved style runs rawValue over the list of styles until one
 * matches and otherwise yields the default. A new style therefore needs a place in that list as
 * well as a case in the switches.
 */
#include "poker_card_face_style.h"

#include "club_palette.h"
#include "club_text.h"

std::string_view rawValue(PokerCardFaceStyle style) {
    switch (style) {
    case PokerCardFaceStyle::classic:
        return "classic";
    case PokerCardFaceStyle::porcelain:
        return "porcelain";
    case PokerCardFaceStyle::emerald:
        return "emerald";
    case PokerCardFaceStyle::midnight:
        return "midnight";
    }
    // Reached only by a value that is no enumerator. Leaving out a default label lets compilers
    // warn when a new style has no case.
    return {};
}

template <>
std::optional<PokerCardFaceStyle> fromRawValue<PokerCardFaceStyle>(std::string_view text) {
    // Comparing with rawValue keeps the texts in one place, so reading and writing can't drift
    // apart. A style absent from allPokerCardFaceStyles would never be found here.
    for (PokerCardFaceStyle style : allPokerCardFaceStyles) {
        if (rawValue(style) == text) {
            return style;
        }
    }
    return std::nullopt;
}

QString title(PokerCardFaceStyle style) {
    switch (style) {
    case PokerCardFaceStyle::classic:
        return clubText(QStringLiteral("Классика"));
    case PokerCardFaceStyle::porcelain:
        return clubText(QStringLiteral("Фарфор"));
    case PokerCardFaceStyle::emerald:
        return clubText(QStringLiteral("Изумруд"));
    case PokerCardFaceStyle::midnight:
        return clubText(QStringLiteral("Полночь"));
    }
    return {};
}

ClubFontDesign fontDesign(PokerCardFaceStyle style) {
    switch (style) {
    case PokerCardFaceStyle::porcelain:
        return ClubFontDesign::monospaced;
    case PokerCardFaceStyle::emerald:
        return ClubFontDesign::rounded;
    case PokerCardFaceStyle::classic:
    case PokerCardFaceStyle::midnight:
        return ClubFontDesign::serif;
    }
    return ClubFontDesign::serif;
}

// Paper, ink and red have to be changed together to stay readable: midnight has dark paper, so its
// ink and its red are light, while the other three styles put dark colours on light paper.
QColor paperColor(PokerCardFaceStyle style) {
    switch (style) {
    case PokerCardFaceStyle::classic:
        return clubColor(0.98, 0.95, 0.88);
    case PokerCardFaceStyle::porcelain:
        return clubColor(0.96, 0.97, 0.98);
    case PokerCardFaceStyle::emerald:
        return clubColor(0.86, 0.93, 0.87);
    case PokerCardFaceStyle::midnight:
        return clubColor(0.11, 0.14, 0.21);
    }
    // A default-made QColor is invalid, which callers can tell apart by isValid().
    return {};
}

QColor inkColor(PokerCardFaceStyle style) {
    switch (style) {
    case PokerCardFaceStyle::classic:
        return clubColor(0.075, 0.09, 0.09);
    case PokerCardFaceStyle::porcelain:
        return clubColor(0.14, 0.22, 0.33);
    case PokerCardFaceStyle::emerald:
        return clubColor(0.035, 0.22, 0.14);
    case PokerCardFaceStyle::midnight:
        return clubColor(0.97, 0.87, 0.65);
    }
    return {};
}

QColor redSuitColor(PokerCardFaceStyle style) {
    switch (style) {
    case PokerCardFaceStyle::classic:
        return clubColor(0.61, 0.075, 0.135);
    case PokerCardFaceStyle::porcelain:
        return clubColor(0.68, 0.085, 0.14);
    case PokerCardFaceStyle::emerald:
        return clubColor(0.53, 0.1, 0.17);
    case PokerCardFaceStyle::midnight:
        return clubColor(0.99, 0.5, 0.55);
    }
    return {};
}

// The result is a proportion and not a length in pixels, from 0.065 for porcelain to 0.18 for
// emerald.
double cornerRadiusRatio(PokerCardFaceStyle style) {
    switch (style) {
    case PokerCardFaceStyle::porcelain:
        return 0.065;
    case PokerCardFaceStyle::emerald:
        return 0.18;
    case PokerCardFaceStyle::classic:
    case PokerCardFaceStyle::midnight:
        return 0.12;
    }
    return 0.12;
}

QColor suitColor(PokerCardFaceStyle style, PokerSuit suit) {
    // A red suit on midnight gets 0.99, 0.5, 0.55, while a black suit there gets the pale ink and
    // not a black.
    return isRed(suit) ? redSuitColor(style) : inkColor(style);
}

PokerCardFaceStyle storedPokerCardFaceStyle(const QString& stored) {
    return fromRawValue<PokerCardFaceStyle>(stored.toStdString()).value_or(defaultPokerCardFaceStyle);
}
