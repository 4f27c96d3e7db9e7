/*
 * Pins the fixed tables behind the club's look: palette colours, the digit font, reaction texts,
 * card faces and card backs. Expected values are written out again here, and the card tables are
 * compared with the enumerations index by index, so reordering styles fails as well as changing
 * one. Raw texts must match exactly: fromRawValue answers an unknown text with nullopt, while the
 * stored-style readers turn it into a default.
 */
#include "club_fonts.h"
#include "club_palette.h"
#include "club_reaction.h"
#include "poker_card_back_style.h"
#include "poker_card_face_style.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QVariant>
#include <gtest/gtest.h>
#include <unordered_set>

TEST(ClubPalette, ColoursAreTheOpaqueClubComponents) {
    struct Case {
        const QColor& color;
        float red, green, blue;
    };
    for (const Case& entry :
         {Case{Color::clubGold(), 0.89f, 0.74f, 0.50f}, Case{Color::clubIvory(), 0.96f, 0.91f, 0.82f},
          Case{Color::clubInk(), 0.04f, 0.08f, 0.075f}}) {
        // The tolerance admits QColor's 16-bit channel storage but not rounding to 8 bits: 0.74
        // would become 189 / 255 = 0.7412, which is off by 0.0012.
        EXPECT_NEAR(entry.color.redF(), entry.red, 1e-4);
        EXPECT_NEAR(entry.color.greenF(), entry.green, 1e-4);
        EXPECT_NEAR(entry.color.blueF(), entry.blue, 1e-4);
        EXPECT_EQ(entry.color.alphaF(), 1.0f);
        EXPECT_EQ(entry.color.spec(), QColor::Rgb);
    }
    // The same address on two calls shows that one lasting object is handed out, so a caller may
    // keep a reference, as Case does above.
    EXPECT_EQ(&Color::clubGold(), &Color::clubGold());
}

// Stacks, positions and counters stand still while their digits change.
TEST(ClubFonts, EveryDigitOfTheMonospacedDigitsFamilyIsEquallyWide) {
    const ClubFonts fonts;
    for (const bool bold : {false, true}) {
        QFont font{fonts.property("monospacedDigits").toString(), 20,
                   bold ? int{QFont::DemiBold} : int{QFont::Normal}};
        // QFontInfo reports the font actually matched. Without this check a missing family would
        // be replaced by a fallback, and the widths below would describe that one.
        ASSERT_EQ(QFontInfo(font).family(), font.family());
        const QFontMetricsF metrics{font};
        for (char digit = '1'; digit <= '9'; ++digit) {
            EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QLatin1Char(digit)),
                             metrics.horizontalAdvance(QLatin1Char('0')))
                << digit;
        }
    }
}

TEST(ClubReaction, ReadsOnlyItsExactRussianTexts) {
    EXPECT_EQ(fromRawValue<ClubReaction>("Радость"), ClubReaction::joy);
    EXPECT_EQ(fromRawValue<ClubReaction>("Досада"), ClubReaction::irritation);
    // Covers an enumerator's name, a lower-case first letter, a trailing space, the empty text and
    // an English word: nothing is trimmed, folded or translated.
    for (const char* text : {"joy", "радость", "Радость ", "", "Calm"}) {
        EXPECT_EQ(fromRawValue<ClubReaction>(text), std::nullopt) << text;
    }
    for (ClubReaction reaction : allClubReactions) {
        EXPECT_EQ(fromRawValue<ClubReaction>(rawValue(reaction)), reaction);
    }
    EXPECT_EQ(rawValue(ClubReaction::calm), "Спокойствие");
}

TEST(ClubReaction, HashesLikeItsText) {
    // Hashing a reaction and hashing its UTF-8 text must agree, so the two give the same value as
    // keys.
    EXPECT_EQ(std::hash<ClubReaction>{}(ClubReaction::bluff), std::hash<std::string_view>{}("Блеф"));
    // A set drops duplicates, so six elements mean six distinct reactions in the list.
    std::unordered_set<ClubReaction> seen(allClubReactions.begin(), allClubReactions.end());
    EXPECT_EQ(seen.size(), 6u);
}

