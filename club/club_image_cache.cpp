/*
 * Finds pictures by name: first in the cache, then among the data assets, then among the named
 * images. Data assets are decoded whole and cached at full size, while named images are read from
 * the store on each call. Callers can ask for the whole picture, for one reduced towards its shown
 * size, or just for size and transparency. The short overloads use one shared cache and the Qt
 * resources.
 */
#include "club_image_cache.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMutexLocker>

std::optional<QByteArray> ClubResourceAssets::dataAsset(const QString& name) const {
    QFile file(QStringLiteral(":/assets/data/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

static QString namedImagePath(const QString& name) {
    return QStringLiteral(":/assets/images/") + name + QStringLiteral(".png");
}

// Asks the reader for size and format without decoding the pixels; a missing or unreadable picture
// has no valid size and gives nothing.
static std::optional<ClubImageInfo> headerOf(QImageReader& reader) {
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        return std::nullopt;
    }
    return ClubImageInfo{size,
                         QImage::toPixelFormat(reader.imageFormat()).alphaUsage() == QPixelFormat::UsesAlpha};
}

std::optional<ClubImageInfo> clubImageInfoOf(const QImage& image) {
    if (image.isNull()) {
        return std::nullopt;
    }
    return ClubImageInfo{image.size(), image.hasAlphaChannel()};
}

static QImage scaledTo(const QImage& image, const QSize& size) {
    if (image.isNull() || image.size() == size) {
        return image;
    }
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The default for a store decodes the whole picture to describe it; the resource store overrides
// this with a header read.
std::optional<ClubImageInfo> ClubAssetStore::namedImageInfo(const QString& name) const {
    return clubImageInfoOf(namedImage(name));
}

QImage ClubAssetStore::namedImageAt(const QString& name, const QSize& size) const {
    return scaledTo(namedImage(name), size);
}

QImage ClubResourceAssets::namedImage(const QString& name) const {
    return QImage(namedImagePath(name));
}

std::optional<ClubImageInfo> ClubResourceAssets::namedImageInfo(const QString& name) const {
    QImageReader reader(namedImagePath(name));
    return headerOf(reader);
}

QImage ClubResourceAssets::namedImageAt(const QString& name, const QSize& size) const {
    QImageReader reader(namedImagePath(name));
    // Scaling is requested only for a different size, so a full-size read skips it.
    if (reader.size() != size) {
        reader.setScaledSize(size);
    }
    return reader.read();
}

ClubImageCache& ClubImageCache::shared() {
    static ClubImageCache cache;
    return cache;
}

// Returns an image that shares its pixels with the cached one, so it stays valid if the entry is
// evicted after the lock is released. The lock is needed even for reading, because a QCache lookup
// updates the order of use.
std::optional<QImage> ClubImageCache::find(const QString& name) const {
    const QMutexLocker locker(&mutex);
    if (const QImage* image = images.object(name)) {
        return *image;
    }
    return std::nullopt;
}

void ClubImageCache::insert(const QString& name, const QImage& image) {
    const QMutexLocker locker(&mutex);
    // The cache owns the new image and counts its cost in bytes. An image costing more than the
    // cache's limit is deleted at once, and the caller still has its own.
    images.insert(name, new QImage(image), image.sizeInBytes());
}

qsizetype ClubImageCache::totalCost() const {
    const QMutexLocker locker(&mutex);
    return images.totalCost();
}

// Allows only a-z, 0-9 and the hyphen, so a name cannot bring a slash or a dot into a resource
// path.
bool isClubAssetName(const QString& name) {
    if (name.isEmpty()) {
        return false;
    }
    for (QChar character : name) {
        const bool allowed = (character >= u'a' && character <= u'z') ||
                             (character >= u'0' && character <= u'9') || character == u'-';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

static QImage decodeFully(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return reader.read();
}

// A data asset's picture, decoded in full once and then kept in the cache.
static std::optional<QImage> dataAssetImage(const QString& name, ClubImageCache& cache,
                                            const ClubAssetStore& store) {
    // The lock is not held between this lookup and the insert, so two threads may decode the same
    // picture; the later insert replaces the earlier one.
    if (std::optional<QImage> cached = cache.find(name)) {
        return cached;
    }
    if (std::optional<QByteArray> bytes = store.dataAsset(name)) {
        const QImage decoded = decodeFully(*bytes);
        // A failed decode is not remembered: the caller falls back to the named image, and the
        // next call tries again.
        if (!decoded.isNull()) {
            cache.insert(name, decoded);
            return decoded;
        }
    }
    return std::nullopt;
}

QImage clubImage(const QString& name, ClubImageCache& cache, const ClubAssetStore& store) {
    if (!isClubAssetName(name)) {
        return {};
    }
    if (std::optional<QImage> whole = dataAssetImage(name, cache, store)) {
        return *whole;
    }
    return store.namedImage(name);
}

static const ClubResourceAssets& resources() {
    static const ClubResourceAssets assets;
    return assets;
}

QImage clubImage(const QString& name) {
    return clubImage(name, ClubImageCache::shared(), resources());
}

std::optional<ClubImageInfo> clubImageInfo(const QString& name, const ClubImageCache& cache,
                                           const ClubAssetStore& store) {
    if (!isClubAssetName(name)) {
        return std::nullopt;
    }
    // Searches in the same order as clubImage(), but leaves the cache unfilled. A data asset with
    // an unreadable header falls through to the named image.
    if (std::optional<QImage> cached = cache.find(name)) {
        return clubImageInfoOf(*cached);
    }
    if (std::optional<QByteArray> bytes = store.dataAsset(name)) {
        QBuffer buffer;
        buffer.setData(*bytes);
        QImageReader reader(&buffer);
        if (std::optional<ClubImageInfo> header = headerOf(reader)) {
            return header;
        }
    }
    return store.namedImageInfo(name);
}

std::optional<ClubImageInfo> clubImageInfo(const QString& name) {
    return clubImageInfo(name, ClubImageCache::shared(), resources());
}

// Halves the full size as long as both sides still cover the shown size, so the picture is not
// enlarged later. For 1000 x 600 shown at 200 x 150 it passes 500 x 300 and stops at 250 x 150, as
// 125 x 75 is too small. A shown size larger than half the picture on either side gives the full
// size.
QSize clubDecodeSize(const QSize& full, const QSize& shown) {
    // At least 1 x 1, because halving ends at 0 and a shown size of 0 x 0 would keep the loop
    // running forever.
    const QSize least = shown.expandedTo(QSize(1, 1));
    QSize size = full;
    for (QSize half(full.width() / 2, full.height() / 2);
         half.width() >= least.width() && half.height() >= least.height();
         half = QSize(half.width() / 2, half.height() / 2)) {
        size = half;
    }
    return size;
}

QImage clubImage(const QString& name, const QSize& shown, ClubImageCache& cache,
                 const ClubAssetStore& store) {
    if (!isClubAssetName(name)) {
        return {};
    }
    if (std::optional<QImage> whole = dataAssetImage(name, cache, store)) {
        // Only the full picture is cached, so each shown size is scaled from it again.
        return scaledTo(*whole, clubDecodeSize(whole->size(), shown));
    }
    const std::optional<ClubImageInfo> header = store.namedImageInfo(name);
    // The header gives the full size needed to choose the reduced one; without a header the result
    // is a null image.
    return header ? store.namedImageAt(name, clubDecodeSize(header->size, shown)) : QImage();
}

QImage clubImage(const QString& name, const QSize& shown) {
    return clubImage(name, shown, ClubImageCache::shared(), resources());
}
