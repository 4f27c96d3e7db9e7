#pragma once

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QMutex>
#include <QString>
#include <optional>

// Where artwork comes from: data assets (encoded bytes) and named images.
class ClubAssetStore {
public:
    virtual ~ClubAssetStore() = default;
    virtual std::optional<QByteArray> dataAsset(const QString& name) const = 0;
    virtual QImage namedImage(const QString& name) const = 0;
};

// The application's resources: data assets under ":/assets/data/<name>", named images under
// ":/assets/images/<name>.png".
class ClubResourceAssets : public ClubAssetStore {
public:
    std::optional<QByteArray> dataAsset(const QString& name) const override;
    QImage namedImage(const QString& name) const override;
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

bool isClubAssetName(const QString& name);
