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

QImage ClubResourceAssets::namedImage(const QString& name) const {
    return QImage(QStringLiteral(":/assets/images/") + name + QStringLiteral(".png"));
}

ClubImageCache& ClubImageCache::shared() {
    static ClubImageCache cache;
    return cache;
}

std::optional<QImage> ClubImageCache::find(const QString& name) const {
    const QMutexLocker locker(&mutex);
    if (const QImage* image = images.object(name)) {
        return *image;
    }
    return std::nullopt;
}

void ClubImageCache::insert(const QString& name, const QImage& image) {
    const QMutexLocker locker(&mutex);
    images.insert(name, new QImage(image), image.sizeInBytes());
}

qsizetype ClubImageCache::totalCost() const {
    const QMutexLocker locker(&mutex);
    return images.totalCost();
}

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

QImage clubImage(const QString& name, ClubImageCache& cache, const ClubAssetStore& store) {
    if (!isClubAssetName(name)) {
        return {};
    }
    if (std::optional<QImage> cached = cache.find(name)) {
        return *cached;
    }
    if (std::optional<QByteArray> bytes = store.dataAsset(name)) {
        const QImage decoded = decodeFully(*bytes);
        if (!decoded.isNull()) {
            cache.insert(name, decoded);
            return decoded;
        }
    }
    return store.namedImage(name);
}

QImage clubImage(const QString& name) {
    static const ClubResourceAssets resources;
    return clubImage(name, ClubImageCache::shared(), resources);
}