TEST(PokerCardFaceStyle, TableOfLooks) {
    struct Case {
        PokerCardFaceStyle style;
        const char* raw;
        const char* title;
        ClubFontDesign design;
        double cornerRatio;
        // Compared with ==, without a tolerance, so the expected value goes through clubColor to
        // be rounded into QColor's channels in the same way.
        QColor paper;
    };
    const Case cases[] = {
        {PokerCardFaceStyle::classic, "classic", "Классика", ClubFontDesign::serif, 0.12,
         clubColor(0.98, 0.95, 0.88)},
        {PokerCardFaceStyle::porcelain, "porcelain", "Фарфор", ClubFontDesign::monospaced, 0.065,
         clubColor(0.96, 0.97, 0.98)},
        {PokerCardFaceStyle::emerald, "emerald", "Изумруд", ClubFontDesign::rounded, 0.18,
         clubColor(0.86, 0.93, 0.87)},
        {PokerCardFaceStyle::midnight, "midnight", "Полночь", ClubFontDesign::serif, 0.12,
         clubColor(0.11, 0.14, 0.21)},
    };
    // Stops the test before the loop indexes the style list with positions taken from this table;
    // a new style needs a row here, at its own place in the order.
    ASSERT_EQ(std::size(cases), allPokerCardFaceStyles.size());
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& entry = cases[index];
        EXPECT_EQ(allPokerCardFaceStyles[index], entry.style);
        EXPECT_EQ(rawValue(entry.style), entry.raw);
        EXPECT_EQ(fromRawValue<PokerCardFaceStyle>(entry.raw), entry.style);
        EXPECT_EQ(title(entry.style), QString::fromUtf8(entry.title));
        EXPECT_EQ(fontDesign(entry.style), entry.design);
        EXPECT_DOUBLE_EQ(cornerRadiusRatio(entry.style), entry.cornerRatio);
        EXPECT_EQ(paperColor(entry.style), entry.paper);
    }
    // A card of width 40 in classic has corners of 4.8, in porcelain 2.6.
    EXPECT_NEAR(40 * cornerRadiusRatio(PokerCardFaceStyle::classic), 4.8, 1e-12);
    EXPECT_NEAR(40 * cornerRadiusRatio(PokerCardFaceStyle::porcelain), 2.6, 1e-12);
}

TEST(PokerCardFaceStyle, RedSuitsTakeTheRedColourAndMidnightInksLight) {
    EXPECT_EQ(suitColor(PokerCardFaceStyle::classic, PokerSuit::hearts),
              redSuitColor(PokerCardFaceStyle::classic));
    EXPECT_EQ(suitColor(PokerCardFaceStyle::classic, PokerSuit::diamonds),
              redSuitColor(PokerCardFaceStyle::classic));
    EXPECT_EQ(suitColor(PokerCardFaceStyle::classic, PokerSuit::spades),
              inkColor(PokerCardFaceStyle::classic));
    EXPECT_EQ(suitColor(PokerCardFaceStyle::midnight, PokerSuit::clubs), clubColor(0.97, 0.87, 0.65));
    // HSL lightness is the mean of the largest and smallest channel. Midnight's paper gives (0.21
    // + 0.11) / 2 = 0.16, while the light colour expected for its clubs gives (0.97 + 0.65) / 2 =
    // 0.81.
    EXPECT_LT(paperColor(PokerCardFaceStyle::midnight).lightnessF(),
              inkColor(PokerCardFaceStyle::midnight).lightnessF());
}

TEST(PokerCardBackStyle, TableOfTitlesAndEmblems) {
    struct Case {
        const char* raw;
        const char* title;
        // A whole code point rather than a UTF-16 unit, so it is compared with emblemGlyph
        // directly, without building a string.
        char32_t emblem;
    };
    const Case cases[] = {
        {"burgundy", "Бордовая гравюра", U'♠'},  {"evergreen", "Хвойная корона", U'♚'},
        {"sapphire", "Сапфировые звёзды", U'★'}, {"violet", "Аметистовый веер", U'✦'},
        {"ivory", "Слоновая кость", U'♦'},       {"copper", "Медная решётка", U'♣'},
        {"charcoal", "Чёрный оникс", U'✧'},      {"ocean", "Морские волны", U'✳'},
        {"rosewood", "Розовое дерево", U'♥'},    {"cobalt", "Синий компас", U'✵'},
    };
    // The rows carry no enumerator, so each is tied to its style by position alone; equal lengths
    // are needed before indexing.
    ASSERT_EQ(std::size(cases), allPokerCardBackStyles.size());
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const PokerCardBackStyle style = allPokerCardBackStyles[index];
        EXPECT_EQ(rawValue(style), cases[index].raw);
        EXPECT_EQ(fromRawValue<PokerCardBackStyle>(cases[index].raw), style);
        EXPECT_EQ(title(style), QString::fromUtf8(cases[index].title));
        EXPECT_EQ(emblemGlyph(style), cases[index].emblem);
    }
}

TEST(DeckStorage, MissingOrUnknownTextsReadAsTheDefaults) {
    EXPECT_EQ(storedPokerCardFaceStyle(QString()), PokerCardFaceStyle::classic);
    // The capital letter makes this an unknown text, so it falls back to classic. The exact
    // spelling on the next line shows that the reader does not simply return its default.
    EXPECT_EQ(storedPokerCardFaceStyle("Midnight"), PokerCardFaceStyle::classic);
    EXPECT_EQ(storedPokerCardFaceStyle("midnight"), PokerCardFaceStyle::midnight);
    EXPECT_EQ(storedPokerCardBackStyle(QString()), PokerCardBackStyle::burgundy);
    EXPECT_EQ(storedPokerCardBackStyle("teal"), PokerCardBackStyle::burgundy);
    EXPECT_EQ(storedPokerCardBackStyle("cobalt"), PokerCardBackStyle::cobalt);
}
