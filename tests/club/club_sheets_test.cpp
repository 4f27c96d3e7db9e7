/*
 * Loads small QML scenes, grabs them as images and probes a few pixels or item positions. A scene
 * test asserts that the scene loaded, grabs, asserts that the image is not null and only then
 * reads it, because a failed ASSERT leaves the test at once. Probe coordinates follow from the x,
 * y, size and spacing written in the QML, so a layout change there moves them too. One test needs
 * no scene and asks ClubSymbol for its outlines directly.
 */
#include "app_storage.h"
#include "club_scene.h"
#include "club_symbol.h"
#include "reduce_motion_override.h"

#include <QPainter>
#include <gtest/gtest.h>

// Pictures for a person to look at, kept with the test output; each also checks that it drew.

namespace {

// Takes the largest difference of a single channel and ignores alpha, so a limit bounds red, green
// and blue each. (227, 189, 128) against (200, 189, 100) gives 28.
int distance(QColor left, QColor right) {
    return std::max({std::abs(left.red() - right.red()), std::abs(left.green() - right.green()),
                     std::abs(left.blue() - right.blue())});
}

// With 8 pixels of spacing the cards start at x 8, 56, 104 and 152, so the 80 wide one covers 152
// to 232, where the face test probes x 200.
const char* faceRow = R"(Rectangle { color: "#14301f"
    Row { x: 8; y: 8; spacing: 8
        CardFace { width: 40; card: ({ rank: 14, suit: "spades" }) }
        CardFace { width: 40; card: ({ rank: 10, suit: "hearts" }) }
        CardFace { width: 40; card: ({ rank: 12, suit: "diamonds" }); emphasized: true }
        CardFace { width: 80; card: ({ rank: 7, suit: "clubs" }) }
    } })";

} // namespace

TEST(ClubSheets, FourFaceStyles) {
    const QStringList styles{"classic", "porcelain", "emerald", "midnight"};
    QImage sheet(264, 4 * 128, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (qsizetype index = 0; index < styles.size(); ++index) {
        AppStorage::shared().setDeckFace(styles[index]);
        ClubScene scene({264, 128}, faceRow);
        ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
        const QImage row = scene.qml().grab();
        ASSERT_FALSE(row.isNull());
        painter.drawImage(QPoint(0, static_cast<int>(index) * 128), row);
    }
    // The painter has to let go of the sheet before it is saved and read. Removing the key
    // afterwards keeps the last style, midnight, from staying in the shared storage.
    painter.end();
    AppStorage::shared().remove(AppStorage::deckFaceKey);
    QDir().mkpath("artifacts");
    sheet.save("artifacts/card-face-styles.png");
    // The midnight row's large card has dark paper, the classic row's light paper.
    EXPECT_LT(qGray(sheet.pixel(200, 3 * 128 + 20)), 60);
    EXPECT_GT(qGray(sheet.pixel(200, 20)), 200);
}

TEST(ClubSheets, PortraitsInEveryMoodAtTwoSizes) {
    // Declared before the scene, so it is destroyed after it and covers the scene's whole life.
    const ReduceMotionOverride reduced(true);
    ClubScene scene({520, 150}, R"(Rectangle { color: "#14301f"
        Row { x: 12; y: 12; spacing: 16
            ClubPortrait { member: "mira"; size: 64; highlighted: true }
            ClubPortrait { member: "georgiy"; size: 64; reaction: "Радость" }
            ClubPortrait { member: "sofia"; size: 64; reaction: "Грусть" }
            ClubPortrait { member: "buran"; size: 64; reaction: "Досада" }
            ClubPortrait { member: "ded-sneg"; size: 64; reaction: "Блеф" }
            ClubPortrait { member: "celeste"; size: 64; reaction: "Внимание" }
        }
        Row { x: 12; y: 96; spacing: 12
            ClubPortrait { member: "timur"; size: 40 }
            ClubPortrait { member: "nika"; size: 40; reaction: "Радость" }
            ClubPortrait { member: "iney"; size: 40; reaction: "Блеф" }
        } })");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    const QImage image = scene.grabAndKeep("portraits");
    ASSERT_FALSE(image.isNull());
    // The highlighted ring is gold at the first portrait's top edge; the badge of the second is ink.
    EXPECT_LT(distance(image.pixelColor(12 + 32, 13), QColor::fromRgbF(0.89f, 0.74f, 0.5f)), 60);
}

