#pragma once

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>
#include <optional>

// What an image's header tells: its size in pixels and whether it has an alpha channel.
struct ClubImageInfo {
    QSize size;
    bool hasAlpha = false;
    friend bool operator==(const ClubImageInfo&, const ClubImageInfo&) = default;
};

// Where artwork comes from: data assets (encoded bytes) and named images.
class ClubAssetStore {
public:
    virtual ~ClubAssetStore() = default;
    virtual std::optional<QByteArray> dataAsset(const QString& name) const = 0;
    virtual QImage namedImage(const QString& name) const = 0;
    // A named image's header (nullopt when there is none) and its pixels decoded at a size of its own
    // or smaller. These decode the whole image unless a store knows better.
    virtual std::optional<ClubImageInfo> namedImageInfo(const QString& name) const;
    virtual QImage namedImageAt(const QString& name, const QSize& size) const;
};

// The application's resources: data assets under ":/assets/data/<name>", named images under
// ":/assets/images/<name>.png".
class ClubResourceAssets : public ClubAssetStore {
public:
    std::optional<QByteArray> dataAsset(const QString& name) const override;
    QImage namedImage(const QString& name) const override;
    std::optional<ClubImageInfo> namedImageInfo(const QString& name) const override;
    QImage namedImageAt(const QString& name, const QSize& size) const override;
};

// Decoded artwork by asset name, bounded by the total size of its bitmaps in bytes.
class ClubImageCache {
public:
    static constexpr qsizetype costLimit = 12 * 1'048'576;

    // The process-wide cache, made on first use.
    static ClubImageCache& shared();

    std::optional<QImage> find(const QString& name) const;
    // Stores the image at the cost of its bytes; the cache evicts by its own policy, and an image
    // dearer than the whole limit is simply not kept.
    void insert(const QString& name, const QImage& image);
    qsizetype totalCost() const;

private:
    mutable QMutex mutex;
    QCache<QString, QImage> images{costLimit};
};

// Artwork for a name: from the cache, else a data asset decoded in full and cached, else a named
// image (not cached), else a null image. Names are asset stems (lower-case letters, digits, "-");
// any other name gives nothing, so no outside text can steer the lookup.
QImage clubImage(const QString& name);
QImage clubImage(const QString& name, ClubImageCache& cache, const ClubAssetStore& store);

// What a decoded picture's header would tell (nullopt for a null image).
std::optional<ClubImageInfo> clubImageInfoOf(const QImage& image);

// The artwork's header alone, without decoding it: whether it exists, its size and its alpha.
std::optional<ClubImageInfo> clubImageInfo(const QString& name);
std::optional<ClubImageInfo> clubImageInfo(const QString& name, const ClubImageCache& cache,
                                           const ClubAssetStore& store);

// The size to decode a picture of the full size at when it is shown at the given size: the full size
// halved as often as it still covers the shown one, so a picture is never drawn up, is drawn down by less
// than half, and a window resized a little decodes nothing again.
QSize clubDecodeSize(const QSize& full, const QSize& shown);

// Artwork decoded for the shown size (clubDecodeSize of its full size): named images are read at that
// size; data assets come from the cache at full size and are scaled.
QImage clubImage(const QString& name, const QSize& shown);
QImage clubImage(const QString& name, const QSize& shown, ClubImageCache& cache, const ClubAssetStore& store);

bool isClubAssetName(const QString& name);
