/*
 * Checks the Russian labels, icon names and card geometry that the table's presentation helpers
 * derive from a hand, a play mode or an avatar. The helpers are called as static functions on
 * plain values, so no widget, scheduler or stored state takes part. Hands come either from a real
 * deal or from a ready-made completed hand whose fields are then changed one at a time, which ties
 * a changed label to the field behind it.
 */
#include "board_pot_model.h"
#include "club_text.h"
#include "peek_hands_model.h"
#include "table_title_line.h"
#include "table_view_model_fixtures.h"

#include <gtest/gtest.h>

TEST(BoardPotModelTest, StreetTitlesAndPotLine) {
    PokerHand hand = PokerHand::init({"Вы", "Мира", "Вера"}, {5000, 5000, 5000}, 0, 10, 20);
    EXPECT_EQ(BoardPotModel::streetTitle(hand), "Префлоп");
    // Right after the deal the pot holds just the blinds: 10 + 20 = 30.
    EXPECT_EQ(BoardPotModel::potLine(hand, false), "Префлоп · Банк 30");
    EXPECT_FALSE(BoardPotModel::potLineGold(hand));
    EXPECT_EQ(BoardPotModel::clubPot(hand), 30);
    // The street is set directly, without betting or board cards, so the title has to come from
    // this field alone.
    hand.street = PokerStreet::flop;
    EXPECT_EQ(BoardPotModel::streetTitle(hand), "Флоп");
    hand.street = PokerStreet::turn;
    EXPECT_EQ(BoardPotModel::streetTitle(hand), "Тёрн");
    hand.street = PokerStreet::river;
    EXPECT_EQ(BoardPotModel::streetTitle(hand), "Ривер");

    PokerHand done = completedHand({viewSeat(0, "Вы", 0)}, {}, true);
    done.settledPots = {PokerPot{1200, {0}, {0}}};
    // A running payout takes precedence over the showdown title: the same hand reads differently
    // once the flag is false.
    EXPECT_EQ(BoardPotModel::potLine(done, true), "Выплата");
    EXPECT_EQ(BoardPotModel::potLine(done, false), "Вскрытие");
    EXPECT_TRUE(BoardPotModel::potLineGold(done));
    // The settled pot of 1200 no longer counts as a pot in the middle, so a finished hand reports
    // zero.
    EXPECT_EQ(BoardPotModel::clubPot(done), 0);
    done.showdown = false;
    EXPECT_EQ(BoardPotModel::potLine(done, false), "Раздача окончена");
}

TEST(BoardPotModelTest, PotIsGroupedByTheLocale) {
    PokerHand hand = PokerHand::init({"Вы", "Мира"}, {50000, 50000}, 0, 1000, 2000);
    // The blinds add up to 1000 + 2000 = 3000. The expected text goes through groupedInteger, so
    // the test holds whatever separator the locale uses.
    EXPECT_EQ(BoardPotModel::potLine(hand, false), "Префлоп · Банк " + groupedInteger(3000));
}

TEST(TableTitleLineTest, ModeTitleHandLineAndButtons) {
    EXPECT_EQ(TableTitleLine::modeTitle(PlayMode::beginner), "Новичок");
    EXPECT_EQ(TableTitleLine::modeTitle(PlayMode::practice), "Игра с компьютером");
    EXPECT_EQ(TableTitleLine::modeTitle(PlayMode::tournament), "Турнир с компьютером");
    PokerHand hand;
    hand.smallBlind = 1280;
    hand.bigBlind = 2560;
    // Blinds are printed without digit grouping, unlike the pot line.
    EXPECT_EQ(TableTitleLine::handLine(29, hand), "Раздача 29 · 1280/2560");
    EXPECT_EQ(TableTitleLine::lobbyLabel(false), "Лобби");
    EXPECT_TRUE(TableTitleLine::lobbyLabel(true).isEmpty());
    EXPECT_EQ(TableTitleLine::pauseIcon(false), "pause.fill");
    // The icon shows what a press will do, so a paused table offers play.
    EXPECT_EQ(TableTitleLine::pauseIcon(true), "play.fill");
    EXPECT_EQ(TableTitleLine::pauseAccessibleName(true), "Продолжить");
    EXPECT_TRUE(TableTitleLine::hasBeginnerButtons(PlayMode::beginner));
    EXPECT_FALSE(TableTitleLine::hasBeginnerButtons(PlayMode::tournament));
}

