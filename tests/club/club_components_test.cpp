/*
 * Loads small QML snippets into a ClubScene and checks cards, portraits, shadows and pictures in
 * two ways: by reading the properties of named items and by sampling pixels of a grabbed image.
 * Each test first asserts that its snippet loaded, because the lookups that follow need real
 * objects. Cards follow the deck style in the shared AppStorage, which one test changes, so the
 * fixture clears it before each test. Animated values are read after the stepped driver has run to
 * its end, or under reduced motion.
 */
#include "app_storage.h"
#include "club_image_cache.h"
#include "club_image_item.h"
#include "club_scene.h"
#include "reduce_motion_override.h"
#include "stepped_animation_driver.h"

#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// A statically linked QML plugin has to be named in code like this, or the linker may drop it and
// the snippets would not find its types.
Q_IMPORT_QML_PLUGIN(Korvane_ClubPlugin)

namespace {

// A property that does not exist reads as 0 here, so a misspelt name shows up as a wrong number
// and not as an error.
double real(QObject* object, const char* name) {
    return object->property(name).toDouble();
}

QColor colour(QObject* object, const char* name) {
    return object->property(name).value<QColor>();
}

// The largest difference in a single channel: (128, 128, 128) against (130, 127, 128) gives 2.
// Alpha is left out, so a test that cares about transparency checks it separately.
int distance(QColor left, QColor right) {
    return std::max({std::abs(left.red() - right.red()), std::abs(left.green() - right.green()),
                     std::abs(left.blue() - right.blue())});
}

class ClubComponents : public testing::Test {
protected:
    // With both keys gone, cards start from the default look, which the tests below expect to be
    // the classic one.
    void SetUp() override {
        AppStorage::shared().remove(AppStorage::deckFaceKey);
        AppStorage::shared().remove(AppStorage::deckBackKey);
    }
};

} // namespace

TEST_F(ClubComponents, CardFaceMeasuresFollowItsWidth) {
    ClubScene scene({40, 56}, "CardFace { width: 40; card: ({ rank: 10, suit: \"hearts\" }) }");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    QQuickItem* face = scene.root();
    // As shares of the width of 40, the expected numbers are 1.4 for the height, 0.12 for the
    // corner, 0.38 for the rank, 0.55 for the glyph, 0.16 for its drop and 0.1 for the inset.
    EXPECT_DOUBLE_EQ(face->height(), 56);
    EXPECT_NEAR(real(face, "cornerRadius"), 4.8, 1e-9);
    EXPECT_NEAR(real(face, "rankSize"), 15.2, 1e-9);
    EXPECT_NEAR(real(face, "glyphSize"), 22, 1e-9);
    EXPECT_NEAR(real(face, "glyphDrop"), 6.4, 1e-9);
    EXPECT_NEAR(real(face, "inset"), 4, 1e-9);
    EXPECT_EQ(scene.find("suitGlyph")->property("text").toString(), QString::fromUtf8("♥"));
    EXPECT_EQ(scene.find("rank")->property("text").toString(), "10");
    EXPECT_EQ(scene.find("rank")->property("font").value<QFont>().family(), "DejaVu Serif");
}

