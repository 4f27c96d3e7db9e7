#include "club_image_cache.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <map>

namespace {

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
    mutable int dataReads = 0;
    mutable int namedReads = 0;

    std::optional<QByteArray> dataAsset(const QString& name) const override {
        ++dataReads;
        const auto found = data.find(name);
        return found == data.end() ? std::nullopt : std::optional<QByteArray>(found->second);
    }
    QImage namedImage(const QString& name) const override {
        ++namedReads;
        const auto found = named.find(name);
        return found == named.end() ? QImage() : found->second;
    }
};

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
    EXPECT_EQ(assets.dataReads, 0);
    EXPECT_TRUE(isClubAssetName("table-ded-sneg-calm"));
}
