/*
 * Checks the artwork and mouth landmarks against the roster, building each picture's name from a
 * prefix and the member's id. Pictures are judged by size and by a few sampled pixels, mostly
 * their alpha. To prove that no two members share a look, each test collects fingerprints or
 * landmarks in a set and compares its size with the roster's.
 */
#include "club_image_cache.h"
#include "club_member.h"
#include "poker_guest_data_assets.h"

#include <QCryptographicHash>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>

namespace {

QImage artwork(const std::string& name) {
    return clubImage(QString::fromStdString(name));
}

bool rowHasPaint(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y).alpha() > 0) {
            return true;
        }
    }
    return false;
}

// Converting to one format first lets equal pixels hash alike whatever format the picture was
// loaded in. ARGB32 uses four bytes a pixel, so the rows carry no padding bytes that could disturb
// the hash.
QByteArray fingerprint(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()),
        QCryptographicHash::Sha1);
}

} // namespace

TEST(ClubArtwork, EveryCharacterHasItsOwnSquarePortrait) {
    std::set<QByteArray> looks;
    for (const ClubMember& member : ClubMember::roster()) {
        const QImage portrait = artwork("portrait-" + member.id);
        // A missing picture ends the whole test, because the pixel reads below need a real image.
        ASSERT_FALSE(portrait.isNull()) << member.id;
        EXPECT_EQ(portrait.width(), portrait.height()) << member.id;
        EXPECT_GE(portrait.width(), 148)
            << member.id << ": sharp at the largest seat portrait on a 2× screen";
        // A portrait is cut to a circle, so its corners may be anything but its middle is the face.
        EXPECT_EQ(portrait.pixelColor(portrait.width() / 2, portrait.height() / 2).alpha(), 255) << member.id;
        looks.insert(fingerprint(portrait));
    }
    // Two members with the same picture collapse into one entry, which leaves the set smaller than
    // the roster.
    EXPECT_EQ(looks.size(), ClubMember::roster().size());
}

TEST(ClubArtwork, EveryCharacterStandsInTheHallOnTheBottomEdge) {
    std::set<QByteArray> looks;
    for (const ClubMember& member : ClubMember::roster()) {
        const QImage figure = artwork("hall-" + member.id);
        ASSERT_FALSE(figure.isNull()) << member.id;
        ASSERT_TRUE(figure.hasAlphaChannel()) << member.id;
        // A figure 100 pixels wide must be more than 160 high.
        EXPECT_GT(figure.height(), 1.6 * figure.width()) << member.id << ": a standing figure";
        // Feet on the bottom edge, nothing painted round the figure.
        EXPECT_TRUE(rowHasPaint(figure, figure.height() - 1)) << member.id;
        // These three probes reject a picture with a filled background, which the painted bottom
        // row alone would let through.
        EXPECT_EQ(figure.pixelColor(0, 0).alpha(), 0) << member.id;
        EXPECT_EQ(figure.pixelColor(figure.width() - 1, figure.height() - 1).alpha(), 0) << member.id;
        EXPECT_EQ(figure.pixelColor(0, figure.height() / 2).alpha(), 0) << member.id;
        looks.insert(fingerprint(figure));
    }
    EXPECT_EQ(looks.size(), ClubMember::roster().size());
}

TEST(ClubArtwork, TheHallIsAnOpaqueWidePicture) {
    const QImage hall = artwork("club-character-hall");
    ASSERT_FALSE(hall.isNull());
    EXPECT_GT(hall.width(), hall.height());
    EXPECT_GE(hall.width(), 1280);
    for (const QPoint corner : {QPoint(0, 0), QPoint(hall.width() - 1, hall.height() - 1)}) {
        EXPECT_EQ(hall.pixelColor(corner).alpha(), 255);
    }
}

// Each face has its own mouth, and its landmarks fall on the lips drawn in its table artwork: darker than
// the face round them.
TEST(ClubArtwork, EveryCharacterHasItsOwnMouthWhereItsFaceDrawsIt) {
    const PokerGuestMouthLandmarks& mouths = loadMouthLandmarks();
    std::set<std::array<float, 4>> distinct;
    for (const ClubMember& member : ClubMember::roster()) {
        const auto found = mouths.find(member.id);
        ASSERT_NE(found, mouths.end()) << member.id;
        const auto [x, y, halfWidth, halfHeight] = found->second;
        // Arrays compare element by element, so only faces that agree in all four numbers count as
        // the same; sharing some of them is allowed.
        distinct.insert(found->second);
        EXPECT_GT(halfWidth, 0) << member.id;
        EXPECT_GT(halfHeight, 0) << member.id;
        const QImage figure = artwork("table-" + member.id + "-calm");
        ASSERT_FALSE(figure.isNull()) << member.id;
        // Landmarks are fractions of the picture's size, and the cast drops the remainder: 0.5
        // across a picture 401 pixels wide gives column 200.
        const auto at = [&figure](double across, double down) {
            return QPoint(static_cast<int>(across * figure.width()),
                          static_cast<int>(down * figure.height()));
        };
        // Samples slightly below the middle of the mouth, since y grows downward: y 0.40 with a
        // half height of 0.02 gives 0.406.
        const QPoint lips = at(x, y + 0.3 * halfHeight);
        // The face round the lips: above them and at both sides, wherever a nose or a beard leaves skin.
        int face = 0;
        // The side points lie 1.2 half widths beyond the corners of the mouth, the upper one 1.5
        // half heights above it. Keeping the lightest of the three means that one point on bare
        // skin is enough.
        for (const QPoint around :
             {at(x, y - 2.5 * halfHeight), at(x - 2.2 * halfWidth, y), at(x + 2.2 * halfWidth, y)}) {
            face = std::max(face, figure.pixelColor(around).lightness());
        }
        EXPECT_EQ(figure.pixelColor(lips).alpha(), 255) << member.id;
        EXPECT_LT(figure.pixelColor(lips).lightness(), face) << member.id;
    }
    EXPECT_EQ(distinct.size(), ClubMember::roster().size());
}