TEST_F(ClubComponents, CardFaceColoursBySuitStyleAndEmphasis) {
    ClubScene scene({80, 80}, "Item { property alias red: red; property alias black: black\n"
                              "CardFace { id: red; width: 40; card: ({ rank: 12, suit: \"diamonds\" }) }\n"
                              "CardFace { id: black; x: 40; width: 40; emphasized: true;"
                              " card: ({ rank: 14, suit: \"spades\" }) } }");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    QObject* red = scene.root()->property("red").value<QObject*>();
    QObject* black = scene.root()->property("black").value<QObject*>();
    const QColor classicRed = QColor::fromRgbF(0.61f, 0.075f, 0.135f);
    // The distance of 1 allows for rounding to 8 bits: 0.61 of 255 is 155.55, which may land on
    // 155 or 156.
    EXPECT_LE(distance(colour(red, "suitColor"), classicRed), 1);
    QObject* redPaper = red->findChild<QObject*>("paper");
    // The border is a grouped property, so reading it yields an object whose colour and width are
    // then read in turn.
    const QColor redBorder =
        redPaper->property("border").value<QObject*>()->property("color").value<QColor>();
    EXPECT_LE(distance(redBorder, classicRed), 1);
    EXPECT_NEAR(redBorder.alphaF(), 0.2, 0.01);
    QObject* blackBorder = black->findChild<QObject*>("paper")->property("border").value<QObject*>();
    EXPECT_DOUBLE_EQ(blackBorder->property("width").toDouble(), 2.5);
    EXPECT_LE(distance(blackBorder->property("color").value<QColor>(), QColor::fromRgbF(0.89f, 0.74f, 0.5f)),
              1);
    EXPECT_LE(distance(colour(black, "suitColor"), QColor::fromRgbF(0.075f, 0.09f, 0.09f)), 1);

    // Every face follows the stored style at once; midnight draws black suits in its light ink.
    AppStorage::shared().setDeckFace("midnight");
    EXPECT_LE(distance(colour(black, "suitColor"), QColor::fromRgbF(0.97f, 0.87f, 0.65f)), 1);
    AppStorage::shared().setDeckFace("porcelain");
    EXPECT_NEAR(real(red, "cornerRadius"), 2.6, 1e-9);
    EXPECT_EQ(red->findChild<QObject*>("rank")->property("font").value<QFont>().family(), "DejaVu Sans Mono");
    // An unknown stored name falls back to the classic face, seen in the corner radius returning
    // from 2.6 to 4.8.
    AppStorage::shared().setDeckFace("no such face");
    EXPECT_NEAR(real(red, "cornerRadius"), 4.8, 1e-9);
}

TEST_F(ClubComponents, CardFacePaperShowsInThePicture) {
    ClubScene scene({180, 130},
                    "Rectangle { color: \"#203020\"\n"
                    "Row { x: 10; y: 10; spacing: 10\n"
                    "CardFace { width: 40; card: ({ rank: 14, suit: \"spades\" }) }\n"
                    "CardFace { width: 40; card: ({ rank: 10, suit: \"hearts\" }); emphasized: true }\n"
                    "CardFace { width: 60; card: ({ rank: 12, suit: \"diamonds\" }) } } }");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    const QImage image = scene.grabAndKeep("card-faces");
    ASSERT_FALSE(image.isNull());
    const QColor paper = QColor::fromRgbF(0.98f, 0.95f, 0.88f);
    // Right of the rank, above the glyph: plain paper.
    EXPECT_LE(distance(image.pixelColor(10 + 34, 10 + 6), paper), 3);
    // The third card's left edge is at 10 + 40 + 10 + 40 + 10 = 110: the row's offset, two cards
    // and two gaps.
    EXPECT_LE(distance(image.pixelColor(110 + 52, 10 + 8), paper), 3);
    // The spade is drawn in ink at the card's lower middle.
    int inked = 0;
    for (int y = 10 + 28; y < 10 + 50; ++y) {
        // Walks down the middle column of the 40-wide card, rows 28 to 49 within it. At least six
        // of these 22 pixels must be close to ink, which leaves room for the glyph's exact shape
        // and its softened edges.
        inked += distance(image.pixelColor(10 + 20, y), QColor::fromRgbF(0.075f, 0.09f, 0.09f)) < 40 ? 1 : 0;
    }
    EXPECT_GT(inked, 5);
}

TEST_F(ClubComponents, PortraitShowsItsArtworkAndFallsBackToTheMonogram) {
    ClubScene scene({120, 120}, "ClubPortrait { member: \"mira\"; size: 96 }");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    QQuickItem* portrait = scene.root();
    QObject* monogram = scene.find("monogram");
    EXPECT_TRUE(portrait->property("showsImage").toBool());
    EXPECT_FALSE(monogram->property("visible").toBool());
    // The letter is set even while the artwork keeps the monogram hidden.
    EXPECT_EQ(monogram->property("text").toString(), QString::fromUtf8("М"));
    // 96 * 0.43 is 41.28, but a font's pixel size is a whole number, hence the tolerance of 1.
    EXPECT_NEAR(monogram->property("font").value<QFont>().pixelSize(), 96 * 0.43, 1);
    EXPECT_FALSE(scene.find("badge")->property("shown").toBool());
    EXPECT_DOUBLE_EQ(portrait->scale(), 1);
    EXPECT_DOUBLE_EQ(portrait->rotation(), 0);
    // An id outside the cast has neither artwork nor a monogram.
    portrait->setProperty("member", "nobody");
    EXPECT_FALSE(portrait->property("showsImage").toBool());
    EXPECT_TRUE(monogram->property("visible").toBool());
    EXPECT_EQ(monogram->property("text").toString(), QString());
}