TEST(PeekHandsModelTest, ArtworkByCharacter) {
    const auto member = [](std::string id, bool mascot) {
        ClubMember result;
        result.id = std::move(id);
        result.korvane = mascot;
        return std::optional<ClubMember>(result);
    };
    struct Case {
        std::optional<ClubMember> avatar;
        const char* image;
    };
    // Two ids share one picture, and an id without its own picture falls back to the same image as
    // having no avatar.
    for (const Case& c :
         {Case{member("celeste", false), "peek-hands-mira"}, Case{member("sofia", false), "peek-hands-mira"},
          Case{member("georgiy", false), "peek-hands-georgiy"},
          Case{member("taya", true), "peek-hands-buran"}, Case{member("ivan", false), "peek-hands"},
          Case{std::nullopt, "peek-hands"}}) {
        EXPECT_EQ(PeekHandsModel::artwork(c.avatar).imageName, QString::fromUtf8(c.image));
    }
    const auto buran = PeekHandsModel::artwork(member("taya", true));
    EXPECT_DOUBLE_EQ(buran.aspect, 57.0 / 170.0);
    EXPECT_EQ(PeekHandsModel::frontImageName(buran), "peek-hands-buran-front");
}

TEST(PeekHandsModelTest, CardsFanOutFromTheArtworkCentre) {
    const auto artwork = PeekHandsModel::artwork(std::nullopt);
    const double width = 50;
    const double frameWidth = 370;
    // A card width of 50 goes with a frame 370 wide, and the artwork's ratio makes it 370 * 319 /
    // 680, about 173.57 high.
    const double frameHeight = 319.0 / 680.0 * frameWidth;
    const QPointF first = PeekHandsModel::cardCenter(artwork, 0, width);
    const QPointF second = PeekHandsModel::cardCenter(artwork, 1, width);
    // The two centres lie 0.049 of the frame width either side of the middle: 166.87 and 203.13.
    EXPECT_NEAR(first.x(), (0.5 - 0.049) * frameWidth, 1e-9);
    EXPECT_NEAR(second.x(), (0.5 + 0.049) * frameWidth, 1e-9);
    // With these numbers the centre is 0.288 * 173.57 - 35, about 14.99 from the top.
    EXPECT_NEAR(first.y(), (0.218 + 0.07) * frameHeight - 35, 1e-9);
    EXPECT_DOUBLE_EQ(PeekHandsModel::cardRotation(0), -10);
    EXPECT_DOUBLE_EQ(PeekHandsModel::cardRotation(1), 10);
}

TEST(PeekHandsModelTest, CardTextsForAccessibility) {
    const std::vector<PokerCard> cards{viewCard(11, PokerSuit::spades), viewCard(10, PokerSuit::hearts)};
    EXPECT_EQ(PeekHandsModel::cardText(cards), "J♠, 10♥");
    EXPECT_EQ(PeekHandsModel::raiseLabel(cards), "Поднять карты. J♠, 10♥");
    // Ranks run up to 14 for the ace, while 2 to 10 are printed as digits.
    EXPECT_EQ(PeekHandsModel::heldLabel({viewCard(14, PokerSuit::diamonds), viewCard(2, PokerSuit::clubs)}),
              "Ваши карты. A♦, 2♣");
    EXPECT_EQ(PeekHandsModel::lowerLabel(cards), "Опустить карты: J♠, 10♥");
}
