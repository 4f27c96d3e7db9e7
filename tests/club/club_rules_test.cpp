/*
 * Pins the small rules behind the club's views: layout thresholds, portrait effects and monograms,
 * symbol outlines and text formatting. Most checks call a free or static function with fixed input
 * and compare the exact result. The parts meet at the symbols, where a name chosen by a portrait
 * effect must have an outline in ClubSymbol. The text tests also touch shared state: one replaces
 * the default locale and puts it back, another installs the translations before reading any text.
 */
#include "club_layout.h"
#include "club_portrait_look.h"
#include "club_symbol.h"
#include "club_text.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(ClubLayoutRules, TileColumnsFitTheWidth) {
    struct Case {
        double width;
        int columns;
    };
    // The steps fit floor((width + 10) / 106): a 96 wide tile plus a gap of 10. So 201 gives 211 /
    // 106 = 1.99 and one column, while 202 gives exactly two. The result stays within 1 to 1000,
    // which covers zero, negative and huge widths.
    for (const Case& entry : {Case{0, 1}, Case{95, 1}, Case{96, 1}, Case{201, 1}, Case{202, 2}, Case{307, 2},
                              Case{308, 3}, Case{1000, 9}, Case{-50, 1}, Case{1e30, 1000}}) {
        EXPECT_EQ(ClubLayoutRules::tileColumns(entry.width), entry.columns) << entry.width;
    }
}

TEST(ClubLayoutRules, ButtonOpacityAndCompactThresholds) {
    // When the first argument is false the second makes no difference; it dims the button to 0.84
    // only when the first is true.
    EXPECT_DOUBLE_EQ(ClubLayoutRules::buttonOpacity(false, true), 0.48);
    EXPECT_DOUBLE_EQ(ClubLayoutRules::buttonOpacity(false, false), 0.48);
    EXPECT_DOUBLE_EQ(ClubLayoutRules::buttonOpacity(true, true), 0.84);
    EXPECT_DOUBLE_EQ(ClubLayoutRules::buttonOpacity(true, false), 1);
    EXPECT_TRUE(ClubLayoutRules::standingsAreCompact(379.9));
    // The limit is exclusive: 380 itself is already wide enough for the full standings.
    EXPECT_FALSE(ClubLayoutRules::standingsAreCompact(380));
}

TEST(ClubPortraitLook, ReactionEffects) {
    struct Case {
        ClubReaction reaction;
        double scale, rotation, opacity;
        const char* symbol;
    };
    for (const Case& entry :
         {Case{ClubReaction::calm, 1, 0, 1, ""}, Case{ClubReaction::joy, 1.1, 0, 1, "sparkle"},
          Case{ClubReaction::sadness, 1, 0, 0.75, "arrow.down"},
          Case{ClubReaction::irritation, 1, -4, 1, "waveform.path"},
          Case{ClubReaction::bluff, 1, 4, 1, "theatermasks"},
          Case{ClubReaction::attention, 1, 0, 1, "sparkles"}}) {
        const ClubPortraitEffect effect = portraitEffect(entry.reaction);
        EXPECT_DOUBLE_EQ(effect.scale, entry.scale);
        EXPECT_DOUBLE_EQ(effect.rotationDegrees, entry.rotation);
        EXPECT_DOUBLE_EQ(effect.opacity, entry.opacity);
        EXPECT_EQ(effect.symbol, entry.symbol);
        // An effect may go without a symbol, but one that it names must have an outline, or the
        // portrait would show nothing in its place.
        EXPECT_EQ(effect.symbol.isEmpty() || !ClubSymbol::outline(effect.symbol).isEmpty(), true);
    }
    const ClubPortraitLook look;
    EXPECT_EQ(look.symbol("joy"), QString()); // the case name is no reaction
    // The lookup goes by the Russian display text of a reaction, not by its enumerator.
    EXPECT_EQ(look.symbol(QString::fromUtf8("Блеф")), "theatermasks");
}