TEST_F(ClubComponents, PortraitReactionsSettleOnTheirEffects) {
    ClubScene scene({120, 120}, "ClubPortrait { member: \"georgiy\"; size: 96 }");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    QQuickItem* portrait = scene.root();
    QObject* badge = scene.find("badge");
    ASSERT_TRUE(scene.qml().show());
    portrait->setProperty("reaction", QString::fromUtf8("Радость"));
    // Read straight after the change, before the driver has run, this shows that the scale moves
    // gradually and does not jump.
    EXPECT_LT(portrait->scale(), 1.1); // still on its way
    EXPECT_TRUE(SteppedAnimationDriver::shared().runToEnd());
    EXPECT_NEAR(portrait->scale(), 1.1, 1e-9);
    EXPECT_NEAR(badge->property("scale").toDouble(), 1, 1e-9);
    EXPECT_EQ(portrait->property("shownSymbol").toString(), "sparkle");
    scene.grabAndKeep("portrait-joy");

    // Stays in force until the test ends. With motion reduced, the values below are read right
    // after each change, without running the driver.
    const ReduceMotionOverride reduced(true);
    portrait->setProperty("reaction", QString::fromUtf8("Досада"));
    EXPECT_DOUBLE_EQ(portrait->rotation(), -4);
    // The scale of 1.1 left by the previous reaction must be gone: a new reaction replaces the old
    // effect and does not add to it.
    EXPECT_DOUBLE_EQ(portrait->scale(), 1);
    portrait->setProperty("reaction", QString::fromUtf8("Грусть"));
    EXPECT_DOUBLE_EQ(portrait->opacity(), 0.75);
    portrait->setProperty("reaction", QString::fromUtf8("Спокойствие"));
    EXPECT_DOUBLE_EQ(badge->property("opacity").toDouble(), 0);
    // The leaving badge keeps the symbol it had.
    EXPECT_EQ(portrait->property("shownSymbol").toString(), "arrow.down");
}

TEST_F(ClubComponents, RoundedShadowsFadeOutwardFromTheirShape) {
    ClubScene scene({200, 100}, R"(Rectangle { color: "white"
        ClubRoundedShadow { x: 30; y: 30; width: 40; height: 40; cornerRadius: 8; radius: 6
                            color: Qt.rgba(0, 0, 0, 0.5) }
        ClubRoundedShadow { x: 130; y: 30; width: 40; height: 40; radius: 6; verticalOffset: 10
                            color: Qt.rgba(0, 0, 1, 1) } })");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    const QImage image = scene.grabAndKeep("rounded-shadows");
    ASSERT_FALSE(image.isNull());
    // Half black at the middle of the shape, lighter just outside its edge, nothing further out.
    EXPECT_LE(distance(image.pixelColor(50, 50), QColor(128, 128, 128)), 4);
    // The shape ends at y = 70, so this pixel lies 3 outside it, within the blur radius of 6,
    // while y = 90 below is 20 away.
    const int edge = image.pixelColor(50, 73).red();
    EXPECT_GT(edge, 140);
    EXPECT_LT(edge, 250);
    EXPECT_EQ(image.pixelColor(50, 90), QColor(Qt::white));
    // The shade's own colour, moved down by its offset: none above the shape, full blue inside it.
    EXPECT_EQ(image.pixelColor(150, 27), QColor(Qt::white));
    EXPECT_LE(distance(image.pixelColor(150, 60), QColor(0, 0, 255)), 4);
}

