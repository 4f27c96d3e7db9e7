/*
 * Exercises how an asset name becomes pixels: clubImage tries the encoded data asset first, falls
 * back to the named image, and keeps only decoded data assets in the cache. The tests supply the
 * assets from an in-memory store whose read counters show which source was asked and how often.
 * Each test that needs a cache builds its own, so costs and hits do not carry over. The rest
 * covers names refused up front, the halving rule for smaller decodes, reading headers without
 * pixels, and the bundled artwork.
 */
#include "club_image_cache.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <map>

namespace {

// The bytes are declared before the buffer that writes into them, so they outlive it. The format
// is named because a buffer has no file suffix to choose one from. PNG is lossless, so tests can
// compare colours exactly.
QByteArray encodedPng(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An asset store that counts how often it is read.
class CountingAssets : public ClubAssetStore {
public:
    std::map<QString, QByteArray> data;
    std::map<QString, QImage> named;
    // Mutable because the store's methods are const. A read counts even when the name is missing,
    // so a failed lookup shows up too.
    mutable int dataReads = 0;
    mutable int namedReads = 0;

    std::optional<QByteArray> dataAsset(const QString& name) const override {
        ++dataReads;
        const auto found = data.find(name);
        // Nullopt means there is no such data asset, which differs from bytes that are there but
        // do not decode; the fall-through test uses both.
        return found == data.end() ? std::nullopt : std::optional<QByteArray>(found->second);
    }
    QImage namedImage(const QString& name) const override {
        ++namedReads;
        const auto found = named.find(name);
        return found == named.end() ? QImage() : found->second;
    }
};

// A red portrait as encoded bytes and a blue, opaque figure as a named image.
void addMira(CountingAssets& assets, QSize portrait, QSize figure) {
    assets.data["portrait-mira"] = encodedPng(portrait.width(), portrait.height(), Qt::red);
    // RGB32 has no alpha channel while encodedPng starts from ARGB32, which gives the header test
    // one asset of each kind.
    QImage named(figure, QImage::Format_RGB32);
    named.fill(Qt::blue);
    assets.named["table-mira-calm"] = named;
}

} // namespace

TEST(ClubImage, SecondCallIsServedFromTheCache) {
    ClubImageCache cache;
    CountingAssets assets;
    assets.data["portrait-mira"] = encodedPng(8, 6, Qt::red);
    const QImage first = clubImage("portrait-mira", cache, assets);
    const QImage second = clubImage("portrait-mira", cache, assets);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(8, 6));
    EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(second, first);
    EXPECT_EQ(assets.dataReads, 1);
    EXPECT_EQ(assets.namedReads, 0);
    // The cache counts cost in bytes of pixels: 8 x 6 at four bytes each is 192.
    EXPECT_EQ(cache.totalCost(), first.sizeInBytes());
}

TEST(ClubImage, FallsThroughDataAssetThenNamedImageThenNothing) {
    ClubImageCache cache;
    CountingAssets assets;
    assets.data["poker-launch-mark"] = QByteArray("not an image");
    QImage named(4, 4, QImage::Format_RGB32);
    named.fill(Qt::blue);
    assets.named["poker-launch-mark"] = named;
    assets.data["peek-hands"] = QByteArray("{}");

    EXPECT_EQ(clubImage("poker-launch-mark", cache, assets), named);
    EXPECT_TRUE(clubImage("peek-hands", cache, assets).isNull());
    EXPECT_TRUE(clubImage("portrait-nobody", cache, assets).isNull());
    // Named images are not cached: the platform keeps its own.
    clubImage("poker-launch-mark", cache, assets);
    // One read for each of the three lookups above, since unusable bytes and a missing asset both
    // fall through, and one for the repeated call.
    EXPECT_EQ(assets.namedReads, 4);
    EXPECT_EQ(cache.totalCost(), 0);
}

TEST(ClubImage, AnImageDearerThanTheLimitIsStillReturned) {
    ClubImageCache cache;
    CountingAssets assets;
    // 2000 x 1600 ARGB is 12,800,000 bytes, over the 12,582,912 limit.
    assets.data["club-character-hall"] = encodedPng(2000, 1600, Qt::green);
    const QImage image = clubImage("club-character-hall", cache, assets);
    ASSERT_FALSE(image.isNull());
    // The image alone costs more than the whole cache may hold, so the caller's result must not
    // depend on the cache keeping it.
    EXPECT_GT(image.sizeInBytes(), ClubImageCache::costLimit);
    EXPECT_EQ(ClubImageCache::costLimit, 12'582'912);
}