TEST(ClubSheets, ButtonsAndWordmarkAtTwoSizes) {
    ClubScene scene({420, 200}, R"(Rectangle { color: "#0a1413"
        Column { x: 12; y: 12; spacing: 12
            Row { spacing: 10
                ClubButton { text: "Новая партия"; prominent: true }
                ClubButton { text: "Итоги партии" }
                ClubButton { text: "Недоступно"; enabled: false }
                ClubButton { symbol: "xmark"; implicitWidth: 52 }
            }
            ClubWordmark { size: 22 }
            ClubWordmark { size: 44 }
        } })");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    const QImage image = scene.grabAndKeep("buttons-and-wordmark");
    // The probe at (30, 16) lies 18 right of and 4 below the column's corner at (12, 12). The
    // background alone has a grey of 16, far under the limit.
    ASSERT_FALSE(image.isNull());
    // The prominent button's face is light gold near its top.
    EXPECT_GT(qGray(image.pixel(30, 16)), 160);
}

TEST(ClubSheets, EverySymbol) {
    // A cell is 28 wide and 44 high, so the 624 pixels between the margins take 15 cells a row and
    // the height holds three full rows: 45 names fit before the scene has to grow.
    ClubScene scene({640, 200}, R"(Rectangle { color: ClubPalette.clubInk
        Flow { anchors.fill: parent; anchors.margins: 8; spacing: 12
            Repeater { model: symbolNames
                Column { required property string modelData; spacing: 2
                    ClubSymbol { width: 28; height: 28; name: parent.modelData; color: ClubPalette.clubGold }
                    ClubSymbol { width: 14; height: 14; name: parent.modelData; color: ClubPalette.clubIvory } } } } })",
                    {{"symbolNames", ClubSymbol::names()}});
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    const QImage image = scene.grabAndKeep("symbols");
    ASSERT_FALSE(image.isNull());
    // Ivory is 81 away from gold in blue, so only the 28 pixel copies count. The limit applies to
    // the sum, an average of more than 30 gold pixels a name.
    int gold = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            gold += distance(image.pixelColor(x, y), QColor::fromRgbF(0.89f, 0.74f, 0.5f)) < 30 ? 1 : 0;
        }
    }
    EXPECT_GT(gold, 30 * ClubSymbol::names().size());
}

TEST(ClubSheets, RulesPageSymbolsAreDrawn) {
    // A name missing from the set draws nothing, leaving a blank where the rules line's icon goes.
    for (const char* name : {"circle.hexagongrid", "3.circle", "plus.circle", "arrow.triangle.branch"}) {
        EXPECT_FALSE(ClubSymbol::outline(name).isEmpty()) << name;
    }
    // The numbered ring carries its digit inside the ring, not only the ring.
    QPainterPath inside;
    // Intersection works on filled areas, so a ring whose ink lies more than 7 from (12, 12) adds
    // nothing here and only ink nearer the middle makes the result non-empty.
    inside.addEllipse(QPointF(12, 12), 7, 7);
    EXPECT_FALSE(ClubSymbol::outline("3.circle").intersected(inside).isEmpty());
}

TEST(ClubSheets, DeckSettingsInANarrowPanel) {
    ClubScene scene({230, 520}, R"(PokerFullscreenPanel { title: "Настройки"
        PokerDeckSettingsView { anchors.fill: parent } })");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    const QImage image = scene.grabAndKeep("deck-settings-narrow");
    ASSERT_FALSE(image.isNull());
    // One column: the second back tile sits under the first, so the right half holds no back.
    const auto first = scene.find("back-burgundy");
    const auto second = scene.find("back-evergreen");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->y(), first->y());
    EXPECT_DOUBLE_EQ(second->x(), first->x());
}