TEST_F(ClubComponents, AnOpaquePictureCoveringItsItemIsDrawnOpaque) {
    // The first four items draw the same artwork and differ only in fill mode or shape, so a
    // different answer among them comes from how the picture is laid out. The fifth brings artwork
    // with transparency of its own.
    ClubScene scene({200, 100}, R"(Item {
        ClubImage { objectName: "cropped"; width: 80; height: 60; name: "club-table-empty"
                    fillMode: ClubImage.PreserveAspectCrop }
        ClubImage { objectName: "stretched"; width: 80; height: 60; name: "club-table-empty" }
        ClubImage { objectName: "fitted"; width: 80; height: 60; name: "club-table-empty"
                    fillMode: ClubImage.PreserveAspectFit }
        ClubImage { objectName: "round"; width: 80; height: 60; name: "club-table-empty"
                    shape: ClubImage.Circle }
        ClubImage { objectName: "figure"; width: 80; height: 60; name: "table-mira-calm" } })");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    // The cast result is used at once, so each name passed in must belong to a ClubImage in the
    // snippet.
    const auto opaque = [&](const char* name) {
        return qobject_cast<ClubImageItem*>(scene.find(name))->drawsOpaque();
    };
    EXPECT_TRUE(opaque("cropped"));
    EXPECT_TRUE(opaque("stretched"));
    EXPECT_TRUE(opaque("fitted")) << "draws only where its picture lies";
    EXPECT_FALSE(opaque("round")) << "leaves its corners uncovered";
    EXPECT_FALSE(opaque("figure")) << "has transparent parts";
}

TEST_F(ClubComponents, ClubImageHoldsItsArtworkAtTheSizeItDrawsIt) {
    ClubScene scene({400, 300}, R"(Item {
        ClubImage { objectName: "picture"; width: 80; height: 60; name: "club-table-empty" } })");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    auto* picture = qobject_cast<ClubImageItem*>(scene.find("picture"));
    ASSERT_NE(picture, nullptr);
    const std::optional<ClubImageInfo> header = clubImageInfo("club-table-empty");
    ASSERT_TRUE(header);
    // Availability is known before any pixels are decoded, so it can be asked without paying for
    // the picture.
    EXPECT_TRUE(picture->available());
    EXPECT_TRUE(picture->decodedSize().isEmpty()) << "nothing is decoded before it is drawn";

    // Grabbing renders a frame, and it is the drawing that makes the item decode its artwork.
    ASSERT_FALSE(scene.qml().grab().isNull());
    const qreal ratio = scene.qml().window()->effectiveDevicePixelRatio();
    // The size asked for is in device pixels: 80 by 60 on a screen with ratio 2 means 160 by 120.
    // Without the ratio the expected size would be wrong on such screens.
    const QSize small = clubDecodeSize(header->size, (QSizeF(80, 60) * ratio).toSize());
    EXPECT_EQ(picture->decodedSize(), small);
    EXPECT_LT(small.width(), header->size.width());

    // After growing, the item must decode again at the larger size on the next frame and not
    // stretch the small copy it holds.
    picture->setSize(QSizeF(400, 300));
    ASSERT_FALSE(scene.qml().grab().isNull());
    EXPECT_EQ(picture->decodedSize(), clubDecodeSize(header->size, (QSizeF(400, 300) * ratio).toSize()));
}

TEST_F(ClubComponents, ClubImageClipsToItsShapeAndReportsMissingArtwork) {
    ClubScene scene({200, 100}, R"(Rectangle { color: "white"
        ClubImage { objectName: "round"; width: 80; height: 80; cardBack: "copper"; shape: ClubImage.Circle
                    fillMode: ClubImage.PreserveAspectCrop }
        ClubImage { objectName: "missing"; x: 100; width: 80; height: 80; name: "portrait-nobody" }
        ClubImage { objectName: "unknownBack"; x: 100; width: 10; height: 10; cardBack: "teal" } })");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    EXPECT_TRUE(scene.find("round")->property("available").toBool());
    // An unknown name or card back does not stop the snippet from loading; it shows only in this
    // property and in the item drawing nothing.
    EXPECT_FALSE(scene.find("missing")->property("available").toBool());
    EXPECT_FALSE(scene.find("unknownBack")->property("available").toBool());
    const QImage image = scene.grabAndKeep("club-image-shapes");
    ASSERT_FALSE(image.isNull());
    // The circle has its centre at (40, 40) and a radius of 40. The point (2, 2) is about 54 away
    // from the centre and (40, 10) only 30.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));                        // outside the circle
    EXPECT_LE(distance(image.pixelColor(40, 10), QColor(0x74, 0x38, 0x21)), 40); // inside: the copper back
    EXPECT_EQ(image.pixelColor(140, 40), QColor(Qt::white)); // nothing drawn for missing artwork
}