TEST(ClubImage, EvictsOnceTheTotalPassesTheLimit) {
    ClubImageCache cache;
    QImage quarter(1024, 1024, QImage::Format_RGB32); // 4 MiB each
    quarter.fill(Qt::black);
    for (const char* name : {"a", "b", "c", "d"}) {
        cache.insert(name, quarter);
    }
    // Three of these images come to exactly 12,582,912 bytes, the limit, so the fourth has to push
    // something out, and that must not be the newest.
    EXPECT_LE(cache.totalCost(), ClubImageCache::costLimit);
    EXPECT_TRUE(cache.find("d").has_value());
}

TEST(ClubImage, RefusesNamesThatAreNotAssetStems) {
    ClubImageCache cache;
    CountingAssets assets;
    for (const char* name :
         {"", "../portrait-mira", "portrait/mira", "Portrait-mira", "portrait mira", ":/x"}) {
        EXPECT_TRUE(clubImage(name, cache, assets).isNull()) << name;
    }
    // Bad names are turned away before the store is asked, so no path-like name reaches it.
    EXPECT_EQ(assets.dataReads, 0);
    EXPECT_TRUE(isClubAssetName("table-ded-sneg-calm"));
}

TEST(ClubImage, IsDecodedHalvedAsOftenAsItStillCoversTheShownSize) {
    struct Case {
        QSize full;
        QSize shown;
        QSize decoded;
    };
    // Halving goes on while both sides still cover the shown size. 2048 x 1280 for 100 x 100
    // passes 1024 x 640 and 512 x 320 and stops at 256 x 160, as 80 would fall short of 100. Odd
    // sides round down, so 990 halved three times gives 123, and no side drops below 1.
    const std::vector<Case> cases = {
        {{512, 512}, {600, 600}, {512, 512}}, // never drawn up
        {{512, 512}, {512, 512}, {512, 512}},
        {{512, 512}, {257, 257}, {512, 512}}, // half would not cover it
        {{512, 512}, {256, 256}, {256, 256}},
        {{2048, 1280}, {100, 100}, {256, 160}}, // both sides must still cover theirs
        {{1488, 990}, {186, 123}, {186, 123}},
        {{8, 8}, {0, 0}, {1, 1}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(clubDecodeSize(item.full, item.shown), item.decoded)
            << item.full.width() << "x" << item.full.height() << " shown at " << item.shown.width() << "x"
            << item.shown.height();
    }
}

TEST(ClubImage, TheHeaderIsReadWithoutDecodingOrCaching) {
    ClubImageCache cache;
    CountingAssets assets;
    addMira(assets, {8, 6}, {4, 2});
    // The flag beside the size tells whether the image has an alpha channel.
    EXPECT_EQ(clubImageInfo("portrait-mira", cache, assets), (ClubImageInfo{{8, 6}, true}));
    EXPECT_EQ(cache.totalCost(), 0);
    EXPECT_EQ(clubImageInfo("table-mira-calm", cache, assets), (ClubImageInfo{{4, 2}, false}));
    EXPECT_FALSE(clubImageInfo("portrait-nobody", cache, assets));
    EXPECT_FALSE(clubImageInfo("../portrait-mira", cache, assets));
}

TEST(ClubImage, ForAShownSizeComesAtItsDecodeSize) {
    ClubImageCache cache;
    CountingAssets assets;
    addMira(assets, {64, 32}, {40, 40});

    const QImage portrait = clubImage("portrait-mira", QSize(16, 8), cache, assets);
    EXPECT_EQ(portrait.size(), QSize(16, 8));
    EXPECT_EQ(portrait.pixelColor(8, 4), QColor(Qt::red));
    EXPECT_EQ(cache.totalCost(), 64 * 32 * 4) << "the data asset is kept whole for other sizes";
    // 40 x 40 is halved once: 20 x 20 covers 20 x 11, but 10 x 10 would not. The shape is kept
    // rather than cropped to the shown size.
    EXPECT_EQ(clubImage("table-mira-calm", QSize(20, 11), cache, assets).size(), QSize(20, 20));
    EXPECT_TRUE(clubImage("portrait-nobody", QSize(16, 8), cache, assets).isNull());
}

TEST(ClubImage, TheBundledArtworksHeaderMatchesItsPixels) {
    // Uses the bundled store instead of the counting one, so the header's answer is held against a
    // full decode of the same picture.
    const ClubResourceAssets resources;
    const QImage whole = resources.namedImage("club-table-empty");
    ASSERT_FALSE(whole.isNull());
    EXPECT_EQ(resources.namedImageInfo("club-table-empty"),
              (ClubImageInfo{whole.size(), whole.hasAlphaChannel()}));
    const QSize quarter = whole.size() / 4;
    EXPECT_EQ(resources.namedImageAt("club-table-empty", quarter).size(), quarter);
    EXPECT_FALSE(resources.namedImageInfo("portrait-nobody"));
}
