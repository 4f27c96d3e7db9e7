/*
 * Checks the pictures of hands holding the player's two cards against the geometry the table uses
 * for them. For each artwork it loads a back and a front picture, checks their size and aspect,
 * then asks PeekHandsModel where each card lies and counts painted pixels around that place. A
 * picture redrawn with the hands elsewhere fails here, because the card positions come from the
 * model and not from the picture.
 */
#include "club_image_cache.h"
#include "peek_hands_model.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

std::optional<ClubMember> avatar(const char* id) {
    return ClubMember::withID(id);
}

// Opaque pixels of either picture in a rectangle, clipped to the picture.
int paintedPixels(const QImage& image, QRectF area) {
    // The rectangle is rounded outwards to whole pixels. If it lies outside the picture the
    // intersection is empty and the loops don't run, giving 0.
    const QRect pixels = area.toAlignedRect().intersected(image.rect());
    int painted = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            painted += image.pixelColor(x, y).alpha() > 128 ? 1 : 0;
        }
    }
    return painted;
}

} // namespace

TEST(PeekHandsArtwork, EachHandsPictureHasTheTablesAspectAndHoldsBothCards) {
    // The last entry has no member, which covers the artwork used when there is no avatar.
    for (const std::optional<ClubMember>& player :
         {avatar("mira"), avatar("georgiy"), avatar("buran"), avatar("taya"), avatar("timur"),
          std::optional<ClubMember>()}) {
        const PeekHandsModel::Artwork artwork = PeekHandsModel::artwork(player);
        const std::string name = artwork.imageName.toStdString();
        const QImage back = clubImage(artwork.imageName);
        const QImage front = clubImage(PeekHandsModel::frontImageName(artwork));
        ASSERT_FALSE(back.isNull()) << name;
        ASSERT_FALSE(front.isNull()) << name;
        EXPECT_EQ(front.size(), back.size()) << name;
        // Height is a whole number of pixels, so rounding can shift the ratio by up to half a
        // pixel divided by the width.
        EXPECT_NEAR(back.height() / static_cast<double>(back.width()), artwork.aspect, 0.5 / back.width())
            << name;
        // The picture spans 7.4 card widths. At 91 points per card and two pixels per point that
        // is 1346.8, and with a tenth of slack at least 1212.12 pixels.
        EXPECT_GE(back.width(), 7.4 * 91 * 2 * 0.9)
            << name << ": sharp at the largest raised card on a 2× screen";

        // Laid out as the table lays the cards, at the picture's own scale.
        const double cardWidth = back.width() / 7.4;
        for (std::size_t position = 0; position < 2; ++position) {
            const QPointF centre = PeekHandsModel::cardCenter(artwork, position, cardWidth);
            const double bottom = centre.y() + 0.7 * cardWidth;
            // A card is 1.4 widths tall, so its bottom lies 0.7 below the centre and this strip
            // covers its lowest quarter.
            const QRectF lowerPart(centre.x() - 0.5 * cardWidth, bottom - 0.35 * cardWidth, cardWidth,
                                   0.35 * cardWidth);
            const QRectF belowCard(centre.x() - 0.5 * cardWidth, bottom, cardWidth, 0.3 * cardWidth);
            // The square reaches from 0.3 above the centre to 0.1 below it, clear of the strip
            // where the thumb belongs.
            const QRectF face(centre.x() - 0.2 * cardWidth, centre.y() - 0.3 * cardWidth, 0.4 * cardWidth,
                              0.4 * cardWidth);
            EXPECT_GT(paintedPixels(front, lowerPart), 0)
                << name << " card " << position << ": a thumb on it";
            // The strip has an area of 0.3 squared card widths, so 0.05 asks for about a sixth of
            // it to be painted, more than a stray edge.
            EXPECT_GT(paintedPixels(back, belowCard) + paintedPixels(front, belowCard),
                      cardWidth * cardWidth * 0.05)
                << name << " card " << position << ": a hand under it";
            EXPECT_EQ(paintedPixels(front, face), 0)
                << name << " card " << position << ": its face uncovered";
        }
    }
}