TEST(ClubPortraitLook, MonogramFromTheNameOrTheFallback) {
    // The second field is the name and the fourth the fallback letter. They differ here, Ё against
    // Е, so the result shows which one was used.
    ClubMember named{"someone", "Ёлка", "", "Е", false};
    EXPECT_EQ(portraitMonogram(named), QString::fromUtf8("Ё"));
    ClubMember unnamed{"someone", "", "", "Ж", false};
    EXPECT_EQ(portraitMonogram(unnamed), QString::fromUtf8("Ж"));
    // A first character built of two code points stays whole.
    ClubMember combined{"someone", "Е\u0308ва", "", "Е", false};
    // The comparison is by code units, so the pair must come back as it was, neither cut to a bare
    // Е nor composed into the single letter Ё.
    EXPECT_EQ(portraitMonogram(combined), QString::fromUtf8("Е\u0308"));
    const ClubPortraitLook look;
    // This overload takes a member's id and finds the member itself.
    EXPECT_EQ(look.monogram("sever"), QString::fromUtf8("С"));
    EXPECT_EQ(look.monogram("ded-sneg"), QString::fromUtf8("Д"));
}

TEST(ClubSymbol, EverySymbolTheViewsNameIsDrawnInsideItsGrid) {
    const QStringList named{"sparkle",      "sparkles",    "arrow.down",  "waveform.path",
                            "theatermasks", "xmark",       "trophy.fill", "suit.spade.fill",
                            "chevron.left", "person.fill", "pause.fill"};
    for (const QString& name : named) {
        EXPECT_TRUE(ClubSymbol::names().contains(name)) << name.toStdString();
    }
    for (const QString& name : ClubSymbol::names()) {
        const QPainterPath outline = ClubSymbol::outline(name);
        const QRectF bounds = outline.boundingRect();
        EXPECT_GT(bounds.width(), 8) << name.toStdString();
        EXPECT_GT(bounds.height(), 8) << name.toStdString();
        // The outline may pass the 24 by 24 grid by one unit on each side.
        EXPECT_TRUE(QRectF(0, 0, 24, 24).adjusted(-1, -1, 1, 1).contains(bounds)) << name.toStdString();
        // Ink covers a fair part of the grid, but never all of it.
        int inked = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                // Sampling the centre of each of the 576 cells estimates the filled area, which
                // the bounding box cannot tell: a thin diagonal line has large bounds but little
                // ink.
                inked += outline.contains(QPointF(x + 0.5, y + 0.5)) ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 20) << name.toStdString();
        EXPECT_LT(inked, 500) << name.toStdString();
    }
    EXPECT_TRUE(ClubSymbol::outline("heart.fill").isEmpty());
}

TEST(ClubText, InsertedValuesAndLocaleIntegers) {
    EXPECT_EQ(clubText("Олл-ин %1", {"1 500"}), QString::fromUtf8("Олл-ин 1 500"));
    // Values go in as plain text in a single pass. The inserted "%2" must survive; replacing the
    // markers one after another would turn it into 7.
    EXPECT_EQ(clubText("%1 фишек · Сыграно раздач %2", {"%2", "7"}),
              QString::fromUtf8("%2 фишек · Сыграно раздач 7"));
    EXPECT_EQ(clubText("Без вставок"), QString::fromUtf8("Без вставок"));
    // A default-constructed QLocale copies the current default. The checks below are EXPECT and do
    // not leave the test early, so a failed one still reaches the line that restores it.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(groupedInteger(1500), QString::fromUtf8("1\u00a0500"));
    EXPECT_EQ(signedInteger(1500), QString::fromUtf8("+1\u00a0500"));
    EXPECT_EQ(signedInteger(-25), QString::fromUtf8("-25"));
    // Zero takes no plus sign.
    EXPECT_EQ(signedInteger(0), "0");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(groupedInteger(1234567), "1,234,567");
    QLocale::setDefault(previous);
}

TEST(ClubText, EnglishRaiseKeysHaveRussianTexts) {
    installClubTranslations();
    EXPECT_EQ(clubText("Bet"), QString::fromUtf8("Бет"));
    EXPECT_EQ(clubText("Raise"), QString::fromUtf8("Рейз"));
    EXPECT_EQ(clubText("Re-raise"), QString::fromUtf8("Ререйз"));
    // A text that is no translated key comes back unchanged.
    EXPECT_EQ(clubText("Korvane Poker"), "Korvane Poker");
    EXPECT_EQ(clubText("Чек"), QString::fromUtf8("Чек"));
}
