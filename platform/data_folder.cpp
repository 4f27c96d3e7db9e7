/*
 * Builds data paths from one root, the testing folder when set and the standard location
 * otherwise. The root is looked up on each call, so a change affects later paths only.
 */
#include "data_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString& testingRoot() {
    static QString folder;
    return folder;
}

} // namespace

QString DataFolder::root() {
    if (!testingRoot().isEmpty()) {
        return testingRoot();
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/local.korvane.poker");
}

QString DataFolder::path(const QString& relativePath) {
    if (relativePath.isEmpty()) {
        return root();
    }
    return root() + QLatin1Char('/') + relativePath;
}

std::filesystem::path DataFolder::filesystemPath(const QString& relativePath) {
    // UTF-16 keeps non-ASCII names intact whatever narrow encoding the platform uses.
    return std::filesystem::path{path(relativePath).toStdU16String()};
}

bool DataFolder::createFolder(const QString& relativeFolder) {
    return QDir{}.mkpath(path(relativeFolder));
}

void DataFolder::setRootForTesting(const QString& folder) {
    testingRoot() = folder;
}
